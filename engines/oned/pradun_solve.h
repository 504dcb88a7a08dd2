// The sparse system of the 1D step: compaction of its coordinate entries into
// compressed rows, and the solve with an incomplete-LU preconditioner chosen
// from a menu and restarted GMRES (right preconditioning, 10 Krylov vectors,
// at most 500 products) by reverse communication.
#pragma once

#include "pradun_state.h"

#include <cstdint>

namespace corvane::pradun {

// Drops the zero-valued entries among the first `slots` coordinate entries of
// the state (keeping the order of the others), then converts the kept ones in
// place to compressed rows of an N x N system. Returns the number kept.
int32_t compactAndConvert(PradunState& s, int32_t N, int32_t slots);

// Converts the first nnz coordinate entries of the state in place to
// compressed rows with N rows; values move with their indices only when
// valuesToo is 1 (otherwise the values array is left as it is).
void CONVCSR(PradunState& s, int32_t N, int32_t nnz, int32_t valuesToo);

// Solves the compressed system of the state (rhs, starting vector guess) and
// leaves the solution in rhs. Preconditioner by option (any value outside
// 2..15 acts as 1):
//   1 ILU0, 2 MILU0, 3 ILUT(5, 1e-4), 4 ILUT(N, 1e-15), 5 ILUT(fill, dropTolerance),
//   6/7/8 ILUTP(5/10/15, 1e-4, pivoting 1.0, block N), 9-12 ILUK(0, 1, 3, 6),
//   13 ILUD(compensation 0, 0.075), 14 ILUD(1.0, 0.075), 15 ILUD(1.0, 0.01).
// Options 3, 4 and 6-8 write their fill and drop tolerance into fill and
// dropTolerance, 9-12 their fill level into fill, 13-15 their drop tolerance.
// spare is handed to the driver's error-code slot. status: 1/2/3/4 when
// GMRES stops at its product limit, lacks work space, breaks down or ends
// otherwise (the last iterate is then in rhs), 7 when the factorisation
// fails (rhs then holds the starting vector); unchanged on convergence.
void SOLVEPRADUN(PradunState& s, int32_t N, int32_t option, int32_t* spare, int32_t* status, double tolerance,
                 double* dropTolerance, int32_t* fill);

} // namespace corvane::pradun
