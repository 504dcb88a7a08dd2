// Absorbing boundary rows and the solve of the system by the chosen solver.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

void absorbingRows(StepArgs& a, HydroState& s);

// Solves the system (SYSA and GRHS) into GRHS; sets codErro on failure. The
// direct solver works on the non-zero entries, the iterative one on the
// whole pattern.
void solveSystem(StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
