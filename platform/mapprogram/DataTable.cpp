/*
 * Turns text files into rows of string fields, and those fields into numbers on request.
 * DataTable::read brings a line to UTF-8, splits it with splitDataLine and keeps it if it yields a
 * field; numericRows and text then look the rows up by column. Since conversion waits until
 * numericRows, header lines stay in the table and can still be read as text.
 */
#include "DataTable.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

std::vector<std::string> splitDataLine(const std::string& line)
{
    std::vector<std::string> fields;
    // Quotes are stripped at the ends of a field but do not protect separators: without a TAB on
    // the line, a quoted "a b" still gives two fields.
    auto trim = [](std::string s) {
        const auto b = s.find_first_not_of(" \r\n\"");
        const auto e = s.find_last_not_of(" \r\n\"");
        return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    if (line.find('\t') != std::string::npos) {
        size_t start = 0;
        // The test lets start equal the size, so a line ending in a TAB adds a last empty field.
        while (start <= line.size()) {
            const size_t tab = line.find('\t', start);
            const std::string f = trim(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            fields.push_back(f);
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        // Empty fields at the end are dropped, while inner ones stay to keep the column numbers:
        // 1, TAB, TAB, 3 gives three fields. A line of TABs alone ends up with none.
        while (!fields.empty() && fields.back().empty())
            fields.pop_back();
        return fields;
    }
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == ',' || c == ';' || c == '\r' || c == '\n') {
            if (!cur.empty())
                fields.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        fields.push_back(trim(cur));
    return fields;
}

bool parseDataNumber(const std::string& field, double& value)
{
    if (field.empty())
        return false;
    // A comma is taken as decimal only when there is no point: "1,5" is 1.5, but "1,234.5" is
    // refused because strtod stops at the comma.
    std::string s = field;
    if (s.find('.') == std::string::npos)
        for (auto& c : s)
            if (c == ',')
                c = '.';
    // strtod follows the C locale, which the program never changes.
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would refuse a
    // good number. It also accepts "inf" and "nan", so a true result does not promise a finite
    // value.
    errno = 0;
    value = std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0' && errno != ERANGE;
}

bool dataNumberToInt(double value, int& out)
{
    // Bounds written as doubles exactly: every double strictly between them
    // truncates to an int.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return false;
    out = static_cast<int>(value);
    return true;
}

namespace {

bool validUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes that must follow; -1 marks a byte that cannot
        // start a character.
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For n > 0 this refuses a sequence cut off by the end of the string.
        if (n < 0 || i + size_t(n) >= s.size() + (n == 0 ? 1 : 0))
            return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + size_t(k)]) >> 6) != 2)
                return false;
        i += size_t(n) + 1;
    }
    return true;
}

// Windows-1252 text (files brought from Windows) as UTF-8.
std::string fromWindows1252(const std::string& s)
{
    static const char16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::string out;
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // From 0xA0 up the byte is its own code point: 0xE9 is written as the two bytes C3 A9.
        const char32_t u = c < 0x80 ? c : (c < 0xA0 ? high[c - 0x80] : c);
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

} // namespace

DataTable DataTable::read(const std::string& fileName)
{
    // Binary mode leaves the CR of a CR LF on the line; splitDataLine removes it.
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("Não foi possível abrir o arquivo {}.", fileName));
    DataTable t;
    std::string line;
    while (std::getline(in, line)) {
        // The encoding is decided line by line, so one file may mix both.
        if (!validUtf8(line))
            line = fromWindows1252(line);
        auto f = splitDataLine(line);
        if (!f.empty())
            t.rows.push_back(std::move(f));
    }
    return t;
}

std::vector<std::vector<double>> DataTable::numericRows(const std::vector<int>& columns,
                                                        std::vector<size_t>* lineNumbers) const
{
    std::vector<std::vector<double>> out;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<double> v(columns.size());
        bool ok = true;
        for (size_t c = 0; c < columns.size() && ok; ++c) {
            const int col = columns[c];
            ok = col >= 1 && size_t(col) <= rows[r].size() && parseDataNumber(rows[r][size_t(col) - 1], v[c]);
        }
        if (ok) {
            // The position is an index into rows, as text() takes it. Lines that read dropped are
            // not counted, so it can differ from the line's place in the file.
            out.push_back(std::move(v));
            if (lineNumbers)
                lineNumbers->push_back(r);
        }
    }
    return out;
}

const std::string& DataTable::text(size_t row, int column) const
{
    // A static string gives the returned reference something to refer to when there is no such
    // field.
    static const std::string empty;
    if (row >= rows.size() || column < 1 || size_t(column) > rows[row].size())
        return empty;
    return rows[row][size_t(column) - 1];
}

} // namespace corvane
