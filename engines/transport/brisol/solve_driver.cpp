/*
 * Solves the sparse system of a step in place: the right-hand side goes in and the solution comes
 * out in the same array. SOLVEMETODO sets the solver parameters, forms a starting vector, factors
 * the matrix and hands both to GMRES. SolverWork holds all scratch memory, and its array w serves
 * first the factorisation and then GMRES, so nothing in it survives between the two.
 */
#include "solve_driver.h"

#include "Brisol.h"
#include "fort_units.h"

#include "sparse/ilu_menu.h"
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
    const sparse::IluMenuWork f{w.alu.data(), w.jlu.data(), w.ju.data(),    w.capacity,
                                w.w.data(),   w.jw.data(),  w.iperm.data(), w.levs.data()};
    const int32_t ierr = sparse::factorByMenu(method, n, A.a, A.ja, A.ia, f, droptol, lfil);
    if (method == 9) {
        transport::writeUnitLine(4, " nnz for GCM = " + std::to_string(at(A.ia, n + 1) - at(A.ia, 1)));
        // The factors are stored with the n diagonal values apart, so n is added to the
        // off-diagonal count given by the row pointers.
        transport::writeUnitLine(4, " nnz for ilu = " + std::to_string(n + at(f.jlu, n + 1) - at(f.jlu, 1)));
    }
    return ierr;
}

// Clears everything first, since ipar also carries the solver's status and product count from the
// previous solve. The slots follow the SPARSKIT convention, numbered from 1.
void setSolverParameters(SolverWork& w, int32_t n, double tol)
{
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
    // Formed before the factorisation because the pivoting methods renumber the columns of A. It
    // is both the starting vector and the fallback result.
    sparse::AMUX(n, rhs, vv, A.a, A.ja, A.ia);
    if (factor(w, A, n, method, droptol, lfil) != 0) {
        *codErro = BRISOL_FACTOR_FAILED;
        for (int32_t i = 0; i < n; ++i)
            rhs[i] = vv[i];
        return 0;
    }
    const bool pivoted = method >= 6 && method <= 8;
    const int32_t* perm = w.iperm.data();
    double* guess = vv;
    // Column p of the renumbered matrix is the old column perm[p], so the guess is reordered to
    // match: if perm[0] is 3, y1 starts from x3.
    if (pivoted) { // solve (A Q) y = b for y = Q^-1 x
        guess = w.permuted.data();
        for (int32_t p = 0; p < n; ++p)
            guess[p] = vv[perm[p] - 1];
    }
    int32_t unused = 0;
    sparse::RUNRC(n, rhs, guess, w.ipar, w.fpar, w.w.data(), guess, A.a, A.ja, A.ia, w.alu.data(), w.jlu.data(),
                  w.ju.data(), sparse::GMRES, codErro, &unused, sparse::RunrcBuild::kTransport2DH);
    // Puts the solution back in the original order, then restores the column numbers in A.ja, so
    // the caller's matrix has its own numbering again.
    if (pivoted) {
        for (int32_t p = 0; p < n; ++p)
            vv[perm[p] - 1] = guess[p];
        for (int32_t k = at(A.ia, 1); k < at(A.ia, n + 1); ++k)
            at(A.ja, k) = perm[at(A.ja, k) - 1];
    }
    for (int32_t i = 0; i < n; ++i)
        rhs[i] = vv[i];
    return at(w.ipar, 7);
}

} // namespace corvane::brisol
