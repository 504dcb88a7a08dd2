// A small owner of one SQLite connection, for the template build and the base
// upgrade (the program's own data access goes through the component library).
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

struct sqlite3;

namespace corvane::schema {

// Queries on any open connection handle. Throw SchemaError with the engine's
// message and extended code.
std::optional<QVariant> sqliteValue(sqlite3* db, const QString& sql);
void sqliteForEachRow(sqlite3* db, const QString& sql, const std::function<void(const QVariantList&)>& row);

class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Opens `file`; ReadOnly and ReadWrite never create it. Throws SchemaError.
    SqliteDatabase(const QString& file, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& file() const { return file_; }

    // Runs every statement of `sql` in turn; the first failure throws
    // SchemaError with the engine's message and extended code (the statements
    // before it keep their effect, the failing one is undone by the engine).
    void execute(const QString& sql);
    // One statement with its parameters bound in order (each marker once).
    void execute(const QString& sql, const QVariantList& values);
    // First column of the first row; std::nullopt when there is no row.
    std::optional<QVariant> value(const QString& sql);
    // Calls `row` for every row of one query.
    void forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row);
    // Runs a query to its end and drops the rows (a check that it can run).
    void touch(const QString& sql);

    void close(); // idempotent; throws when the engine cannot close the file

private:
    sqlite3* db_ = nullptr;
    QString file_;
};

} // namespace corvane::schema
