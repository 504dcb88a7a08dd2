// Bases as earlier versions of the program left them, for the upgrade tests:
// the declared schema less what later steps add, plus the columns later
// steps drop and the tables they replace (FormerLayout), with the version row.
#pragma once

#include "DeclaredSchema.h"
#include "MigrationConnection.h"
#include "MigrationStepTable.h"

#include <QString>
#include <QStringList>

namespace corvane::schema::test {

// Writes a new base `file` as at `version`: every table that exists then,
// with its columns, keys and indexes of then, the reference rows of then
// (tide constituents as numbered then, from former/constituents.csv), and
// the code-table row of the stored version (`versionText` as stored; empty for a base without it).
// `extra` statements run after (the hand-made rows of a test).
void writeBaseAtVersion(const QString& file, double version, const QString& versionText, const QStringList& extra = {},
                        const DeclaredSchema& schema = DeclaredSchema::embedded());

// The caller's connection to a file when the test holds none open.
class FileTarget : public MigrationTarget {
public:
    explicit FileTarget(const QString& file) : file_(file) {}
    QString databaseFile() const override { return file_; }
    void close() override {}
    void open() override {}

private:
    QString file_;
};

// The standard steps up to `last`, then a stand-in for the later ones that
// ends the run at the current version (groups left without steps removed);
// no completion after the last step, so a run shows what the steps did.
StepTable stepsThenCurrent(double last = 43.9);

// Column names of a table in a base, in table order; empty when absent.
QStringList tableColumns(const QString& file, const QString& table);

} // namespace corvane::schema::test
