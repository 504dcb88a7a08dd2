#include "solve_dispatch.h"

#include "direct_lu.h"
#include "iterative.h"

#include "Kelvra.h"

#include <algorithm>

namespace corvane::kelvra {

namespace {

// Relaxes row q towards value v: off-diagonal coefficients times (1 - c),
// right-hand side (1 - c) rhs + c d v with d the diagonal.
void relaxRow(StepArgs& a, HydroState& s, int q, double c, double v)
{
    const std::size_t base = static_cast<std::size_t>(q - 1) * kRowSlots;
    double d = 0.0;
    for (int k = 0; k < kRowSlots; ++k) {
        if (s.ACOL[base + k] == q)
            d = s.AVAL[base + k];
        else
            s.AVAL[base + k] *= (1.0 - c);
    }
    a.GRHS[q - 1] = (1.0 - c) * a.GRHS[q - 1] + c * d * v;
}

} // namespace

void absorbingRows(StepArgs& a, HydroState& s)
{
    if (a.ComAbsorcao < 1)
        return;
    for (int k = 1; k <= a.NumNosAbs; ++k) {
        const int n = a.LISTA[k - 1];
        const double c = a.CABSOR[k - 1];
        const int m = a.ModoAbsorcao[k - 1];
        if (m >= 2)
            relaxRow(a, s, 3 * n - 2, c, a.EAB[k - 1]);
        if (m < 3) {
            relaxRow(a, s, 3 * n - 1, c, a.UAB[k - 1]);
            relaxRow(a, s, 3 * n, c, a.VAB[k - 1]);
        }
    }
}

int compactSystem(HydroState& s, int NEQ)
{
    const std::size_t slots = static_cast<std::size_t>(NEQ) * kRowSlots;
    std::size_t w = 0;
    double* A = s.AVAL.data();
    int32_t* R = s.AROW.data();
    int32_t* C = s.ACOL.data();
    for (std::size_t k = 0; k < slots; ++k) {
        if (A[k] != 0.0) {
            if (w != k) {
                A[w] = A[k];
                R[w] = R[k];
                C[w] = C[k];
                A[k] = 0.0;
                R[k] = 0;
                C[k] = 0;
            }
            ++w;
        } else {
            R[k] = 0;
            C[k] = 0;
        }
    }
    return static_cast<int>(w);
}

void solveSystem(StepArgs& a, HydroState& s, int nnz)
{
    const int NEQ = a.NEQ;
    const int capacity = kSlotsPerUnknown * NEQ;
    if (a.Solver == 1) {
        if (s.LUW.empty())
            s.LUW.assign(static_cast<std::size_t>(NEQ) * 20, 0);
        long used = 0;
        const int code = SOLVELU(a.GRHS, NEQ, nnz, capacity, capacity,
                                 LuWork{s.AVAL.data(), s.ACOL.data(), s.AROW.data(), s.LUW.data(), s.SOL.data()},
                                 used);
        s.usedSlots = code == 0 ? std::max<long>(used, nnz) : capacity;
        // The solver's status replaces the code of the dry test.
        *a.codErro = code > 0 ? KELVRA_FACTOR_FAILED : 0;
        return;
    }
    s.usedSlots = nnz;
    CONVCSR(s, NEQ, nnz);
    SOLVEGMRES(s, NEQ, a.GRHS, *a.codErro, a.TolConv, a.TolPerm, a.NumTermos, *a.NumIteracoes);
}

} // namespace corvane::kelvra
