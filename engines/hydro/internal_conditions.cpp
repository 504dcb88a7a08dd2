/*
 * Adjusts and checks the vector GRHS, which holds level and two velocity components per node. A
 * condition overwrites a node's entries with a constant plus two weighted reference values, read
 * from EUV1 so that conditions on other nodes do not affect it.
 */
#include "internal_conditions.h"

#include "arrays.h"

#include <cmath>

namespace corvane::kelvra {

void internalConditions(StepArgs& a)
{
    const Mat<double> G{a.GRHS, 3};
    const Mat<const double> E{a.EUV1, 3};
    if (a.COMCINTE == 1) {
        const Mat<const int32_t> nc{a.NCIE, a.NumNosCondE};
        const Mat<const double> pc{a.PNCIE, a.NumNosCondE};
        for (int i = 1; i <= a.NumNosCondE; ++i) {
            const int n = nc(i, 1), r1 = nc(i, 2), r2 = nc(i, 3);
            const double ca = pc(i, 1), cb = pc(i, 2), cc = pc(i, 3);
            // A node that is its own reference supplies its current GRHS level for that term,
            // while the other term still comes from EUV1.
            if (n != r1 && n != r2)
                G(1, n) = cc + ca * E(1, r1) + cb * E(1, r2);
            else if (n == r1)
                G(1, n) = cc + ca * G(1, n) + cb * E(1, r2);
            else
                G(1, n) = cc + ca * E(1, r1) + cb * G(1, n);
        }
    }
    if (a.COMCINTV == 1) {
        const Mat<const int32_t> nc{a.NCIV, a.NumNosCondV};
        const Mat<const double> pc{a.PNCIV, a.NumNosCondV};
        for (int i = 1; i <= a.NumNosCondV; ++i) {
            const int n = nc(i, 1), r1 = nc(i, 2), r2 = nc(i, 3);
            const double ca = pc(i, 1), cb = pc(i, 2), cc = pc(i, 3);
            G(2, n) = cc + ca * E(2, r1) + cb * E(2, r2);
            G(3, n) = cc + ca * E(3, r1) + cb * E(3, r2);
        }
    }
}

void flushTiny(StepArgs& a)
{
    // A NaN fails the comparison below and stays, so divergedNode can still find it.
    for (int m = 0; m < 3 * a.NN; ++m)
        if (std::fabs(a.GRHS[m]) < 1e-30)
            a.GRHS[m] = 0.0;
}

int divergedNode(const StepArgs& a)
{
    // Every node is examined; a NaN compares false with everything, so the
    // test asks for a finite value within the bound.
    for (int n = 1; n <= a.NN; ++n)
        for (int r = 0; r < 3; ++r) {
            const double v = a.GRHS[3 * (n - 1) + r];
            if (!(std::fabs(v) <= 1e4))
                return n;
        }
    // Nodes count from 1, so 0 cannot be mistaken for a node.
    return 0;
}

} // namespace corvane::kelvra
