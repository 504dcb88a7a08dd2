// The phases of one hydrodynamic time step, in their order.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Runs the step; sets *codErro.
void runTimeStep(StepArgs& a);

// Durations of the phases of the last step, for the benchmark.
const StepTimings& lastStepTimings();

} // namespace corvane::kelvra
