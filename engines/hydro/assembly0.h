// Galerkin assembly of the coupled level / depth-mean velocity system of one
// step (solution method 0): quadrature at the points of the element tables,
// Crank-Nicolson in time with both sides multiplied by 2, momentum rows
// weighted by the mid-step depth. Adds into SYSA (node blocks) and GRHS.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

void MONTASIS0(const StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
