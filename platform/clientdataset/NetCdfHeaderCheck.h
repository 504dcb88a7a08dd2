// Checks a netCDF classic file (CDF-1, CDF-2 and CDF-5) before netCDF-C
// opens it. The library accepts a header cut short (reading garbage) and
// reads missing data past the end of the file as zeros; a result file cut
// short by a full disk or an interrupted copy must be refused instead. Sizes
// are computed without wrapping, so a crafted count cannot pass for a small one.
#pragma once

#include <QString>

namespace corvane::netcdfpacket {

// Returns an empty text when the header is whole and every variable's data
// lies within the file; otherwise why not. Any other file is refused too:
// netCDF-4 (HDF5) files, which the program never writes, by their signature,
// so the HDF5 library never parses a file from outside.
QString classicFileProblem(const QString& path);

} // namespace corvane::netcdfpacket
