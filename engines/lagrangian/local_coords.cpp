/*
 * Inverts the corner map of an element, solving a linear system for a triangle and a quadratic in
 * xi for a quadrilateral, with eta following from xi.
 */
#include "local_coords.h"

#include "Driftan.h"

#include <cmath>

namespace corvane::driftan {

namespace {

int triangleCoordinates(const Mesh& m, int e, double x, double y, double& xi, double& eta)
{
    const double X1 = m.x(m.node(e, 1)), X2 = m.x(m.node(e, 2)), X3 = m.x(m.node(e, 3));
    const double Y1 = m.y(m.node(e, 1)), Y2 = m.y(m.node(e, 2)), Y3 = m.y(m.node(e, 3));
    const double det = (X2 - X1) * (Y3 - Y1) - (Y2 - Y1) * (X3 - X1);
    if (det == 0)
        return DRIFTAN_TRIANGLE_MAP;
    xi = ((Y3 - Y1) * (x - X1) - (X3 - X1) * (y - Y1)) / det;
    // A nonzero det guarantees that Y3 differs from Y1 whenever X3 equals X1.
    eta = X3 != X1 ? (x - X1 - xi * (X2 - X1)) / (X3 - X1) : (y - Y1 - xi * (Y2 - Y1)) / (Y3 - Y1);
    return 0;
}

int quadCoordinates(const Mesh& m, int e, double x, double y, double& xi, double& eta)
{
    double X[4], Y[4];
    for (int k = 0; k < 4; ++k) {
        X[k] = m.x(m.node(e, k + 1));
        Y[k] = m.y(m.node(e, k + 1));
    }
    const double ax = -X[0] + X[1] + X[2] - X[3], bx = -X[0] - X[1] + X[2] + X[3];
    const double cx = X[0] - X[1] + X[2] - X[3], ex = 4 * x - (X[0] + X[1] + X[2] + X[3]);
    const double ay = -Y[0] + Y[1] + Y[2] - Y[3], by = -Y[0] - Y[1] + Y[2] + Y[3];
    const double cy = Y[0] - Y[1] + Y[2] - Y[3], ey = 4 * y - (Y[0] + Y[1] + Y[2] + Y[3]);
    // Eliminating eta from the two bilinear equations leaves qa xi^2 + qb xi + qc = 0. For the
    // square from 0 to 2 and x 1.5, qa is 0, qb -16 and qc 8, so xi is 0.5.
    const double qa = ay * cx - ax * cy, qb = cy * ex + ay * bx - cx * ey - ax * by, qc = by * ex - bx * ey;
    const double d = qb * qb - 4 * qa * qc;
    if (d < 0)
        return DRIFTAN_QUAD_MAP;
    if (std::abs(qa) <= kQuadEpsilon && qb != 0) {
        xi = -qc / qb;
    } else {
        xi = (std::sqrt(d) - qb) / (2 * qa);
        // The second root is taken without a range test, so a point outside the element can get
        // coordinates beyond 1.
        if (std::abs(xi) > 1)
            xi = -(qb + std::sqrt(d)) / (2 * qa);
    }
    const double den = by + cy * xi;
    eta = den != 0 ? (ey - ay * xi) / den : (ex - ax * xi) / (bx + cx * xi);
    return 0;
}

} // namespace

int localCoordinates(const Mesh& m, int e, double x, double y, double& xi, double& eta)
{
    return m.isQuad(e) ? quadCoordinates(m, e, x, y, xi, eta) : triangleCoordinates(m, e, x, y, xi, eta);
}

} // namespace corvane::driftan
