/*
 * Reads and writes regular grids and interpolates between their nodes. On reading, the whole file
 * goes into one buffer, its first four bytes choose the parser, and each parser checks the header
 * against the buffer length before it sizes the node array. Blank nodes, whatever their form in
 * the file, leave the parsers as exactly kBlankValue, so later code needs a single test. Writing
 * runs the other way: shape check, z range, then one branch per format.
 */
#include "SurferGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

// Both counts are widened before they are multiplied, so the product is not limited to the range
// of int.
SurferGrid::SurferGrid(int nx_, int ny_, double x0, double x1, double y0, double y1, double fill)
    : nx(nx_), ny(ny_), xMin(x0), xMax(x1), yMin(y0), yMax(y1), z(size_t(nx_) * size_t(ny_), fill)
{
}

size_t SurferGrid::blankCount() const
{
    return size_t(std::count_if(z.begin(), z.end(), [](double v) { return isBlank(v); }));
}

void SurferGrid::zRange(double& lo, double& hi) const
{
    // Starts inverted so that the first non-blank value replaces both ends; if none comes, lo
    // stays above hi and the final test reports a blank range.
    lo = kBlankValue;
    hi = -kBlankValue;
    for (double v : z)
        if (!isBlank(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (lo > hi)
        lo = hi = kBlankValue;
}

double SurferGrid::sample(double px, double py) const
{
    // With a single row or column the spacing is 0, and the divisions and clamps below would have
    // no valid cell to work with.
    if (nx < 2 || ny < 2)
        return kBlankValue;
    // Position in units of cells: with xMin 0, spacing 10 and px 25, fi is 2.5, which gives column
    // 2 and u = 0.5 below.
    const double fi = (px - xMin) / dx();
    const double fj = (py - yMin) / dy();
    const double eps = 1e-9;
    // Written so that a NaN coordinate is outside too (its cast is undefined).
    if (!(fi >= -eps && fj >= -eps && fi <= nx - 1 + eps && fj <= ny - 1 + eps))
        return kBlankValue;
    // The last column belongs to the cell on its left: with nx = 5, fi = 4 gives i = 3 and u = 1,
    // so that i + 1 stays inside the grid.
    const int i = std::clamp(int(std::floor(fi)), 0, nx - 2);
    const int j = std::clamp(int(std::floor(fj)), 0, ny - 2);
    const double u = std::clamp(fi - i, 0.0, 1.0), v = std::clamp(fj - j, 0.0, 1.0);
    const double a = at(i, j), b = at(i + 1, j), c = at(i, j + 1), d = at(i + 1, j + 1);
    // One blank corner blanks the whole cell, even for a point lying exactly on one of its valid
    // nodes, where the blank corner would have weight 0.
    if (isBlank(a) || isBlank(b) || isBlank(c) || isBlank(d))
        return kBlankValue;
    return (1 - u) * (1 - v) * a + u * (1 - v) * b + (1 - u) * v * c + u * v * d;
}

namespace {

[[noreturn]] void fail(const std::string& fileName, const std::string& what)
{
    throw std::runtime_error(fmt::format("Grade {}: {}", fileName, what));
}

// Writes the bytes of v as they lie in memory. The type is what fixes the field width, hence the
// explicit put<int16_t> and put<float> at the calls.
template <typename T>
void put(std::ostream& out, T v)
{
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads one field and moves pos past it; callers also use it with the result dropped, to step over
// a field. The copy by memcpy allows fields at unaligned offsets.
template <typename T>
T take(const std::vector<char>& buf, size_t& pos, const std::string& fileName)
{
    if (pos + sizeof(T) > buf.size())
        fail(fileName, "arquivo truncado");
    T v;
    std::memcpy(&v, buf.data() + pos, sizeof v);
    pos += sizeof v;
    return v;
}

// Runs before the node count is computed from nx and ny, so negative counts never get converted to
// size_t. The limits must be finite and strictly increasing, which keeps the spacing above zero.
void checkGeometry(const SurferGrid& g, const std::string& fileName)
{
    if (g.nx < 2 || g.ny < 2)
        fail(fileName, fmt::format("dimensões inválidas {} x {}", g.nx, g.ny));
    if (!std::isfinite(g.xMin) || !std::isfinite(g.xMax) || !std::isfinite(g.yMin) || !std::isfinite(g.yMax) ||
        !(g.xMax > g.xMin) || !(g.yMax > g.yMin))
        fail(fileName, "limites inválidos");
}

// Fifteen significant digits keep decimal input readable: 0.1 is written as 0.1, where seventeen
// digits would give 0.10000000000000001.
std::string formatNumber(double v)
{
    return fmt::format("{:.15g}", v);
}

SurferGrid readAscii(const std::vector<char>& buf, const std::string& fileName)
{
    std::string text(buf.begin(), buf.end());
    std::istringstream in(text);
    // The classic locale makes the point the decimal separator, whatever the global locale of the
    // program is.
    in.imbue(std::locale::classic());
    std::string tag;
    in >> tag;
    SurferGrid g;
    // Read as 64-bit integers and multiplied as doubles in the check below, so an enormous claimed
    // size compares as large instead of wrapping.
    long long nx = 0, ny = 0;
    if (!(in >> nx >> ny))
        fail(fileName, "cabeçalho incompleto");
    // Each value takes at least two bytes ("0 "): a header claiming more than
    // the file can hold is refused before anything is allocated.
    if (nx < 2 || ny < 2 || double(nx) * double(ny) * 2 > double(buf.size()) + 2)
        fail(fileName, fmt::format("dimensões {} x {} incompatíveis com o tamanho do arquivo", nx, ny));
    g.nx = int(nx);
    g.ny = int(ny);
    // The z range of the header is read only to reach the nodes; zRange computes it from the data
    // when needed.
    double zlo, zhi;
    if (!(in >> g.xMin >> g.xMax >> g.yMin >> g.yMax >> zlo >> zhi))
        fail(fileName, "cabeçalho incompleto");
    checkGeometry(g, fileName);
    g.z.resize(size_t(g.nx) * g.ny);
    for (auto& v : g.z) {
        // Extraction skips any white space, so line breaks inside a row and empty lines between
        // rows make no difference.
        if (!(in >> v))
            fail(fileName, "dados incompletos");
        if (SurferGrid::isBlank(v))
            v = kBlankValue;
    }
    return g;
}

// The header takes 56 bytes: tag 4, two 16-bit counts, six doubles. A 3 x 2 grid must therefore be
// exactly 56 + 6 * 4 = 80 bytes long; extra bytes at the end are refused as well as missing ones.
SurferGrid readBinary6(const std::vector<char>& buf, const std::string& fileName)
{
    size_t pos = 4;
    SurferGrid g;
    g.nx = take<int16_t>(buf, pos, fileName);
    g.ny = take<int16_t>(buf, pos, fileName);
    g.xMin = take<double>(buf, pos, fileName);
    g.xMax = take<double>(buf, pos, fileName);
    g.yMin = take<double>(buf, pos, fileName);
    g.yMax = take<double>(buf, pos, fileName);
    take<double>(buf, pos, fileName);
    take<double>(buf, pos, fileName);
    checkGeometry(g, fileName);
    const size_t need = pos + size_t(g.nx) * g.ny * 4;
    if (need != buf.size())
        fail(fileName, fmt::format("dimensões {} x {} incompatíveis com o tamanho do arquivo", g.nx, g.ny));
    g.z.resize(size_t(g.nx) * g.ny);
    for (auto& v : g.z) {
        // The blank value loses digits as a float, but the margin of one millionth in isBlank is
        // wider than that rounding, so it is still recognised.
        const float f = take<float>(buf, pos, fileName);
        v = SurferGrid::isBlank(f) ? kBlankValue : double(f);
    }
    return g;
}

// Walks the sections, each a 4-byte tag, a 32-bit payload size and the payload. GRID must precede
// DATA, because the data size is checked against its counts and its blank value is needed to
// normalise the nodes.
SurferGrid readBinary7(const std::vector<char>& buf, const std::string& fileName)
{
    size_t pos = 0;
    SurferGrid g;
    bool haveGrid = false, haveData = false;
    double blankValue = kBlankValue;
    while (pos + 8 <= buf.size()) {
        const auto tag = std::string(buf.data() + pos, 4);
        pos += 4;
        const int32_t size = take<int32_t>(buf, pos, fileName);
        if (size < 0 || size_t(size) > buf.size() - pos)
            fail(fileName, fmt::format("seção {} com tamanho {} além do fim do arquivo", tag, size));
        // Fixed before the payload is read: the jump to it at the bottom of the loop also passes
        // over whatever a GRID section holds beyond its 72 known bytes.
        const size_t end = pos + size_t(size);
        if (tag == "GRID") {
            // Two 32-bit counts and eight doubles: 8 + 64 = 72.
            if (size < 72)
                fail(fileName, "seção GRID curta");
            g.ny = take<int32_t>(buf, pos, fileName);
            g.nx = take<int32_t>(buf, pos, fileName);
            g.xMin = take<double>(buf, pos, fileName);
            g.yMin = take<double>(buf, pos, fileName);
            const double dx = take<double>(buf, pos, fileName);
            const double dy = take<double>(buf, pos, fileName);
            take<double>(buf, pos, fileName);
            take<double>(buf, pos, fileName);
            take<double>(buf, pos, fileName); // rotation: not used
            blankValue = take<double>(buf, pos, fileName);
            if (g.nx < 2 || g.ny < 2)
                fail(fileName, fmt::format("dimensões inválidas {} x {}", g.nx, g.ny));
            // The section stores spacings, not far limits: xMin 100, dx 10 and 5 columns give xMax
            // 140, one interval fewer than columns.
            g.xMax = g.xMin + dx * (g.nx - 1);
            g.yMax = g.yMin + dy * (g.ny - 1);
            checkGeometry(g, fileName);
            haveGrid = true;
        } else if (tag == "DATA") {
            // This also protects the divisions by g.nx below, which is still 0 until a GRID
            // section has been accepted.
            if (!haveGrid)
                fail(fileName, "seção DATA antes da seção GRID");
            // Two 31-bit counts and 8 bytes a node can pass 64 bits and wrap
            // to a small size: compare without multiplying.
            const size_t nodes = size_t(size) / 8;
            // For 3 x 2 nodes the size must be 48: 48 / 8 = 6 nodes, 6 / 3 = 2 rows, remainder 0.
            if (size_t(size) % 8 != 0 || nodes / size_t(g.nx) != size_t(g.ny) || nodes % size_t(g.nx) != 0)
                fail(fileName, fmt::format("seção DATA de {} bytes para {} x {} nós", size, g.nx, g.ny));
            g.z.resize(size_t(g.nx) * g.ny);
            std::memcpy(g.z.data(), buf.data() + pos, size_t(size));
            // A file may declare its own blank value, such as -9999, so it is tested besides the
            // usual one. The finite test adds negative infinity, which isBlank lets through.
            for (auto& v : g.z)
                if (SurferGrid::isBlank(v) || v == blankValue || !std::isfinite(v))
                    v = kBlankValue;
            haveData = true;
        }
        // "DSRB" (version), "FLTI" (faults) and unknown sections are skipped whole.
        pos = end;
    }
    if (!haveGrid || !haveData)
        fail(fileName, "seções GRID ou DATA ausentes");
    return g;
}

} // namespace

void writeSurferGrid(const SurferGrid& g, const std::string& fileName, GridFormat format)
{
    // Checked before the truncating open below, so a grid whose node count does not match leaves
    // an existing file untouched.
    if (g.nx < 2 || g.ny < 2 || g.z.size() != size_t(g.nx) * g.ny)
        throw std::runtime_error(fmt::format("Grade {}: dimensões inválidas", fileName));
    double zlo, zhi;
    g.zRange(zlo, zhi);
    // An all-blank grid has no range; the header then gets 0 and 0 instead of the blank marker.
    if (zlo == kBlankValue)
        zlo = zhi = 0;
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        fail(fileName, "não foi possível criar o arquivo");
    switch (format) {
    case GridFormat::Ascii: {
        std::string s = fmt::format("DSAA\r\n{} {}\r\n{} {}\r\n{} {}\r\n{} {}\r\n", g.nx, g.ny, formatNumber(g.xMin),
                                    formatNumber(g.xMax), formatNumber(g.yMin), formatNumber(g.yMax), formatNumber(zlo),
                                    formatNumber(zhi));
        for (int j = 0; j < g.ny; ++j) {
            for (int i = 0; i < g.nx; ++i) {
                const double v = g.at(i, j);
                s += SurferGrid::isBlank(v) ? "1.70141e+38" : formatNumber(v);
                // At most ten values a line: a row of 12 is written as 10 and 2. The extra line
                // break after the loop leaves an empty line between rows.
                s += (i + 1 == g.nx || (i + 1) % 10 == 0) ? "\r\n" : " ";
            }
            s += "\r\n";
        }
        out << s;
        break;
    }
    case GridFormat::Binary6:
        if (g.nx > 32767 || g.ny > 32767)
            fail(fileName, "grade grande demais para o formato binário 6");
        out.write("DSBB", 4);
        put<int16_t>(out, int16_t(g.nx));
        put<int16_t>(out, int16_t(g.ny));
        for (double v : {g.xMin, g.xMax, g.yMin, g.yMax, zlo, zhi})
            put(out, v);
        for (double v : g.z)
            put<float>(out, SurferGrid::isBlank(v) ? float(kBlankValue) : float(v));
        break;
    case GridFormat::Binary7:
        out.write("DSRB", 4);
        put<int32_t>(out, 4);
        put<int32_t>(out, 2); // version
        out.write("GRID", 4);
        put<int32_t>(out, 72);
        put<int32_t>(out, g.ny);
        put<int32_t>(out, g.nx);
        // The order is the one readBinary7 takes the fields in; the 0.0 is the rotation.
        for (double v : {g.xMin, g.yMin, g.dx(), g.dy(), zlo, zhi, 0.0, kBlankValue})
            put(out, v);
        out.write("DATA", 4);
        put<int32_t>(out, int32_t(g.z.size() * 8));
        out.write(reinterpret_cast<const char*>(g.z.data()), std::streamsize(g.z.size() * 8));
        break;
    default:
        fail(fileName, "formato de grade desconhecido");
    }
    // Buffered output may fail only when it reaches the disk. Flushing before the test brings such
    // a failure here, where it can still be reported; the destructor would swallow it.
    out.flush();
    if (!out)
        fail(fileName, "falha de escrita");
}

SurferGrid readSurferGrid(const std::string& fileName, GridFormat* format)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        fail(fileName, "não foi possível abrir o arquivo");
    std::vector<char> buf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (buf.size() < 4)
        fail(fileName, "arquivo curto demais");
    const std::string tag(buf.data(), 4);
    GridFormat f;
    SurferGrid g;
    if (tag == "DSAA") {
        f = GridFormat::Ascii;
        g = readAscii(buf, fileName);
    } else if (tag == "DSBB") {
        f = GridFormat::Binary6;
        g = readBinary6(buf, fileName);
    } else if (tag == "DSRB") {
        f = GridFormat::Binary7;
        g = readBinary7(buf, fileName);
    } else {
        fail(fileName, "não é um arquivo de grade");
    }
    // Set only after the parser has succeeded, so a throwing read leaves the caller's variable
    // unchanged.
    if (format)
        *format = f;
    return g;
}

} // namespace corvane
