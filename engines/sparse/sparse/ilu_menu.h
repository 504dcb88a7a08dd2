// The preconditioner menu of the transport and 1D solvers: one option code
// names an incomplete factorisation and its parameters.
//   1 (and any code outside 2..15) ILU0    2 MILU0
//   3 ILUT(5, 1e-4)   4 ILUT(n, 1e-15)     5 ILUT with the caller's fill and tolerance
//   6, 7, 8 ILUTP(5, 10, 15; 1e-4, permtol 1, whole rows)
//   9, 10, 11, 12 ILUK(0, 1, 3, 6)
//   13 ILUD(alph 0, 0.075)   14 ILUD(1, 0.075)   15 ILUD(1, 0.01)
// Options 3, 4 and 6-15 write back the fill and drop tolerance they use, as
// far as they have them. ILUTP renumbers the columns of ja (see ilu_variants.h).
#ifndef CORVANE_SPARSE_ILU_MENU_H
#define CORVANE_SPARSE_ILU_MENU_H

#include <cstdint>

namespace corvane::sparse {

// The factor storage and scratch the menu's routines share: alu, jlu, ju of
// iwk entries, w of n + 1 doubles, jw of 3n integers, iperm of 2n (ILUTP) and
// levs of iwk (ILUK).
struct IluMenuWork {
    double* alu;
    int32_t* jlu;
    int32_t* ju;
    int32_t iwk;
    double* w;
    int32_t* jw;
    int32_t* iperm;
    int32_t* levs;
};

// Factors the n x n CSR matrix (a, ja, ia) as option says; returns the
// factorisation's code (0 on success).
int32_t factorByMenu(int32_t option, int32_t n, double* a, int32_t* ja, const int32_t* ia, const IluMenuWork& f,
                     double* dropTolerance, int32_t* fill);

} // namespace corvane::sparse

#endif
