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
    const SystemRow r = systemRow(s, q);
    double d = 0.0;
    for (int k = 0; k < r.length; ++k) {
        if (r.col[k] == q)
            d = r.val[k];
        else
            r.val[k] *= (1.0 - c);
    }
    a.GRHS[q - 1] = (1.0 - c) * a.GRHS[q - 1] + c * d * v;
}

// Writes the non-zero entries of the system as triplets, row by row, into
// AVAL/AROW/ACOL for the direct solver, clearing what its last solve left
// beyond them; returns their number.
int directTriplets(HydroState& s)
{
    const std::size_t dirty = std::min(s.AVAL.size(), static_cast<std::size_t>(s.usedSlots));
    std::fill(s.AVAL.begin(), s.AVAL.begin() + dirty, 0.0);
    std::fill(s.AROW.begin(), s.AROW.begin() + dirty, 0);
    std::fill(s.ACOL.begin(), s.ACOL.begin() + dirty, 0);
    const int n = static_cast<int>(s.SYSIA.size()) - 1;
    const double* V = s.SYSA.data();
    const int32_t* ja = s.SYSJA.data();
    std::size_t w = 0;
    for (int q = 1; q <= n; ++q)
        for (int k = s.SYSIA[q - 1] - 1; k < s.SYSIA[q] - 1; ++k)
            if (V[k] != 0.0) {
                s.AVAL[w] = V[k];
                s.AROW[w] = q;
                s.ACOL[w] = ja[k];
                ++w;
            }
    return static_cast<int>(w);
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

void solveSystem(StepArgs& a, HydroState& s)
{
    const int NEQ = a.NEQ;
    const int capacity = kSlotsPerUnknown * NEQ;
    if (a.Solver == 1) {
        const int nnz = directTriplets(s);
        if (s.LUW.empty())
            s.LUW.assign(static_cast<std::size_t>(NEQ) * 20, 0);
        long used = 0;
        const int code = SOLVELU(a.GRHS, NEQ, nnz, capacity, capacity,
                                 LuWork{s.AVAL.data(), s.ACOL.data(), s.AROW.data(), s.LUW.data(), s.SOL.data()}, used);
        s.usedSlots = code == 0 ? std::max<long>(used, nnz) : capacity;
        // The solver's status replaces the code of the dry test.
        *a.codErro = code > 0 ? KELVRA_FACTOR_FAILED : 0;
        return;
    }
    SOLVEGMRES(s, NEQ, a.GRHS, *a.codErro, a.TolConv, a.TolPerm, a.NumTermos, *a.NumIteracoes);
}

} // namespace corvane::kelvra
