// Solve driver around the reverse-communication solvers.
#include "sparse/runrc.h"

#include "sparse/csr.h"
#include "sparse/ilut.h"
#include "sparse/one_based.h"

namespace corvane::sparse {

// Calls the solver until it ends, carrying out each requested product or factor solve in between.
// On convergence ierr is not written, so a caller that reads it must set it first.
void RUNRC(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w, const double* guess,
           const double* a, const int32_t* ja, const int32_t* ia, const double* alu, const int32_t* jlu,
           const int32_t* ju, KrylovSolver solver, int32_t* ierr, int32_t* istat, RunrcBuild build)
{
    const bool counts = build == RunrcBuild::kHydrodynamic2DH || build == RunrcBuild::kWaterQuality2DH;
    // There is only one factorisation to apply, so preconditioning on both sides is refused before
    // sol is touched.
    if (at(ipar, 2) > 2) {
        if (build != RunrcBuild::kWaterQuality2DH)
            *ierr = kRunrcBothSides;
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        sol[i] = guess[i];
    at(ipar, 1) = 0;
    int32_t lastCount = 0;
    for (;;) {
        solver(n, rhs, sol, ipar, fpar, w);
        if (counts && at(ipar, 7) != lastCount) {
            lastCount = at(ipar, 7);
            *istat = lastCount;
        }
        const int32_t req = at(ipar, 1);
        // Codes 1 to 6 are requests; zero and negative codes end the solve.
        if (req < 1 || req > 6)
            break;
        // The solver names the places of x and y in w anew with each request, as 1-based
        // positions.
        const double* x = &at(w, at(ipar, 8));
        double* y = &at(w, at(ipar, 9));
        switch (req) {
        case 1:
            AMUX(n, x, y, a, ja, ia);
            break;
        case 2:
            ATMUX(n, x, y, a, ja, ia);
            break;
        case 3:
        case 5:
            LUSOL(n, x, y, alu, jlu, ju);
            break;
        default:
            LUTSOL(n, x, y, alu, jlu, ju);
            break;
        }
    }
    // Covers a solve that ends without a product, as the loop writes only changes from 0.
    if (counts)
        *istat = at(ipar, 7);

    const int32_t end = at(ipar, 1);
    if (end == 0)
        return;
    int32_t code1D, code2DH;
    switch (end) {
    case -1:
        code1D = 1, code2DH = kRunrcProductLimit2DH;
        break;
    case -2:
        code1D = 2, code2DH = kRunrcWorkSpace2DH;
        break;
    case -3:
        code1D = 3, code2DH = kRunrcBreakdown2DH;
        break;
    // Bad tolerance (-4) and stopped (-10) come here, as does a positive code above 6.
    default:
        code1D = kRunrcOtherEnd1D, code2DH = kRunrcOtherEnd2DH;
        break; // never "converged"
    }
    if (build == RunrcBuild::kOneDimensional)
        *istat = code1D;
    else
        *ierr = code2DH;
}

} // namespace corvane::sparse
