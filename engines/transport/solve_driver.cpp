/*
 * Solves A x = rhs by restarted GMRES with an incomplete LU preconditioner chosen by method.
 * SOLVEMETODO resets the parameters, takes A times rhs as the starting guess, has factor fill alu,
 * jlu and ju, runs the iteration and copies the solution over rhs. The stages share the work
 * arrays of SolverWork, so one instance serves one solve at a time.
 */
#include "solve_driver.h"

#include "Brisol.h"
#include "fort_units.h"

#include "sparse/ilu0.h"
#include "sparse/ilu_variants.h"
#include "sparse/one_based.h"
#include "sparse/sparse.h"

#include <string>

namespace corvane::brisol {

using sparse::at;

namespace {

constexpr int32_t kKrylov = 10;
constexpr int32_t kMaxProducts = 500;

// Builds the preconditioner of the method; returns the factorisation's code
// (0 on success).
int32_t factor(SolverWork& w, const CsrMatrix& A, int32_t n, int32_t method, double* droptol, int32_t* lfil)
{
    int32_t ierr = 0;
    double* alu = w.alu.data();
    int32_t *jlu = w.jlu.data(), *ju = w.ju.data(), *jw = w.jw.data();
    const int32_t iwk = w.capacity;
    // The fixed settings are also written to the caller's lfil and droptol, so a later method 5,
    // which reads them, sees the last ones stored.
    auto ilut = [&](int32_t fill, double tol) {
        *lfil = fill;
        *droptol = tol;
        sparse::ILUT(n, A.a, A.ja, A.ia, fill, tol, alu, jlu, ju, iwk, w.w.data(), jw, &ierr);
    };
    // ILUTP pivots by columns: it records the order in iperm and renumbers A.ja in place, which
    // SOLVEMETODO undoes after the solve.
    auto ilutp = [&](int32_t fill) {
        *lfil = fill;
        *droptol = 1e-4;
        sparse::ILUTP(n, A.a, A.ja, A.ia, fill, 1e-4, 1.0, n, alu, jlu, ju, iwk, w.w.data(), jw, w.iperm.data(), &ierr);
    };
    auto iluk = [&](int32_t level) {
        *lfil = level;
        sparse::ILUK(n, A.a, A.ja, A.ia, level, alu, jlu, ju, w.levs.data(), iwk, w.w.data(), jw, &ierr);
    };
    auto ilud = [&](double tol, double alph) {
        *droptol = tol;
        sparse::ILUD(n, A.a, A.ja, A.ia, alph, tol, alu, jlu, ju, iwk, w.w.data(), jw, &ierr);
    };
    switch (method) {
    case 2:
        sparse::MILU0(n, A.a, A.ja, A.ia, alu, jlu, ju, iwk, jw, &ierr);
        break;
    case 3:
        ilut(5, 1e-4);
        break;
    case 4:
        ilut(n, 1e-15);
        break;
    case 5:
        sparse::ILUT(n, A.a, A.ja, A.ia, *lfil, *droptol, alu, jlu, ju, iwk, w.w.data(), jw, &ierr);
        break;
    case 6:
        ilutp(5);
        break;
    case 7:
        ilutp(10);
        break;
    case 8:
        ilutp(15);
        break;
    case 9:
        iluk(0);
        transport::writeUnitLine(4, " nnz for GCM = " + std::to_string(at(A.ia, n + 1) - at(A.ia, 1)));
        // Off-diagonal factor entries are counted by jlu(n + 1) - jlu(1); the diagonal is held
        // apart, hence the added n.
        transport::writeUnitLine(4, " nnz for ilu = " + std::to_string(n + at(jlu, n + 1) - at(jlu, 1)));
        break;
    case 10:
        iluk(1);
        break;
    case 11:
        iluk(3);
        break;
    case 12:
        iluk(6);
        break;
    case 13:
        ilud(0.075, 0.0);
        break;
    case 14:
        ilud(0.075, 1.0);
        break;
    case 15:
        ilud(0.01, 1.0);
        break;
    // Method 1 and unlisted numbers end here.
    default:
        sparse::ILU0(n, A.a, A.ja, A.ia, alu, jlu, ju, iwk, jw, &ierr);
        break;
    }
    return ierr;
}

void setSolverParameters(SolverWork& w, int32_t n, double tol)
{
    // ipar and fpar also carry the solver's status and counts, so leftovers of the previous solve
    // must go first.
    for (auto& v : w.ipar)
        v = 0;
    for (auto& v : w.fpar)
        v = 0.0;
    at(w.ipar, 2) = 2;
    at(w.ipar, 3) = 2;
    at(w.ipar, 4) = static_cast<int32_t>(sparse::gmres_work_size(n, kKrylov));
    at(w.ipar, 5) = kKrylov;
    at(w.ipar, 6) = kMaxProducts;
    at(w.fpar, 1) = tol;
    at(w.fpar, 2) = 2.22e-16;
}

} // namespace

int32_t SOLVEMETODO(SolverWork& w, const CsrMatrix& A, double* rhs, double tol, double* droptol, int32_t* lfil,
                    int32_t n, int32_t method, int32_t* codErro)
{
    if (n < 1)
        return 0;
    setSolverParameters(w, n, tol);
    double* vv = w.vv.data();
    sparse::AMUX(n, rhs, vv, A.a, A.ja, A.ia);
    // When the factorisation fails, rhs receives the starting guess and 0 is returned, so codErro
    // is what tells the caller that there is no solution.
    if (factor(w, A, n, method, droptol, lfil) != 0) {
        *codErro = BRISOL_FACTOR_FAILED;
        for (int32_t i = 0; i < n; ++i)
            rhs[i] = vv[i];
        return 0;
    }
    const bool pivoted = method >= 6 && method <= 8;
    const int32_t* perm = w.iperm.data();
    double* guess = vv;
    if (pivoted) { // solve (A Q) y = b for y = Q^-1 x
        guess = w.permuted.data();
        // With perm = (3, 1, 2) the guess is (x3, x1, x2); the loop after the solve applies the
        // inverse.
        for (int32_t p = 0; p < n; ++p)
            guess[p] = vv[perm[p] - 1];
    }
    int32_t unused = 0;
    sparse::RUNRC(n, rhs, guess, w.ipar, w.fpar, w.w.data(), guess, A.a, A.ja, A.ia, w.alu.data(), w.jlu.data(),
                  w.ju.data(), sparse::GMRES, codErro, &unused, sparse::RunrcBuild::kTransport2DH);
    if (pivoted) {
        for (int32_t p = 0; p < n; ++p)
            vv[perm[p] - 1] = guess[p];
        // Column p of the pivoted matrix is column perm(p) of A, so this lookup restores the
        // caller's column numbers.
        for (int32_t k = at(A.ia, 1); k < at(A.ia, n + 1); ++k)
            at(A.ja, k) = perm[at(A.ja, k) - 1];
    }
    for (int32_t i = 0; i < n; ++i)
        rhs[i] = vv[i];
    return at(w.ipar, 7);
}

} // namespace corvane::brisol
