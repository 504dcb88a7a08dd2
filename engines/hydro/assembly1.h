// Collocation assembly of the coupled level / depth-mean velocity system of
// one step (solution method 1): each equation of a node written in strong
// form at the node itself, element by element, with the values, first and
// second derivatives of the shape functions at the element's nodes;
// Crank-Nicolson in time with both sides multiplied by 2, momentum rows
// divided by the depth. Adds into SYSA (node blocks) and GRHS.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

void MONTASIS1(const StepArgs& a, HydroState& s);

} // namespace corvane::kelvra
