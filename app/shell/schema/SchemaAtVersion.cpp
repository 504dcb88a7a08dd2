/*
 * Works out from the declared schema and the former layout what a table looked like at a version
 * and what a version adds, then carries those additions out. additionsOf() gathers the declared
 * additions first and the former ones after them into one StepAdditions, and applyAdditions() runs
 * that through SchemaEdit and its connection. Versions are compared as numbers parsed from the
 * texts in the schema. A table new at the version is added whole, so its columns and keys are not
 * listed a second time.
 */
#include "SchemaAtVersion.h"

#include "FormerLayout.h"
#include "SqliteDdl.h"

#include <QRegularExpression>

namespace corvane::schema {

double sinceVersion(const QString& text)
{
    // An empty text means present from the start, hence 0, which is below every step's version.
    return text.isEmpty() ? 0.0 : text.toDouble();
}

bool tableExistsAt(const Table& table, double version)
{
    return table.createdBy.isEmpty() || sinceVersion(table.createdBy) <= version;
}

Table tableAtVersion(const Table& table, double version)
{
    Table t = table;
    t.columns.clear();
    for (const Column& c : table.columns)
        if (presentAt(c.since, version))
            t.columns.push_back(c);
    if (t.primaryKey && !presentAt(t.primaryKey->since, version))
        t.primaryKey.reset();
    auto keep = [version](auto& list) {
        std::erase_if(list, [version](const auto& x) { return !presentAt(x.since, version); });
    };
    keep(t.unique);
    keep(t.foreignKeys);
    keep(t.indexes);
    FormerLayout::embedded().applyTo(t, version);
    return t;
}

namespace {

bool sameVersion(const QString& since, double version)
{
    // An empty text matches no version, not even 0, so what was there from the start is never an
    // addition. Exact comparison works because equal decimal texts parse to the same double.
    return !since.isEmpty() && since.toDouble() == version;
}

bool createdHere(const StepAdditions& a, const QString& table)
{
    for (const Table& t : a.tables)
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Former tables the step creates, and former columns it adds to tables that
// exist already.
void addFormerAdditions(const DeclaredSchema& schema, double version, StepAdditions& a)
{
    const FormerLayout& former = FormerLayout::embedded();
    for (const Table& t : former.formerTablesAt(version)) {
        // A former table with a typed column from before this version already exists, so it must
        // not be created again.
        bool older = false;
        for (const FormerColumn& c : former.columns())
            older = older || (c.table == t.name && !c.type.isEmpty() && sinceVersion(c.since) < version);
        if (!older)
            a.tables.push_back(t);
    }
    for (const FormerColumn& c : former.columns()) {
        // A work column that lives within its step only is the step's own.
        if (c.type.isEmpty() || !sameVersion(c.since, version) || c.since == c.droppedBy || createdHere(a, c.table))
            continue;
        const Table* declared = schema.table(c.table);
        // A declared table that comes only at a later version cannot take the column yet.
        if (declared && !tableExistsAt(*declared, version))
            continue;
        Column col;
        col.name = c.name;
        col.type = c.type;
        a.columns.push_back({c.table, col});
    }
    for (const FormerKey& k : former.keys()) {
        if (!sameVersion(k.key.since, version) || createdHere(a, k.table))
            continue;
        const Table* declared = schema.table(k.table);
        if (declared && !tableExistsAt(*declared, version))
            continue;
        a.foreignKeys.push_back({k.table, k.key});
    }
}

} // namespace

StepAdditions additionsOf(const DeclaredSchema& schema, double version)
{
    StepAdditions a;
    for (const Table& t : schema.tables()) {
        if (sameVersion(t.createdBy, version)) {
            // A table made anew in place of an older one is the step's own work.
            if (t.createdNote.isEmpty())
                a.tables.push_back(tableAtVersion(t, version));
            continue;
        }
        if (!tableExistsAt(t, version))
            continue;
        for (const Column& c : t.columns) {
            // The former layout's first version takes precedence over the declared one: a column
            // there since 7.2 but declared since 14.0 is added at 7.2 and not again at 14.0.
            const FormerColumn* first = FormerLayout::embedded().firstVersionOf(t.name, c.name);
            if (sameVersion(first ? first->since : c.since, version))
                a.columns.push_back({t.name, c});
        }
        if (t.primaryKey && sameVersion(t.primaryKey->since, version))
            a.primaryKeys.push_back({t.name, *t.primaryKey});
        for (const KeyConstraint& u : t.unique)
            if (sameVersion(u.since, version))
                a.uniques.push_back({t.name, u});
        for (const ForeignKey& fk : t.foreignKeys)
            if (sameVersion(fk.since, version))
                a.foreignKeys.push_back({t.name, fk});
        for (const Index& i : t.indexes)
            if (sameVersion(i.since, version))
                a.indexes.push_back({t.name, i});
    }
    // Must come after the loop, because createdHere() looks in `a` for the tables already
    // collected.
    addFormerAdditions(schema, version, a);
    return a;
}

// Lets through only a simple literal, since the result is put into an UPDATE as SQL text: 'abc'
// and -3.5 pass, while an expression, a bare word or a string with a quote inside gives an empty
// result, and the column is then not filled.
QString plainFill(const QString& filled)
{
    static const QRegularExpression literal(QStringLiteral("^('[^']*'|-?[0-9]+(\\.[0-9]+)?)$"));
    const QString f = filled.trimmed();
    return literal.match(f).hasMatch() ? f : QString();
}

ColumnDefinition definitionOf(const Column& c)
{
    return {c.name, c.type, c.notNull, c.defaultValue.value_or(QString())};
}

// The order matters: tables and columns come first because the keys and indexes after them may
// name columns added in the same step.
void applyAdditions(SchemaEdit& edit, const StepAdditions& a, const QStringList& sharedIndexes)
{
    // New tables exactly as the template writes them.
    for (const Table& t : a.tables) {
        edit.connection().executeNative(createTableStatement(t, sharedIndexes));
        for (const QString& sql : createIndexStatements(t, sharedIndexes))
            edit.connection().executeNative(sql);
    }
    for (const auto& [table, c] : a.columns) {
        edit.addColumn(table, definitionOf(c));
        const QString fill = plainFill(c.filled);
        // The three values go into one arg() call, so a percent sign with a digit inside the fill
        // is not taken for a placeholder.
        if (!fill.isEmpty())
            edit.connection().executeNative(
                QStringLiteral("UPDATE %1 SET %2=%3").arg(quoteIdentifier(table), quoteIdentifier(c.name), fill));
    }
    for (const auto& [table, k] : a.primaryKeys)
        edit.addPrimaryKey(table, k.name, k.columns);
    for (const auto& [table, k] : a.uniques)
        edit.addUnique(table, k.name, k.columns);
    for (const auto& [table, fk] : a.foreignKeys)
        edit.addForeignKey(table, {fk.name, fk.columns, fk.references, fk.refColumns,
                                   fk.onDelete == QLatin1String("CASCADE"), fk.onUpdate == QLatin1String("CASCADE")});
    for (const auto& [table, i] : a.indexes)
        edit.createIndex(table, i.name, i.columns, i.unique);
}

} // namespace corvane::schema
