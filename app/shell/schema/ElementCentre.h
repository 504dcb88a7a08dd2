// The centre of a mesh element on nodes read by their numbers from the base
// being upgraded (the point-in-quadrilateral test is the shell geometry's).
#pragma once

#include <array>
#include <cstddef>
#include <map>

namespace corvane::schema {

struct NodeXY {
    double x = 0;
    double y = 0;
};

// The nine node columns of an element (0 where empty). Triangles (the
// fourth column empty, or the seventh empty with the fifth filled) have their
// centre at the mean of the three corners; a nine-node quadrilateral at its
// ninth node; other quadrilaterals at the mean of the four corners. False when
// a node the centre needs is unknown.
bool elementCentre(const std::array<int, 9>& nodes, const std::map<int, NodeXY>& xy, NodeXY& centre);

} // namespace corvane::schema
