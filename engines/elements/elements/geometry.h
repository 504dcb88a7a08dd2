// Geometric maps of the straight-sided quadratic elements: the triangle is
// mapped linearly from its three corners, the quadrilateral bilinearly from
// its four corners. Derivatives with respect to x and y follow from the
// reference derivatives through the inverse Jacobian.
#ifndef CORVANE_ELEMENTS_GEOMETRY_H
#define CORVANE_ELEMENTS_GEOMETRY_H

#include "elements/shape_functions.h"

#include <cmath>
#include <utility>

namespace corvane::elements {

// J = [[x_xi, y_xi], [x_eta, y_eta]] at one point, and its determinant
// x_xi * y_eta - x_eta * y_xi (positive for counter-clockwise corners).
struct Jacobian {
    double xxi, yxi, xeta, yeta, det;
};

// Twice the signed area of the corner triangle (positive counter-clockwise).
constexpr double triangle_det(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
}

// Constant Jacobian of the linear triangle map from corners 1 to 3.
constexpr Jacobian triangle_jacobian(const double x[3], const double y[3])
{
    Jacobian j{x[1] - x[0], y[1] - y[0], x[2] - x[0], y[2] - y[0], 0.0};
    j.det = j.xxi * j.yeta - j.xeta * j.yxi;
    return j;
}

// Jacobian of the bilinear quadrilateral map from its four corners, using the
// corner-function derivatives already in s (see bilinear_shape).
constexpr Jacobian quad_jacobian(const double x[4], const double y[4], const ShapeSet& s)
{
    Jacobian j{0.0, 0.0, 0.0, 0.0, 0.0};
    for (int c = 0; c < kQuadCorners; ++c) {
        j.xxi += s.mxi[c] * x[c];
        j.yxi += s.mxi[c] * y[c];
        j.xeta += s.meta[c] * x[c];
        j.yeta += s.meta[c] * y[c];
    }
    j.det = j.xxi * j.yeta - j.xeta * j.yxi;
    return j;
}

// Jacobian of the bilinear quadrilateral map at (xi, eta).
constexpr Jacobian quad_jacobian_at(double xi, double eta, const double x[4], const double y[4])
{
    const double em = 1.0 - eta, ep = 1.0 + eta, xm = 1.0 - xi, xp = 1.0 + xi;
    Jacobian j{0.25 * (-em * x[0] + em * x[1] + ep * x[2] - ep * x[3]),
               0.25 * (-em * y[0] + em * y[1] + ep * y[2] - ep * y[3]),
               0.25 * (-xm * x[0] - xp * x[1] + xp * x[2] + xm * x[3]),
               0.25 * (-xm * y[0] - xp * y[1] + xp * y[2] + xm * y[3]), 0.0};
    j.det = j.xxi * j.yeta - j.xeta * j.yxi;
    return j;
}

// d/dx = (y_eta d/dxi - y_xi d/deta) / det J, d/dy = (x_xi d/deta - x_eta d/dxi) / det J
// for n functions; dx and dy may not alias dxi or deta.
constexpr void physical_derivatives(const Jacobian& j, int n, const double* dxi, const double* deta, double* dx,
                                    double* dy)
{
    const double r = 1.0 / j.det;
    for (int i = 0; i < n; ++i) {
        dx[i] = (j.yeta * dxi[i] - j.yxi * deta[i]) * r;
        dy[i] = (j.xxi * deta[i] - j.xeta * dxi[i]) * r;
    }
}

// Area of a triangle from its side lengths (Heron's formula) in the
// arrangement that does not cancel for thin triangles: sides sorted
// a >= b >= c, area = sqrt((a + (b + c)) (c - (a - b)) (c + (a - b)) (a + (b - c))) / 4.
// Side lengths that cannot close a triangle (rounding on a degenerate one)
// give 0.
inline double heron_area(double x1, double y1, double x2, double y2, double x3, double y3)
{
    double a = std::hypot(x2 - x1, y2 - y1), b = std::hypot(x3 - x2, y3 - y2), c = std::hypot(x1 - x3, y1 - y3);
    if (a < b)
        std::swap(a, b);
    if (b < c)
        std::swap(b, c);
    if (a < b)
        std::swap(a, b);
    const double f = c - (a - b);
    if (f < 0.0)
        return 0.0;
    return 0.25 * std::sqrt((a + (b + c)) * f * (c + (a - b)) * (a + (b - c)));
}

} // namespace corvane::elements

#endif
