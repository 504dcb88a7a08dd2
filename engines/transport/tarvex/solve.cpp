#include "rows.h"

#include "sparse/ilut.h"
#include "sparse/one_based.h"
#include "sparse/runrc.h"

#include <algorithm>

namespace corvane::tarvex {

using sparse::at;

namespace {

constexpr int32_t kKrylov = 10;
constexpr int32_t kMaxProducts = 500;
// A kept factor may take this many products more than the last new one did
// before the next solve renews it, and this many before the solve at hand is
// given up and done again with a new factor.
constexpr int32_t kRefactorProducts = 10;
constexpr int32_t kStallProducts = 30;

bool newFactor(SolverWork& w, transport::TripletRows& r, double TOLPERM, int32_t NTERMOS, int32_t n)
{
    int32_t ierr = 0;
    sparse::ILUT(n, r.VALORES.data(), r.COLUNAS.data(), r.LINHAS.data(), NTERMOS, TOLPERM, w.alu.data(), w.jlu.data(),
                 w.ju.data(), w.capacity, w.w.data(), w.jw.data(), &ierr);
    w.factorKept = ierr == 0;
    return ierr == 0;
}

// One GMRES solve from CPRED with at most `limit` products; returns its code
// (0 when converged) and its products in *products.
int32_t krylov(TarvexState& s, const double* X, double TOLCONV, int32_t n, int32_t limit, int32_t* products)
{
    SolverWork& w = s.solver;
    transport::TripletRows& r = s.rows;
    std::fill(std::begin(w.ipar), std::end(w.ipar), 0);
    std::fill(std::begin(w.fpar), std::end(w.fpar), 0.0);
    at(w.ipar, 2) = 2; // right preconditioning
    at(w.ipar, 3) = 2; // residual against the right-hand side
    at(w.ipar, 4) = static_cast<int32_t>(sparse::gmres_work_size(n, kKrylov));
    at(w.ipar, 5) = kKrylov;
    at(w.ipar, 6) = limit;
    at(w.fpar, 1) = TOLCONV;
    at(w.fpar, 2) = 2.22e-16;
    int32_t code = 0;
    *products = 0;
    sparse::RUNRC(n, X, w.sol.data(), w.ipar, w.fpar, w.w.data(), s.CPRED.data(), r.VALORES.data(), r.COLUNAS.data(),
                  r.LINHAS.data(), w.alu.data(), w.jlu.data(), w.ju.data(), sparse::GMRES, &code, products,
                  sparse::RunrcBuild::kWaterQuality2DH);
    return code;
}

} // namespace

void SOLVEMQA(TarvexState& s, double* X, double TOLCONV, double TOLPERM, int32_t NTERMOS, int32_t n, int32_t* CODERRO,
              int32_t* NUMITER)
{
    if (n < 1)
        return;
    SolverWork& w = s.solver;
    const bool kept = w.factorKept;
    if (!kept && !newFactor(w, s.rows, TOLPERM, NTERMOS, n)) {
        *CODERRO = TARVEX_FACTOR_FAILED;
        return;
    }
    int32_t products = 0;
    const int32_t limit = kept ? std::min(w.freshProducts + kStallProducts, kMaxProducts) : kMaxProducts;
    int32_t code = krylov(s, X, TOLCONV, n, limit, &products);
    int32_t spent = products;
    if (kept && code != 0) {
        // The kept factor no longer fits the matrix: a new one, and the same
        // system again as if it had never been kept.
        if (!newFactor(w, s.rows, TOLPERM, NTERMOS, n)) {
            *NUMITER = spent;
            *CODERRO = TARVEX_FACTOR_FAILED;
            return;
        }
        code = krylov(s, X, TOLCONV, n, kMaxProducts, &products);
        spent += products;
        w.freshProducts = products;
    } else if (!kept) {
        w.freshProducts = products;
    } else if (products > w.freshProducts + kRefactorProducts) {
        w.factorKept = false; // converged, but the next solve starts with a new factor
    }
    *NUMITER = spent;
    if (code != 0) {
        *CODERRO = code;
        w.factorKept = false;
    }
    std::copy(w.sol.begin(), w.sol.begin() + n, X);
}

} // namespace corvane::tarvex
