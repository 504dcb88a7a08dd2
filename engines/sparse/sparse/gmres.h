// Restarted GMRES in reverse communication.
//
// The solver never touches the matrix or the preconditioner: it returns to
// its caller with a request in ipar(1), the caller applies the operation to
// x = w(ipar(8) .. ipar(8) + n - 1), writes y = w(ipar(9) .. ipar(9) + n - 1)
// and calls again with every argument unchanged. All the solver's resume
// state lives in ipar, fpar and w, so independent solves (two engines in one
// process, two threads) never interfere.
//
// ipar (16 integers, 1-based) and fpar (16 doubles):
//   in  ipar(1)  0 to start a new solve
//       ipar(2)  preconditioning: 0 none, 1 left, 2 right, 3 both
//       ipar(3)  stopping test: 2 or -2: ||r|| <= fpar(1) ||rhs|| + fpar(2);
//                1, -1 and 0: ||r|| <= fpar(1) ||r0|| + fpar(2);
//                negative values never declare convergence
//       ipar(4)  length of w; at least n (m + 2) + m (m + 1) / 2 + 3m + 2
//       ipar(5)  Krylov vectors per restart cycle m (below 2: 15)
//       ipar(6)  maximum number of matrix-vector products (<= 0: no limit)
//       fpar(1)  relative tolerance, in [0, 1)
//       fpar(2)  absolute tolerance, >= 0 (not both 0)
//   out ipar(1)  request (> 0) or end code (<= 0), see GmresCode
//       ipar(4)  the needed length of w, when it was too small
//       ipar(7)  matrix-vector products so far (initial residual and
//                each restart included)
//       ipar(8), ipar(9)  positions of x and y of a request in w
//       ipar(10..13), fpar(8)  resume state: leave alone
//       fpar(3)  initial residual norm   fpar(4)  convergence threshold
//       fpar(5)  current residual norm   fpar(6)  final residual norm
//       fpar(7)  convergence rate: log10(fpar(3) / fpar(6)) per product
//       fpar(11) floating-point operations of the solver itself
// With left preconditioning the residual tested is the preconditioned one.
// A cycle whose Arnoldi process cannot go on after its steps lowered the
// residual estimate updates the iterate and restarts, so the true residual
// decides; the solve ends in a breakdown when a cycle lowers nothing (sol
// is then left as the cycle found it), or when such a restart finds the
// true residual no lower than at the start of the cycle before.
// With right preconditioning only requests 1 and 5 are made. sol holds the
// initial guess on the first call; it is updated at the end of each restart
// cycle, at convergence, at the product limit and at a breakdown.
#ifndef CORVANE_SPARSE_GMRES_H
#define CORVANE_SPARSE_GMRES_H

#include <cstdint>

namespace corvane::sparse {

enum GmresCode : int32_t {
    // requests
    kGmresMatVec = 1,        // y := A x
    kGmresTransMatVec = 2,   // y := A^T x
    kGmresLeftPrecond = 3,   // y := ML^-1 x
    kGmresLeftPrecondT = 4,  // y := ML^-T x
    kGmresRightPrecond = 5,  // y := MR^-1 x
    kGmresRightPrecondT = 6, // y := MR^-T x
    // ends
    kGmresConverged = 0,
    kGmresProductLimit = -1, // ipar(6) products without convergence
    kGmresWorkTooSmall = -2, // ipar(4) too small; ipar(4) := the need
    kGmresBreakdown = -3,    // the Krylov space gives no lower residual
    kGmresBadTolerance = -4, // fpar(1) outside [0, 1), fpar(2) < 0 or both 0
    kGmresStopped = -10,     // called in a state that is no solve (n < 1, or
                             // ipar(1) is neither 0 nor the pending request)
};

// Length of w that GMRES needs for n unknowns and m Krylov vectors.
constexpr int64_t gmres_work_size(int64_t n, int64_t m)
{
    return n * (m + 2) + m * (m + 1) / 2 + 3 * m + 2;
}

// The solver argument list that drivers take (RUNRC).
using KrylovSolver = void (*)(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w);

// One step of the reverse-communication solve, see above.
void GMRES(int32_t n, const double* rhs, double* sol, int32_t* ipar, double* fpar, double* w);

// Whether the pending request is a right-preconditioner solve whose result y
// the next request multiplies by the matrix (an Arnoldi step): a caller may
// then make that product as soon as parts of y are known.
bool gmres_product_follows(const int32_t* ipar);

} // namespace corvane::sparse

#endif
