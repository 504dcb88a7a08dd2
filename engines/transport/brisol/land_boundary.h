// Land-boundary terms of the transport step: inflow at nodes of code 2 or 3
// as a relaxation source (before the element routine), and the rows of
// prescribed nodes and of inflow nodes of code 0 or 1 (after the element loop).
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::brisol {

inline constexpr double kInflow = -1e-5; // normal velocity at or below: water enters

void ENTRATERRA(BrisolState& s, const StepArgs& a, int e);
void CONTTERRA(BrisolState& s, const StepArgs& a);

// Every slot of row i: value 1 in column i, 0 elsewhere.
void identityRow(BrisolState& s, int32_t i);

// Multiplies every value of row i but the diagonal by `factor`; returns the
// diagonal value.
double scaleOffDiagonal(BrisolState& s, int32_t i, double factor);

// The ramp from c0 to target over T seconds from t0 (cosine), when t0 > 0,
// T > 0 and the time is still within it; else *t0 := 0 and the target.
double inflowRamp(double c0, double target, double* t0, double T, double time);

} // namespace corvane::brisol
