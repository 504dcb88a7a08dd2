// Text tables of numbers (x, y, z data files and post tables, ".dat"/".txt").
#pragma once

#include <string>
#include <vector>

namespace corvane {

// One line of a data file split into fields. A line holding a TAB is split
// at TABs only (its fields may then carry a regional decimal comma); any
// other line is split at runs of blanks, commas and semicolons.
std::vector<std::string> splitDataLine(const std::string& line);

// A field as a number ("." or a lone "," as decimal separator); false when it is not one.
bool parseDataNumber(const std::string& field, double& value);

// A number of a file as an int, truncated toward zero; false for NaN, an
// infinity or a value outside int's range, whose conversion is undefined.
bool dataNumberToInt(double value, int& out);

// A data file read as rows of fields; lines without any field are dropped.
struct DataTable {
    std::vector<std::vector<std::string>> rows;

    // Reads the file (UTF-8 or Windows-1252, LF or CR LF); throws std::runtime_error.
    static DataTable read(const std::string& fileName);

    // The rows whose columns (1-based) all hold numbers: header lines and
    // short rows are skipped. `lineNumbers` receives each row's position.
    std::vector<std::vector<double>> numericRows(const std::vector<int>& columns,
                                                 std::vector<size_t>* lineNumbers = nullptr) const;

    // The field (1-based column) of a row as text, empty when the row is shorter.
    const std::string& text(size_t row, int column) const;
};

} // namespace corvane
