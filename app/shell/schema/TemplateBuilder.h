// Builds the template base "DB000.MD_" from the declared schema.
#pragma once

#include "DeclaredSchema.h"

#include <QString>

namespace corvane::schema {

// Writes the template to `file`: every table and index, then the reference
// rows, with a fixed page size, no time stamps and a final VACUUM, so the same
// schema always gives the same bytes. The file is written beside `file` under a
// work name and moved in place at the end; an existing file is replaced only
// by a complete template. Throws SchemaError when the schema has errors, a row
// does not fit its table, or the foreign-key or integrity check of the result
// finds anything.
void buildTemplate(const DeclaredSchema& schema, const QString& file);

// The template's page size.
inline constexpr int kTemplatePageSize = 4096;

} // namespace corvane::schema
