// Meshes of the transport-engine tests: a channel of quadratic
// quadrilaterals (or of triangle pairs), and one quadrilateral beside one
// triangle.
#pragma once

#include <cstdint>
#include <vector>

namespace transport_test {

struct Mesh {
    int NN = 0, NE = 0;
    std::vector<double> X, Y;
    std::vector<int32_t> elem; // NE x 9, column-major
    int32_t& node(int e, int c) { return elem[static_cast<std::size_t>((e - 1) + (c - 1) * NE)]; }
};

// nx x ny quadrilaterals over [0, L] x [0, W] (triangles: each cell cut in two).
Mesh channel(int nx, int ny, double L, double W, bool triangles = false);
// One quadrilateral on [0, 1]^2 and one triangle (1,0), (2,0), (1,1).
Mesh quadAndTriangle();

} // namespace transport_test
