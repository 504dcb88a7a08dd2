/*
 * Turns the declared schema and literal SQL into work on the context's connection. The schema
 * helpers select a set of additions or a single definition and hand it to a SchemaEdit opened for
 * that call, while declared records become inserts that pass through one bound-value function.
 * Functions that return a Body touch no database when called: they copy what they need and act
 * once the step runs. addSteps appends finished steps to a group and gives a spec without a body
 * the declared additions of its version.
 */
#include "StepKit.h"

#include "SchemaAtVersion.h"
#include "SchemaError.h"
#include "SqliteDdl.h"

#include "DeclaredSchema.h"

namespace corvane::schema::steps {

// One skip list serves both columns and tables, compared without regard to case. A column name in
// it is therefore left out for every table of the step, not for one table alone.
void addDeclared(UpgradeContext& ctx, double version, const QStringList& skipColumns)
{
    StepAdditions a = additionsOf(ctx.schema(), version);
    std::erase_if(a.columns, [&](const auto& c) { return skipColumns.contains(c.second.name, Qt::CaseInsensitive); });
    std::erase_if(a.tables, [&](const Table& t) { return skipColumns.contains(t.name, Qt::CaseInsensitive); });
    if (a.empty())
        return;
    SchemaEdit edit(ctx.connection());
    applyAdditions(edit, a, sharedIndexNames(ctx.schema()));
}

void addDeclaredTables(UpgradeContext& ctx, double version)
{
    // Only the table list is copied, so the columns that the same version adds to existing tables
    // are not applied here and remain for the step to add.
    StepAdditions a;
    a.tables = additionsOf(ctx.schema(), version).tables;
    SchemaEdit edit(ctx.connection());
    applyAdditions(edit, a, sharedIndexNames(ctx.schema()));
}

void createDeclaredTable(UpgradeContext& ctx, const QString& table, double version)
{
    const Table* t = ctx.schema().table(table);
    if (!t)
        throw SchemaError(QStringLiteral("tabela não declarada: %1").arg(table));
    StepAdditions a;
    // The definition is cut to `version`; with the final one, columns of later steps would already
    // exist when those steps add them.
    a.tables.push_back(tableAtVersion(*t, version));
    SchemaEdit edit(ctx.connection());
    applyAdditions(edit, a, sharedIndexNames(ctx.schema()));
}

void addDeclaredColumn(UpgradeContext& ctx, const QString& table, const QString& column)
{
    const Table* t = ctx.schema().table(table);
    // An unknown table and an unknown column both end in the same error, before any edit is
    // opened.
    const Column* c = t ? t->column(column) : nullptr;
    if (!c)
        throw SchemaError(QStringLiteral("coluna não declarada: %1.%2").arg(table, column));
    SchemaEdit(ctx.connection()).addColumn(t->name, definitionOf(*c));
}

void insertDeclaredRows(UpgradeContext& ctx, const QString& table,
                        const std::function<bool(const QStringList&, const CsvRecord&)>& keep)
{
    // A table may have several row sets, and each builds its own statement from its own columns.
    // Rows already in the database are not looked for, so a step that replaces rows must delete
    // them first.
    for (const RowSet& rs : ctx.schema().rows()) {
        if (rs.table.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        QStringList names;
        QStringList markers;
        for (const QString& c : rs.columns) {
            names << quoteIdentifier(c);
            markers << QStringLiteral(":") + c;
        }
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoteIdentifier(rs.table), names.join(QLatin1Char(',')), markers.join(QLatin1Char(',')));
        for (const CsvRecord& r : rs.records) {
            if (keep && !keep(rs.columns, r))
                continue;
            // Values pair with markers by position, so columns A and B give (:A,:B) and need two
            // fields in that order. A field without a value is bound as NULL, which stays distinct
            // from an empty text.
            QVariantList values;
            for (const CsvField& f : r)
                values << (f ? QVariant(*f) : QVariant());
            bound(ctx, sql, values);
        }
    }
}

void insertVocabulary(UpgradeContext& ctx, const QString& type, const QString& language)
{
    insertDeclaredRows(ctx, QStringLiteral("CODIGOSINTERNOS"), [&](const QStringList& cols, const CsvRecord& r) {
        // When either column is missing from the row set, no row passes. The type and language are
        // compared exactly, with a field without a value read as empty text.
        const qsizetype t = cols.indexOf(QStringLiteral("CITIPO"));
        const qsizetype l = cols.indexOf(QStringLiteral("CILINGUAGEM"));
        return t >= 0 && l >= 0 && r[t].value_or(QString()) == type && r[l].value_or(QString()) == language;
    });
}

void insertVocabularyRows(UpgradeContext& ctx, const QString& type, std::initializer_list<CodeRow> rows)
{
    for (const CodeRow& r : rows)
        bound(ctx,
              QStringLiteral("INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CISEQ,CIDESCRICAO) VALUES (:T,:C,:S,:D)"),
              {type, QString::fromUtf8(r.code), r.order, QString::fromUtf8(r.text)});
}

void addDeclaredColumns(UpgradeContext& ctx, const QString& table, double version)
{
    StepAdditions all = additionsOf(ctx.schema(), version);
    StepAdditions mine;
    // Column entries pair a table name with the column, so the filter looks at the first half.
    for (const auto& c : all.columns)
        if (c.first.compare(table, Qt::CaseInsensitive) == 0)
            mine.columns.push_back(c);
    SchemaEdit edit(ctx.connection());
    applyAdditions(edit, mine, {});
}

void bound(UpgradeContext& ctx, const QString& sql, const QVariantList& values)
{
    ctx.connection().execute(sql, values);
}

std::vector<QVariantList> rowsOf(UpgradeContext& ctx, const QString& sql)
{
    std::vector<QVariantList> rows;
    ctx.connection().forEachRow(sql, [&](const QVariantList& r) { rows.push_back(r); });
    return rows;
}

void addSteps(StepGroup& group, std::initializer_list<StepSpec> specs)
{
    for (const StepSpec& s : specs) {
        MigrationStep m;
        m.version = s.version;
        m.threshold = s.threshold;
        m.comparison = s.comparison;
        m.versionWrite = s.versionWrite;
        // The version is copied because the lambda runs long after the list of specs is gone; a
        // reference to `s` would dangle.
        const double v = s.version;
        m.body = s.body ? s.body : Body([v](UpgradeContext& ctx) { addDeclared(ctx, v); });
        group.steps.push_back(std::move(m));
    }
}

Body additionsThen(double version, Body after)
{
    // Both values are captured by copy, since the body outlives this call. If the additions throw,
    // `after` does not run.
    return [version, after](UpgradeContext& ctx) {
        addDeclared(ctx, version);
        after(ctx);
    };
}

Body thenAdditions(double version, Body before)
{
    return [version, before](UpgradeContext& ctx) {
        before(ctx);
        addDeclared(ctx, version);
    };
}

Body statements(std::initializer_list<const char*> sql)
{
    // The texts are copied into a list that the body owns, because the initializer list does not
    // outlive this call.
    QStringList list;
    for (const char* s : sql)
        list << QString::fromUtf8(s);
    return [list](UpgradeContext& ctx) {
        for (const QString& s : list)
            ctx.execute(s);
    };
}

void run(UpgradeContext& ctx, std::initializer_list<const char*> sql)
{
    for (const char* s : sql)
        ctx.execute(QString::fromUtf8(s));
}

void guardedRun(UpgradeContext& ctx, std::initializer_list<const char*> sql)
{
    ctx.guarded([&] { run(ctx, sql); });
}

QString declaredKeyStatement(UpgradeContext& ctx, const QString& table, const QString& name)
{
    const Table* t = ctx.schema().table(table);
    if (t)
        for (const ForeignKey& fk : t->foreignKeys)
            if (fk.name.compare(name, Qt::CaseInsensitive) == 0) {
                // Columns and referenced columns keep their declared order, which pairs them:
                // MALID,NONUMERO against MALID,NONUMERO links mesh to mesh and node to node.
                QString sql =
                    QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)")
                        .arg(quoteIdentifier(t->name), quoteIdentifier(fk.name), fk.columns.join(QLatin1Char(',')),
                             quoteIdentifier(fk.references), fk.refColumns.join(QLatin1Char(',')));
                // Only CASCADE adds a clause; for other declared actions the statement is left
                // without one.
                if (fk.onDelete == QLatin1String("CASCADE"))
                    sql += QStringLiteral(" ON DELETE CASCADE");
                if (fk.onUpdate == QLatin1String("CASCADE"))
                    sql += QStringLiteral(" ON UPDATE CASCADE");
                return sql;
            }
    throw SchemaError(QStringLiteral("chave não declarada: %1.%2").arg(table, name));
}

void addDeclaredKey(UpgradeContext& ctx, const QString& table, const QString& name)
{
    ctx.execute(declaredKeyStatement(ctx, table, name));
}

void dropKey(UpgradeContext& ctx, const QString& table, const QString& name)
{
    ctx.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(quoteIdentifier(table), quoteIdentifier(name)));
}

void atomically(UpgradeContext& ctx, const std::function<void()>& work)
{
    // The name is fixed, yet calls may nest: SQLite applies ROLLBACK TO and RELEASE to the most
    // recent savepoint of that name.
    ctx.connection().executeNative(QStringLiteral("SAVEPOINT step_block"));
    try {
        work();
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it must also be released
        // before the error passes on.
        ctx.connection().executeNative(QStringLiteral("ROLLBACK TO step_block; RELEASE step_block"));
        throw;
    }
    ctx.connection().executeNative(QStringLiteral("RELEASE step_block"));
}

IdCounter::IdCounter(UpgradeContext& ctx, const QString& table, const QString& column)
{
    // MAX over an empty table is NULL, which becomes 0, so the first id is 1; with a largest id of
    // 41 it is 42. The table is read only here, so ids inserted by other means afterwards are not
    // noticed.
    const auto v = ctx.connection().value(
        QStringLiteral("SELECT COALESCE(MAX(%1),0) FROM %2").arg(quoteIdentifier(column), quoteIdentifier(table)));
    last_ = v ? v->toLongLong() : 0;
}

std::function<bool(const QStringList&, const CsvRecord&)> rowsWith(const QString& column, const QStringList& values)
{
    // Column name and values are matched with case. A field without a value fails the test, as
    // does a row set that lacks the column.
    return [column, values](const QStringList& columns, const CsvRecord& r) {
        const qsizetype i = columns.indexOf(column);
        return i >= 0 && r[size_t(i)] && values.contains(*r[size_t(i)]);
    };
}

} // namespace corvane::schema::steps
