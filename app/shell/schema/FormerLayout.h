// What the declared schema no longer holds: columns, indexes and whole tables
// that earlier versions had and later steps dropped or replaced, from
// former/columns.csv and former/indexes.csv.
//
// columns.csv: TABLE,COLUMN,TYPE,SINCE,DROPPEDBY; the column exists from the
// step SINCE (empty: from the start) until the step DROPPEDBY (empty: still
// there). A row without TYPE tells that a declared column exists only from
// SINCE (the table was made anew later, so the declaration cannot say it);
// with COLUMN "*", that the table itself exists only from SINCE. A table that
// only this file names is a former table.
// indexes.csv: TABLE,NAME,COLUMNS (blank-separated),UNIQUE (0/1, or P for a
// primary key of that constraint name, or F for a foreign key whose COLUMNS
// read "A B -> PARENT(X Y)"),SINCE,DROPPEDBY.
#pragma once

#include "DeclaredSchema.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane::schema {

struct FormerColumn {
    QString table;
    QString name;
    QString type; // empty: a declared column's first version
    QString since;
    QString droppedBy;
};

struct FormerIndex {
    QString table;
    Index index;
    QString droppedBy;
    bool primaryKey = false; // UNIQUE "P": the table's primary key, NAME its constraint name
};

// A foreign key of older templates and steps, which a later step drops.
struct FormerKey {
    QString table;
    ForeignKey key;
    QString droppedBy;
};

class FormerLayout {
public:
    static const FormerLayout& embedded();
    static FormerLayout fromCsv(const QByteArray& columns, const QByteArray& indexes);

    const std::vector<FormerColumn>& columns() const { return columns_; }
    const std::vector<FormerIndex>& indexes() const { return indexes_; }
    const std::vector<FormerKey>& keys() const { return keys_; }

    // True when the object existed at `version`.
    static bool livesAt(const QString& since, const QString& droppedBy, double version);
    // True when the layout tells first versions of the table's declared
    // columns (the table was there before the step that made it anew).
    bool remade(const QString& table) const;
    // The first version of a table made anew later, when this layout tells it
    // (a "*" row); empty otherwise.
    QString tableSince(const QString& table) const;
    // The first version of a declared column, when this layout tells one.
    const FormerColumn* firstVersionOf(const QString& table, const QString& column) const;
    // The tables that only this layout knows, as they stood at `version`.
    std::vector<Table> formerTablesAt(double version) const;
    // Adds the former columns and indexes of `table` that lived at `version`,
    // and removes the declared ones that did not exist yet.
    void applyTo(Table& table, double version) const;

private:
    std::vector<FormerColumn> columns_;
    std::vector<FormerIndex> indexes_;
    std::vector<FormerKey> keys_;
};

} // namespace corvane::schema
