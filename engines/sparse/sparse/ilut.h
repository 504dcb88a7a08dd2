// Incomplete LU factorisation with dual threshold, and the solves with its
// factors.
//
// Factor layout (modified sparse rows), all positions 1-based:
//   alu(1..n)   reciprocals of the pivots (diagonal of U)
//   jlu(1..n+1) row starts; jlu(1) = n + 2
//   from position n + 2 on, each row's strict L entries (unit diagonal
//   implied), then its strict U entries, values in alu and columns in jlu
//   ju(i)       position of the first U entry of row i
// Row i's L entries occupy jlu(i) .. ju(i) - 1, its U entries
// ju(i) .. jlu(i+1) - 1.
#ifndef CORVANE_SPARSE_ILUT_H
#define CORVANE_SPARSE_ILUT_H

#include <cstdint>

namespace corvane::sparse {

// ILUT error codes.
enum IlutError : int32_t {
    kIlutOk = 0,
    kIlutBadInput = -1,     // a column number outside 1..n or decreasing row starts
    kIlutLFull = -2,        // the L entries of a row do not fit into iwk
    kIlutUFull = -3,        // the U entries of a row do not fit into iwk
    kIlutNegativeFill = -4, // lfil < 0
    kIlutZeroRow = -5,      // a row without entries or with only zero entries
};

// Factors the n x n CSR matrix (a, ja, ia). For each row i: tnorm is the mean
// absolute value of its entries; after elimination with the previous rows
// every L or U entry of magnitude not above droptol * tnorm is dropped, and
// of the rest at most lfil of largest magnitude are kept in L and at most
// lfil in U (the diagonal apart). A zero pivot is replaced by
// (0.0001 + droptol) * tnorm. Repeated columns in a row add up.
// alu and jlu have iwk entries (capacity checked: codes -2, -3), ju n;
// w (n + 1 doubles) and jw (2n integers) are work of any content. *ierr
// receives the code.
// No allocation.
void ILUT(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, int32_t lfil, double droptol, double* alu,
          int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* ierr);

// x := (L U)^-1 y with the factors above. x may be y.
void LUSOL(int32_t n, const double* y, double* x, const double* alu, const int32_t* jlu, const int32_t* ju);

// x := (L U)^-T y with the factors above. x may be y.
void LUTSOL(int32_t n, const double* y, double* x, const double* alu, const int32_t* jlu, const int32_t* ju);

} // namespace corvane::sparse

#endif
