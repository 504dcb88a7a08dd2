// Bottom friction coefficient (VN4), implicit friction sink (VNA) and
// structure drag sink (VNB) of the momentum equations, per node.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Chezy coefficient from the water column and the roughness (at least 10).
double chezy(double h, double roughness);

void frictionCoefficients(StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
