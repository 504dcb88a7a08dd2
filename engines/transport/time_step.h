// One transport step (the ADTM export): depths and predictor, bed exchange,
// nodal coefficients, sources and boundary rows, element assembly, solve,
// bounding and the nodal filter.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::brisol {

// Runs one step on the engine's state; the error code goes to *a.fcodErro.
// Returns the matrix-vector products of the solve.
int32_t runTimeStep(BrisolState& s, const StepArgs& a);

} // namespace corvane::brisol
