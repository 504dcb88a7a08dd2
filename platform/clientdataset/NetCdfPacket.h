// The client dataset's netCDF file: netCDF classic with 64-bit offsets, an
// unlimited dimension "row" and one variable per column, in column order, and
// nothing else.
//
//   double      NC_DOUBLE [row]
//   16-bit      NC_SHORT  [row]
//   32-bit      NC_INT    [row]
//   string(n)   NC_CHAR   [row][4n]  n characters of UTF-8, NUL padded
//   date-time   NC_DOUBLE [row]      days since 1899-12-30, cds_type = "datetime"
//
// A text column wider than 1024 characters takes the bytes of its longest
// text (in whole groups of 4) rather than 4n, and keeps n in `cds_width`: a
// declared width never sizes the file or a buffer. A longer text appended to
// such a column makes the file anew.
//
// Every variable carries the field name in `cds_name` (a field name may start
// with "@" or hold characters a netCDF name cannot) and `_FillValue`, the
// empty value. netCDF-C is not thread-safe: every routine here holds one
// process-wide lock while it uses the library.
#pragma once

#include "ClientDataSetTable.h"

#include <QString>

class QByteArray;
class QFile;

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace corvane::netcdfpacket {

// The whole file. Throws ClientDataSetError for a missing, truncated or
// foreign file; the file is only read.
CdsTable read(const QString& path);

// The columns and the row count of a file, without its values.
std::vector<FieldDef> readLayout(const QString& path, std::size_t* rows);

// The row count of the open file `file` from its header alone, `head` its
// first bytes already read from it; refused (ClientDataSetError) as `read`
// refuses it: a header cut short, data that do not all lie within the file,
// a foreign layout.
std::size_t rowCount(const QString& path, QFile& file, const QByteArray& head);

// Writes the table to a new file beside `path` and renames it over `path`,
// so `path` is either the old file or the complete new one.
void write(const QString& path, const CdsTable& table);

// Appends rows [firstRow, table.rows) to the existing file `path`, whose
// columns must be the table's (same names, types and sizes, same order).
void append(const QString& path, const CdsTable& table, std::size_t firstRow);

// True when the columns are the same (names ignoring case, types, sizes, order).
bool sameLayout(const std::vector<FieldDef>& a, const std::vector<FieldDef>& b);

// The netCDF variable name of each column: valid, unique, close to the field name.
std::vector<std::string> variableNames(const std::vector<FieldDef>& fields);

// Some rows of a file, read without the others: the numeric columns' values
// (empty values read as 0) of each row in `rows` (0-based, each below the
// file's row count), and every column's definition. Text columns get 0.
struct RowValues {
    std::vector<FieldDef> fields;
    std::vector<std::vector<double>> values; // [row of `rows`][column]
};
RowValues readRows(const QString& path, const std::vector<std::size_t>& rows);

// The process-wide lock of netCDF-C, which is not thread-safe: every user of
// the library in this process (the data tools too) holds it for each call.
std::mutex& libraryLock();

// The file name (soname) of the netCDF-C linked here, so that a run-time
// binding by that name reuses the copy already loaded.
std::string libraryFileName();

} // namespace corvane::netcdfpacket
