// Compressed sparse rows and their products.
//
// A CSR matrix of n rows is (a, ja, ia): row i holds the entries
// a(ia(i) .. ia(i+1) - 1) with column numbers ja(...), ia(1) = 1 and
// ia(n+1) = nnz + 1; all numbering is 1-based. The order of the entries
// inside a row is free and a repeated column adds up.
#ifndef CORVANE_SPARSE_CSR_H
#define CORVANE_SPARSE_CSR_H

#include <cstdint>

namespace corvane::sparse {

// Converts nnz coordinate triplets (aval(k), arow(k), acol(k)), in any order,
// into CSR in place: on return aval and acol hold values and columns row by
// row and arow(1..n+1) the row starts. arow must have room for
// max(nnz, n + 1) entries; work holds n + 1 integers. The placement follows
// permutation cycles, so no second copy of the matrix is needed; entries
// keep no particular order inside a row.
// Returns 0, or -1 when a row or column number lies outside 1..n (the arrays
// are then left unchanged) or n < 1 or nnz < 0.
int32_t coo_to_csr_in_place(int32_t n, int32_t nnz, double* aval, int32_t* arow, int32_t* acol, int32_t* work);

// Converts nnz coordinate triplets into CSR (ao, jao, iao), keeping inside a
// row the order of the triplets. iao holds n + 1 entries, ao and jao nnz.
// Returns 0, or -1 for row or column numbers outside 1..n (outputs unspecified).
int32_t coo_to_csr(int32_t n, int32_t nnz, const double* a, const int32_t* ir, const int32_t* jc, double* ao,
                   int32_t* jao, int32_t* iao);

// y := A x for a square CSR matrix of order n.
void AMUX(int32_t n, const double* x, double* y, const double* a, const int32_t* ja, const int32_t* ia);

// y := A^T x for a square CSR matrix of order n.
void ATMUX(int32_t n, const double* x, double* y, const double* a, const int32_t* ja, const int32_t* ia);

} // namespace corvane::sparse

#endif
