// Further incomplete LU factorisations in the modified-sparse-row layout of
// ILUT (see ilut.h): level of fill (ILUK), one drop tolerance with diagonal
// compensation (ILUD) and dual threshold with column pivoting (ILUTP). All
// take the n x n CSR matrix (a, ja, ia), write the factors into (alu, jlu,
// ju) within iwk entries and allocate nothing. *ierr: 0 success, > 0 the row
// whose pivot is zero, negative codes as listed per routine.
#ifndef CORVANE_SPARSE_ILU_VARIANTS_H
#define CORVANE_SPARSE_ILU_VARIANTS_H

#include <cstdint>

namespace corvane::sparse {

enum IluVariantError : int32_t {
    kIluBadInput = -1, // a column number outside 1..n
    kIluLFull = -2,    // the L entries do not fit into iwk
    kIluUFull = -3,    // the U entries do not fit into iwk
    kIluBadFill = -4,  // lfil < 0 (ILUK, ILUTP)
    kIluZeroRow = -5,  // a row without non-zero entries (ILUK, ILUTP)
};

// Keeps every fill entry of level up to lfil (an original entry has level 0,
// the update of entries of levels p and q has level p + q + 1); levs (iwk)
// returns the level of each stored entry. w: n doubles, jw: 3n integers.
void ILUK(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, int32_t lfil, double* alu, int32_t* jlu,
          int32_t* ju, int32_t* levs, int32_t iwk, double* w, int32_t* jw, int32_t* ierr);

// Drops every L or U entry not above tol times the mean magnitude of the
// row's original entries and adds alph times the sum of the dropped values
// to the pivot. w: n doubles, jw: 2n integers. Codes -1 to -3.
void ILUD(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double alph, double tol, double* alu,
          int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* ierr);

// ILUT with column pivoting: in row i the largest U entry among the columns
// at positions up to mbloc replaces the diagonal when its magnitude times
// permtol exceeds the diagonal's. On return iperm(1..n) holds the original
// number of each new unknown and iperm(n+1..2n) the new number of each
// original one; the factors and ja are renumbered to the new columns, so
// that the factors approximate A Q (solve A Q y = b, then x(iperm(k)) = y(k)).
// w: n + 1 doubles, jw: 2n integers. Codes -1 to -5.
void ILUTP(int32_t n, double* a, int32_t* ja, const int32_t* ia, int32_t lfil, double droptol, double permtol,
           int32_t mbloc, double* alu, int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* iperm,
           int32_t* ierr);

} // namespace corvane::sparse

#endif
