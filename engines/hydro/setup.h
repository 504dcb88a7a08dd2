// First call of a run: working arrays, element tables, node adjacency,
// filter scales and the per-element sub-grid and Courant factors.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Position of k in the ascending list v[lo..hi] (1-based): p when v(p) = k,
// else -q (0 when q = 0) meaning that k belongs after position q.
int sortedSearch(const int32_t* v, int k, int lo, int hi);

// Builds NVIZ/NNVIZ, the element coupling positions EPOS and the element
// colours (colourElements) from the connectivity. Returns 0, or the first
// node whose list would exceed the adjacency width.
int buildAdjacency(HydroState& s, int NE, const int32_t* Elementos);

// Colours blocks of kElementBlock consecutive elements so that no two
// blocks of one colour share a node (greedy, in block order): EORDER lists
// the elements block by block, the blocks colour by colour; BLOCKSTART where
// each block begins in EORDER and COLOURSTART where each colour's blocks
// begin; NFIRST becomes each node's first element in that order.
void colourElements(HydroState& s, int NE, const int32_t* Elementos);

// The sizes and choices of the call, as the run's first call fixes them.
RunShape runShapeOf(const StepArgs& a);

// The whole set-up; returns 0 or an error code of the step (the offending
// node then goes to NumIteracoes).
int firstCallSetup(StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
