/*
 * Evaluates element shape functions, sums nodal fields with them, and measures an element's extent
 * from its corner nodes.
 */
#include "mesh.h"

#include "elements/shape_functions.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

void shapeFunctions(bool quad, double xi, double eta, double N[9])
{
    if (quad) {
        elements::quad_values(xi, eta, N);
        return;
    }
    elements::triangle_values(xi, eta, N);
    // A triangle has six nodes; the zeros leave all nine entries defined for either shape.
    N[6] = N[7] = N[8] = 0;
}

double interpolate(const Mesh& m, int e, const double* field, double xi, double eta)
{
    double N[9];
    const bool quad = m.isQuad(e);
    shapeFunctions(quad, xi, eta, N);
    double v = 0;
    for (int i = 1; i <= (quad ? 9 : 6); ++i)
        v += N[i - 1] * field[m.node(e, i) - 1];
    return v;
}

void elementExtent(const Mesh& m, int e, double& dx, double& dy)
{
    dx = dy = 0;
    const int nc = m.corners(e);
    for (int k = 1; k <= nc; ++k) {
        // Corner numbers wrap, so the last k pairs the final corner with the first and closes the
        // outline.
        const int a = m.corner(e, k), b = m.corner(e, k + 1);
        dx = std::max(dx, std::abs(m.x(a) - m.x(b)));
        dy = std::max(dy, std::abs(m.y(a) - m.y(b)));
    }
}

} // namespace corvane::driftan
