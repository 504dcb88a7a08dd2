/*
 * Turns the declared schema back into the layout of an earlier version. Two CSV texts become lists
 * of columns, indexes and foreign keys, each entry with the step that brought it and the step that
 * dropped it, and livesAt decides from these two whether it counts at a version. applyTo rewinds a
 * declared table in place, while formerTablesAt builds the tables the declaration lacks, with
 * their columns only; passing those through applyTo adds their keys and indexes.
 */
#include "FormerLayout.h"

#include "CsvReader.h"
#include "SchemaAtVersion.h"
#include "SchemaError.h"

#include <QFile>

#include <map>

namespace corvane::schema {

namespace {

// A short row and a null cell both read as empty text, so trailing cells may be left out.
QString field(const CsvRecord& r, size_t i)
{
    return i < r.size() ? r[i].value_or(QString()).trimmed() : QString();
}

QByteArray resource(const char* name)
{
    QFile f(QStringLiteral(":/corvane/schema/former/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        throw SchemaError(QStringLiteral("dados de esquema antigo ausentes: %1").arg(QLatin1String(name)));
    return f.readAll();
}

// "A B -> PARENT(X Y)" of a former foreign key.
FormerKey formerKey(const CsvRecord& r)
{
    FormerKey k;
    k.table = field(r, 0);
    k.key.name = field(r, 1);
    const QString text = field(r, 2);
    const qsizetype arrow = text.indexOf(QStringLiteral("->"));
    const qsizetype open = text.indexOf(u'(', arrow);
    const qsizetype close = text.indexOf(u')', open);
    if (arrow < 0 || open < 0 || close < 0)
        throw SchemaError(QStringLiteral("former/indexes.csv: chave estrangeira ilegível: %1").arg(text));
    // For "A B -> PARENT(X Y)" the arrow is at 4 and the parenthesis at 13: the columns are A and
    // B, the 7 characters from 6 trim to PARENT, and X and Y are the parent's columns.
    k.key.columns = text.left(arrow).split(u' ', Qt::SkipEmptyParts);
    k.key.references = text.mid(arrow + 2, open - arrow - 2).trimmed();
    k.key.refColumns = text.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
    k.key.since = field(r, 4);
    k.droppedBy = field(r, 5);
    return k;
}

} // namespace

FormerLayout FormerLayout::fromCsv(const QByteArray& columns, const QByteArray& indexes)
{
    FormerLayout l;
    for (const CsvRecord& r : readCsv(columns, QStringLiteral("former/columns.csv")).records)
        l.columns_.push_back({field(r, 0), field(r, 1), field(r, 2), field(r, 3), field(r, 4)});
    for (const CsvRecord& r : readCsv(indexes, QStringLiteral("former/indexes.csv")).records) {
        // The fourth cell picks the kind: F goes to the keys, P marks a primary key and leaves
        // unique false, 1 makes a unique index.
        if (field(r, 3) == QLatin1String("F")) {
            l.keys_.push_back(formerKey(r));
            continue;
        }
        FormerIndex i;
        i.table = field(r, 0);
        i.index.name = field(r, 1);
        i.index.columns = field(r, 2).split(u' ', Qt::SkipEmptyParts);
        i.index.unique = field(r, 3) == QLatin1String("1");
        i.primaryKey = field(r, 3) == QLatin1String("P");
        i.index.since = field(r, 4);
        i.droppedBy = field(r, 5);
        l.indexes_.push_back(i);
    }
    return l;
}

const FormerLayout& FormerLayout::embedded()
{
    DeclaredSchema::embedded(); // registers the compiled-in data
    // Built once on first use; if reading throws, the next call tries again.
    static const FormerLayout layout = fromCsv(resource("columns.csv"), resource("indexes.csv"));
    return layout;
}

bool FormerLayout::livesAt(const QString& since, const QString& droppedBy, double version)
{
    // The dropping step itself no longer has the object: dropped by 23.5, it lives at 23.4 but not
    // at 23.5.
    return presentAt(since, version) && (droppedBy.isEmpty() || sinceVersion(droppedBy) > version);
}

QString FormerLayout::tableSince(const QString& table) const
{
    const FormerColumn* c = firstVersionOf(table, QStringLiteral("*"));
    return c ? c->since : QString();
}

bool FormerLayout::remade(const QString& table) const
{
    for (const FormerColumn& c : columns_)
        if (c.type.isEmpty() && c.table.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const FormerColumn* FormerLayout::firstVersionOf(const QString& table, const QString& column) const
{
    for (const FormerColumn& c : columns_)
        if (c.type.isEmpty() && c.table.compare(table, Qt::CaseInsensitive) == 0 &&
            c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

std::vector<Table> FormerLayout::formerTablesAt(double version) const
{
    std::vector<Table> out;
    std::map<QString, size_t> at;
    for (const FormerColumn& c : columns_) {
        if (DeclaredSchema::embedded().table(c.table) || c.type.isEmpty() || c.name == QLatin1String("*") ||
            !livesAt(c.since, c.droppedBy, version))
            continue;
        auto it = at.find(c.table);
        if (it == at.end()) {
            // Keeps positions instead of pointers, since a later push_back may move the tables in
            // out.
            it = at.emplace(c.table, out.size()).first;
            Table t;
            t.name = c.table;
            out.push_back(t);
        }
        Column col;
        col.name = c.name;
        col.type = c.type;
        out[it->second].columns.push_back(col);
    }
    return out;
}

void FormerLayout::applyTo(Table& t, double version) const
{
    for (const FormerColumn& c : columns_) {
        if (c.table.compare(t.name, Qt::CaseInsensitive) != 0)
            continue;
        // Row order matters for a column whose type changed: the row without type must come before
        // the one with the old type. It removes the declared column, and the old one then finds
        // the name free; the other way round the old one is skipped and the column vanishes.
        if (c.type.isEmpty()) {
            if (!presentAt(c.since, version))
                std::erase_if(t.columns,
                              [&](const Column& x) { return x.name.compare(c.name, Qt::CaseInsensitive) == 0; });
            continue;
        }
        if (!livesAt(c.since, c.droppedBy, version) || t.column(c.name))
            continue;
        Column col;
        col.name = c.name;
        col.type = c.type;
        t.columns.push_back(col);
    }
    auto hasColumns = [&](const Index& i) {
        for (const QString& c : i.columns)
            if (!t.column(c))
                return false;
        return true;
    };
    // Runs once the columns are settled, because an index on a column just removed could not be
    // built.
    std::erase_if(t.indexes, [&](const Index& i) { return !hasColumns(i); });
    for (const FormerIndex& i : indexes_) {
        if (i.table.compare(t.name, Qt::CaseInsensitive) != 0 || !livesAt(i.index.since, i.droppedBy, version))
            continue;
        if (i.primaryKey) {
            // A primary key the table already has wins; the former one fills in only where there
            // is none and its columns all exist.
            if (!t.primaryKey && hasColumns(i.index))
                t.primaryKey = KeyConstraint{i.index.name, i.index.columns, i.index.since};
            continue;
        }
        bool known = false;
        for (const Index& x : t.indexes)
            known = known || x.name.compare(i.index.name, Qt::CaseInsensitive) == 0;
        if (!known && hasColumns(i.index))
            t.indexes.push_back(i.index);
    }
    for (const FormerKey& k : keys_) {
        if (k.table.compare(t.name, Qt::CaseInsensitive) != 0 || !livesAt(k.key.since, k.droppedBy, version))
            continue;
        bool known = false;
        for (const ForeignKey& x : t.foreignKeys)
            known = known || x.name.compare(k.key.name, Qt::CaseInsensitive) == 0;
        bool columns = true;
        for (const QString& c : k.key.columns)
            columns = columns && t.column(c);
        // A key whose name the table already has stays as it is, and one with a column absent at
        // this version is left out.
        if (!known && columns)
            t.foreignKeys.push_back(k.key);
    }
}

} // namespace corvane::schema
