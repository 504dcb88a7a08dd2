// Deleting a row with every row that refers to it: the child tables are
// found from the keys the declared schema gives, depth first, so that each
// row goes before the row it refers to, all in one savepoint.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <utility>
#include <vector>

class TADOConnectionZV;

namespace corvane {
namespace schema {
class DeclaredSchema;
}

// What the schema alone does not say about a removal.
struct CascadeRules {
    // Tables that hold the root's key column with no declared key to it:
    // their rows with the root's key value go first, each after the rows
    // below it (a kept one's rows refuse the removal).
    QStringList undeclared;
    // Tables never deleted through a key (other models, meshes, studies):
    // a row of theirs that still refers to a row being deleted stops the
    // removal with a message naming the table.
    QStringList kept;
};

// One statement of a removal: the rows of `table` matching `where`, a
// condition on the root's value bound as ?1.
struct CascadeStep {
    QString table;
    QString where;
    bool check = false; // a kept table: the step only counts its rows
};

// The statements that delete the rows of `table` where `column` = ?1 and
// every row below them, children before parents. A key whose deletion sets
// the child's columns to null or to their default leaves the child to the
// database; a cycle of keys is followed once.
std::vector<CascadeStep> cascadePlan(const schema::DeclaredSchema& schema, const QString& table, const QString& column,
                                     const CascadeRules& rules = {});

// A removal refused or failed: says what it was removing.
class CascadeDeleteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A removal refused because rows of `referrer` still refer to the record.
    CascadeDeleteError(const std::string& what, QString referrer)
        : std::runtime_error(what), referrer_(std::move(referrer))
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    // The kept table whose rows refused the removal (empty when it failed
    // otherwise, a base held elsewhere for one).
    const QString& referrer() const { return referrer_; }

private:
    QString referrer_;
};

// Runs the plan of the embedded schema in one savepoint of `conn`: nothing
// changes when a step fails or a kept table still refers to a row. Returns the
// number of rows deleted from `table` itself.
int deleteWithChildren(TADOConnectionZV& conn, const QString& table, const QString& column, const QVariant& value,
                       const CascadeRules& rules = {});
// The same over the keys of `schema`.
int deleteWithChildren(TADOConnectionZV& conn, const schema::DeclaredSchema& schema, const QString& table,
                       const QString& column, const QVariant& value, const CascadeRules& rules = {});

// The model tables of the program: kept by a removal that starts elsewhere.
const QStringList& modelTables();

// The tables that the schema says hold a key of `table` with no foreign key
// (their unkeyed references), in the schema's order.
QStringList unkeyedReferrers(const schema::DeclaredSchema& schema, const QString& table);

// The rules of a removal from `table`: every other model table kept, and
// `alsoKept` too; the tables the embedded schema gives as holding its key
// with no foreign key are `undeclared` (those of them kept refuse the
// removal while they name the row).
CascadeRules modelCascadeRules(const QString& table, const QStringList& alsoKept = {});

} // namespace corvane
