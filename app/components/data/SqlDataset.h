// A dataset over one SELECT on a TADOConnectionZV: the rows of the result are
// held in memory, navigated with First/Next/Prior/Last and Eof/Bof, and edited
// with Edit/Insert/Append/Post/Cancel/Delete, which write back to the base
// table of the result (the table its columns come from).
//
// Grids read any row directly (RecordCount, valueAt) and follow the dataset
// through its data links.
#pragma once

#include "FieldTypes.h"
#include "TField.h"
#include "TParameters.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TADOConnectionZV;
struct sqlite3_stmt;

namespace corvane {

class DatabaseError;

// The answer of an OnPostError handler to a database error of a post: let
// the error reach the caller, end the post quietly with the row still in
// edit (EAbort), or post again.
enum class PostErrorAction { Fail, Abort, Retry };

// What a data link hears. `row` is the 0-based record concerned (-1 = all).
enum class DataEvent {
    Opened, // fields and rows are new
    Closed,
    Scrolled,     // current record changed
    StateChanged, // browse/edit/insert
    FieldChanged, // a value of the edit buffer changed (row = current)
    RowInserted,  // a row was added at `row`
    RowRemoved,   // the row at `row` went away
    RowUpdated    // the row at `row` holds new values
};

class SqlDataset {
public:
    using Notify = std::function<void(SqlDataset&)>;
    using DataLink = std::function<void(DataEvent, int row)>;

    SqlDataset();
    virtual ~SqlDataset();
    SqlDataset(const SqlDataset&) = delete;
    SqlDataset& operator=(const SqlDataset&) = delete;

    TADOConnectionZV* Connection() const { return connection_; }
    void setConnection(TADOConnectionZV* c);

    // ---- opening and closing
    virtual bool Active() const { return state_ != dsInactive; }
    virtual void setActive(bool on);
    void Open() { setActive(true); }
    void Close() { setActive(false); }
    // Reads the rows again, keeping the current record position when possible.
    void Requery();
    TDataSetState State() const { return state_; }

    // ---- fields
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int i) const;
    TField* FindField(const QString& name) const;
    // Raises "Field 'X' not found" when the dataset has no such field.
    TField& FieldByName(const QString& name) const;
    QVariant FieldValues(const QString& name) const { return FieldByName(name).Value(); }

    // ---- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return rows_.empty(); }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // 1-based record number of the current record (0 when empty).
    int RecNo() const { return rows_.empty() ? 0 : cur_ + 1; }
    void setRecNo(int n);
    // Finds the first record whose fields (names separated by ";") equal the
    // values, case-insensitive for text; moves there when found.
    bool Locate(const QString& fieldNames, const QVariantList& values);

    // Value at any row, for grids (the edit buffer for the current row while
    // editing or inserting).
    QVariant valueAt(int row, int field) const;

    // ---- editing
    void Edit();
    void Insert(); // new record before the current one
    void Append(); // new record at the end
    // Has every control bound to the record write the text being typed into
    // its field (nothing unless editing or inserting); Post does it first.
    void UpdateRecord();
    void Post();
    // How many times a row of this dataset has been posted or tried (counted
    // as a post starts, whatever its end): a deferred save tells by it that
    // someone else has already posted, or refused, the row it was for.
    quint64 PostAttempts() const { return postAttempts_; }
    // How many rows have been appended or inserted: tells one new row from
    // the next.
    quint64 Inserts() const { return inserts_; }
    void Cancel();
    void Delete();
    // True while the edit buffer differs from the stored row.
    bool Modified() const { return modified_; }

    // ---- filter (Jet expression over the result's columns)
    const QString& Filter() const { return filter_; }
    void setFilter(const QString& f);
    bool Filtered() const { return filtered_; }
    void setFiltered(bool on);

    // ---- parameters of the statement
    TParameters& Parameters() { return params_; }
    const TParameters& Parameters() const { return params_; }

    // ---- events (Delphi's dataset events); throwing EAbort from a Before
    // handler cancels the operation silently.
    Notify BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Notify BeforeScroll, AfterScroll;
    Notify BeforeInsert, AfterInsert, OnNewRecord;
    Notify BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Notify BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    // A database error while a row is written: the handler's answer decides
    // (without a handler the error reaches the caller).
    std::function<PostErrorAction(SqlDataset&, const DatabaseError&)> OnPostError;

    // Data links: grids and data-aware controls. Returns a handle for removal.
    int AddDataLink(DataLink link);
    void RemoveDataLink(int handle);
    // Called by UpdateRecord, so at the start of every Post (from a button,
    // a navigator, a move or a window's close): a control writes the text
    // being typed into its field first.
    int AddUpdateRecordLink(std::function<void()> link);
    void RemoveUpdateRecordLink(int handle);

    // Master-detail: the parameters named as fields of the master take the
    // master's current values, and an open detail reads its rows again when
    // the master moves or changes (null ends the link). A detail always
    // follows its master's current row: before the master moves, takes a new
    // row or deletes one, each detail's pending row is posted (given up when
    // it is new and nothing was typed in it; a refusal raises and the master
    // stays); a new master row shows no details; a master back on the same
    // row (its post, a re-read) leaves each detail on its current row, an
    // edit in progress included.
    void setMasterDataSet(SqlDataset* master);
    SqlDataset* MasterDataSet() const { return master_; }

    // The table that Post, Delete and inserts write to ("" = read-only result).
    const QString& baseTable() const { return baseTable_; }

protected:
    // The SELECT to run (Jet dialect, with the ":NAME" markers of params_).
    virtual QString selectText() const = 0;
    // Hooks for the subclasses, in Delphi's order.
    virtual void DoAfterOpen();
    virtual void DoBeforePost();
    // Writes the edit buffer to the base table. Subclasses wrap it to assign
    // record ids and retry.
    virtual void InternalPost();
    // The table the rows are written to when the result names several.
    virtual QString preferredBaseTable() const { return QString(); }
    // Sees the prepared statement before it runs, with the text left after
    // it; a subclass raises to refuse it (the default runs every statement).
    virtual void checkStatement(sqlite3_stmt* /*statement*/, const QString& /*tail*/) const {}

    void DoAfterScroll();
    void notify(DataEvent e, int row = -1);
    void checkActive() const;
    void checkBrowse() const;
    // Writes the current buffer as an insert or an update (no events).
    void writeBuffer();

    TADOConnectionZV* connection_ = nullptr;
    TParameters params_;

private:
    friend class ::TField;
    void openRows();
    void closeRows();
    void beginEditBuffer();
    void startInsert(int at);
    void discardInsert();
    void readKeys();
    QVariant bufferValue(int field) const;
    void setBufferValue(int field, const QVariant& v);
    QString whereForRow(const std::vector<QVariant>& row, std::vector<QVariant>& binds) const;

    TDataSetState state_ = dsInactive;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<QVariant> buffer_;
    int cur_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    quint64 postAttempts_ = 0;
    quint64 inserts_ = 0;
    int insertRow_ = -1;
    QString filter_;
    bool filtered_ = false;
    QString baseTable_;
    QStringList keyColumns_;     // primary key of the base table
    std::vector<int> keyFields_; // fields that hold the key (empty: all origin fields)
    bool withoutRowid_ = false;
    std::vector<std::pair<int, DataLink>> links_;
    int nextLink_ = 1;
    std::vector<std::pair<int, std::function<void()>>> updateLinks_;
    SqlDataset* master_ = nullptr;
    int masterLink_ = 0;
    std::vector<SqlDataset*> details_;
    // The master's values the rows were read with, one per parameter the
    // master names.
    std::vector<QVariant> readWith_;
    bool requerying_ = false;
    // The master's values for the parameters it names (null while closed).
    std::vector<QVariant> masterValues() const;
    void copyMasterValues();
    // The master's current row changed, or was read again.
    void followMaster();
    // The rows read again, the current row kept (by its key, else its number).
    void reReadKeepingRow();
    // Each detail's pending row posted, or given up when nothing was typed.
    void settleDetails();
};

} // namespace corvane
