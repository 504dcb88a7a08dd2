// The connection to a project database: a SQLite file named by the item
// "Data Source" of an ADO-style connection string ("Name=Value;...").
//
// A connection belongs to the thread that opened it. Opening never creates a
// file; a new base is made only through CreateNew. Every connection runs with
// foreign keys enforced, extended result codes and the Jet-dialect functions
// (IIF, INT, UCASE, NOW, ...) registered.
#pragma once

#include "TParameters.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <thread>
#include <vector>

struct sqlite3;

namespace corvane {
class SqlDataset;

// Pure routines on connection strings (a list of "Name=Value" items separated
// by ";"). Names compare without regard to case.
QString setConnectionStringProperty(const QString& connectionString, const QString& name, const QString& value);
QString connectionStringProperty(const QString& connectionString, const QString& name);

// True when the first bytes of the file carry an Access (Jet/ACE) signature.
bool isAccessDatabaseFile(const QString& path);
} // namespace corvane

class TADOConnectionZV {
public:
    TADOConnectionZV() = default;
    explicit TADOConnectionZV(const QString& connectionString) : connectionString_(connectionString) {}
    ~TADOConnectionZV();
    TADOConnectionZV(const TADOConnectionZV&) = delete;
    TADOConnectionZV& operator=(const TADOConnectionZV&) = delete;

    const QString& ConnectionString() const { return connectionString_; }
    // Changing the string of an open connection closes it first.
    void setConnectionString(const QString& s);

    // Replaces or adds (an empty value removes) one item; reopens the
    // connection when it was open.
    void SetConnectionProperty(const QString& name, const QString& value);
    QString GetConnectionProperty(const QString& name) const;

    bool Connected() const { return db_ != nullptr; }
    // Open, and writes are refused (a protected file, or "Mode=Read").
    bool ReadOnly() const;
    void setConnected(bool on);
    // Opens the file of "Data Source" (read-only with "Mode=Read"). Raises a
    // clear error for a missing file, an Access file or a file that is not a
    // SQLite database.
    void Open();
    // Closes every dataset on this connection, then the database.
    void Close();

    // Creates a new, empty database file and opens the connection on it
    // ("Data Source" becomes path). Refuses an existing file.
    void CreateNew(const QString& path);
    // Opens a new, empty database held in memory and private to this
    // connection: the in-memory datasets of a window, gone when it closes.
    void OpenInMemory();

    // Compacts the database: a compacted copy is written beside the file and
    // then takes its place; on any failure the original file stays as it was.
    // Open datasets are closed; the connection is open again afterwards. No
    // other connection may have the file open meanwhile.
    void Compact();

    // Names of the tables (system tables too when asked), in creation order.
    void ExtractTables(QStringList& list, bool systemTables = false);
    // Primary-key column names, upper case, in key order.
    void ExtractTableKeys(const QString& tableName, QStringList& tableKeys);
    // Column names, upper case, in table order.
    void ExtractTableColumns(const QString& tableName, QStringList& columns);

    // Runs a statement text (Jet dialect, any number of statements) with the
    // given parameters; returns the number of rows changed. A text of several
    // statements runs as one unit: all or nothing.
    int Execute(const QString& sql, const TParameters* params = nullptr);
    // Runs SQLite's own SQL unchanged (schema helpers, pragmas).
    void ExecuteNative(const QString& sql);

    // Transactions as nested savepoints; BeginTrans returns the new level.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return transLevel_ > 0; }

    // The open database (raises when closed, or when called from another
    // thread than the one that opened it).
    sqlite3* handle() const;
    // The file of the open connection.
    const QString& fileName() const { return fileName_; }

    // Datasets register themselves so that closing the connection closes them.
    void attachDataset(corvane::SqlDataset* ds);
    void detachDataset(corvane::SqlDataset* ds);

private:
    void openFile(const QString& path, bool create);
    // Ends the immediate transaction around the outermost savepoint.
    void endImmediate(bool commit);

    QString connectionString_;
    QString fileName_;
    sqlite3* db_ = nullptr;
    int transLevel_ = 0;
    bool immediate_ = false; // the outermost savepoint sits in BEGIN IMMEDIATE
    std::thread::id owner_;
    std::vector<corvane::SqlDataset*> datasets_;
};

namespace corvane {

// A savepoint for a block of work: rolled back unless release() was called.
// Intent::Write, outside any transaction, begins an immediate transaction
// instead, so the wait for a base another instance holds comes first.
class Savepoint {
public:
    enum class Intent { Any, Write };
    Savepoint(TADOConnectionZV& conn, const QString& name = QStringLiteral("corvane_sp"), Intent intent = Intent::Any);
    ~Savepoint();
    void release();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

private:
    TADOConnectionZV& conn_;
    QString name_;
    bool done_ = false;
    bool immediate_ = false;
};

} // namespace corvane
