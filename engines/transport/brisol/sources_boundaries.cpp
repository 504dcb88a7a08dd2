/*
 * Applies the sources, boundary values and internal conditions of a transport step, and filters
 * the solution. normalVelocities must come first, because the open-boundary inflow and the filter
 * both read VNNOVA to decide where water enters. The sources leave a term and a coefficient per
 * node in the state, while openBoundaryInflow and absorption edit matrix rows together with conc,
 * which is the right-hand side at that stage. After the solve conc holds the solution, which
 * internalConditionsAfter, openBoundaryCornerCopy and nodalFilter then adjust.
 */
#include "sources_boundaries.h"

#include "land_boundary.h"
#include "smoothing.h"

#include <algorithm>
#include <cmath>

namespace corvane::brisol {

namespace {

constexpr double kPi = 3.141592653589793;

// Linear search for the first matching entry, counted from 1; 0 means the node is not on the land
// boundary.
int landEntryOf(const StepArgs& a, int32_t node)
{
    for (int k = 1; k <= a.NN2; ++k)
        if (a.landNode(k) == node)
            return k;
    return 0;
}

// Positive values leave the domain, since inflow is tested as a negative normal velocity.
double normal(const StepArgs& a, const double* u, const double* v, std::size_t n)
{
    return u[n] * a.CNX[n] + v[n] * a.SNX[n];
}

void setNormals(BrisolState& s, const StepArgs& a, std::size_t n)
{
    // Later steps take the old value from VNNOVA, which must still hold the previous step's result
    // here.
    s.VNVELHA[n] = a.first() ? normal(a, a.fUOld, a.fVOld, n) : s.VNNOVA[n];
    const double vn = normal(a, a.U, a.V, n);
    // Speeds below 1e-5 count as still water: -9e-6 becomes 0, while -1e-5 stays and meets the
    // kInflow test.
    s.VNNOVA[n] = std::abs(vn) < 1e-5 ? 0.0 : vn;
}

// Takes seconds: 90000 s is one day and one hour, giving 1. The floor also keeps negative times in
// range, so -3600 s gives 23.
double hourOfDay(double t)
{
    const double d = t / 86400.0;
    return 24.0 * (d - std::floor(d));
}

// Kind-4 source: a mass dissolving at the solubilisation rate, reduced in
// water shallower than column 8.
void dissolvingSource(BrisolState& s, const StepArgs& a, int row, std::size_t n)
{
    const double Ht = a.Elevacao[n] + a.Z[n] + a.fHCORR[n];
    // Leaves before column 3 is touched, so the clock of a source does not start while its node is
    // dry.
    if (Ht <= 0.0 || a.source(row, 8) <= 0.0) {
        s.TERMOFONTE[n] = 0.0;
        return;
    }
    // A negative column 3 means not started. The start time is written into the caller's table, so
    // it must persist between steps for the decay to continue.
    if (a.source(row, 3) < 0.0)
        a.source(row, 3) = a.fTempo;
    const double t0 = a.source(row, 3);
    // Water half as deep as column 8 dissolves at half the rate; deeper water than column 8 gets
    // no more than the full rate.
    const double k = std::min(1.0, Ht / a.source(row, 8)) * a.fTaxaSolubCarbono;
    s.FATORFONTE[n] = k;
    s.TERMOFONTE[n] = a.source(row, 2) * a.fRazaoSubstCarbono * k / s.PROFNOVA[n] * std::exp(-(a.fTempo - t0) * k);
}

// With column 6 at 30 and column 7 at 20, the value is about 30 at hour 9 and about 20 at hour 0.
double dailyValue(const StepArgs& a, int row, double hour)
{
    const double hi = a.source(row, 6), lo = a.source(row, 7);
    return (hi + lo) / 2.0 + 0.4484 * dailyCurve(hour) * (hi - lo);
}

} // namespace

// Peaks at hour 9 near 1.115 and bottoms at hour 0 near -1.115, so the factor 0.4484 turns it into
// a swing of about half the range either way.
double dailyCurve(double hour)
{
    const double t = (hour + 6.0) * kPi / 12.0 - 2.7489;
    return std::sin(t) + 0.2706 * std::sin(2.0 * t);
}

void normalVelocities(BrisolState& s, const StepArgs& a)
{
    for (int k = 1; k <= a.NN2; ++k) {
        const std::size_t n = static_cast<std::size_t>(a.landNode(k) - 1);
        if (a.nosComVazao[k - 1] == 1) {
            setNormals(s, a, n);
        } else {
            s.VNVELHA[n] = 0.0;
            s.VNNOVA[n] = 0.0;
        }
    }
    // Runs after the land loop, so an open-boundary node that is also a land node without flow
    // gets its velocity back instead of zero.
    for (int k = 1; k <= a.NN1; ++k)
        setNormals(s, a, static_cast<std::size_t>(a.NBV1[k - 1] - 1));
}

void pointSources(BrisolState& s, const StepArgs& a)
{
    const int kind = a.TipoFonte;
    const double hour = hourOfDay(a.fTempo);
    if (a.first())
        std::fill(s.CFONTETERRA.begin(), s.CFONTETERRA.end(), 0.0f);
    if (kind < 0 || kind > 4)
        return; // no source
    for (int row = 1; row <= a.NF; ++row) {
        const std::size_t n = static_cast<std::size_t>(static_cast<int32_t>(a.source(row, 1)) - 1);
        const double dilution = a.source(row, 3), c = s.CEXTRAP[n];
        if (kind == 4) {
            s.COEFFONTE[n] = 0.0;
            // For kind 4, column 3 is the start time rather than a dilution.
            dissolvingSource(s, a, row, n);
        } else if (dilution != 0.0) {
            // Kind 2 works only strictly between the hours of columns 4 and 5 of the same day; the
            // other kinds are active all day.
            const bool active = kind != 2 || (a.source(row, 4) < hour && hour < a.source(row, 5));
            const double target = kind == 3 ? dailyValue(a, row, hour) : a.source(row, 2);
            // Relaxes the node towards the target over dilution times dt. With dilution 2, dt 10,
            // target 8 and c 3, the coefficient is 0.05 and the term 0.25.
            s.COEFFONTE[n] = active ? 1.0 / (dilution * a.dt) : 0.0;
            s.TERMOFONTE[n] = active ? (target - c) * s.COEFFONTE[n] : 0.0;
        }
    }
    // Land values of kinds 0 to 3 are set on the first step and kept; kind 4 refreshes them every
    // step because its term decays.
    if (kind != 4 && !a.first())
        return;
    for (int row = 1; row <= a.NF; ++row) {
        const int32_t node = static_cast<int32_t>(a.source(row, 1));
        if (landEntryOf(a, node) == 0)
            continue;
        const std::size_t n = static_cast<std::size_t>(node - 1);
        const double dilution = a.source(row, 3);
        if (kind == 4)
            s.CFONTETERRA[n] = static_cast<float>(s.TERMOFONTE[n]);
        else if (dilution != 0.0)
            s.CFONTETERRA[n] = static_cast<float>((kind == 3 ? dailyValue(a, row, hour) : a.source(row, 2)) / dilution);
    }
}

void internalConditionsBefore(BrisolState& s, const StepArgs& a)
{
    const double* E = a.Elevacao;
    for (int k = 1; k <= a.NumNosCond; ++k) {
        const int32_t n = a.conditionNode(k, 1), na = a.conditionNode(k, 2), nb = a.conditionNode(k, 3);
        const double A = a.conditionCoef(k, 1), B = a.conditionCoef(k, 2), K = a.conditionCoef(k, 3);
        const double ca = a.C1[na - 1], cb = a.C1[nb - 1], ea = E[na - 1], eb = E[nb - 1];
        // Coefficients below 100 are a linear rule: A 0.5, B 0.5, K 1 with 4 and 6 prescribes 6.
        // From 100 upwards A is a switch code, not a factor.
        if (A < 100.0) {
            s.CODNO[n - 1] = 4;
            a.CV2[n - 1] = A * ca + B * cb + K;
            continue;
        }
        // Each switch compares the water levels at the two reference nodes with each other and
        // with a threshold. When it is off, the node keeps its code and value.
        const bool on = (A == 102.0 && eb > ea && B + K < eb) || (A == 101.0 && eb > ea && eb > K) ||
                        ((A == 100.0 || A == 200.0) && ea > K && ea > eb);
        if (on) {
            s.CODNO[n - 1] = 4;
            a.CV2[n - 1] = 0.1 * ca + 0.9 * cb;
        }
    }
}

// Repeats the linear rule with the solved concentrations, as the earlier pass could only use C1.
// Rows run in order, so a later row sees values set by an earlier one.
void internalConditionsAfter(const StepArgs& a)
{
    for (int k = 1; k <= a.NumNosCond; ++k) {
        const int32_t n = a.conditionNode(k, 1);
        const double A = a.conditionCoef(k, 1);
        if (A >= 100.0 || landEntryOf(a, n) != 0)
            continue;
        const double ca = a.conc[a.conditionNode(k, 2) - 1], cb = a.conc[a.conditionNode(k, 3) - 1];
        a.conc[n - 1] = A * ca + a.conditionCoef(k, 2) * cb + a.conditionCoef(k, 3);
    }
}

void openBoundaryInflow(BrisolState& s, const StepArgs& a)
{
    for (int k = 1; k <= a.NN1; ++k) {
        const int32_t node = a.NBV1[k - 1];
        const std::size_t n = static_cast<std::size_t>(node - 1);
        if (s.VNNOVA[n] > kInflow) {
            a.fTIND[n] = 0.0;
            continue;
        }
        // Water turning from outflow to inflow starts a new ramp from the extrapolated
        // concentration; while inflow goes on, the stored start time and value are kept.
        if (s.VNVELHA[n] > 0.0 || a.first()) {
            a.fTIND[n] = a.fTempo;
            a.fCIN[n] = s.CEXTRAP[n];
        }
        identityRow(s, node);
        const double P = a.PERID[k - 1], elapsed = a.fTempo - a.fTIND[n];
        // Halfway through the period the cosine term is 0.5, so a ramp from 4 to 10 gives 7. A
        // period of zero or less applies the target at once.
        a.conc[n] = P > 0.0 && elapsed <= P
                        ? a.fCIN[n] + (a.CONCP[k - 1] - a.fCIN[n]) * 0.5 * (1.0 - std::cos(kPi * elapsed / P))
                        : a.CONCP[k - 1];
    }
}

void absorption(BrisolState& s, const StepArgs& a)
{
    for (int k = 1; k <= a.NumNosAbsorcao; ++k) {
        const int32_t n = a.LISTA[k - 1];
        // The diagonal D stays and scales the absorbing value to match the row. W = 1 leaves D x =
        // D CONCABS, so the node takes that value exactly; W = 0 changes nothing.
        const double W = a.COEFABSOR[k - 1], D = scaleOffDiagonal(s, n, 1.0 - W);
        a.conc[n - 1] = a.conc[n - 1] * (1.0 - W) + a.CONCABS[k - 1] * W * D;
    }
}

void openBoundaryCornerCopy(const StepArgs& a)
{
    if (a.NN1 < 2)
        return; // a single open-boundary node has no neighbour to copy from
    auto c = [&](int k) -> double& { return a.conc[a.NBV1[k - 1] - 1]; };
    for (int k = 1; k <= a.NN1; ++k) {
        if (a.NODREP[a.NBV1[k - 1] - 1] <= 100)
            continue;
        if (k == 1)
            c(1) = c(2);
        else if (k == a.NN1)
            c(k) = c(k - 1);
        else
            c(k) = a.NODREP[a.NBV1[k] - 1] > 100 ? c(k - 1) : c(k + 1);
    }
}

void nodalFilter(BrisolState& s, const StepArgs& a)
{
    const int passes = passCount(s.counters.filter, a.fConfil, a.first());
    const SmoothingMesh m{a.numNos, a.NumElementos, a.Elementos, a.NODREP, a.X, a.Y};
    const FilterWeights w = FilterWeights::of(a.fPesoPondIntDissipativa);
    for (int p = 0; p < passes; ++p) {
        filterPass(m, w, a.conc, s.SOMAFILTRO.data());
        // Inflow and prescribed nodes get their unfiltered values back after each pass, not just
        // at the end, so the next pass spreads the boundary value and not a smoothed one.
        for (int k = 1; k <= a.NN1; ++k) {
            const std::size_t n = static_cast<std::size_t>(a.NBV1[k - 1] - 1);
            if (s.VNNOVA[n] <= kInflow)
                s.SOMAFILTRO[n] = a.conc[n];
        }
        for (int k = 1; k <= a.NN2; ++k) {
            const std::size_t n = static_cast<std::size_t>(a.landNode(k) - 1);
            const int code = s.CODNO[n];
            if (((code == 0 || code == 1) && s.VNNOVA[n] <= kInflow) || code == 5)
                s.SOMAFILTRO[n] = a.conc[n];
        }
        std::copy(s.SOMAFILTRO.begin(), s.SOMAFILTRO.end(), a.conc);
    }
}

} // namespace corvane::brisol
