// Rows of the water-quality system: the element rows of the two solution
// methods, the discharge nodes inside each element, the land-boundary,
// open-boundary and absorption rows, and the solve.
#pragma once

#include "state.h"
#include "step_args.h"

#include <cstdint>

namespace corvane::tarvex {

// Discharge nodes of element e (kinds 2 and 3 with inflow): transport
// coefficients of a pure inflow and a relaxation to the ramped boundary value.
void CONTVAZAO(TarvexState& s, const StepArgs& a, int e);

// Element e by Gauss-point integration (method 0) and by collocation at the
// element nodes (method 1), into the rows and the right-hand side b.
void MONTAGAUSS(TarvexState& s, const StepArgs& a, int e, double* b);
void MONTANOS(TarvexState& s, const StepArgs& a, int e, double* b);

// Land-boundary rows: inflow flux rows (kinds 0, 1), prescribed rows (kind 4)
// and, with MVBV2 = 1, the blend of smooth stretches with their neighbours.
void CONTTERRA(TarvexState& s, const StepArgs& a, double* b);

// Open-boundary rows of the inflow nodes (half-cosine of angle factor ang).
void CONTABERTA(TarvexState& s, const StepArgs& a, double ang, double* b);

// Absorption: each listed row blended towards its absorption value.
void ABSORVE(TarvexState& s, const StepArgs& a, double* b);

// Ramp from c0 to target over period P from *t0; after it (or with t0 <= 0 or
// P <= 0) the target, and *t0 := 0.
double inflowRamp(double c0, double target, double* t0, double P, double time);

// Row i keeps 1 at its diagonal and 0 elsewhere.
void identityRow(transport::TripletRows& rows, int32_t i);

// Multiplies the off-diagonal slots of row i by factor; returns the diagonal.
double scaleOffDiagonal(transport::TripletRows& rows, int32_t i, double factor);

// Incomplete LU (fill NTERMOS, drop TOLPERM) and right-preconditioned GMRES
// from CPRED on the compressed rows of s.rows: X holds the rhs on entry and
// the solution on return (unchanged when the factorisation fails: code 7).
// CODERRO: 9 / 6 / 10 product limit, work space, breakdown; 12 any other end.
// NUMITER follows the product count (of both attempts when a kept factor is
// renewed). The factor of an earlier solve is reused while GMRES converges
// with it in a few more products than with a new one; when it does not, the
// system is solved again from the same start with a new factor.
void SOLVEMQA(TarvexState& s, double* X, double TOLCONV, double TOLPERM, int32_t NTERMOS, int32_t n, int32_t* CODERRO,
              int32_t* NUMITER);

// Position of the last non-zero of positions 2..9 of one connectivity row of
// nine consecutive node numbers; 1 when all are zero.
int NOSELEM(const int32_t* row);

} // namespace corvane::tarvex
