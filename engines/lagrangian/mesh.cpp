#include "mesh.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

void shapeFunctions(bool quad, double xi, double eta, double N[9])
{
    if (!quad) {
        const double L = 1.0 - xi - eta;
        N[0] = L * (2 * L - 1);
        N[1] = xi * (2 * xi - 1);
        N[2] = eta * (2 * eta - 1);
        N[3] = 4 * xi * L;
        N[4] = 4 * xi * eta;
        N[5] = 4 * eta * L;
        N[6] = N[7] = N[8] = 0;
        return;
    }
    const double xm = xi - 1, xp = xi + 1, em = eta - 1, ep = eta + 1;
    const double bx = 1 - xi * xi, by = 1 - eta * eta;
    N[0] = xi * eta * xm * em / 4;
    N[1] = xi * eta * xp * em / 4;
    N[2] = xi * eta * xp * ep / 4;
    N[3] = xi * eta * xm * ep / 4;
    N[4] = bx * eta * em / 2;
    N[5] = xi * xp * by / 2;
    N[6] = bx * eta * ep / 2;
    N[7] = xi * xm * by / 2;
    N[8] = bx * by;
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
        const int a = m.corner(e, k), b = m.corner(e, k + 1);
        dx = std::max(dx, std::abs(m.x(a) - m.x(b)));
        dy = std::max(dy, std::abs(m.y(a) - m.y(b)));
    }
}

} // namespace corvane::driftan
