/*
 * Writes a described dataset to a real netCDF file through the C library and offers small helpers
 * for values, text files and error messages. The writer keeps the library's order: dimensions,
 * then the variables that refer to them by id, then the data after define mode has ended. Each
 * library call goes through one check that turns a bad status into an exception.
 */
#include "NetcdfFixture.h"

#include "DatabaseError.h"

#include <QFile>

#include <map>
#include <stdexcept>

namespace corvane::test {

namespace {

void check(int status, const std::string& what)
{
    if (status != NC_NOERR)
        throw std::runtime_error(what + ": " + nc_strerror(status));
}

} // namespace

void writeFixture(const std::string& path, const FixtureFile& file)
{
    int nc = 0;
    // NC_CLOBBER replaces an existing file, so a test may write the same path twice.
    check(nc_create(path.c_str(), NC_CLOBBER | NC_64BIT_OFFSET, &nc), path);
    std::map<std::string, int> dimIds;
    for (const auto& [name, len] : file.dims) {
        int id = 0;
        check(nc_def_dim(nc, name.c_str(), len, &id), name);
        dimIds[name] = id;
    }
    std::vector<int> varIds;
    for (const FixtureVar& v : file.vars) {
        std::vector<int> dims;
        // A dimension missing from file.dims makes at() throw instead of passing a wrong id to the
        // library.
        for (const std::string& d : v.dims)
            dims.push_back(dimIds.at(d));
        int id = 0;
        check(nc_def_var(nc, v.name.c_str(), v.type, static_cast<int>(dims.size()), dims.data(), &id), v.name);
        for (const auto& [att, text] : v.text)
            check(nc_put_att_text(nc, id, att.c_str(), text.size(), text.c_str()), att);
        // A fill value has its variable's type, as the library requires.
        for (const auto& [att, x] : v.numbers)
            check(nc_put_att_double(nc, id, att.c_str(), att == "_FillValue" ? v.type : NC_DOUBLE, 1, &x), att);
        varIds.push_back(id);
    }
    check(nc_enddef(nc), "enddef");
    // varIds has the same order as file.vars. Variables without values are skipped and keep the
    // library's fill.
    for (size_t i = 0; i < file.vars.size(); ++i)
        if (!file.vars[i].values.empty())
            check(nc_put_var_double(nc, varIds[i], file.vars[i].values.data()), file.vars[i].name);
    check(nc_close(nc), "close");
}

std::vector<double> ramp(size_t n, double first, double step)
{
    std::vector<double> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = first + step * static_cast<double>(i);
    return v;
}

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ComponentError& e) {
        // Only a ComponentError is turned into text; other exceptions pass through and fail the
        // test.
        return e.message();
    }
    return {};
}

} // namespace corvane::test
