// Solve driver: runs a reverse-communication Krylov solver (GMRES) to its
// end with a CSR matrix and ILUT factors, serving every request with AMUX,
// ATMUX, LUSOL and LUTSOL, and reports the outcome in the status codes of
// the engine that carries the driver.
#ifndef CORVANE_SPARSE_RUNRC_H
#define CORVANE_SPARSE_RUNRC_H

#include "sparse/gmres.h"

#include <cstdint>

namespace corvane::sparse {

// Which engine's status reporting the driver follows.
//   both-sides preconditioning (ipar(2) > 2): ierr = 11, except
//     kWaterQuality2DH, which returns without a code;
//   solver end -1 / -2 / -3: kOneDimensional istat = 1 / 2 / 3, the 2DH
//     builds ierr = 9 / 6 / 10;
//   any other unsuccessful end (bad tolerances -4, stopped -10, or a request
//     the driver does not serve): kOneDimensional istat = 4, the 2DH builds
//     ierr = 12;
//   kHydrodynamic2DH and kWaterQuality2DH write the product count ipar(7)
//     to istat each time it changes and once more at the end.
enum class RunrcBuild { kOneDimensional, kHydrodynamic2DH, kWaterQuality2DH, kTransport2DH };

// Codes written by RUNRC.
inline constexpr int32_t kRunrcBothSides = 11;
inline constexpr int32_t kRunrcProductLimit2DH = 9;
inline constexpr int32_t kRunrcWorkSpace2DH = 6;
inline constexpr int32_t kRunrcBreakdown2DH = 10;
inline constexpr int32_t kRunrcOtherEnd2DH = 12;
inline constexpr int32_t kRunrcOtherEnd1D = 4;

// sol := guess, then solve A sol = rhs with `solver` (n, rhs, sol, ipar, fpar,
// w); ipar(2..6) and fpar(1..2) are set by the caller, ipar(1) is set here.
// ierr and istat are written only as listed above; a converged solve leaves
// them as the caller set them (istat apart in the builds that count).
// No allocation.
void RUNRC(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w, const double* guess,
           const double* a, const int32_t* ja, const int32_t* ia, const double* alu, const int32_t* jlu,
           const int32_t* ju, KrylovSolver solver, int32_t* ierr, int32_t* istat, RunrcBuild build);

} // namespace corvane::sparse

#endif
