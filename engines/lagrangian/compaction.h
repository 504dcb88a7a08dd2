// Dropping finished leading source groups from the caller's particle vectors.
#pragma once

#include "Driftan.h"

namespace corvane::driftan {

using CompactionArgs = DriftanTransladavetoresArgs;

// Moves every particle behind the dropped groups to the front (region
// groups included, so storage keeps matching the shifted counts), clears
// VARX and VARY behind the kept particles, shifts the group counts and, with
// fccpfonte = 1, the concentration columns of the window's source groups.
void TRANSLADAVETORES(const CompactionArgs& a);

} // namespace corvane::driftan
