/*
 * Turns a delimited text file into parallel tables of numbers and of trimmed texts. Loading
 * decodes the bytes and hands the text to the parser, which picks the delimiter from the first
 * line that is not blank and keeps it for the whole file. Each data line adds one entry to both
 * tables, so a row index means the same line in either. The column readers rely on this and return
 * one value per data line, however ragged the lines are.
 */
#include "GraphWorksheet.h"

#include "GraphObject.h"
#include "Windows1252.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace corvane {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs of blanks count as one separator, while other delimiters keep their empty cells so that
// later columns stay in place: "1;;3" has three cells.
QStringList splitLine(const QString& line, QChar delimiter)
{
    if (delimiter == ' ')
        return line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return line.split(delimiter);
}

// A cell as a number: a decimal point, or a decimal comma when commas do not
// separate the cells (files written with the user's regional settings).
bool cellNumber(QString cell, QChar delimiter, double* value)
{
    cell = cell.trimmed();
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = cell.mid(1, cell.size() - 2).trimmed();
    if (cell.isEmpty())
        return false;
    bool ok = false;
    double v = cell.toDouble(&ok);
    // Only a single comma with no point beside it is taken as a decimal comma: in a semicolon file
    // "1,5" reads as 1.5, but "1,234.5" is no number.
    if (!ok && delimiter != ',' && cell.count(',') == 1 && !cell.contains('.'))
        v = QString(cell).replace(',', '.').toDouble(&ok);
    // Infinities and NaN written as words convert without error, so they are refused here. On
    // failure the caller's value is left untouched.
    if (ok && std::isfinite(v)) {
        *value = v;
        return true;
    }
    return false;
}

// The order matters: "1,5;2,5" must split at the semicolon, so the comma is tried only after tab
// and semicolon.
QChar delimiterOf(const QString& line)
{
    if (line.contains('\t'))
        return '\t';
    if (line.contains(';'))
        return ';';
    if (line.contains(','))
        return ',';
    return ' ';
}

} // namespace

// The longest line decides, title line included, since lines may differ in length.
int GraphWorksheet::columnCount() const
{
    size_t n = size_t(titles.size());
    for (const auto& r : rows)
        n = std::max(n, r.size());
    return int(n);
}

// A column number below 1 or past the end yields NaN for that row instead of an error.
std::vector<double> GraphWorksheet::column(int col) const
{
    std::vector<double> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back(col >= 1 && size_t(col) <= r.size() ? r[size_t(col - 1)] : kNaN);
    return out;
}

QStringList GraphWorksheet::textColumn(int col) const
{
    QStringList out;
    for (const auto& r : cells)
        out << (col >= 1 && col <= r.size() ? r[col - 1] : QString());
    return out;
}

GraphWorksheet GraphWorksheet::parse(const QString& text)
{
    GraphWorksheet ws;
    QStringList lines = text.split('\n');
    QChar delimiter;
    bool first = true;
    for (QString line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // A null character means that no delimiter has been chosen yet.
        if (delimiter.isNull())
            delimiter = delimiterOf(line);
        QStringList cells = splitLine(line, delimiter);
        std::vector<double> row;
        row.reserve(size_t(cells.size()));
        bool anyText = false;
        for (const QString& c : cells) {
            double v = kNaN;
            // An empty cell stays NaN but does not count as text, so a first line such as "1;;3"
            // is still data.
            if (!cellNumber(c, delimiter, &v) && !c.trimmed().isEmpty())
                anyText = true;
            row.push_back(v);
        }
        // A first line with any cell that is not a number is the title line.
        if (first && anyText) {
            for (const QString& c : cells)
                ws.titles << c.trimmed();
        } else {
            ws.rows.push_back(std::move(row));
            QStringList trimmed;
            for (const QString& c : cells)
                trimmed << c.trimmed();
            ws.cells.push_back(trimmed);
        }
        // Cleared after the first line that is not blank; text cells further down remain data and
        // read as NaN.
        first = false;
    }
    return ws;
}

GraphWorksheet GraphWorksheet::load(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw GraphError(QString("Não foi possível ler a planilha %1.").arg(fileName));
    GraphWorksheet ws = parse(fromUtf8OrWindows1252(f.readAll()));
    ws.fileName = fileName;
    return ws;
}

} // namespace corvane
