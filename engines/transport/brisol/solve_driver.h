// Solve driver of the transport step: an incomplete factorisation chosen by
// a method code, then restarted GMRES (Krylov 10, right preconditioning, at
// most 500 products) from x0 = A b. The solution replaces the right-hand side.
#pragma once

#include "state.h"

#include <cstdint>

namespace corvane::brisol {

// The matrix of the step in compressed rows (1-based).
struct CsrMatrix {
    double* a;
    int32_t* ja;
    const int32_t* ia;
};

// Preconditioners by method code (any code outside 2..15 acts as 1):
//  1 zero-fill ILU, 2 modified zero-fill ILU, 3 ILUT(5, 1e-4), 4 ILUT(n, 1e-15),
//  5 ILUT(lfil, droptol as passed), 6/7/8 ILUTP(5/10/15, 1e-4), 9..12 ILUK(0, 1, 3, 6),
//  13/14/15 ILUD(tol 0.075 alph 0, 0.075 alph 1, 0.01 alph 1).
// Where a method fixes the fill and tolerance they are written to lfil and
// droptol. codErro: 7 factorisation failed (rhs := A b), 9 / 6 / 10 product
// limit, work space, breakdown (rhs := last iterate), 12 any other end;
// otherwise unchanged. Returns the matrix-vector products made.
int32_t SOLVEMETODO(SolverWork& w, const CsrMatrix& A, double* rhs, double tol, double* droptol, int32_t* lfil,
                    int32_t n, int32_t method, int32_t* codErro);

} // namespace corvane::brisol
