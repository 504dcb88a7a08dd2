// A prepared SQLite statement (owned, finalised on destruction) and the
// runner of statement texts with named parameters.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
class TParameters;

namespace corvane {

class SqliteStatement {
public:
    // Prepares the first statement of `sql` (SQLite's own SQL); `tail`, when
    // given, receives the rest of the text.
    SqliteStatement(sqlite3* db, const QString& sql, QString* tail = nullptr);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool empty() const { return stmt_ == nullptr; } // only blanks or comments
    sqlite3_stmt* get() const { return stmt_; }

    void bind(int index, const QVariant& value, TFieldType type = ftUnknown);
    // Binds the "?N" markers from the parameters (N = 1-based marker number).
    void bindMarkers(const TParameters& params);
    // Steps once: true when a row is ready, false when done; raises on error.
    bool step();
    void reset();
    // Rows changed by the connection's last finished write.
    int changes() const;

    int columnCount() const;
    QString text(int col) const;
    QVariant value(int col) const; // by storage class: null, qlonglong, double, QString, QByteArray

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Throws DatabaseError with the connection's message and extended code; the
// failed statement `sql` (when known) names the table of a key violation.
[[noreturn]] void throwSqliteError(sqlite3* db, const QString& context = QString(), const char* sql = nullptr);

// The engine's error `engineText` (extended code `code`) in the program's
// words where the user meets it: a file that is not a base or is damaged
// (named from `db`, or `file` when given), a record that a key of another
// table refers to or that refers to a record that does not exist (the table
// named from the statement `sql` when it is known). Other errors keep the
// engine's text.
QString sqliteErrorText(sqlite3* db, int code, const QString& engineText, const char* sql = nullptr,
                        const QString& file = QString());

// Runs a Jet-dialect text of one or more statements with the values of
// `params` (":NAME" markers); returns the rows changed. Several statements
// run inside one savepoint, all or nothing.
int executeStatements(sqlite3* db, const QString& jetSql, const TParameters* params);
// As executeStatements, for a text already in SQLite's dialect with "?N" markers.
int executePositional(sqlite3* db, const QString& sql, const TParameters* params);

// The value as it is bound and stored: booleans -1/0, dates as text.
QVariant storageValue(const QVariant& value, TFieldType type = ftUnknown);

} // namespace corvane
