#include "TemplateBuilder.h"

#include "SchemaError.h"
#include "SqliteDatabase.h"
#include "SqliteDdl.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace corvane::schema {

namespace {

void insertRows(SqliteDatabase& db, const RowSet& rows)
{
    QStringList cols, marks;
    for (const QString& c : rows.columns) {
        cols << quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoteIdentifier(rows.table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
            .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw SchemaError(
            QStringLiteral("rows/%1: %2").arg(rows.sourceFile, QString::fromUtf8(sqlite3_errmsg(db.handle()))));
    int line = 1;
    for (const CsvRecord& record : rows.records) {
        ++line;
        sqlite3_reset(stmt);
        for (size_t i = 0; i < record.size(); ++i) {
            if (record[i]) {
                const QByteArray v = record[i]->toUtf8();
                sqlite3_bind_text(stmt, int(i + 1), v.constData(), int(v.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(stmt, int(i + 1));
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db.handle()));
            sqlite3_finalize(stmt);
            throw SchemaError(QStringLiteral("rows/%1, registro %2: %3").arg(rows.sourceFile).arg(line - 1).arg(msg));
        }
    }
    sqlite3_finalize(stmt);
}

void checkResult(SqliteDatabase& db)
{
    QStringList problems;
    db.forEachRow(QStringLiteral("PRAGMA foreign_key_check"), [&](const QVariantList& r) {
        problems << QStringLiteral("linha %1 de %2 sem registro em %3")
                        .arg(r.value(1).toString(), r.value(0).toString(), r.value(2).toString());
    });
    if (!problems.isEmpty())
        throw SchemaError(QStringLiteral("Chaves estrangeiras violadas nas linhas de referência: ") +
                          problems.join(QStringLiteral("; ")));
    const auto integrity = db.value(QStringLiteral("PRAGMA integrity_check"));
    if (!integrity || integrity->toString() != QLatin1String("ok"))
        throw SchemaError(QStringLiteral("Verificação de integridade do modelo: %1")
                              .arg(integrity ? integrity->toString() : QString()));
}

} // namespace

void buildTemplate(const DeclaredSchema& schema, const QString& file)
{
    const DeclaredSchema::Problems problems = schema.check();
    if (!problems.errors.isEmpty())
        throw SchemaError(QStringLiteral("Esquema declarado inconsistente:\n") +
                          problems.errors.join(QLatin1Char('\n')));

    const QString work = file + QStringLiteral(".building");
    QFile::remove(work);
    QFile::remove(work + QStringLiteral("-journal"));
    try {
        SqliteDatabase db(work, SqliteDatabase::Mode::Create);
        db.execute(QStringLiteral("PRAGMA page_size=%1; PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=OFF; "
                                  "PRAGMA auto_vacuum=NONE; PRAGMA encoding='UTF-8'")
                       .arg(kTemplatePageSize));
        db.execute(QStringLiteral("BEGIN"));
        for (const QString& sql : schemaStatements(schema)) {
            try {
                db.execute(sql);
            } catch (const SchemaError& e) {
                throw SchemaError(e.message() + QStringLiteral("\n") + sql, e.sqliteCode());
            }
        }
        for (const RowSet& rows : schema.rows())
            insertRows(db, rows);
        db.execute(QStringLiteral("COMMIT"));
        checkResult(db);
        db.execute(QStringLiteral("VACUUM"));
        db.close();
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(work);
        throw SchemaError(QStringLiteral("Não foi possível gravar %1").arg(file));
    }
}

} // namespace corvane::schema
