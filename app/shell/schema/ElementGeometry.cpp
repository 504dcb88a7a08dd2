/*
 * Tells an element's centre and whether a point falls in a four-cornered outline, as two
 * independent functions without shared state.
 */
#include "ElementGeometry.h"

#include <algorithm>
#include <cmath>

namespace corvane::schema {

bool elementCentre(const std::array<int, 9>& n, const std::map<int, NodeXY>& xy, NodeXY& centre)
{
    auto mean = [&](std::initializer_list<int> columns) {
        double sx = 0, sy = 0;
        for (int c : columns) {
            auto it = xy.find(n[size_t(c - 1)]);
            if (it == xy.end())
                return false;
            sx += it->second.x;
            sy += it->second.y;
        }
        centre = {sx / double(columns.size()), sy / double(columns.size())};
        return true;
    };
    const bool triangle = n[3] == 0 || (n[4] != 0 && n[6] == 0); // kinds 1 and 2
    if (triangle)
        return mean({1, 2, 3});
    if (n[8] != 0) // nine-node quadrilateral
        return mean({9});
    return mean({1, 2, 3, 4});
}

bool PontoNoQuadrilatero(double x0, double y0, const std::array<NodeXY, 4>& p)
{
    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    // Without the box, a point far off on the extension of a side would pass the tolerance below.
    if (x0 < minX || x0 > maxX || y0 < minY || y0 > maxY)
        return false;
    int signs = 0;
    for (size_t i = 0; i < 4; ++i) {
        const NodeXY& a = p[i];
        const NodeXY& b = p[(i + 1) % 4];
        // Twice the signed area of the triangle of point and side: with a side 2 long, a point
        // 0.004 off it gives 0.008 and counts as inside.
        const double c = (a.x - x0) * (b.y - y0) - (a.y - y0) * (b.x - x0);
        if (std::fabs(c) < 0.01)
            return true;
        signs += c > 0 ? 1 : -1;
    }
    // Four equal signs put the point on the same side of each edge, so the corners may run either
    // way round.
    return std::abs(signs) == 4;
}

} // namespace corvane::schema
