/*
 * Evaluates flow quantities at a mesh point; COORDLOCAIS must succeed before at() can interpolate
 * nodal fields with the shape values it stores.
 */
#include "flow.h"

#include "local_coords.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

double PointFlow::at(const double* field) const
{
    double v = 0;
    for (int i = 0; i < nodes; ++i)
        v += N[i] * field[node[i] - 1];
    return v;
}

int COORDLOCAIS(const Mesh& m, double x, double y, int e, PointFlow& f)
{
    f.e = e;
    // On failure the shape values and nodes in f are left as they were.
    if (int code = localCoordinates(m, e, x, y, f.xi, f.eta))
        return code;
    shapeFunctions(m.isQuad(e), f.xi, f.eta, f.N);
    f.nodes = m.nodes(e);
    for (int i = 0; i < f.nodes; ++i)
        f.node[i] = m.node(e, i + 1);
    return 0;
}

double cornerRoughness(const Mesh& m, int e, const double* Rugosidade)
{
    const int nc = m.corners(e);
    double sum = 0;
    for (int k = 1; k <= nc; ++k)
        sum += Rugosidade[m.node(e, k) - 1];
    return std::min(sum / nc, 0.1);
}

double frictionVelocity(double g, double H, double eps, double U, double V)
{
    // H 2 over eps 0.03 gives about 46.8; the floor takes over just below H = eps, where 18
    // log10(6) is 14.006.
    double C = 18 * std::log10(6 * H / eps);
    if (!(C > 14)) // also a column and roughness both zero
        C = 14;
    return std::max(std::sqrt(g) / C * std::sqrt(U * U + V * V), 0.0001);
}

} // namespace corvane::driftan
