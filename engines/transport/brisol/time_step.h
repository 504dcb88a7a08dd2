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

// Durations of the phases of the last step (seconds) and the products of its
// solve, for the benchmark.
struct StepTimings {
    double assembly = 0, solve = 0;
    int32_t products = 0;
};
const StepTimings& lastStepTimings();

} // namespace corvane::brisol
