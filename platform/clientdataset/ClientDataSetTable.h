// Column-oriented storage of a client dataset, shared by the dataset and the
// file readers and writers.
//
// An empty value is held as the type's netCDF fill value (the file's
// `_FillValue`), so a column goes to and from the file without conversion.
// An empty string is an empty value.
#pragma once

#include "ClientDataSetTypes.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The netCDF default fill values: the empty value of each type.
inline constexpr double kEmptyDouble = 9.9692099683868690e+36;
inline constexpr std::int16_t kEmptySmallInt = -32767;
inline constexpr std::int32_t kEmptyInteger = -2147483647;

// The largest size of a string field: its 4 bytes per character in a file
// still count in an int.
inline constexpr int kMaxStringSize = 0x7FFFFFFF / 4;

struct CdsColumn {
    FieldDef def;
    std::vector<double> doubles;      // Double and DateTime
    std::vector<std::int16_t> shorts; // SmallInt
    std::vector<std::int32_t> ints;   // Integer
    std::vector<std::string> strings; // String, UTF-8

    explicit CdsColumn(FieldDef d = {}) : def(std::move(d)) {}

    std::size_t size() const;
    bool isNull(std::size_t row) const;
    void setNull(std::size_t row);
    void resize(std::size_t rows);     // new rows are empty
    void insertEmpty(std::size_t row); // an empty value before `row`
    void erase(std::size_t row, std::size_t count = 1);
    void reserve(std::size_t rows);
    // Copies value `from` of `source` (same type) to row `to`.
    void copyValue(std::size_t to, const CdsColumn& source, std::size_t from);
};

struct CdsTable {
    std::vector<CdsColumn> columns;
    std::size_t rows = 0;

    void clearRows();
    // Index of the column whose field name equals `name` ignoring case, or -1.
    int find(const QString& name) const;
};

// `text` cut to at most `size` characters (code points, never half a pair),
// as UTF-8.
std::string toStoredString(const QString& text, int size);

// True when two field names are the same name (case ignored).
bool sameFieldName(const QString& a, const QString& b);

} // namespace corvane
