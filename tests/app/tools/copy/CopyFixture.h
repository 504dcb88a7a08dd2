// A study with a two-element mesh (boundaries, tide stations) and one model
// of every kind on it with rows in each of its input tables, plus a 1D
// network of four sections, three connections and two sectors (and a sector
// no connection names). Rows are written straight into the file before the
// data module opens it; columns a row does not name get a plain value of
// their type, or null when they refer to another table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace copytest {

// Keys of the fixture.
constexpr int kEstudo = 1, kMalha = 1, kContornoA = 11, kContornoB = 12, kHidro = 1, kQualidade = 21, kEuleriano = 22,
              kCoesivo = 23, kLagrangeano = 31, kSedimento = 41, kGeracaoOnda = 51, kPropagacaoOnda = 61, kMalha1D = 71,
              kHidro1D = 81, kEuleriano1D = 91, kQualidade1D = 92;

using Row = std::vector<std::pair<const char*, QVariant>>;
struct TableRows {
    const char* table;
    std::vector<Row> rows;
};

// The fixture's rows, table by table.
const std::vector<TableRows>& fixtureRows();
// The tables of the fixture whose rows a full copy duplicates.
QStringList copiedTables();

// Writes rows into a base file (foreign keys off while writing).
void writeRows(const QString& file, const std::vector<TableRows>& rows);
// Runs statements on a base file (foreign keys off).
void execFile(const QString& file, const QString& sql);
// Row count of a table, or the first column of the first row of a query.
qint64 scalar(const QString& file, const QString& sql);
// The column names of a table in a base file, in table order.
QStringList columnNames(const QString& file, const QString& table);
// The lines of PRAGMA foreign_key_check.
QStringList foreignKeyProblems(const QString& file);

} // namespace copytest
