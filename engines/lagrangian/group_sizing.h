// The largest particle count the sampling-grid seeding can give a region,
// known before the run is set up so that the particle vectors can be sized.
#pragma once

#include "Driftan.h"

namespace corvane::driftan {

using GroupSizingArgs = DriftanCalculanpmmaxgrupoArgs;

// Sampling points along x and y of an element of extent dx by dy: one per
// spacing, coarsened when the product passes 256, at least 2 each.
void samplingGrid(double dx, double dy, double DXMAXGRP, double DYMAXGRP, int& nx, int& ny);

// npm = the largest region total, every element counted (dry ones too).
void CALCULANPMMAXGRUPO(const GroupSizingArgs& a);

} // namespace corvane::driftan
