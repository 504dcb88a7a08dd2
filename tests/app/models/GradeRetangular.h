// The node numbering of a rectangle of nx × ny cells of side `lado` with a
// node at every corner and half side (9-node quadrilaterals, or 6-node
// triangles two to a cell): grid point (i along x, j along y) from (0, 0),
// numbered column by column from 1.
#pragma once

#include <vector>

namespace modeltest {

struct GradeRetangular {
    GradeRetangular(int nx_, int ny_, double lado_) : nx(nx_), ny(ny_), lado(lado_) {}

    int nx, ny;  // cells along x and y
    double lado; // side of a cell (m)

    int colunas() const { return 2 * ny + 1; }
    int numNos() const { return (2 * nx + 1) * colunas(); }
    // Node at grid point (i, j), 1-based.
    int no(int i, int j) const { return i * colunas() + j + 1; }
    double x(int n) const { return ((n - 1) / colunas()) * lado / 2; }
    double y(int n) const { return ((n - 1) % colunas()) * lado / 2; }

    // The outer contour counter-clockwise from (0, 0): along y = 0, up
    // x = nx lado, back along the top and down x = 0 (each node once).
    std::vector<int> contorno() const
    {
        std::vector<int> c;
        const int I = 2 * nx, J = 2 * ny;
        for (int i = 0; i < I; ++i)
            c.push_back(no(i, 0));
        for (int j = 0; j < J; ++j)
            c.push_back(no(I, j));
        for (int i = I; i > 0; --i)
            c.push_back(no(i, J));
        for (int j = J; j > 0; --j)
            c.push_back(no(0, j));
        return c;
    }
};

} // namespace modeltest
