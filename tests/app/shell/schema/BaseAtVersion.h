// Bases as earlier versions of the program left them, for the upgrade tests:
// the declared schema less what later steps add, plus the columns later
// steps drop and the tables they replace (FormerLayout), with the version row.
#pragma once

#include "DeclaredSchema.h"

#include <QString>
#include <QStringList>

namespace corvane::schema::test {

// Writes a new base `file` as at `version`: every table that exists then,
// with its columns, keys and indexes of then, and the code-table row of the
// stored version (`versionText` as stored; empty for a base without it).
// `extra` statements run after (the hand-made rows of a test).
void writeBaseAtVersion(const QString& file, double version, const QString& versionText,
                        const QStringList& extra = {}, const DeclaredSchema& schema = DeclaredSchema::embedded());

// Column names of a table in a base, in table order; empty when absent.
QStringList tableColumns(const QString& file, const QString& table);

} // namespace corvane::schema::test
