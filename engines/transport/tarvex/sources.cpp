#include "stages.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

namespace {

bool onLandBoundary(const StepArgs& a, int32_t n)
{
    for (int k = 1; k <= a.NN2; ++k)
        if (a.landNode(k) == n)
            return true;
    return false;
}

// Mass source j at node n: release of its carbon pools (organic carbon) or
// solubilisation of its load (other constituents), per unit depth.
void massSource(TarvexState& s, const StepArgs& a, int j, int32_t n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    s.KFON[i] = 0.0;
    const double d = a.ELE[i] + a.Z[i];
    if (d <= 0.0) {
        s.SFON[i] = 0.0;
        return;
    }
    const double f = std::min(d / std::max(a.source(j, 8), 0.001), 1.0) * s.ODREL[i];
    if (a.ISUB == kOrganicCarbon) {
        double R[3];
        for (int m = 0; m < 3; ++m) {
            const std::size_t k =
                static_cast<std::size_t>(m) * static_cast<std::size_t>(a.NFCOD) + static_cast<std::size_t>(j - 1);
            R[m] = a.COPF[k] * a.KOXF[k] * f / 86400.0;
            a.COPF[k] -= a.DT * R[m];
        }
        s.SFON[i] = R[1] / s.HT[i];
        s.ODFON[i] = a.source(j, 2) * (R[0] + R[1] + R[2]) / s.HT[i];
        return;
    }
    const double rate = f * a.TAXASOLUBC;
    a.source(j, 3) *= std::exp(-a.DT * rate);
    s.SFON[i] = a.source(j, 3) * a.RAZAOSUBSTC * rate / s.HT[i];
}

// Relaxation of node n towards value over the source's dilution time.
void relaxation(TarvexState& s, const StepArgs& a, int j, int32_t n, double value, bool on)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const double r = on ? 1.0 / (a.source(j, 3) * a.DT) : 0.0;
    s.KFON[i] = r;
    s.SFON[i] = on ? r * (value - s.CPRED[i]) : 0.0;
}

// The value a relaxation source j tends to: its own, or for daily sources
// the daily curve between its extremes.
double sourceValue(const TarvexState& s, const StepArgs& a, int j)
{
    if (a.TIPOFONTE != 3)
        return a.source(j, 2);
    const double cmax = a.source(j, 6), cmin = a.source(j, 7);
    return (cmax + cmin) / 2.0 + 0.4484 * (cmax - cmin) * s.clock.CURVADIA;
}

// Values handed to the land-boundary rows by the sources on that boundary:
// the mass sources' term on every call, the others' value over their
// dilution on the first step.
void landBoundarySources(TarvexState& s, const StepArgs& a)
{
    for (int j = 1; j <= a.NNFONTE; ++j) {
        const int32_t n = static_cast<int32_t>(a.source(j, 1));
        if (a.TIPOFONTE < 0 || a.TIPOFONTE > 4 || !onLandBoundary(a, n))
            continue;
        float& reg = s.CFONREG[s.at(n, a.p)];
        if (a.TIPOFONTE == 4)
            reg = static_cast<float>(s.SFON[static_cast<std::size_t>(n - 1)]);
        else if (a.first() && a.source(j, 3) != 0.0)
            reg = static_cast<float>(sourceValue(s, a, j) / a.source(j, 3));
    }
}

} // namespace

void pointSources(TarvexState& s, const StepArgs& a)
{
    double* b = a.b();
    std::copy_n(b, a.NN, s.CPRED.begin());
    std::fill_n(b, a.NN, 0.0);
    std::fill(s.SFON.begin(), s.SFON.end(), 0.0);
    std::fill(s.KFON.begin(), s.KFON.end(), 0.0);
    if (a.leader && a.first())
        std::fill(s.CFONREG.begin(), s.CFONREG.end(), 0.0f);
    const double hour = s.clock.HORADIA;
    for (int j = 1; j <= a.NNFONTE && a.TIPOFONTE >= 0 && a.TIPOFONTE <= 4; ++j) {
        const int32_t n = static_cast<int32_t>(a.source(j, 1));
        if (a.TIPOFONTE == 4) {
            massSource(s, a, j, n);
            continue;
        }
        // A dilution of 0 gives no relaxation rate: the row is skipped.
        if (a.source(j, 3) == 0.0)
            continue;
        const bool on = a.TIPOFONTE != 2 || (hour > a.source(j, 4) && hour < a.source(j, 5));
        relaxation(s, a, j, n, sourceValue(s, a, j), on);
    }
    if (a.ISUB == kOxygen)
        for (std::size_t i = 0; i < static_cast<std::size_t>(a.NN); ++i)
            s.SFON[i] -= s.ODFON[i];
    landBoundarySources(s, a);
}

void internalConditionsBefore(TarvexState& s, const StepArgs& a)
{
    const double* c1 = a.c1own();
    for (int j = 1; j <= a.NNOSCOND; ++j) {
        const int32_t n = a.conditionNode(j, 1), A = a.conditionNode(j, 2), B = a.conditionNode(j, 3);
        const double p = a.conditionCoef(j, 1), p2 = a.conditionCoef(j, 2), p3 = a.conditionCoef(j, 3);
        const double eA = a.ELE[A - 1], eB = a.ELE[B - 1];
        bool holds = false;
        if (p < 100.0) {
            s.TIPONO[s.at(n, a.p)] = 4;
            a.CV2[n - 1] = p * c1[A - 1] + p2 * c1[B - 1] + p3;
            continue;
        }
        if (p == 102.0)
            holds = eB > eA && eB > p2 + p3;
        else if (p == 101.0)
            holds = eB > eA && eB > p3;
        else if (p == 100.0 || p == 200.0)
            holds = eA > p3 && eA > eB;
        if (holds) {
            s.TIPONO[s.at(n, a.p)] = 4;
            a.CV2[n - 1] = 0.1 * c1[A - 1] + 0.9 * c1[B - 1];
        }
    }
}

void internalConditionsAfter(const StepArgs& a)
{
    double* c = a.b();
    for (int j = 1; j <= a.NNOSCOND; ++j) {
        const int32_t n = a.conditionNode(j, 1), A = a.conditionNode(j, 2), B = a.conditionNode(j, 3);
        const double p = a.conditionCoef(j, 1);
        if (p < 100.0 && !onLandBoundary(a, n))
            c[n - 1] = p * c[A - 1] + a.conditionCoef(j, 2) * c[B - 1] + a.conditionCoef(j, 3);
    }
}

} // namespace corvane::tarvex
