// Delaunay triangulation of scattered points: triangles as 0-based indices
// into the input, the input points kept in their order. A point that repeats
// an earlier one is left out of the triangles.
#pragma once

#include <array>
#include <vector>

namespace corvane {

struct TriPoint {
    double x = 0;
    double y = 0;
};

// Triangles of the Delaunay triangulation of `points` (fewer than three
// distinct, non-collinear points give none). Each triangle's corners run
// counter-clockwise.
std::vector<std::array<int, 3>> triangulate(const std::vector<TriPoint>& points);

} // namespace corvane
