// Absorbing boundary rows, compaction of the coordinate-form system into its
// non-zero entries and the solve by the chosen solver.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

void absorbingRows(StepArgs& a, HydroState& s);

// Moves the non-zero slots to the front, in order; returns their number.
int compactSystem(HydroState& s, int NEQ);

// Solves the compacted system of nnz entries into GRHS; sets codErro on failure.
void solveSystem(StepArgs& a, HydroState& s, int nnz);

} // namespace corvane::kelvra
