#include "iterative.h"

#include "sparse/gmres.h"
#include "sparse/ilut.h"

#include "Kelvra.h"

#include <algorithm>

namespace corvane::kelvra {

namespace sp = corvane::sparse;

void CONVCSR(HydroState& s, int n, int nnz)
{
    if (s.CSRW.size() < static_cast<std::size_t>(n) + 1)
        s.CSRW.assign(static_cast<std::size_t>(n) + 1, 0);
    int32_t* w = s.CSRW.data();  // w[i - 1] is position i
    double* A = s.AVAL.data();
    int32_t* R = s.AROW.data();
    int32_t* C = s.ACOL.data();
    std::fill(w, w + n + 1, 0);
    for (int k = 0; k < nnz; ++k)
        ++w[R[k]]; // position AROW(k) + 1
    w[0] = 1;
    for (int i = 2; i <= n; ++i)
        w[i - 1] += w[i - 2];

    // Cycle-following placement: each triplet goes to the next free position
    // of its row, displacing the triplet found there.
    int placed = 0;
    int init = 1;
    while (placed < nnz && init <= nnz) {
        double t = A[init - 1];
        int i = R[init - 1], j = C[init - 1];
        R[init - 1] = -1;
        for (;;) {
            const int ipos = w[i - 1];
            const double tn = A[ipos - 1];
            const int in = R[ipos - 1], jn = C[ipos - 1];
            A[ipos - 1] = t;
            C[ipos - 1] = j;
            ++w[i - 1];
            ++placed;
            if (in < 0) {
                // Cycle closed; the position was the one it started from.
                R[ipos - 1] = -1;
                break;
            }
            R[ipos - 1] = -1;
            t = tn;
            i = in;
            j = jn;
        }
        while (init <= nnz && R[init - 1] < 0)
            ++init;
    }
    for (int i = n; i >= 1; --i)
        R[i] = w[i - 1];
    R[0] = 1;
}

void SOLVEGMRES(HydroState& s, int n, double* GRHS, int32_t& codErro, double TolConv, double TolPerm,
                int NumTermos, int32_t& NumIteracoes)
{
    allocateIterative(s);
    int32_t* ipar = s.IPAR;
    double* fpar = s.FPAR;
    const int workLength = static_cast<int>(std::min<std::size_t>(s.GMW.size(), 0x7fffffff));
    std::fill(ipar, ipar + 16, 0);
    std::fill(fpar, fpar + 16, 0.0);
    ipar[1] = 2;  // right preconditioning
    ipar[2] = 2;  // ||r|| <= fpar(1) ||rhs|| + fpar(2)
    ipar[3] = workLength;
    ipar[4] = 10; // Krylov vectors per cycle
    ipar[5] = 300;
    fpar[0] = TolConv;
    fpar[1] = 2.22e-16;

    const double* A = s.AVAL.data();
    const int32_t* ia = s.AROW.data();
    const int32_t* ja = s.ACOL.data();
    double* alu = s.PALU.data();
    int32_t* jlu = s.PJLU.data();
    int32_t* ju = s.PJU.data();
    int32_t ierr = 0;
    const int iwk = static_cast<int>(s.PALU.size());
    sp::ILUT(n, A, ja, ia, NumTermos, TolPerm, alu, jlu, ju, iwk, s.GMW.data(), s.PJW.data(), &ierr);
    if (ierr != 0) {
        codErro = KELVRA_FACTOR_FAILED;
        return;
    }

    double* sol = s.SOL.data();
    std::copy(s.GUESS.begin(), s.GUESS.begin() + n, sol);
    ipar[0] = 0;
    int its = 0;
    double* w = s.GMW.data();
    for (;;) {
        sp::GMRES(n, GRHS, sol, ipar, fpar, w);
        if (ipar[6] != its) {
            its = ipar[6];
            NumIteracoes = its;
        }
        const int req = ipar[0];
        if (req <= 0)
            break;
        const double* x = w + (ipar[7] - 1);
        double* y = w + (ipar[8] - 1);
        switch (req) {
        case 1:
            for (int i = 1; i <= n; ++i) {
                double sum = 0.0;
                for (int k = ia[i - 1]; k < ia[i]; ++k)
                    sum += A[k - 1] * x[ja[k - 1] - 1];
                y[i - 1] = sum;
            }
            break;
        case 2:
            std::fill(y, y + n, 0.0);
            for (int i = 1; i <= n; ++i)
                for (int k = ia[i - 1]; k < ia[i]; ++k)
                    y[ja[k - 1] - 1] += A[k - 1] * x[i - 1];
            break;
        case 3:
        case 5:
            sp::LUSOL(n, x, y, alu, jlu, ju);
            break;
        case 4:
        case 6:
            sp::LUTSOL(n, x, y, alu, jlu, ju);
            break;
        default:
            break;
        }
    }
    switch (ipar[0]) {
    case -1:
        codErro = KELVRA_GMRES_NO_CONVERGENCE;
        break;
    case -2:
        codErro = KELVRA_GMRES_WORKSPACE;
        break;
    case -3:
        codErro = KELVRA_GMRES_BREAKDOWN;
        break;
    case 0:
        break;
    default:
        // Rejected tolerances or a stopped solve: the iterate is no solution
        // and must not be returned as one.
        codErro = KELVRA_INTERNAL_FAILURE;
        break;
    }
    NumIteracoes = its;
    std::copy(sol, sol + n, GRHS);
}

} // namespace corvane::kelvra
