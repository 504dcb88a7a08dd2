// The client dataset: an in-memory table of typed columns, stored as a
// netCDF file (result and station files, see NetCdfPacket.h) or as an XML
// data packet (see XmlPacket.h). Opening a file tells the two apart by its
// first bytes.
//
// Two ways to use it:
//  - record by record, as a data-aware dataset: define fields, create or
//    open, Append/Edit, set fields by name, Post, First/Next/Eof, Delete,
//    Close (which stores the table under FileName when it changed);
//  - by stored row and column (rowCount, floatAt, setFloatAt, appendRows),
//    the fast way for whole columns. Stored rows ignore the filter.
//
// A filter ("NIVEL = 3 AND TEMPO <= 3600000", see ClientDataSetFilter.h)
// limits the records the cursor visits; saving always writes every row.
// Field references (field, findField, fieldByName) stay valid until the
// dataset is closed or loads another file. A dataset belongs to one thread;
// datasets of different threads may read and write files at the same time.
#pragma once

#include "ClientDataSetFilter.h"
#include "ClientDataSetTable.h"
#include "ClientDataSetTypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class ClientDataSet;

// One field of a dataset; reads and writes the value of the current record.
// An empty value reads as 0 (numbers) or "" (text). Writing needs the
// dataset in edit or insert state.
class CdsField {
public:
    const QString& fieldName() const;
    FieldType dataType() const;
    int size() const;
    int index() const { return index_; }

    bool isNull() const;
    double asFloat() const;
    int asInteger() const; // a double is rounded (half to even)
    QString asString() const;
    double asDateTime() const;     // days since 1899-12-30
    QDateTime asQDateTime() const; // invalid when empty
    QVariant value() const;        // null QVariant when empty

    void setAsFloat(double v);
    void setAsInteger(int v);
    void setAsString(const QString& v); // "" empties the field
    void setAsDateTime(double days);
    void setAsQDateTime(const QDateTime& v);
    void setValue(const QVariant& v); // a null QVariant empties the field
    void clear();

private:
    friend class ClientDataSet;
    CdsField(ClientDataSet* dataSet, int index) : dataSet_(dataSet), index_(index) {}
    ClientDataSet* dataSet_;
    int index_;
};

class ClientDataSet {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    ClientDataSet();
    explicit ClientDataSet(const QString& fileName);
    // Closes the dataset; a failure to store it is only logged (call close()
    // to see it).
    virtual ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    // --- file -------------------------------------------------------------
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& fileName() const { return fileName_; }

    // --- structure ----------------------------------------------------------
    void clearFieldDefs();
    // size: characters of a String field (ignored for the other types).
    void addFieldDef(const QString& name, FieldType type, int size = 0);
    const std::vector<FieldDef>& fieldDefs() const { return fieldDefs_; }

    // A new empty table from the field definitions, open for editing. Nothing
    // is written yet: close() stores it whole under fileName() (an earlier
    // file of that name stays until then).
    void createDataSet();
    // Loads the file named by fileName(); throws when it is missing or is not
    // a data file. The field definitions become the file's.
    void open();
    // Stores the table under fileName() unless that file already holds it
    // unchanged (rows only appended to a netCDF file are appended to it),
    // then empties the dataset. A pending record is posted first. When the
    // file cannot be written the dataset stays open and the error is thrown.
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // Loads a file (netCDF or XML packet) into the dataset, replacing its
    // fields and rows; fileName() is not changed.
    void loadFromFile(const QString& path);
    // Writes every row (the filter does not apply).
    void saveToFile(const QString& path, DataFormat format = DataFormat::NetCdf);
    // Adds every row to the end of an existing netCDF file with the same
    // columns, or writes a new file when there is none.
    void appendToFile(const QString& path);
    // The format of the file at `path`, told by its first bytes; throws for a
    // file that is neither.
    static DataFormat detectFormat(const QString& path);
    // The row count of the data file at `path`, read from a netCDF file's
    // header alone; throws for a missing, truncated or foreign file.
    static std::size_t storedRowCount(const QString& path);

    // Change logging is not kept; the setting exists for callers that set it.
    void setLogChanges(bool on) { logChanges_ = on; }
    bool logChanges() const { return logChanges_; }
    // True when rows changed since the table was loaded, created or stored.
    bool modified() const { return modified_; }

    // --- filter -------------------------------------------------------------
    void setFilter(const QString& text);
    const QString& filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // --- fields -------------------------------------------------------------
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    CdsField& field(int index);
    CdsField* findField(const QString& name);   // nullptr when absent (case ignored)
    CdsField& fieldByName(const QString& name); // throws when absent
    int fieldIndex(const QString& name) const;  // -1 when absent

    // --- records (the filter applies) ---------------------------------------
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recordIndex() const { return pos_; } // 0-based position of the current record
    void setRecordIndex(int index);
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // Stored row of the current record, or of the record at `recordIndex`.
    std::size_t currentRow() const;
    std::size_t rowOfRecord(int recordIndex) const;
    bool hasRecord() const { return state_ == State::Edit || state_ == State::Insert || (active() && !isEmpty()); }

    void append(); // a new empty record at the end, in insert state
    void insert(); // a new empty record before the current one
    void edit();
    void post();
    void cancel();
    void deleteRecord(); // the current record; the cursor goes to the next one

    // --- stored rows (the filter does not apply; no edit state needed) ------
    std::size_t rowCount() const { return table_.rows; }
    void appendRows(std::size_t count); // empty rows at the end
    void reserveRows(std::size_t count);
    void deleteRows(std::size_t first, std::size_t count);
    void emptyDataSet(); // removes every row

    // The stored values of a column (an empty value held as its type's fill
    // value, see ClientDataSetTable.h): whole columns read without a check
    // per value.
    const CdsColumn& storedColumn(int column) const;
    bool isNullAt(std::size_t row, int column) const;
    double floatAt(std::size_t row, int column) const;
    int integerAt(std::size_t row, int column) const;
    QString stringAt(std::size_t row, int column) const;
    double dateTimeAt(std::size_t row, int column) const;
    QVariant valueAt(std::size_t row, int column) const;
    void setFloatAt(std::size_t row, int column, double v);
    void setIntegerAt(std::size_t row, int column, int v);
    void setStringAt(std::size_t row, int column, const QString& v);
    void setDateTimeAt(std::size_t row, int column, double days);
    void setValueAt(std::size_t row, int column, const QVariant& v);
    void setNullAt(std::size_t row, int column);

private:
    friend class CdsField;

    void checkActive() const;
    void checkEditing() const;
    void checkColumn(int column) const;
    void checkRow(std::size_t row) const;
    void postPending();
    void touchRow(std::size_t row); // bookkeeping before a stored row changes
    void adopt(CdsTable&& table, const QString& path, DataFormat format);
    void rebuildFields();
    void rebuildView();
    void store();
    void afterStore(const QString& path, DataFormat format);

    QString fileName_;
    std::vector<FieldDef> fieldDefs_;
    CdsTable table_;
    std::vector<std::unique_ptr<CdsField>> fields_;
    State state_ = State::Inactive;
    bool logChanges_ = true;

    QString filter_;
    bool filtered_ = false;
    std::optional<CdsFilter> compiled_; // set while a filter applies
    std::vector<std::size_t> view_;     // stored rows of the records, when filtered

    int pos_ = 0;
    bool eof_ = true;
    bool bof_ = true;

    // The record being edited or inserted, and the values it had.
    std::size_t editRow_ = 0;
    CdsTable saved_;

    // What is on disk: the file the table came from or went to, in which
    // format, and how many of its rows it holds unchanged.
    QString storedPath_;
    DataFormat storedFormat_ = DataFormat::NetCdf;
    std::size_t storedRows_ = 0;
    bool onlyAppended_ = true;
    bool modified_ = false;
};

} // namespace corvane
