// Point sources, open-boundary inflow, internal conditions, absorbing nodes
// and the dissipative nodal filter of the transport step.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::brisol {

// Boundary-normal velocities at the new and old level (land and open boundary).
void normalVelocities(BrisolState& s, const StepArgs& a);

// Point sources into TERMOFONTE and COEFFONTE, and the values of sources on
// the land boundary (CFONTETERRA).
void pointSources(BrisolState& s, const StepArgs& a);

// Daily curve of kind-3 sources at hour h, in [-1, 1] up to the scale 0.4484
// maps it onto [min, max]: sin t + 0.2706 sin 2t, t = (h + 6) pi / 12 - 2.7489.
double dailyCurve(double hour);

// Internal conditions before the solve (codes and prescribed values) and the
// linear ones after it.
void internalConditionsBefore(BrisolState& s, const StepArgs& a);
void internalConditionsAfter(const StepArgs& a);

// Identity rows with the (ramped) prescribed concentration at inflow nodes of
// the open boundary.
void openBoundaryInflow(BrisolState& s, const StepArgs& a);

// Rows of absorbing nodes blended towards their absorbing concentration.
void absorption(BrisolState& s, const StepArgs& a);

// Junction nodes of the open boundary take their neighbour's value.
void openBoundaryCornerCopy(const StepArgs& a);

// The dissipative filter of the solution (fConfil passes, or every
// |fConfil|-th step).
void nodalFilter(BrisolState& s, const StepArgs& a);

} // namespace corvane::brisol
