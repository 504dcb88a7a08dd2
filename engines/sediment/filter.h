// The dissipative-interface filter: a nodal field smoothed over the quadratic
// elements by one-dimensional quadratic filters along the element sides, with
// an optional protection of each element's lowest node.
#pragma once

#include "mesh_view.h"

#include <cstdint>

namespace corvane::tolvik {

// Passes a filter of code N makes on this step, advancing its step counter:
// N = 0 none (the counter is left alone); N > 0 N passes (counter N); N < 0
// one pass on the first step of a run and then one every |N| steps (the
// counter counts up from N + 1 to 1). A step decides this once per filter
// kind and applies the same passes to every column, class and component it
// filters, so they are all filtered on the same steps.
int filterPasses(int32_t code, int32_t& counter, bool firstStep);

// A mask of one or two nodal arrays added up (second may be absent).
struct FilterMask {
    ConstColumn a, b;
    double at(int i) const { return b.p ? a(i) + b(i) : a(i); }
};

// `passes` passes of the filter of weight J over `field`, accumulating in
// TRAB (NN values). An element whose mask values add up to exactly 0 hands
// each node its own value. With a reference array (the bed depth) the node of
// each element with the smallest field + reference keeps its own value when
// the filter would lower it by more than 1e-4; without one there is no
// protection. Each node's new value is the mean of what its elements hand it;
// a node in no element keeps its value.
void FILTRODISS(const MeshView& mesh, int passes, double J, const double* reference, DoubleColumn field,
                const FilterMask& mask, double* TRAB);

} // namespace corvane::tolvik
