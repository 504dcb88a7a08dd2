// Checks a netCDF classic file (CDF-1, CDF-2 and CDF-5) before netCDF-C
// opens it. The library accepts a header cut short (reading garbage) and
// reads missing data past the end of the file as zeros; a result file cut
// short by a full disk or an interrupted copy must be refused instead.
#pragma once

#include <QString>

namespace corvane::netcdfpacket {

// Returns an empty text when the header is whole and every variable's data
// lies within the file; otherwise why not. Files that are not classic netCDF
// (HDF5-based netCDF-4) are left to the library and give an empty text.
QString classicFileProblem(const QString& path);

} // namespace corvane::netcdfpacket
