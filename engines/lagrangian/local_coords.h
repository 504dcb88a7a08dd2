// Local coordinates of a point in an element, inverting the straight-sided
// map of its corners (linear for a triangle, bilinear for a quadrilateral).
#pragma once

#include "mesh.h"

namespace corvane::driftan {

// Below this |qa| the bilinear inversion takes the root of the linear
// equation instead of the quadratic one.
inline constexpr double kQuadEpsilon = 0.01;

// Writes (xi, eta) of (x, y) in element e. Returns 0, DRIFTAN_TRIANGLE_MAP
// for a triangle of zero determinant or DRIFTAN_QUAD_MAP when the
// quadrilateral's quadratic has no real root.
int localCoordinates(const Mesh& m, int e, double x, double y, double& xi, double& eta);

} // namespace corvane::driftan
