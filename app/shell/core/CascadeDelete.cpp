/*
 * Turns the deletion of one row into an ordered list of SQL statements and runs them inside one
 * savepoint. The planner walks the foreign keys of the declared schema down from the root table,
 * nesting each parent's condition in the child's as a subselect, so that the root's key value,
 * bound as ?1, is all a step needs. Rows tied by unkeyed references are planned ahead of the root,
 * and kept tables yield steps that only count. A count above zero or a database error leaves
 * through an exception before the savepoint is released.
 */
#include "CascadeDelete.h"

#include "DatabaseError.h"
#include "DeclaredSchema.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <algorithm>

namespace corvane {
namespace {

bool contains(const QStringList& list, const QString& name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

// Keys whose deletion the database settles by itself.
bool settledByDatabase(const schema::ForeignKey& fk)
{
    const QString d = fk.onDelete.toUpper();
    return d == QLatin1String("SET NULL") || d == QLatin1String("SET DEFAULT");
}

// A key of several columns becomes a row value, as in (A, B) IN (SELECT X, Y FROM ...); a single
// column stays bare.
QString columnList(const QStringList& columns)
{
    return columns.size() == 1 ? columns.front()
                               : QLatin1Char('(') + columns.join(QLatin1String(", ")) + QLatin1Char(')');
}

struct Planner {
    const schema::DeclaredSchema& schema;
    const CascadeRules& rules;
    std::vector<CascadeStep> steps;
    QStringList path; // the tables from the root down to the one planned

    // Adds the steps for the rows of `table` matching `where`, children first. The order matters
    // because a child's condition selects from its parent: with the parent rows gone, the
    // subselect would find nothing and the children would stay. From A with ID = ?1, a child B
    // keyed by A_ID gets A_ID IN (SELECT ID FROM A WHERE ID = ?1), and its step comes before A's.
    void plan(const QString& table, const QString& where)
    {
        path << table;
        for (const schema::Table& child : schema.tables()) {
            if (contains(path, child.name))
                continue; // a cycle, or a table referring to itself
            for (const schema::ForeignKey& fk : child.foreignKeys) {
                if (fk.references.compare(table, Qt::CaseInsensitive) != 0 || settledByDatabase(fk))
                    continue;
                const QString childWhere =
                    QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4)")
                        .arg(columnList(fk.columns), fk.refColumns.join(QLatin1String(", ")), table, where);
                // The walk stops at a kept table: nothing below it is planned through this key,
                // since its own rows stay.
                if (contains(rules.kept, child.name))
                    steps.push_back({child.name, childWhere, true});
                else
                    plan(child.name, childWhere);
            }
        }
        steps.push_back({table, where, false});
        // The path holds the current branch only, so a table reached along two branches gets a
        // step for each, with its own condition.
        path.removeLast();
    }
};

int countRows(sqlite3* db, const CascadeStep& s, const QVariant& value)
{
    SqliteStatement st(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(s.table, s.where));
    st.bind(1, value);
    return st.step() ? st.value(0).toInt() : 0;
}

int deleteRows(sqlite3* db, const CascadeStep& s, const QVariant& value)
{
    SqliteStatement st(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table, s.where));
    st.bind(1, value);
    while (st.step()) {
    }
    return st.changes();
}

} // namespace

std::vector<CascadeStep> cascadePlan(const schema::DeclaredSchema& schema, const QString& table, const QString& column,
                                     const CascadeRules& rules)
{
    Planner p{schema, rules, {}, {}};
    const QString where = column + QStringLiteral(" = ?1");
    // Rows tied only by the column go first, each with the rows below it; a
    // kept table's rows only count.
    for (const QString& t : rules.undeclared) {
        if (contains(rules.kept, t))
            p.steps.push_back({t, where, true});
        else
            p.plan(t, where);
    }
    p.plan(table, where);
    return p.steps;
}

int deleteWithChildren(TADOConnectionZV& conn, const QString& table, const QString& column, const QVariant& value,
                       const CascadeRules& rules)
{
    return deleteWithChildren(conn, schema::DeclaredSchema::embedded(), table, column, value, rules);
}

int deleteWithChildren(TADOConnectionZV& conn, const schema::DeclaredSchema& schema, const QString& table,
                       const QString& column, const QVariant& value, const CascadeRules& rules)
{
    const std::vector<CascadeStep> steps = cascadePlan(schema, table, column, rules);
    sqlite3* db = conn.handle();
    Savepoint sp(conn, QStringLiteral("cascade_delete"));
    int removed = 0;
    for (const CascadeStep& s : steps) {
        try {
            if (s.check) {
                // A refusal can come after earlier steps have deleted rows; those deletions belong
                // to the savepoint, which is not released on this way out. CascadeDeleteError is
                // no DatabaseError, so the handler below lets it through with its referrer.
                if (const int n = countRows(db, s, value); n > 0)
                    throw CascadeDeleteError(
                        QStringLiteral("Não foi possível remover o registro de %1: %2 linha(s) de %3 ainda se "
                                       "referem a ele.")
                            .arg(table)
                            .arg(n)
                            .arg(s.table)
                            .toStdString(),
                        s.table);
                continue;
            }
            const int n = deleteRows(db, s, value);
            // The root's own step is the last of the plan, so its count is the one that remains in
            // `removed`.
            if (s.table.compare(table, Qt::CaseInsensitive) == 0 && s.where.startsWith(column))
                removed = n;
        } catch (const DatabaseError& e) {
            throw CascadeDeleteError(QStringLiteral("Erro ao remover as linhas de %1 que se referem ao registro de "
                                                    "%2: %3")
                                         .arg(s.table, table, e.message())
                                         .toStdString());
        }
    }
    sp.release();
    return removed;
}

const QStringList& modelTables()
{
    static const QStringList tables = {
        QStringLiteral("ESTUDO"),
        QStringLiteral("MALHA"),
        QStringLiteral("MALHA1D"),
        QStringLiteral("MODELOHIDRODINAMICO"),
        QStringLiteral("MODELOTRANSPORTE2DH"),
        QStringLiteral("MODELOSEDIMENTO"),
        QStringLiteral("MODELOLAGRANGEANO"),
        QStringLiteral("KELVRA1D"),
        QStringLiteral("MODTRANSP1D"),
        QStringLiteral("MODGERACAOONDA"),
        QStringLiteral("REFDIF"),
    };
    return tables;
}

QStringList unkeyedReferrers(const schema::DeclaredSchema& schema, const QString& table)
{
    QStringList r;
    // A table with several unkeyed references to `table` is listed once, so cascadePlan does not
    // plan it twice from this list.
    for (const schema::Table& t : schema.tables())
        for (const schema::UnkeyedReference& u : t.unkeyedReferences)
            if (u.references.compare(table, Qt::CaseInsensitive) == 0 && !contains(r, t.name))
                r << t.name;
    return r;
}

CascadeRules modelCascadeRules(const QString& table, const QStringList& alsoKept)
{
    CascadeRules r;
    r.undeclared = unkeyedReferrers(schema::DeclaredSchema::embedded(), table);
    for (const QString& t : modelTables())
        if (t.compare(table, Qt::CaseInsensitive) != 0)
            r.kept << t;
    r.kept << alsoKept;
    return r;
}

} // namespace corvane
