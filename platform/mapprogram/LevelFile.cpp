/*
 * Reads and writes contour levels as LVL2 text, together with the colour and line-style names that
 * the text uses. On reading, a line is split into tokens, the quoted ones are assigned by their
 * order, colours go through the name parser, and the finished list is sorted by value. On writing,
 * the levels are formatted in the order given, with colours turned back into names that the reader
 * accepts. Failures come out as std::runtime_error, and those found while parsing carry the file
 * name and line number.
 */
#include "LevelFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "DataTable.h"

namespace corvane {

namespace {

struct NamedColor {
    const char* name;
    MapColor c;
};
// The order matters when writing: colorName() returns the first match, so {128, 128, 128} is
// written as "Gray", while both spellings can be read.
constexpr std::array<NamedColor, 12> kColors{{{"Black", {0, 0, 0}},
                                              {"White", {255, 255, 255}},
                                              {"Red", {255, 0, 0}},
                                              {"Green", {0, 255, 0}},
                                              {"Blue", {0, 0, 255}},
                                              {"Yellow", {255, 255, 0}},
                                              {"Cyan", {0, 255, 255}},
                                              {"Magenta", {255, 0, 255}},
                                              {"Gray", {128, 128, 128}},
                                              {"Grey", {128, 128, 128}},
                                              {"Orange", {255, 165, 0}},
                                              {"Brown", {165, 42, 42}}}};

std::string lower(std::string s)
{
    // std::tolower is undefined for negative values, so bytes above 127 must become unsigned
    // before the call.
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The quoted flag survives tokenizing because it decides a field's meaning: "2" in quotes is text,
// a bare 2 is a number.
struct Token {
    std::string text;
    bool quoted;
};

// Splits a line at blanks, keeping the blanks inside quotes, so "Dash Dot" is one token and "" is
// an empty one. An opening quote without a partner sets ok to false and returns the tokens found
// so far.
std::vector<Token> tokenize(const std::string& line, bool& ok)
{
    std::vector<Token> out;
    ok = true;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '"') {
            const size_t e = line.find('"', i + 1);
            if (e == std::string::npos) {
                ok = false;
                return out;
            }
            out.push_back({line.substr(i + 1, e - i - 1), true});
            i = e + 1;
        } else {
            size_t e = i;
            // A quote also ends a bare token, so 5"Red" gives 5 and Red even without a blank
            // between them.
            while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != '\r' && line[e] != '"')
                ++e;
            out.push_back({line.substr(i, e - i), false});
            i = e;
        }
    }
    return out;
}

} // namespace

MapColor parseColorName(const std::string& name)
{
    int r, g, b;
    char tail;
    // The count must be exactly 3. For "R10 G20 B30 A255" the first pattern counts 4, as %c takes
    // the blank after 30; the second reads the A part without counting it and gives 3, so that
    // part is dropped.
    if (std::sscanf(name.c_str(), "R%d G%d B%d%c", &r, &g, &b, &tail) == 3 ||
        std::sscanf(name.c_str(), "R%d G%d B%d A%*d%c", &r, &g, &b, &tail) == 3) {
        if (r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
            throw std::runtime_error(fmt::format("Cor fora da faixa: \"{}\".", name));
        return {r, g, b};
    }
    const std::string l = lower(name);
    for (const auto& nc : kColors)
        if (lower(nc.name) == l)
            return nc.c;
    throw std::runtime_error(fmt::format("Cor desconhecida: \"{}\".", name));
}

// Gives a table name where one fits, otherwise the numeric form: {1, 2, 3} becomes "R1 G2 B3",
// which parseColorName() reads back.
std::string colorName(const MapColor& c)
{
    for (const auto& nc : kColors)
        if (nc.c == c)
            return nc.name;
    return fmt::format("R{} G{} B{}", c.r, c.g, c.b);
}

bool knownLineStyle(const std::string& name)
{
    // Case is ignored here but not corrected: readLevelFile() stores "dash dot" just as the file
    // spells it, so later comparisons have to ignore case too.
    for (const char* s : {"Solid", "Invisible", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"})
        if (lower(name) == lower(s))
            return true;
    return false;
}

std::vector<ContourLevel> readLevelFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("Não foi possível abrir o arquivo de níveis {}.", fileName));
    std::string line;
    int lineNo = 0;
    // Builds the exception without throwing it. lineNo is captured by reference, so the message
    // names the line being read at the time of the call.
    auto bad = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Arquivo de níveis {}, linha {}: {}.", fileName, lineNo, why));
    };
    if (!std::getline(in, line))
        throw bad("arquivo vazio");
    ++lineNo;
    // Only the start of the line is compared, so the carriage return that binary reading leaves at
    // its end does no harm.
    if (line.rfind("LVL2", 0) != 0)
        throw bad("cabeçalho \"LVL2\" ausente");
    std::vector<ContourLevel> levels;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '\'')
            continue;
        bool ok;
        const auto t = tokenize(line, ok);
        if (!ok)
            throw bad("aspas sem fechamento");
        ContourLevel lv;
        double v;
        // A NaN level would also break the ordering of the levels below.
        if (t.size() < 2 || t[0].quoted || !parseDataNumber(t[0].text, lv.Value) || !std::isfinite(lv.Value))
            throw bad("valor do nível inválido");
        if (parseDataNumber(t[1].text, v) && !dataNumberToInt(v, lv.Flags))
            throw bad(fmt::format("campo \"{}\" inválido", t[1].text));
        // Quoted fields in order: line colour, line style, fill foreground,
        // fill background, fill pattern; numbers after the line style give the
        // line width and after the pattern the fill mode.
        int quoted = 0;
        // Example: 10 1 "Black" "Solid" 0.5 "White" "White" "Solid" 2 1 1 takes 0.5 as the width
        // (two quoted fields seen) and 2 as the mode (five seen). The flags make the first number
        // in each place win, so the closing 1 1 is ignored.
        bool widthTaken = false, modeTaken = false;
        try {
            for (size_t k = 2; k < t.size(); ++k) {
                if (t[k].quoted) {
                    switch (quoted++) {
                    case 0:
                        lv.Line.ForeColor = parseColorName(t[k].text);
                        break;
                    case 1:
                        lv.Line.Style = t[k].text;
                        break;
                    case 2:
                        lv.Fill.ForeColor = parseColorName(t[k].text);
                        break;
                    case 3:
                        lv.Fill.BackColor = parseColorName(t[k].text);
                        break;
                    case 4:
                        lv.Fill.Pattern = t[k].text;
                        break;
                    default:
                        break;
                    }
                } else if (parseDataNumber(t[k].text, v)) {
                    if (quoted == 2 && !widthTaken) {
                        lv.Line.width = v;
                        widthTaken = true;
                    } else if (quoted == 5 && !modeTaken) {
                        if (!dataNumberToInt(v, lv.Fill.Mode))
                            throw bad(fmt::format("campo \"{}\" inválido", t[k].text));
                        modeTaken = true;
                    }
                } else {
                    throw bad(fmt::format("campo \"{}\" inválido", t[k].text));
                }
            }
        } catch (const std::runtime_error& e) {
            // Errors made by bad() already name the file and line and pass unchanged; those from
            // parseColorName() do not, so they are wrapped here.
            if (std::string(e.what()).rfind("Arquivo de níveis", 0) == 0)
                throw;
            throw bad(e.what());
        }
        // Line colour and style are required. Fill fields may be absent and then keep the defaults
        // of FillProps.
        if (quoted < 2 || !knownLineStyle(lv.Line.Style))
            throw bad("estilo de linha ausente ou desconhecido");
        levels.push_back(lv);
    }
    // Levels of equal value are kept, in the order of the file, because the sort is stable.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Value < b.Value; });
    return levels;
}

void writeLevelFile(const std::string& fileName, const std::vector<ContourLevel>& levels)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error(fmt::format("Não foi possível criar o arquivo de níveis {}.", fileName));
    // The stream is binary, so the line ends are spelled out. The column line starts with an
    // apostrophe, which the reader skips as a comment.
    std::string s = "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n";
    // Fifteen digits hide rounding noise in the level values: 0.30000000000000004 is written as
    // 0.3.
    for (const auto& l : levels)
        s += fmt::format("{:.15g} {} \"{}\" \"{}\" {} \"{}\" \"{}\" \"{}\" {} 1 1\r\n", l.Value, l.Flags,
                         colorName(l.Line.ForeColor), l.Line.Style, l.Line.width, colorName(l.Fill.ForeColor),
                         colorName(l.Fill.BackColor), l.Fill.Pattern, l.Fill.Mode);
    out << s;
    if (!out)
        throw std::runtime_error(fmt::format("Falha ao gravar o arquivo de níveis {}.", fileName));
}

} // namespace corvane
