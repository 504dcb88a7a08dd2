// Internal conditions that tie the level or the velocity of a node to two
// other nodes, the flush of negligible values and the divergence check.
#pragma once

#include "step_args.h"

namespace corvane::kelvra {

// Level and velocity relations, applied to GRHS (the right-hand side before
// the solve, the solution after it).
void internalConditions(StepArgs& a);

// Values below 1e-30 in magnitude become exactly 0.
void flushTiny(StepArgs& a);

// 0, or the node whose level or velocity exceeds 1e4 in magnitude or is not
// a finite number (the first such node).
int divergedNode(const StepArgs& a);

} // namespace corvane::kelvra
