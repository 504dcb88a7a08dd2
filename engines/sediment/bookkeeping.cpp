/*
 * Keeps a layered bed's class changes within their limits and in balance with the contour volume.
 * The totals summed by addVolumeTotals feed balanceFactors, whose factors applyBalance uses to
 * rescale DSEM; newFractions then derives shares from whatever DSEM holds at that point.
 */
#include "bookkeeping.h"

#include <algorithm>

namespace corvane::tolvik {

void classUpdate(const BedState& b, int k, int n, const ClassUpdateNode& node, double& DHPASSOC, double& DSEMANT)
{
    double& dsem = b.DSEM[b.at(k, n)];
    DSEMANT = dsem;
    double delta = node.moving ? DHPASSOC : 0.0;
    const double hmax = node.depth - 0.03;
    // Only a rise is capped: at depth 0.50 a change of 0.60 becomes 0.47, while a negative one
    // passes through.
    if (hmax > 0.0)
        delta = std::min(hmax, delta);
    if (node.fixedBed || !node.transport)
        delta = 0.0;
    DHPASSOC = delta;
    dsem = std::max(dsem + delta, -b.ESPINIC[b.at(k, n)]);
    if (hmax > 0.0)
        dsem = std::min(hmax, dsem);
}

void addVolumeTotals(const BedState& b, int k, const double* AREANO, double& Vdep, double& Vero)
{
    for (int n = 1; n <= b.NN; ++n) {
        const double d = b.DSEM[b.at(k, n)] * AREANO[n - 1];
        if (d > 0.0)
            Vdep -= d;
        else
            Vero -= d;
    }
}

BalanceFactors balanceFactors(double V, double Vero, double Vdep)
{
    BalanceFactors f;
    const double x = Vero + Vdep - V;
    // With Vero 100, Vdep -40 and V 55, x is 5 and fero becomes (55 + 40) / 100 = 0.95, so 95 - 40
    // meets V.
    if ((x > 0.0 && V >= 0.0) || (x <= 0.0 && V > 0.0)) {
        if (Vero > 1e-5)
            f.fero = std::max((V - Vdep) / Vero, 0.9);
    } else if (Vdep < -1e-5) {
        f.fdep = std::max((V - Vero) / Vdep, 0.9);
    }
    return f;
}

void applyBalance(const BedState& b, const BalanceFactors& f)
{
    const std::size_t count = static_cast<std::size_t>(b.NN) * b.NCLS;
    for (std::size_t i = 0; i < count; ++i) {
        double& d = b.DSEM[i];
        d *= d > 0.0 ? f.fdep : f.fero;
        d = std::max(d, -b.ESPINIC[i]);
    }
}

void newFractions(const BedState& b)
{
    for (int n = 1; n <= b.NN; ++n) {
        double T = 0.0;
        for (int k = 1; k <= b.NCLS; ++k)
            T += b.ESPINIC[b.at(k, n)] + b.DSEM[b.at(k, n)];
        // A node with no thickness left keeps its previous fractions, which avoids dividing by
        // zero.
        if (T <= 0.0)
            continue;
        double sum = 0.0;
        for (int k = 1; k <= b.NCLS; ++k) {
            double& f = b.FRACAO[b.at(k, n)];
            f = (b.ESPINIC[b.at(k, n)] + b.DSEM[b.at(k, n)]) / T;
            sum += f;
        }
        for (int k = 1; k <= b.NCLS; ++k)
            b.FRACAO[b.at(k, n)] /= sum;
    }
}

} // namespace corvane::tolvik
