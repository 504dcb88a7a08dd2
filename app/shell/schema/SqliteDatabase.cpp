/*
 * Runs SQL text on one SQLite connection and turns the engine's result codes into SchemaError.
 * Statements are prepared, stepped and finalized here; cells come out through columnValue and
 * parameters go in through bindValue. The query members rest on the two free functions, which take
 * a bare handle. raise reads the error stored in the connection, so it must run before another
 * call on that handle replaces it.
 */
#include "SqliteDatabase.h"

#include "SchemaError.h"

#include <sqlite3.h>

namespace corvane::schema {

namespace {

// Chooses by the storage class of this cell, not by the declared column type, so one column can
// give different QVariant types from row to row. NULL gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

// Finalizes on scope exit, also when an exception passes; finalizing a null statement does
// nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

void bindValue(sqlite3_stmt* stmt, int i, const QVariant& v)
{
    if (v.isNull()) {
        sqlite3_bind_null(stmt, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, i, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, i, v.toDouble());
        break;
    default: {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; u is gone before the statement is
        // stepped.
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

// The engine's error; a file that is no base or is damaged in the
// program's words, naming the file.
QString engineText(sqlite3* db, int code, const QString& file)
{
    // The low byte is the primary code: extended code 267 (SQLITE_CORRUPT_VTAB) & 0xff gives 11,
    // SQLITE_CORRUPT.
    if ((code & 0xff) == SQLITE_NOTADB)
        return QString::fromUtf8("O arquivo \"%1\" não é um banco de dados.").arg(file);
    if ((code & 0xff) == SQLITE_CORRUPT)
        return QString::fromUtf8("O banco de dados \"%1\" está danificado.").arg(file);
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
}

[[noreturn]] void raise(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    throw SchemaError(engineText(db, code, QString::fromUtf8(sqlite3_db_filename(db, "main"))), code);
}

} // namespace

std::optional<QVariant> sqliteValue(sqlite3* db, const QString& sql)
{
    Statement s;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s.stmt, nullptr) != SQLITE_OK)
        raise(db);
    if (!s.stmt)
        return std::nullopt;
    const int rc = sqlite3_step(s.stmt);
    // A row whose first column is NULL gives a filled optional holding a null QVariant; only a
    // missing row gives std::nullopt.
    if (rc == SQLITE_ROW)
        return columnValue(s.stmt, 0);
    if (rc != SQLITE_DONE)
        raise(db);
    return std::nullopt;
}

void sqliteForEachRow(sqlite3* db, const QString& sql, const std::function<void(const QVariantList&)>& row)
{
    Statement s;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s.stmt, nullptr) != SQLITE_OK)
        raise(db);
    if (!s.stmt)
        return;
    const int n = sqlite3_column_count(s.stmt);
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values << columnValue(s.stmt, i);
        row(values);
    }
    if (rc != SQLITE_DONE)
        raise(db);
}

SqliteDatabase::SqliteDatabase(const QString& file, Mode mode) : file_(file)
{
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. It must be closed here, since the
        // destructor does not run when a constructor throws, and its message and code must be read
        // first.
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close(db_);
        db_ = nullptr;
        throw SchemaError(QStringLiteral("Não foi possível abrir a base \"%1\": %2").arg(file, msg), code);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another connection of this program may be finishing a write.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteDatabase::~SqliteDatabase()
{
    // Unlike close(), sqlite3_close_v2 accepts open statements and defers the release until they
    // are finalized, so nothing has to be thrown here.
    if (db_)
        sqlite3_close_v2(db_);
}

void SqliteDatabase::execute(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = text.constData();
    const char* end = tail + text.size();
    // Each pass compiles one statement, runs it and moves tail past it: "A; B" gives A, then B.
    // Compiling B only after A has run lets it use a table that A created.
    while (tail < end) {
        Statement s;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &s.stmt, &next);
        if (rc != SQLITE_OK)
            raise(db_);
        tail = next;
        if (!s.stmt)
            continue; // white space or a comment
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            raise(db_);
    }
}

void SqliteDatabase::execute(const QString& sql, const QVariantList& values)
{
    Statement s;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &s.stmt, nullptr) != SQLITE_OK)
        raise(db_);
    if (!s.stmt)
        return;
    // Markers count from 1, values from 0. Surplus values are ignored and a marker without a value
    // stays NULL.
    for (int i = 0; i < values.size() && i < sqlite3_bind_parameter_count(s.stmt); ++i)
        bindValue(s.stmt, i + 1, values[i]);
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        raise(db_);
}

std::optional<QVariant> SqliteDatabase::value(const QString& sql)
{
    return sqliteValue(db_, sql);
}

void SqliteDatabase::forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row)
{
    sqliteForEachRow(db_, sql, row);
}

void SqliteDatabase::touch(const QString& sql)
{
    forEachRow(sql, [](const QVariantList&) {});
}

void SqliteDatabase::close()
{
    if (!db_)
        return;
    // sqlite3_close refuses with SQLITE_BUSY while statements are open; db_ is then kept, so
    // close() can be called again once they are finalized.
    if (sqlite3_close(db_) != SQLITE_OK)
        raise(db_);
    db_ = nullptr;
}

} // namespace corvane::schema
