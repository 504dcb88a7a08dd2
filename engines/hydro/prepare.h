// Step preparation: coordinate pattern of the system, extrapolated states,
// history shift, clearing, effective depth and roughness of the porous
// layer, floating structures and bed change.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Returns 0, or the porous-layer code (1-3) of the last node whose
// porosity-weighted water column is negative.
int prepareStep(StepArgs& a, HydroState& s);

// Porosity-weighted water column of the porous-layer scheme for p < 0.95 and
// its regime (1 above, 2 inside the transition zone, 3 in the porous layer).
double porousColumn(double H, double L, double p, double P, double d, double asym, double e, int& regime);

} // namespace corvane::kelvra
