// Checks a netCDF classic file (CDF-1, CDF-2 and CDF-5) before netCDF-C
// opens it. The library accepts a header cut short (reading garbage) and
// reads missing data past the end of the file as zeros; a result file cut
// short by a full disk or an interrupted copy must be refused instead. Sizes
// are computed without wrapping, so a crafted count cannot pass for a small one.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QFile;

namespace corvane::netcdfpacket {

// What the header of a classic file says of one variable.
struct ClassicVariable {
    QString name;
    bool record = false;              // its first dimension is the unlimited one
    int type = 0;                     // the netCDF type code (NC_DOUBLE ...)
    std::vector<std::uint64_t> inner; // its other dimensions' lengths
    std::uint64_t recordBytes = 0;    // bytes of one record (of the whole variable when not a record)
};

// What the header of a classic file says of its rows and variables.
struct ClassicHeader {
    std::uint64_t fileSize = 0;
    std::uint64_t records = 0; // the unlimited dimension's length
    bool hasRecordDimension = false;
    std::vector<ClassicVariable> variables;
};

// Returns an empty text when the header is whole and every variable's data
// lies within the file; otherwise why not. Any other file is refused too:
// netCDF-4 (HDF5) files, which the program never writes, by their signature,
// so the HDF5 library never parses a file from outside.
QString classicFileProblem(const QString& path);

// The same check, reading the header alone, and what the header holds in
// `out` (whole only when the text returned is empty).
QString classicHeader(const QString& path, ClassicHeader& out);
// `head`: the first bytes of the open `file`, read from it (the file stands
// after them).
QString classicHeader(QFile& file, const QByteArray& head, ClassicHeader& out);

} // namespace corvane::netcdfpacket
