// Regular grids of z values and their three Surfer file formats: ASCII
// "DSAA", binary version 6 "DSBB" and tagged binary version 7 "DSRB".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Value that marks a node without data in every grid file format.
inline constexpr double kBlankValue = 1.70141e38;

// Grid file formats (the output-format codes of the gridding operations).
enum class GridFormat : int32_t { Ascii = 1, Binary6 = 2, Binary7 = 3 };

// A regular grid: nx columns (west to east) by ny rows (south to north);
// z holds row 0 (the southern row) first, each row from west to east.
struct SurferGrid {
    int nx = 0;
    int ny = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::vector<double> z;

    SurferGrid() = default;
    SurferGrid(int nx, int ny, double xMin, double xMax, double yMin, double yMax, double fill = kBlankValue);

    double dx() const { return nx > 1 ? (xMax - xMin) / (nx - 1) : 0.0; }
    double dy() const { return ny > 1 ? (yMax - yMin) / (ny - 1) : 0.0; }
    double x(int i) const { return xMin + i * dx(); }
    double y(int j) const { return yMin + j * dy(); }
    double& at(int i, int j) { return z[size_t(j) * nx + i]; }
    double at(int i, int j) const { return z[size_t(j) * nx + i]; }
    static bool isBlank(double v) { return !(v < kBlankValue * 0.999999); }
    bool blank(int i, int j) const { return isBlank(at(i, j)); }
    size_t blankCount() const;

    // Smallest and largest non-blank value; both kBlankValue when all are blank.
    void zRange(double& zMin, double& zMax) const;

    // Bilinear value at (x, y); kBlankValue outside the grid or next to a blank node.
    double sample(double x, double y) const;
};

// Writes the grid; throws std::runtime_error on an I/O failure.
void writeSurferGrid(const SurferGrid& grid, const std::string& fileName, GridFormat format);

// Reads any of the three formats, told apart by the first four bytes. Sizes
// in the header are checked against the length of the file; a malformed or
// truncated file throws std::runtime_error naming the file.
SurferGrid readSurferGrid(const std::string& fileName, GridFormat* format = nullptr);

} // namespace corvane
