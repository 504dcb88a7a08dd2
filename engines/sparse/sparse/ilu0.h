// Zero-fill incomplete LU factorisations in the modified-sparse-row layout of
// ILUT (see ilut.h): the factors keep exactly the pattern of the matrix.
#ifndef CORVANE_SPARSE_ILU0_H
#define CORVANE_SPARSE_ILU0_H

#include <cstdint>

namespace corvane::sparse {

// Incomplete LU of the n x n CSR matrix (a, ja, ia) without fill: every update
// that falls outside the pattern is dropped. Repeated columns in a row add
// up. alu and jlu have iwk entries (at least n + 1 + the off-diagonal entries),
// ju n; iw is integer work of n entries. *ierr: 0 success, the number of the
// row with a zero pivot, or -2 when the factors do not fit into iwk.
// No allocation.
void ILU0(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double* alu, int32_t* jlu, int32_t* ju,
          int32_t iwk, int32_t* iw, int32_t* ierr);

// As ILU0, with the dropped updates subtracted from the pivot, so that each
// row sum of L U equals the row sum of the matrix.
void MILU0(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double* alu, int32_t* jlu, int32_t* ju,
           int32_t iwk, int32_t* iw, int32_t* ierr);

} // namespace corvane::sparse

#endif
