// The numbering of the unknowns in which the iterative solver factors the
// step's system and makes its preconditioner sweeps: the nodes renumbered by
// Cuthill-McKee from one end of the mesh and cut into parts that threads
// sweep independently (sparse/node_order.h), each node's three unknowns kept
// together. Made once per run; the products stay in the mesh's numbering
// and the sweeps map their input and output at the edges.
#pragma once

#include "state.h"

namespace corvane::kelvra {

// The numbering is cut for a mesh of NN nodes into one piece per nodesPerPart
// nodes, at most kMaxSweepParts, so that the parts, and with them the bits
// of every solve, do not depend on the number of threads.
inline constexpr int kMaxSweepParts = 4;
int sweepPartsFor(int NN, int nodesPerPart);

// Numbers the unknowns from the neighbour lists (NVIZ, NNVIZ) and the
// system's pattern (SYSIA, SYSJA): fills UOLD, PARTROW and the permuted
// pattern PSYSIA, PSYSJA, and sizes PSYSA and PT. First call of a run.
void orderUnknowns(HydroState& s, int NN);

// PSYSA := the step's matrix SYSA in the permuted numbering.
void gatherPermuted(HydroState& s);

} // namespace corvane::kelvra
