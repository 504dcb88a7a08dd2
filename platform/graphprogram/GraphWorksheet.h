// A worksheet as the graph program reads it: a delimited text file (tab,
// semicolon, comma or blanks), an optional title line, columns numbered from
// 1. Cells that are not numbers read as NaN and are left out of plots.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

struct GraphWorksheet {
    QString fileName;
    QStringList titles;                    // the title line's cells, empty without one
    std::vector<std::vector<double>> rows; // one vector per data line
    std::vector<QStringList> cells;        // the same lines as text (trimmed cells)

    int columnCount() const;
    // Column `col` (1-based) of every row; NaN where a row is shorter.
    std::vector<double> column(int col) const;
    // Cell text of column `col` (1-based) of every data line.
    QStringList textColumn(int col) const;

    // Reads a worksheet; throws GraphError when the file cannot be read.
    static GraphWorksheet load(const QString& fileName);
    // Parses the text of a worksheet (CR LF or LF lines).
    static GraphWorksheet parse(const QString& text);
};

} // namespace corvane
