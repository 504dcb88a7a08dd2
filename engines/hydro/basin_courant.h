// External basin level, element Courant numbers and radiated open-boundary
// levels of one step.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

void basinCourantRadiation(StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
