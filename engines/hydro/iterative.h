// Iterative solution of the step's system: ILUT preconditioner and the
// right-preconditioned restarted GMRES driven by reverse communication; and
// the in-place conversion of coordinate triplets to compressed rows.
#pragma once

#include "state.h"

namespace corvane::kelvra {

// Rewrites AVAL/AROW/ACOL (nnz triplets) as compressed rows: AROW(1..n+1)
// row starts, AVAL and ACOL values and columns row by row.
void CONVCSR(HydroState& s, int n, int nnz);

// Solves with the system's compressed rows (SYSA, SYSIA, SYSJA); GRHS is the right-hand side on
// entry and the solution on return. The factor and its sweeps work in the
// numbering of ordering.h, the products in the mesh's. The ILUT factor of an earlier solve of
// the run is reused by the rule of s.reuse; a solve with a reused factor that
// fails is redone with a new one, so only a solve with a new factor can end
// in an error. NumIteracoes receives the products of every attempt.
// codErro: 7 preconditioner failure, 9 product limit, 6 work space,
// 10 breakdown.
void SOLVEGMRES(HydroState& s, int n, double* GRHS, int32_t& codErro, double TolConv, double TolPerm, int NumTermos,
                int32_t& NumIteracoes);

} // namespace corvane::kelvra
