// Contour levels and their level files (".lvl", "LVL2" text format), and the
// colour and line-style names used in them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// A colour as red, green, blue (0-255).
struct MapColor {
    int r = 0, g = 0, b = 0;
    bool operator==(const MapColor&) const = default;
    // Packed as the automation colours are: red + 256 green + 65536 blue.
    int32_t bgr() const { return r + 256 * g + 65536 * b; }
    static MapColor fromBgr(int32_t v) { return {v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff}; }
};

// "Black", "White", ... or "R%d G%d B%d"; throws std::runtime_error for an unknown name.
MapColor parseColorName(const std::string& name);
std::string colorName(const MapColor& c);

// Line styles by name: "Solid", "Invisible", "Dash", "Dot", "Dash Dot", "Dash Dot Dot".
bool knownLineStyle(const std::string& name);

struct LineProps {
    MapColor ForeColor{0, 0, 0};
    std::string Style = "Solid";
    double width = 0; // page units; 0 = the thinnest line
};

struct FillProps {
    std::string Pattern = "Solid"; // "Solid", "None", "20 Percent", ...
    MapColor ForeColor{255, 255, 255};
    MapColor BackColor{255, 255, 255};
    int Mode = 2;
};

// One contour level: the value, its line and the fill of the band above it.
struct ContourLevel {
    double Value = 0;
    int Flags = 0; // 1: the level's line is labelled
    LineProps Line;
    FillProps Fill;
};

// Reads a "LVL2" file; levels come back in increasing order. A file with
// another header or a line that does not parse throws std::runtime_error
// naming the line.
std::vector<ContourLevel> readLevelFile(const std::string& fileName);

// Writes a "LVL2" file of the levels (with the column comment line).
void writeLevelFile(const std::string& fileName, const std::vector<ContourLevel>& levels);

} // namespace corvane
