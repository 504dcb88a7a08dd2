// Nodal areas, water volume and plan area of a mesh.
#include "Marquel.h"
#include "mesh_access.h"

#include "elements/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

using corvane::marquel::at;
using corvane::marquel::Connectivity;

using corvane::elements::heron_area;

namespace {

// Unsigned area of the triangle (A, B, C), local indices into x and y.
inline double sub_area(const double* x, const double* y, int a, int b, int c)
{
    // Half the cross product of two edges. The absolute value makes the vertex order irrelevant,
    // which the mixed orientations in the callers' lists need.
    return std::abs((x[a] - x[c]) * (y[b] - y[a]) - (x[a] - x[b]) * (y[c] - y[a])) * 0.5;
}

} // namespace

extern "C" {

void AREANOS(int32_t nElem, int32_t nNodes, const double* X, const double* Y, double* area, const int32_t* conn)
{
    // Zeroed before the early return, so a mesh without elements yields zeros and the element loop
    // can accumulate.
    for (int32_t i = 0; i < nNodes; ++i)
        area[i] = 0.0;
    if (nElem < 1)
        return;
    const Connectivity table{conn, nElem};
    double x[9], y[9], share[9];
    for (int32_t e = 1; e <= nElem; ++e) {
        const int32_t count = table.node_count(e);
        corvane::marquel::element_coordinates(table, e, count, X, Y, x, y);
        if (count == 6) {
            const double a1 = sub_area(x, y, 0, 3, 5), a2 = sub_area(x, y, 1, 3, 4), a3 = sub_area(x, y, 2, 4, 5),
                         a4 = sub_area(x, y, 3, 4, 5);
            // Each sub-triangle gives a third of its area to each of its vertices, so the shares
            // add up to the element. With area 12 and midside nodes halfway along straight sides,
            // each sub-triangle is 3, a corner gets 1 and a midside node 3.
            share[0] = a1 / 3.0;
            share[1] = a2 / 3.0;
            share[2] = a3 / 3.0;
            share[3] = (a1 + a2 + a4) / 3.0;
            share[4] = (a2 + a3 + a4) / 3.0;
            share[5] = (a1 + a3 + a4) / 3.0;
        } else {
            // corner triangles (1,5,8) (2,5,6) (3,6,7) (4,7,8); inner (5,8,9) (6,5,9) (7,6,9) (8,7,9)
            const double a1 = sub_area(x, y, 0, 4, 7), a2 = sub_area(x, y, 1, 4, 5), a3 = sub_area(x, y, 2, 5, 6),
                         a4 = sub_area(x, y, 3, 6, 7);
            const double a5 = sub_area(x, y, 4, 7, 8), a6 = sub_area(x, y, 5, 4, 8), a7 = sub_area(x, y, 6, 5, 8),
                         a8 = sub_area(x, y, 7, 6, 8);
            // Corner triangles give half to the corner, inner ones half to the centre, and the
            // rest goes to midside nodes in quarters. In a 4 by 4 square all eight areas are 2, so
            // a corner gets 1, a midside node 2 and the centre 4, in total 16.
            share[0] = a1 / 2.0;
            share[1] = a2 / 2.0;
            share[2] = a3 / 2.0;
            share[3] = a4 / 2.0;
            share[4] = (a1 + a2 + a5 + a6) / 4.0;
            share[5] = (a2 + a3 + a6 + a7) / 4.0;
            share[6] = (a3 + a4 + a7 + a8) / 4.0;
            share[7] = (a1 + a4 + a5 + a8) / 4.0;
            share[8] = (a5 + a6 + a7 + a8) / 2.0;
        }
        for (int32_t c = 1; c <= count; ++c)
            area[table(e, c) - 1] += share[c - 1];
    }
}

void CVOLAREA(const int32_t* conn, const double* X, const double* Y, const double* h, double level, double* volume,
              double* totalArea, int32_t* flag, int32_t* flagElem, int32_t nElem, int32_t /*nNodes*/)
{
    *volume = 0.0;
    *totalArea = 0.0;
    *flag = 0;
    *flagElem = 0;
    if (nElem < 1)
        return;
    const Connectivity table{conn, nElem};
    double x[9], y[9], d[9];
    for (int32_t e = 1; e <= nElem; ++e) {
        const int32_t count = table.node_count(e);
        corvane::marquel::element_coordinates(table, e, count, X, Y, x, y);
        // Clipping at each node keeps dry nodes from subtracting volume: h = -1.5 at level 1
        // counts as 0. A fully dry element still adds its plan area.
        for (int32_t c = 0; c < count; ++c)
            d[c] = std::max(at(h, table(e, c + 1)) + level, 0.0);
        double s, a, divisor;
        if (count == 6) {
            s = d[0] + d[1] + d[2] + 3.0 * (d[3] + d[4] + d[5]);
            a = heron_area(x[0], y[0], x[1], y[1], x[2], y[2]);
            divisor = 12.0;
        } else {
            // The weights 1, 2 and 4 sum to the divisor 16, so a uniform depth comes back
            // unchanged as the mean.
            s = d[0] + d[1] + d[2] + d[3] + 2.0 * (d[4] + d[5] + d[6] + d[7]) + 4.0 * d[8];
            a = heron_area(x[0], y[0], x[1], y[1], x[2], y[2]) + heron_area(x[0], y[0], x[2], y[2], x[3], y[3]);
            divisor = 16.0;
        }
        // The negated comparison also catches NaN. Such an element is left out of both totals, and
        // flagElem ends up naming the last one.
        if (!(a > 0.0) || !std::isfinite(a)) {
            *flag = 1;
            *flagElem = e;
            continue;
        }
        *volume += s / divisor * a;
        *totalArea += a;
    }
}

} // extern "C"
