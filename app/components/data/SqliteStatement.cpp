/*
 * Wraps prepared SQLite statements and runs whole texts of them. A Jet text is translated, its
 * named markers become numbered ones, and executePositional then prepares, binds and steps one
 * statement at a time from what is left of the text. Bound values pass through storageValue, so
 * they reach the database in one form for booleans and dates. Failed calls end in
 * throwSqliteError, which picks the wording from the connection's last error code.
 */
#include "SqliteStatement.h"

#include "DatabaseError.h"
#include "JetSql.h"
#include "TParameters.h"

#include <sqlite3.h>
#include <QDateTime>
#include <QRegularExpression>
#include <memory>

namespace corvane {

namespace {

// The table a write statement changes, and whether it removes rows; empty
// for any other statement.
QString writtenTable(const char* sql, bool& removes)
{
    // Group 1 is the verb and group 2 the table without its opening quote or bracket: "DELETE FROM
    // [itens] WHERE" gives "itens". The pattern is anchored at the start, so a write that follows
    // a WITH clause or a comment is not recognised.
    static const QRegularExpression write(
        QStringLiteral(
            "^\\s*(DELETE\\s+FROM|INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?)"
            "\\s+[\\[\"`]?([^\\s\\]\"`(]+)"),
        QRegularExpression::CaseInsensitiveOption);
    removes = false;
    if (!sql)
        return {};
    const QRegularExpressionMatch m = write.match(QString::fromUtf8(sql));
    if (!m.hasMatch())
        return {};
    removes = m.captured(1).startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
    return m.captured(2);
}

} // namespace

QString sqliteErrorText(sqlite3* db, int code, const QString& engineText, const char* sql, const QString& file)
{
    const QString base = !file.isEmpty() ? file : db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString();
    // The low byte of an extended code is the primary code: 787, a foreign key violation, gives
    // 19, the general constraint error. The test further down needs the full code to tell foreign
    // keys from other constraints.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return QString::fromUtf8("O arquivo \"%1\" não é um banco de dados.").arg(base);
    case SQLITE_CORRUPT:
        return QString::fromUtf8("O banco de dados \"%1\" está danificado.").arg(base);
    default:
        break;
    }
    if (code != SQLITE_CONSTRAINT_FOREIGNKEY)
        return engineText;
    bool removes = false;
    const QString table = writtenTable(sql, removes);
    // No table is known when no statement was passed or when it is not a write, such as a COMMIT
    // that fails on deferred keys.
    if (table.isEmpty())
        return QString::fromUtf8(
            "As alterações não puderam ser gravadas: um registro se refere a outro que não existe, "
            "ou registros de outras tabelas dependem de um registro removido.");
    if (removes)
        return QString::fromUtf8(
                   "Não foi possível remover registros da tabela %1: registros de outras tabelas "
                   "dependem deles.")
            .arg(table);
    return QString::fromUtf8("Não foi possível gravar na tabela %1: o registro se refere a um registro que não existe.")
        .arg(table);
}

void throwSqliteError(sqlite3* db, const QString& context, const char* sql)
{
    // Read before any other call on the connection, since a later call can replace the error it
    // holds.
    const int code = sqlite3_extended_errcode(db);
    // A write on a read-only base is the user's situation, said in the
    // program's words.
    if ((code & 0xff) == SQLITE_READONLY)
        throw DatabaseError(readOnlyDatabaseMessage(), code);
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        throw DatabaseError(busyDatabaseMessage(QString::fromUtf8(sqlite3_db_filename(db, "main"))), code);
    const QString msg = sqliteErrorText(db, code, QString::fromUtf8(sqlite3_errmsg(db)), sql);
    throw DatabaseError(context.isEmpty() ? msg : context + ": " + msg, code);
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql, QString* tail) : db_(db)
{
    // Must stay alive until the tail is copied, because `rest` points into these bytes. For
    // "SELECT 1; SELECT 2" the tail is " SELECT 2".
    const QByteArray u = sql.toUtf8();
    const char* rest = nullptr;
    // The destructor does not run when a constructor throws, but SQLite leaves the statement null
    // on a failed prepare, so nothing is leaked.
    if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &stmt_, &rest) != SQLITE_OK)
        throwSqliteError(db);
    if (tail)
        *tail = rest ? QString::fromUtf8(rest, static_cast<int>(u.constData() + u.size() - rest)) : QString();
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

// The type held by the value decides first; the field type only matters for values that are not
// already a boolean, date or time. Whatever matches no rule is returned unchanged.
QVariant storageValue(const QVariant& value, TFieldType type)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QVariant(qlonglong(value.toBool() ? -1 : 0));
    case QMetaType::QDateTime:
        return sqlDateTimeText(value.toDateTime());
    case QMetaType::QDate:
        // Midnight exists on every date in UTC, while local midnight can fall into a
        // daylight-saving gap.
        return sqlDateTimeText(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
    case QMetaType::QTime:
        // A bare time needs some date; 1899-12-30 is day zero of OLE Automation dates.
        return sqlDateTimeText(QDateTime(QDate(1899, 12, 30), value.toTime()));
    default:
        break;
    }
    // For a boolean field "true", "1" and 2.5 all become -1, and "0" becomes 0. Text that is
    // neither a word nor a number falls through and is stored as it is.
    if (type == ftBoolean) {
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            if (s.compare("True", Qt::CaseInsensitive) == 0)
                return QVariant(qlonglong(-1));
            if (s.compare("False", Qt::CaseInsensitive) == 0)
                return QVariant(qlonglong(0));
        }
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(qlonglong(d != 0.0 ? -1 : 0));
    }
    if (isDateFieldType(type)) {
        bool ok = false;
        // Numbers are taken as day counts and turned into date text; strings are kept as written,
        // even if they look like numbers.
        if (value.typeId() != QMetaType::QString) {
            const double d = value.toDouble(&ok);
            if (ok)
                return sqlDateTimeText(dateTimeFromDays(d));
        }
    }
    return value;
}

// Indexes are 1-based, as in SQLite. The converted value, not the raw one, selects the bind call,
// so a boolean arrives here as an integer and a date as text.
void SqliteStatement::bind(int index, const QVariant& raw, TFieldType type)
{
    const QVariant v = storageValue(raw, type);
    int rc = SQLITE_OK;
    if (v.isNull() || !v.isValid()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(v.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy; the local buffer is gone before the
            // statement is stepped. The text case below relies on the same.
            rc = sqlite3_bind_blob(stmt_, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throwSqliteError(db_);
}

void SqliteStatement::bindMarkers(const TParameters& params)
{
    // The count is the highest marker number, not the number of markers: with only "?1" and "?3"
    // it is 3, and index 2 has no name and is skipped.
    const int n = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt_, i);
        if (!name || name[0] != '?')
            continue;
        const int marker = QByteArray(name + 1).toInt();
        // Marker 1 takes params[0]. A marker beyond the list stays unbound, which SQLite reads as
        // NULL.
        if (marker >= 1 && marker <= params.Count())
            bind(i, params[marker - 1].Value, params[marker - 1].DataType);
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement's own text goes along so that a foreign key error can name the table.
    throwSqliteError(db_, QString(), sqlite3_sql(stmt_));
}

void SqliteStatement::reset()
{
    // Bindings survive a reset; a value that is not bound again is used in the next run too.
    sqlite3_reset(stmt_);
}

int SqliteStatement::changes() const
{
    // The count belongs to the connection, so another statement's write on it replaces the number.
    return sqlite3_changes(db_);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString SqliteStatement::text(int col) const
{
    // The text is fetched before its byte count, so that the count is that of the UTF-8 form. A
    // NULL column gives a null string, an empty text an empty one.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, col)) : QString();
}

QVariant SqliteStatement::value(int col) const
{
    switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, col));
    case SQLITE_TEXT:
        return QVariant(text(col));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, col));
        return QVariant(QByteArray(p, sqlite3_column_bytes(stmt_, col)));
    }
    default:
        return QVariant();
    }
}

int executeStatements(sqlite3* db, const QString& jetSql, const TParameters* params)
{
    // Markers are parsed from the translated text, so their positions and numbers fit the SQL that
    // is run.
    return executePositional(db, parseParameterMarkers(translateJetSql(jetSql)).positional, params);
}

int executePositional(sqlite3* db, const QString& sql, const TParameters* params)
{
    static const TParameters none;
    const TParameters& p = params ? *params : none;
    // Statements run one by one, each prepared after the one before ran (a
    // text may create a table and then fill it). Several statements run
    // inside one savepoint.
    QString rest;
    auto st = std::make_unique<SqliteStatement>(db, sql, &rest);
    // A trailing ";" or blanks do not make a unit; a single statement is already atomic by itself.
    const bool unit = !rest.trimmed().isEmpty();
    if (unit && sqlite3_exec(db, "SAVEPOINT zv_command", nullptr, nullptr, nullptr) != SQLITE_OK)
        throwSqliteError(db);
    int changed = 0;
    try {
        for (;;) {
            if (!st->empty()) {
                // sqlite3_changes keeps its old number after a statement that writes no rows. With
                // an INSERT of 3 rows followed by a CREATE TABLE, the unchanged total keeps the
                // result at 3 instead of 6.
                const sqlite3_int64 before = sqlite3_total_changes64(db);
                st->bindMarkers(p);
                // Rows are discarded; stepping to the end is what completes the statement.
                while (st->step()) {
                }
                if (sqlite3_total_changes64(db) != before)
                    changed += sqlite3_changes(db);
            }
            if (rest.trimmed().isEmpty())
                break;
            QString tail;
            st = std::make_unique<SqliteStatement>(db, rest, &tail);
            // A tail that did not get shorter means nothing was consumed, and the loop would never
            // end.
            if (tail.size() >= rest.size())
                break;
            rest = tail;
        }
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack; RELEASE takes it off.
        if (unit)
            sqlite3_exec(db, "ROLLBACK TO zv_command; RELEASE zv_command", nullptr, nullptr, nullptr);
        throw;
    }
    if (unit && sqlite3_exec(db, "RELEASE zv_command", nullptr, nullptr, nullptr) != SQLITE_OK)
        throwSqliteError(db);
    return changed;
}

} // namespace corvane
