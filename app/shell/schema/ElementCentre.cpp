/*
 * Places an element at the mean of its corner nodes or at its ninth node, letting the empty
 * columns tell the shape.
 */
#include "ElementCentre.h"

namespace corvane::schema {

bool elementCentre(const std::array<int, 9>& n, const std::map<int, NodeXY>& xy, NodeXY& centre)
{
    // Columns count from 1, hence the minus one; an unknown node returns before centre is written,
    // so the caller's value stays.
    auto mean = [&](std::initializer_list<int> columns) {
        double sx = 0, sy = 0;
        for (int c : columns) {
            auto it = xy.find(n[std::size_t(c - 1)]);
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

} // namespace corvane::schema
