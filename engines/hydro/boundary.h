// Boundary conditions and dry nodes on the assembled system: open-boundary
// levels, land-boundary normal and tangential conditions, flooding banks,
// prescribed discharges and the dry-node test.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Rewrites rows of SYSA/GRHS. efi is the step's own copy of the EFI count and
// is raised to 1 (with forcedEfi set) when a node dries while no smoothing of
// the solution is active.
void CONDCONT(StepArgs& a, HydroState& s, int& efi, bool& forcedEfi);

// Flooding-bank kinds of the land boundary.
inline bool isFloodingBank(int t)
{
    return t == 1 || t == 7 || t == 8 || t == 9 || t == 11 || t == 17 || t == 18 || t == 19;
}

} // namespace corvane::kelvra
