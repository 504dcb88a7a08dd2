// Rectangular meshes of 9-node quadrilaterals or 6-node triangles on one
// grid of nodes, with the boundary lists the wave-generation model builds:
// one contour walked counter-clockwise from the south-west corner, whose
// sides are land or open.
#pragma once

#include <cstdint>
#include <vector>

namespace small_test {

enum Side { South = 0, East = 1, North = 2, West = 3 };

struct RectMesh {
    int32_t NE = 0, NN = 0;
    std::vector<int32_t> Elementos; // NE x 9, column-major
    std::vector<double> X, Y;
    // Boundary lists.
    std::vector<int32_t> NBV1, NOTerraAguaFA; // open boundary
    std::vector<int32_t> NBV2, NOTerraAguaFT; // land boundary
    std::vector<int32_t> nn1c, nn2c;          // one contour

    // Node number at grid position (i, j), 0 <= i <= 2 nx, 0 <= j <= 2 ny.
    int32_t node(int i, int j) const { return j * (2 * nx + 1) + i + 1; }
    int32_t nodeAt(double x, double y) const; // nearest node
    int nx = 0, ny = 0;
};

// nx x ny cells of size dx x dy from (x0, y0); each cell one quadrilateral,
// or two triangles split along its south-west to north-east diagonal.
// open[s] makes side s an open boundary.
RectMesh rectMesh(int nx, int ny, double dx, double dy, bool triangles = false, double x0 = 0.0, double y0 = 0.0,
                  const bool open[4] = nullptr);

// The mesh turned by angle (radians) about the origin.
void rotate(RectMesh& m, double angle);

// Number of element-table entries of each node.
std::vector<int32_t> elementCounts(const RectMesh& m);

} // namespace small_test
