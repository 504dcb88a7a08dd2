// What the upgrade tests share: a run of the steps on a base file with its
// log, the layout of a base (tables and columns) and its differences from
// another, rows as text, and a table of converted values.
#pragma once

#include "BaseAtVersion.h"
#include "MigrationStepTable.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <span>
#include <vector>

namespace corvane::schema::test {

// Column names per table of a base, upper case, order aside.
using Layout = std::map<QString, std::set<QString>>;
Layout layout(const QString& file);

// Tables and columns of two bases that differ, one text each; empty when
// they have the same layout (column order aside).
QStringList layoutDifferences(Layout got, const Layout& want);

struct UpgradeRun {
    QStringList log;
    bool result = false;
};

// An upgrade of `file` through the TADO working copy, every question
// answered Yes, versions logged with a decimal comma.
UpgradeRun upgrade(const QString& file, StepTable steps = stepsThenCurrent());

// The versions that begin the run's log lines ("2,52", ...).
QStringList loggedVersions(const UpgradeRun& run);

// The rows of a query, fields joined by ',', rows by '|', null as "null".
QString rowsText(const QString& file, const QString& sql);

// One converted value: a base at `stored` with hand-made rows, and a query
// after the upgrade with its expected text (rows joined by '|').
struct Conversion {
    const char* name;
    double stored;
    std::vector<const char*> rows;
    const char* query;
    const char* expected;
};

// Each case on a fresh base, upgraded through the steps up to `last`.
void checkConversions(std::span<const Conversion> cases, double last);

} // namespace corvane::schema::test
