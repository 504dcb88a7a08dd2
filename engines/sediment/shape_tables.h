// Reference derivatives of the quadratic shape functions at the element
// nodes, and the per-element x and y derivatives that the steps read from the
// caller's FIX and FIY.
#pragma once

#include "mesh_view.h"

#include <elements/shape_functions.h>

#include <cstddef>

namespace corvane::tolvik {

// dN_m/dxi and dN_m/deta at node n ([n - 1][m - 1]): the 6-node triangle, the
// 9-node quadrilateral and its 4 bilinear corner functions.
struct ShapeTables {
    double triXi[6][6] = {}, triEta[6][6] = {};
    double quadXi[9][9] = {}, quadEta[9][9] = {};
    double cornerXi[9][4] = {}, cornerEta[9][4] = {};

    // Evaluates the shape functions at the element nodes.
    void build();
};

// Index of FIX(e, m, n) and FIY(e, m, n), 0-based: e fastest, then m, then n.
inline std::size_t derivativeIndex(int NE, int e, int m, int n)
{
    return static_cast<std::size_t>(e - 1) + static_cast<std::size_t>(NE) * (m - 1) +
           9 * static_cast<std::size_t>(NE) * (n - 1);
}

// Fills FIX and FIY for every element. The map from local to real
// coordinates uses the corners only: linear on a triangle, bilinear on a
// quadrilateral (its Jacobian taken at each node); mid-side and centre
// coordinates do not enter. Triangles fill m, n <= 6 only.
void fillDerivatives(const MeshView& mesh, const ShapeTables& t, double* FIX, double* FIY);

} // namespace corvane::tolvik
