// The phases of one hydrodynamic time step, in their order.
#pragma once

#include "step_args.h"

namespace corvane::kelvra {

// Runs the step; sets *codErro.
void runTimeStep(StepArgs& a);

// Durations of the phases of the last step (seconds), for the benchmark.
struct StepTimings {
    double preparation = 0, assembly = 0, boundaries = 0, solve = 0, after = 0;
};
const StepTimings& lastStepTimings();

} // namespace corvane::kelvra
