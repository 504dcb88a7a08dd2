/*
 * Generates small quadratic meshes, with nodes and elements numbered from 1. The channel lays its
 * nodes on a grid at half the cell size and picks each element's nodes from it, so neighbours
 * share the nodes of their common side. NE has to be set before any node is stored, since it is
 * the column stride of the connectivity.
 */
#include "mesh_fixture.h"

#include <cstddef>

namespace transport_test {

namespace {

struct Grid {
    int cols;
    // Numbers run along x first: with 5 columns, (2, 1) is 5 + 2 + 1 = 8.
    int32_t id(int i, int j) const { return j * cols + i + 1; }
};

} // namespace

Mesh channel(int nx, int ny, double L, double W, bool triangles)
{
    Mesh m;
    const Grid g{2 * nx + 1};
    m.NN = (2 * nx + 1) * (2 * ny + 1);
    for (int j = 0; j <= 2 * ny; ++j)
        for (int i = 0; i <= 2 * nx; ++i) {
            m.X.push_back(L * i / (2.0 * nx));
            m.Y.push_back(W * j / (2.0 * ny));
        }
    if (triangles) {
        // Quadratic triangles need the cell's diagonal mid node: cells of 2 x 2
        // grid steps give corners and mid-sides on the grid (the centre is the
        // diagonal's midpoint), so each cell becomes two triangles.
        m.NE = 2 * nx * ny;
    } else {
        m.NE = nx * ny;
    }
    // Triangles fill six of the nine columns, and the last three stay 0.
    m.elem.assign(static_cast<std::size_t>(m.NE) * 9, 0);
    int e = 0;
    for (int ey = 0; ey < ny; ++ey)
        for (int ex = 0; ex < nx; ++ex) {
            const int i = 2 * ex, j = 2 * ey;
            if (triangles) {
                const int32_t t1[6] = {g.id(i, j),     g.id(i + 2, j),     g.id(i + 2, j + 2),
                                       g.id(i + 1, j), g.id(i + 2, j + 1), g.id(i + 1, j + 1)};
                const int32_t t2[6] = {g.id(i, j),         g.id(i + 2, j + 2), g.id(i, j + 2),
                                       g.id(i + 1, j + 1), g.id(i + 1, j + 2), g.id(i, j + 1)};
                ++e;
                for (int c = 0; c < 6; ++c)
                    m.node(e, c + 1) = t1[c];
                ++e;
                for (int c = 0; c < 6; ++c)
                    m.node(e, c + 1) = t2[c];
                continue;
            }
            // Corners run counter-clockwise, then the mid-sides from the first side on, then the
            // centre. A single cell gives {1, 3, 9, 7, 2, 6, 8, 4, 5}.
            const int32_t q[9] = {g.id(i, j),         g.id(i + 2, j), g.id(i + 2, j + 2),
                                  g.id(i, j + 2),     g.id(i + 1, j), g.id(i + 2, j + 1),
                                  g.id(i + 1, j + 2), g.id(i, j + 1), g.id(i + 1, j + 1)};
            ++e;
            for (int c = 0; c < 9; ++c)
                m.node(e, c + 1) = q[c];
        }
    return m;
}

Mesh quadAndTriangle()
{
    Mesh m;
    // Quadrilateral nodes 1..9, then the triangle's corner (2, 0) and its two
    // own mid-side nodes.
    m.X = {0, 1, 1, 0, 0.5, 1, 0.5, 0, 0.5, 2, 1.5, 1.5};
    m.Y = {0, 0, 1, 1, 0, 0.5, 1, 0.5, 0.5, 0, 0, 0.5};
    m.NN = 12;
    m.NE = 2;
    m.elem.assign(18, 0);
    // Nodes 2, 3 and 6 appear in both elements, which joins them along x = 1.
    const int32_t q[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, t[6] = {2, 10, 3, 11, 12, 6};
    for (int c = 0; c < 9; ++c)
        m.node(1, c + 1) = q[c];
    for (int c = 0; c < 6; ++c)
        m.node(2, c + 1) = t[c];
    return m;
}

} // namespace transport_test
