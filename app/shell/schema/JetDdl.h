// The data-definition statements of the original engine's dialect, run
// through the schema-edit helper: ALTER TABLE ... ADD/DROP [COLUMN],
// ADD/DROP CONSTRAINT, ALTER [COLUMN]; CREATE TABLE with its types;
// CREATE [UNIQUE] INDEX ... [WITH PRIMARY]; DROP INDEX x ON t.
#pragma once

#include "SchemaEdit.h"

#include <QString>

namespace corvane::schema {

// Runs `sql` when it is one of those statements and returns true; returns
// false, touching nothing, for any other statement. Failures throw.
bool runJetDdl(SchemaEdit& edit, const QString& sql);

// One column definition of the dialect: name, type with its size, NOT NULL,
// DEFAULT. Throws SchemaError when it is not one.
ColumnDefinition parseJetColumn(const QString& definition);

} // namespace corvane::schema
