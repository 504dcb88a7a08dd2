// Per-element tables of shape-function values and derivatives, built once per
// run on the straightened mesh: at the quadrature points for solution method
// 0 (ELTABQ) and at the element nodes for method 1 (ELTABN).
#pragma once

#include "state.h"

#include <cstdint>

namespace corvane::kelvra {

// EP1..EP4 (values, x and y derivatives, det J at the points of the rule that
// ModoIntegracao selects), EMASS (their sums of W N_a N_b) and EKU, EKV.
void ELTABQ(HydroState& s, int NE, const int32_t* Elementos, int ModoIntegracao, const double* X, const double* Y);

// EM1..EM4 (values and second derivatives at the nodes) and EKU, EKV.
void ELTABN(HydroState& s, int NE, const int32_t* Elementos, const double* X, const double* Y);

} // namespace corvane::kelvra
