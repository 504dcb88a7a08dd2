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

} // namespace

void SOLVEMQA(TarvexState& s, double* X, double TOLCONV, double TOLPERM, int32_t NTERMOS, int32_t n, int32_t* CODERRO,
              int32_t* NUMITER)
{
    if (n < 1)
        return;
    SolverWork& w = s.solver;
    transport::TripletRows& r = s.rows;
    int32_t ierr = 0;
    sparse::ILUT(n, r.VALORES.data(), r.COLUNAS.data(), r.LINHAS.data(), NTERMOS, TOLPERM, w.alu.data(), w.jlu.data(),
                 w.ju.data(), w.capacity, w.w.data(), w.jw.data(), &ierr);
    if (ierr != 0) {
        *CODERRO = TARVEX_FACTOR_FAILED;
        return;
    }
    std::fill(std::begin(w.ipar), std::end(w.ipar), 0);
    std::fill(std::begin(w.fpar), std::end(w.fpar), 0.0);
    at(w.ipar, 2) = 2; // right preconditioning
    at(w.ipar, 3) = 2; // residual against the right-hand side
    at(w.ipar, 4) = static_cast<int32_t>(sparse::gmres_work_size(n, kKrylov));
    at(w.ipar, 5) = kKrylov;
    at(w.ipar, 6) = kMaxProducts;
    at(w.fpar, 1) = TOLCONV;
    at(w.fpar, 2) = 2.22e-16;
    sparse::RUNRC(n, X, w.sol.data(), w.ipar, w.fpar, w.w.data(), s.CPRED.data(), r.VALORES.data(), r.COLUNAS.data(),
                  r.LINHAS.data(), w.alu.data(), w.jlu.data(), w.ju.data(), sparse::GMRES, CODERRO, NUMITER,
                  sparse::RunrcBuild::kWaterQuality2DH);
    std::copy(w.sol.begin(), w.sol.begin() + n, X);
}

} // namespace corvane::tarvex
