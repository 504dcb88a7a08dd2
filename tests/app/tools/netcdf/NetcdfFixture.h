// Small netCDF files for the data-tool tests, written with netCDF-C.
#pragma once

#include <QString>
#include <QStringList>

#include <netcdf.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

namespace corvane::test {

struct FixtureVar {
    std::string name;
    nc_type type = NC_DOUBLE;
    std::vector<std::string> dims;
    std::vector<double> values; // converted to the variable's type; may be empty
    std::vector<std::pair<std::string, std::string>> text;
    std::vector<std::pair<std::string, double>> numbers; // as NC_DOUBLE; "_FillValue" as the variable's type
};

struct FixtureFile {
    std::vector<std::pair<std::string, size_t>> dims;
    std::vector<FixtureVar> vars;
};

// Writes the file (overwriting); fails the test through an exception.
void writeFixture(const std::string& path, const FixtureFile& file);

// Values 0, 1, ... n-1 times step plus first.
std::vector<double> ramp(size_t n, double first = 0, double step = 1);

// The lines of a text file, without the empty one after the last line end.
QStringList linesOf(const QString& path);

// The message of the ComponentError that `f` raises; empty when none.
QString messageOf(const std::function<void()>& f);

} // namespace corvane::test
