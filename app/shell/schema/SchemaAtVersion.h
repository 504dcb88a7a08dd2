// The declared schema as it stood at an earlier version: what the steps up to
// that version had added. The steps take their additions from here, and the
// tests build bases as old versions left them.
#pragma once

#include "DeclaredSchema.h"
#include "SchemaEdit.h"

#include <QString>

#include <vector>

namespace corvane::schema {

// The version a "since" or "createdBy" text names; 0 for an empty text.
double sinceVersion(const QString& text);

// True when the object a step `since` adds exists at `version`.
inline bool presentAt(const QString& since, double version)
{
    return since.isEmpty() || sinceVersion(since) <= version;
}

// The table with the columns, keys and indexes that exist at `version`,
// with the former columns and indexes it still had then (FormerLayout).
Table tableAtVersion(const Table& table, double version);

// True when the table exists at `version` (template tables always do).
bool tableExistsAt(const Table& table, double version);

// What the step of `version` adds, from the declared schema.
struct StepAdditions {
    std::vector<Table> tables;                       // created, as they stood at the step
    std::vector<std::pair<QString, Column>> columns; // (table, column) of existing tables
    std::vector<std::pair<QString, KeyConstraint>> primaryKeys;
    std::vector<std::pair<QString, KeyConstraint>> uniques;
    std::vector<std::pair<QString, ForeignKey>> foreignKeys;
    std::vector<std::pair<QString, Index>> indexes;

    bool empty() const
    {
        return tables.empty() && columns.empty() && primaryKeys.empty() && uniques.empty() && foreignKeys.empty() &&
               indexes.empty();
    }
};
StepAdditions additionsOf(const DeclaredSchema& schema, double version);

// The value a column's "filled" text writes into existing rows when it is a
// plain literal ('T', 0.5, 0); empty when the step writes it otherwise.
QString plainFill(const QString& filled);

// The additions as schema edits, in this order: tables (as the template
// writes them; `sharedIndexes` from sharedIndexNames), columns (each filled
// with its plain value), keys, indexes.
void applyAdditions(SchemaEdit& edit, const StepAdditions& additions, const QStringList& sharedIndexes);

// Column definition of a declared column.
ColumnDefinition definitionOf(const Column& c);

} // namespace corvane::schema
