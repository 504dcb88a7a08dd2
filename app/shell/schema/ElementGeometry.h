// The little element geometry the upgrade needs (step 23.5): the centre of a
// mesh element and the point-in-quadrilateral test, on elements and nodes
// read by their numbers from the base being upgraded.
#pragma once

#include <array>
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

// True when (x0, y0) lies inside the quadrilateral of the corners in order;
// a point within 0.01 square metres of a side's line (inside the bounding
// box) counts as inside.
bool PontoNoQuadrilatero(double x0, double y0, const std::array<NodeXY, 4>& corners);

} // namespace corvane::schema
