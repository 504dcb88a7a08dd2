// Nodal filter over the quadratic elements along their lines of three nodes
// (the edges, and in a quadrilateral the two centre lines), shared by the two
// transport engines: each element proposes a value at each of its nodes, and
// the proposals are averaged over the elements of the node.
#pragma once

#include <cstdint>

namespace corvane::transport {

// Stencil weights of one pass: an end node's line value is
// endOwn c(end) + endMid c(mid) - endFar c(far end); the middle node's is
// midNeighbour (c(end) + c(far end)) + midOwn c(mid).
struct FilterWeights {
    double endOwn, endMid, midOwn, midNeighbour, endFar;
    // The weights of one filter weight w.
    static FilterWeights of(double w) { return {1.0 - 0.75 * w, w, 1.0 - w, 0.5 * w, 0.25 * w}; }
};

struct SmoothingMesh {
    int NN, NE;
    const int32_t* Elementos;
    const int32_t* NODREP;
    const double *X, *Y;
};

// One pass: out(i) = sum over the elements of i of the element's filtered
// value at i, divided by the element count of i. out may not be field.
void filterPass(const SmoothingMesh& m, const FilterWeights& w, const double* field, double* out);

} // namespace corvane::transport
