/*
 * Reads and writes polylines as text and tests points against them. The reader takes a header,
 * then exactly as many vertex lines as it announces, and repeats until the file ends. Any
 * malformed line throws, so a caller gets the complete list or none. The point test is independent
 * of the file functions and works on bare vertices.
 */
#include "BlnFile.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "DataTable.h"

namespace corvane {

namespace {

// Adjacent separators merge, so there are no empty fields: "3,,1" gives two tokens. The carriage
// return counts as one because the file is opened in binary mode.
std::vector<std::string> blnTokens(const std::string& line)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t' || c == ' ' || c == ',' || c == '\r' || c == '\n') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

} // namespace

std::vector<BlnPolyline> readBlnFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("Não foi possível abrir o arquivo {}.", fileName));
    std::vector<BlnPolyline> lines;
    std::string text;
    int lineNo = 0;
    // Reads the line counter when called, so the counter must be advanced before a line is
    // checked.
    auto bad = [&]() -> std::runtime_error {
        return std::runtime_error(fmt::format("Erro durante a leitura na linha {} do arquivo {}.", lineNo, fileName));
    };
    while (std::getline(in, text)) {
        ++lineNo;
        const auto tok = blnTokens(text);
        if (tok.empty())
            continue;
        double count;
        // The negated range test also refuses NaN, and the limit keeps the later conversion to
        // long within range. A fractional count such as 2.5 is an error.
        if (!parseDataNumber(tok[0], count) || !(count >= 0 && count <= 1e8) || count != std::trunc(count))
            throw bad();
        // Header field k as an int: none when absent or not a number.
        auto headerInt = [&](size_t k) -> std::optional<int> {
            double v;
            int whole;
            if (tok.size() <= k || !parseDataNumber(tok[k], v))
                return std::nullopt;
            // Text in an optional field is tolerated as absent, but a number that does not convert
            // to an int makes the file malformed.
            if (!dataNumberToInt(v, whole))
                throw bad();
            return whole;
        };
        BlnPolyline pl;
        // Without a flag in the header the polyline keeps its default of 1.
        if (const auto flag = headerInt(1))
            pl.flag = *flag;
        pl.pen = headerInt(2);
        pl.brush = headerInt(3);
        for (long k = 0; k < long(count); ++k) {
            if (!std::getline(in, text)) {
                ++lineNo;
                throw bad();
            }
            ++lineNo;
            const auto p = blnTokens(text);
            BlnPoint pt;
            // Blank lines are skipped only between polylines; inside one they have too few tokens
            // and throw. Tokens after the second are ignored.
            if (p.size() < 2 || !parseDataNumber(p[0], pt.x) || !parseDataNumber(p[1], pt.y))
                throw bad();
            pl.points.push_back(pt);
        }
        lines.push_back(std::move(pl));
    }
    return lines;
}

void writeBlnFile(const std::string& fileName, const std::vector<BlnPolyline>& lines)
{
    // Binary mode keeps the explicit CR LF from being translated again on Windows.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error(fmt::format("Não foi possível criar o arquivo {}.", fileName));
    std::string s;
    for (const auto& l : lines) {
        s += fmt::format("{}\t{}\r\n", l.points.size(), l.flag);
        for (const auto& p : l.points)
            s += fmt::format("{:.15g}\t{:.15g}\r\n", p.x, p.y);
    }
    out << s;
    if (!out)
        throw std::runtime_error(fmt::format("Falha ao gravar o arquivo {}.", fileName));
}

// Counts the edges crossed by a ray towards larger x; an odd count is inside. For the square from
// (0,0) to (2,2) and the point (1,1), only the edge at x = 2 is crossed. An empty polygon gives
// false.
bool insidePolygon(const std::vector<BlnPoint>& poly, double x, double y)
{
    bool in = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        // One end strictly above and the other not: a vertex shared by two edges is not counted
        // twice, and horizontal edges drop out before the division by their zero height. The
        // repeated last point of a closed polygon drops out likewise.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

} // namespace corvane
