// Dissipative interface smoothings of the solution (EQF: level and
// discharges; EFI: level; VFI: velocities) and the post-solve boundary
// corrections around them.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Number of passes of one smoothing in this call; updates its counter.
int scheduledPasses(int count, int& counter, bool firstCall);

// Post-solve sequence: discharge nodes, EQF, EFI, VFI, open-boundary
// velocities. efi is the step's copy of the EFI count; forcedEfi tells that
// the dry test raised it for this call only.
void postSolve(StepArgs& a, HydroState& s, int efi, bool forcedEfi);

} // namespace corvane::kelvra
