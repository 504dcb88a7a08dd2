// Neighbours along a land boundary stored contour after contour.
#pragma once

#include <cstdint>
#include <vector>

// The position next to `pos` (passo -1 before, +1 after) in a list whose
// contours hold nn2c[c] nodes each, in order. A contour is closed: the first
// node's neighbour before it is the contour's last node, and the other way
// round. -1 when `pos` lies outside the list or its contour has one node.
int VizinhoNoContorno(const std::vector<int32_t>& nn2c, int pos, int passo);
