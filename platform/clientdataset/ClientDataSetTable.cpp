/*
 * Stores a table column by column, each column keeping its values in the one vector that its
 * def.type selects; Double and DateTime share doubles. Emptiness has no flag of its own: a fill
 * value, or an empty string, marks it. The column methods change a single column and check no
 * bounds, so whoever adds or removes rows must do the same to every column and keep the table's
 * rows count in step.
 */
#include "ClientDataSetTable.h"

namespace corvane {

const char* fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Double:
        return "double";
    case FieldType::SmallInt:
        return "16-bit integer";
    case FieldType::Integer:
        return "32-bit integer";
    case FieldType::String:
        return "string";
    case FieldType::DateTime:
        return "date-time";
    }
    return "?";
}

std::size_t CdsColumn::size() const
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        return doubles.size();
    case FieldType::SmallInt:
        return shorts.size();
    case FieldType::Integer:
        return ints.size();
    case FieldType::String:
        return strings.size();
    }
    return 0;
}

// A number equal to its type's fill value cannot be told from an empty one, nor can "" from an
// empty text.
bool CdsColumn::isNull(std::size_t row) const
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        return doubles[row] == kEmptyDouble;
    case FieldType::SmallInt:
        return shorts[row] == kEmptySmallInt;
    case FieldType::Integer:
        return ints[row] == kEmptyInteger;
    case FieldType::String:
        return strings[row].empty();
    }
    return true;
}

void CdsColumn::setNull(std::size_t row)
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        doubles[row] = kEmptyDouble;
        break;
    case FieldType::SmallInt:
        shorts[row] = kEmptySmallInt;
        break;
    case FieldType::Integer:
        ints[row] = kEmptyInteger;
        break;
    case FieldType::String:
        strings[row].clear();
        break;
    }
}

// Rows gained at the end start empty, and shrinking drops rows from the end. Strings need no fill
// argument because a default string already reads as empty.
void CdsColumn::resize(std::size_t rows)
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        doubles.resize(rows, kEmptyDouble);
        break;
    case FieldType::SmallInt:
        shorts.resize(rows, kEmptySmallInt);
        break;
    case FieldType::Integer:
        ints.resize(rows, kEmptyInteger);
        break;
    case FieldType::String:
        strings.resize(rows);
        break;
    }
}

void CdsColumn::reserve(std::size_t rows)
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        doubles.reserve(rows);
        break;
    case FieldType::SmallInt:
        shorts.reserve(rows);
        break;
    case FieldType::Integer:
        ints.reserve(rows);
        break;
    case FieldType::String:
        strings.reserve(rows);
        break;
    }
}

// row may equal size(), which appends. Later values move up by one, so a column left out would be
// misaligned with the others.
void CdsColumn::insertEmpty(std::size_t row)
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        doubles.insert(doubles.begin() + row, kEmptyDouble);
        break;
    case FieldType::SmallInt:
        shorts.insert(shorts.begin() + row, kEmptySmallInt);
        break;
    case FieldType::Integer:
        ints.insert(ints.begin() + row, kEmptyInteger);
        break;
    case FieldType::String:
        strings.insert(strings.begin() + row, std::string());
        break;
    }
}

void CdsColumn::erase(std::size_t row, std::size_t count)
{
    // Generic because the vectors differ in element type. row + count must not exceed the size;
    // erase(2, 3) on six rows removes 2 to 4, and old row 5 becomes row 2.
    auto cut = [&](auto& v) { v.erase(v.begin() + row, v.begin() + row + count); };
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        cut(doubles);
        break;
    case FieldType::SmallInt:
        cut(shorts);
        break;
    case FieldType::Integer:
        cut(ints);
        break;
    case FieldType::String:
        cut(strings);
        break;
    }
}

// This column's type picks the vector on both sides, so source must store its values the same way.
// An empty value stays empty, since its marker is copied like any other value.
void CdsColumn::copyValue(std::size_t to, const CdsColumn& source, std::size_t from)
{
    switch (def.type) {
    case FieldType::Double:
    case FieldType::DateTime:
        doubles[to] = source.doubles[from];
        break;
    case FieldType::SmallInt:
        shorts[to] = source.shorts[from];
        break;
    case FieldType::Integer:
        ints[to] = source.ints[from];
        break;
    case FieldType::String:
        strings[to] = source.strings[from];
        break;
    }
}

// Columns and their definitions stay; only the values go, and rows is reset to agree with them.
void CdsTable::clearRows()
{
    for (CdsColumn& c : columns)
        c.resize(0);
    rows = 0;
}

// The first match wins when names differ only in case. The filter parser treats -1 as an unknown
// field.
int CdsTable::find(const QString& name) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameFieldName(columns[i].def.name, name))
            return static_cast<int>(i);
    return -1;
}

// Only case is ignored; accents still count, so "área" equals "ÁREA" but not "Area".
bool sameFieldName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// size limits characters, not bytes: "Área" cut to 2 gives "Ár", which takes 3 bytes in UTF-8. A
// size of 0 gives an empty string.
std::string toStoredString(const QString& text, int size)
{
    // Count code points so a character outside the BMP counts once and is
    // never split.
    qsizetype end = 0;
    int chars = 0;
    while (end < text.size() && chars < size) {
        // With size 2, a letter, a surrogate pair and another letter move end from 0 to 1 to 3,
        // keeping the pair whole and dropping the last letter.
        end += (text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate()) ? 2 : 1;
        ++chars;
    }
    return text.left(end).toStdString();
}

} // namespace corvane
