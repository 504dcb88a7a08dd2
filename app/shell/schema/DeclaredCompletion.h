// What a converted base gets after the last step: the declared tables and
// columns it still lacks (a step that failed by design, a step a base at its
// version never ran, tables an older layout dropped), created empty with one
// log line each, and the Portuguese code rows that new bases have and no
// step writes.
#pragma once

#include "DeclaredSchema.h"
#include "MigrationConnection.h"

#include <QString>

#include <functional>

namespace corvane::schema {

void completeDeclaredSchema(MigrationConnection& db, const DeclaredSchema& schema,
                            const std::function<void(const QString&)>& log);

} // namespace corvane::schema
