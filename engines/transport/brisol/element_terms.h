// Element equations of the transport step, trapezoidal in time: each
// element adds its matrix entries to the node rows and its right-hand side
// into conc. The weighted-residual form is the trapezoidal rule times 2.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::brisol {

// Weighted residuals with the Gauss rule of the integration mode.
void ELEMRESPOND(BrisolState& s, const StepArgs& a, int e);

// Direct (nodal collocation) formulation with second derivatives.
void ELEMDIRETO(BrisolState& s, const StepArgs& a, int e);

} // namespace corvane::brisol
