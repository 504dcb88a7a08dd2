/*
 * Turns the coordinate entries of a step into compressed rows and solves them by preconditioned
 * GMRES, all in the arrays of the shared state. compactAndConvert has to run before SOLVEPRADUN,
 * which reads arow as row pointers. The solve sets its parameters, factors the matrix and iterates
 * from guess. On every path that returns, rhs is overwritten: by the solver's output, or by the
 * starting vector when the factorisation fails.
 */
#include "pradun_solve.h"

#include "Pradun.h"

#include "sparse/csr.h"
#include "sparse/gmres.h"
#include "sparse/ilu_menu.h"
#include "sparse/ilut.h"
#include "sparse/one_based.h"
#include "sparse/runrc.h"

namespace corvane::pradun {

using sparse::at;

namespace {

// allocate sizes the Krylov work space with its own literal 10, so a larger value here needs the
// same change there.
constexpr int32_t kKrylov = 10;
constexpr int32_t kMaxProducts = 500;

// Builds the option's preconditioner; returns the factorisation's code.
int32_t factor(PradunState& s, int32_t N, int32_t option, double* dropTolerance, int32_t* fill)
{
    const sparse::IluMenuWork f{s.alu.data(),  s.jlu.data(), s.ju.data(),    s.factorCapacity,
                                s.work.data(), s.iw.data(),  s.iperm.data(), s.levs.data()};
    return sparse::factorByMenu(option, N, s.aval.data(), s.acol.data(), s.arow.data(), f, dropTolerance, fill);
}

void setParameters(PradunState& s, double tolerance)
{
    for (auto& v : s.ipar)
        v = 0;
    for (auto& v : s.fpar)
        v = 0.0;
    at(s.ipar, 2) = 2;
    at(s.ipar, 3) = 2;
    at(s.ipar, 4) = s.workLength;
    at(s.ipar, 5) = kKrylov;
    at(s.ipar, 6) = kMaxProducts;
    at(s.fpar, 1) = tolerance;
    at(s.fpar, 2) = 2.22e-16;
}

} // namespace

void CONVCSR(PradunState& s, int32_t N, int32_t nnz, int32_t valuesToo)
{
    if (valuesToo == 1) {
        sparse::coo_to_csr_in_place(N, nnz, s.aval.data(), s.arow.data(), s.acol.data(), s.rowCount.data());
        return;
    }
    // Indices only: the values ride on a scratch copy that is thrown away.
    double* scratch = s.alu.data();
    // alu is free until the factorisation, and its twenty entries per row cover the six that the
    // step fills.
    for (int32_t k = 0; k < nnz; ++k)
        scratch[k] = 0.0;
    sparse::coo_to_csr_in_place(N, nnz, scratch, s.arow.data(), s.acol.data(), s.rowCount.data());
}

int32_t compactAndConvert(PradunState& s, int32_t N, int32_t slots)
{
    double* a = s.aval.data();
    int32_t *row = s.arow.data(), *col = s.acol.data();
    int32_t kept = 0;
    for (int32_t k = 0; k < slots; ++k) {
        if (a[k] == 0.0) {
            row[k] = col[k] = 0;
            continue;
        }
        // With values 5, 0, 7 the 7 moves to the second slot and its old one is cleared. An entry
        // already in place is left alone, or the clearing would wipe it out.
        if (kept != k) {
            a[kept] = a[k];
            row[kept] = row[k];
            col[kept] = col[k];
            a[k] = 0.0;
            row[k] = col[k] = 0;
        }
        ++kept;
    }
    CONVCSR(s, N, kept, 1);
    return kept;
}

void SOLVEPRADUN(PradunState& s, int32_t N, int32_t option, int32_t* spare, int32_t* status, double tolerance,
                 double* dropTolerance, int32_t* fill)
{
    setParameters(s, tolerance);
    double *rhs = s.rhs.data(), *sol = s.sol.data();
    if (factor(s, N, option, dropTolerance, fill) != 0) {
        *status = PRADUN_FACTOR_FAILED;
        for (int32_t i = 0; i < N; ++i)
            rhs[i] = s.guess[i];
        return;
    }
    // Column pivoting factors A Q: solve (A Q) y = b from y0 = Q^-1 x0, then
    // x = Q y, and give the matrix its own column numbers back.
    const bool pivoted = option >= 6 && option <= 8;
    const int32_t* perm = s.iperm.data();
    const double* start = s.guess.data();
    // perm gives the original column of each pivoted one: if its first entry is 3, y1 starts from
    // x3.
    if (pivoted) {
        for (int32_t p = 0; p < N; ++p)
            s.permuted[p] = s.guess[perm[p] - 1];
        start = s.permuted.data();
    }
    sparse::RUNRC(N, rhs, sol, s.ipar, s.fpar, s.work.data(), start, s.aval.data(), s.acol.data(), s.arow.data(),
                  s.alu.data(), s.jlu.data(), s.ju.data(), sparse::GMRES, spare, status,
                  sparse::RunrcBuild::kOneDimensional);
    if (pivoted) {
        // sol is copied out first because scattering it in place would overwrite entries not yet
        // read.
        for (int32_t p = 0; p < N; ++p)
            s.permuted[p] = sol[p];
        for (int32_t p = 0; p < N; ++p)
            sol[perm[p] - 1] = s.permuted[p];
        for (int32_t k = at(s.arow.data(), 1); k < at(s.arow.data(), N + 1); ++k)
            at(s.acol.data(), k) = perm[at(s.acol.data(), k) - 1];
    }
    for (int32_t i = 0; i < N; ++i)
        rhs[i] = sol[i];
}

} // namespace corvane::pradun
