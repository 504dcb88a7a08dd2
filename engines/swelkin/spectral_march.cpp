// FDCALCS: the internal sub-steps of a row step of the spectral run and the
// outputs of the row it reaches.
#include "spectral_run.h"

#include "row_outputs.h"
#include "spectral_rows.h"
#include "swelkin_state.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace corvane::swelkin {

namespace {

// Compared with H L^2 / d^3 in rowOutputs, where H is the rms height of all components together
// and L the wavelength of one frequency.
constexpr double kUrsellLimit = 2.0;
// The spectral calls carry no breaking ratio: the rms height breaks above
// 0.78 of the depth.
constexpr double kBreakingRatio = 0.78;

// The arrays of c run frequency after frequency with stride NPTS, while amplitudes use stride P;
// mixing the two strides would read another point's values. Depth and currents are one row for all
// frequencies, so they take no offset. The view owns nothing and is good only until c is resized.
SubRow view(const Grid& g, const SpectralCoefficients& c, int32_t f)
{
    const size_t o = static_cast<size_t>(f) * g.NPTS;
    SubRow r;
    r.k = c.k.data() + o;
    r.sigma = c.sigma.data() + o;
    r.cg = c.cg.data() + o;
    r.d = c.d.data();
    r.U = g.currents ? c.U.data() : nullptr;
    r.V = g.currents ? c.V.data() : nullptr;
    r.linDamp = c.linDamp.data() + o;
    r.friction = c.friction.data() + o;
    r.kbar = c.kbar[f];
    return r;
}

// Energy, bed velocity and breaking of every point at the start of a step.
void totals(const Grid& g, SpectralState& sp, const cplx* amp, double kap, double dxs)
{
    const int32_t n = g.NPTS;
    for (int32_t p = 0; p < n; ++p) {
        sp.energy[p] = 0.0;
        sp.ubSquare[p] = 0.0;
    }
    // The outer loop has no increment: the inner loop moves t past the components of one
    // frequency, so bedRatio is worked out once per frequency and not once per component.
    for (int32_t t = 0; t < sp.T;) {
        const int32_t f = sp.components[t].freq;
        const size_t o = static_cast<size_t>(f) * n;
        // (sigma / sinh kd)^2 of the frequency: 0 where the bed sees no wave.
        for (int32_t p = 0; p < n; ++p) {
            const double s = sp.start.sinhKd[o + p];
            double r2 = 0.0;
            // In deep water sinh kd can overflow to infinity, and at dry points k is 0; both give
            // no bed velocity instead of a NaN.
            if (sp.start.k[o + p] > 0.0 && std::isfinite(s) && s > 0.0) {
                const double ratio = sp.start.sigma[o + p] / s;
                r2 = ratio * ratio;
            }
            sp.bedRatio[p] = r2;
        }
        for (; t < sp.T && sp.components[t].freq == f; ++t) {
            const cplx* at = amp + static_cast<size_t>(t) * sp.P;
            for (int32_t p = 0; p < n; ++p) {
                const double e = std::norm(at[p]);
                sp.energy[p] += e;
                sp.ubSquare[p] += sp.bedRatio[p] * e;
            }
        }
    }
    const double dry = g.physics.dryDepth;
    for (int32_t p = 0; p < n; ++p) {
        // The height is twice the root of the summed energy: components of 0.3 and 0.4 m give
        // energy 0.25, amplitude 0.5 and a height of 1 m. The breaking flag is kept from one
        // sub-step and row to the next, and is cleared where either end of the sub-step is dry.
        const double amplitude = std::sqrt(sp.energy[p]);
        sp.dispAmp[p] = amplitude;
        const bool wet = sp.start.d[p] >= dry && sp.end.d[p] >= dry;
        const double dMid = 0.5 * (sp.start.d[p] + sp.end.d[p]);
        sp.breakFactor[p] = wet ? breakingFactor(sp.row.breaking[p], 2.0 * amplitude, dMid, kap, dxs) : 1.0;
        if (!wet)
            sp.row.breaking[p] = 0;
    }
}

// One internal sub-step of every component, in place.
void internalStep(const SwelkinFdcalcsArgs& a, const Grid& g, SpectralState& sp, cplx* amp, cplx* previous, bool last,
                  double dxs)
{
    StepParams step;
    step.n = g.NPTS;
    step.h = g.h;
    step.dxs = dxs;
    step.g = a.fConstGrav;
    step.fntype = a.fntype;
    step.lateral = g.lateral;
    const bool friction = g.physics.iff[0] == 1 && g.physics.frictionFactor > 0.0;
    int32_t t = 0;
    // Walks the components with a single t that is not reset between frequencies. That works only
    // while sp.components is in frequency order; a component out of order would stop t there and
    // leave the ones after it unmarched.
    for (int32_t f = 0; f < sp.F; ++f) {
        const SubRow c0 = view(g, sp.start, f), c1 = view(g, sp.end, f);
        step.omega = sp.omega[f];
        step.kDry = sp.kDry[f];
        step.cutReach = sp.cutReach.data() + static_cast<size_t>(f) * g.NPTS;
        if (friction) {
            for (int32_t p = 0; p < g.NPTS; ++p) {
                const double s = c0.k[p] > 0.0 ? sp.start.sinhKd[static_cast<size_t>(f) * g.NPTS + p] : 0.0;
                // Amplitude that one wave of this frequency would need to cause the bed velocity
                // of the whole spectrum. With a single component the ratio cancels and this is its
                // own |a|.
                sp.fricAmp[p] = s > 0.0 && std::isfinite(s) ? std::sqrt(sp.ubSquare[p]) * s / c0.sigma[p] : 0.0;
            }
        }
        // The work arrays prepared here serve every component of the frequency, so this must run
        // before the advances below and again for the next frequency.
        prepareStep(step, c0, c1, a.fntype != 0 ? sp.dispAmp.data() : nullptr, friction ? sp.fricAmp.data() : nullptr,
                    sp.breakFactor.data(), sp.work);
        // rowOutputs adds the phase turn over the last sub-step to this mean to get kx, so it must
        // be the mean over the same sub-step as the amplitudes in previous.
        if (last)
            sp.lastKbar[f] = 0.5 * (c0.kbar + c1.kbar);
        int32_t end = t;
        while (end < sp.T && sp.components[end].freq == f)
            ++end;
        // The advance overwrites amp in place, so the amplitudes before the last sub-step are
        // saved first.
        if (last) {
            for (int32_t c = t; c < end; ++c) {
                const cplx* at = amp + static_cast<size_t>(c) * sp.P;
                std::copy(at, at + g.NPTS, previous + static_cast<size_t>(c) * sp.P);
            }
        }
        // Two neighbouring slots advance together and an odd one is left for the single call: five
        // components make two pairs and one single. Afterwards t equals end, the first component
        // of the next frequency.
        for (; t + 1 < end; t += 2) {
            cplx* at = amp + static_cast<size_t>(t) * sp.P;
            cplx* bt = at + sp.P;
            advanceComponentPair(step, sp.work, at, at, bt, bt);
        }
        if (t < end) {
            cplx* at = amp + static_cast<size_t>(t) * sp.P;
            advanceComponent(step, sp.work, at, at);
            ++t;
        }
    }
}

// Conditions met at one or more points of the row; fdcalcs reports each of them once per run.
struct RowFlags {
    bool shallow = false;
    bool noDirection = false;
};

// Height, directions, stresses and mean level of the row reached.
RowFlags rowOutputs(const SwelkinFdcalcsArgs& a, const Grid& g, SpectralState& sp, const cplx* amp,
                    const cplx* previous, double dxs)
{
    // Expects the state after the march: sp.start on the row reached, and previous and lastKbar
    // from the last sub-step.
    const int32_t n = g.NPTS;
    RowFlags flags;
    for (PointSums& sums : sp.sums)
        sums = PointSums{};
    for (int32_t t = 0; t < sp.T; ++t) {
        const int32_t f = sp.components[t].freq;
        const cplx* at = amp + static_cast<size_t>(t) * sp.P;
        const cplx* before = previous + static_cast<size_t>(t) * sp.P;
        const double* nf = sp.start.n.data() + static_cast<size_t>(f) * n;
        stepWaveVectors(at, before, n, g.h, sp.lastKbar[f], dxs, a.EPS, sp.kx.data(), sp.ky.data(), sp.valid.data());
        // Runs over all points, also those where kx and ky hold leftovers; the results there are
        // not used, since valid is tested below.
        inverseNorms(sp.kx.data(), sp.ky.data(), n, sp.invK.data());
        for (int32_t p = 0; p < n; ++p) {
            const double absA = magnitude(at[p]);
            if (sp.valid[p]) {
                const double kx = sp.kx[p], ky = sp.ky[p];
                const double r = sp.invK[p];
                // kx r and ky r are the cosine and sine of the direction, so no trigonometry is
                // needed: (0.3, 0.4) has r = 2 and gives (0.6, 0.8).
                sp.sums[p].addVector(absA, nf[p], kx * r, ky * r, a.fConstGrav);
            } else {
                // Without a phase gradient the component takes the direction the point had before
                // this row. pointDir is therefore updated only in the next loop, after all
                // components have read it.
                sp.sums[p].add(absA, nf[p], a.pointDir[p], a.fConstGrav);
            }
        }
    }
    for (int32_t p = 0; p < n; ++p) {
        const PointSums& sums = sp.sums[p];
        bool shallow = false;
        const double e = sums.energy;
        const Stresses& total = sums.total;
        const double H = 2.0 * std::sqrt(e);
        const bool wet = sp.start.d[p] >= g.physics.dryDepth;
        // A wet point with too little energy keeps its old direction; a dry one is set to 0.
        if (e > a.EPS * a.EPS)
            a.pointDir[p] = sums.direction();
        else if (!wet)
            a.pointDir[p] = 0.0;
        a.height[p] = H;
        a.sxx[p] = total.xx;
        a.sxy[p] = total.xy;
        a.syy[p] = total.yy;
        sp.row.wet[p] = wet;
        if (wet && p % g.ND == 0 && !(e > a.EPS * a.EPS))
            flags.noDirection = true;
        if (a.fntype == 2 && wet && H > 0.0) {
            // One frequency over the limit is enough. With H = 1 m, d = 10 m and k = 0.1, L is
            // 62.8 m and the ratio 3.9, so the point counts as shallow.
            for (int32_t f = 0; f < sp.F && !shallow; ++f) {
                const double k = sp.start.k[static_cast<size_t>(f) * n + p];
                if (k <= 0.0)
                    continue;
                const double L = 2.0 * std::numbers::pi / k;
                const double d = sp.start.d[p];
                shallow = H * L * L / (d * d * d) > kUrsellLimit;
            }
            flags.shallow = flags.shallow || shallow;
        }
    }
    RowState& row = sp.row;
    for (int32_t l = 0; l < g.NR; ++l) {
        const int32_t i = l * g.ND;
        a.angle[l] = a.pointDir[i];
        // The caller gets the stress and level of the row left behind, so both are copied out
        // before they are replaced below. meanLevelStep also needs the old sxxLine for its
        // difference.
        a.lineWork1[l] = row.sxxLine[l];
        a.lineWork2[l] = row.eta[l];
        const bool wet = a.depthSub[i] >= g.physics.dryDepth && a.depthSub[sp.P + i] >= g.physics.dryDepth;
        const double eta = meanLevelStep(row.eta[l], row.sxxLine[l], a.sxx[i],
                                         0.5 * (a.depthSub[i] + a.depthSub[sp.P + i]), wet, a.fConstGrav);
        a.meanLevel[l] = eta;
        row.eta[l] = eta;
        row.sxxLine[l] = a.sxx[i];
        row.sxyLine[l] = a.sxy[i];
    }
    return flags;
}

} // namespace

void fdcalcs(const SwelkinFdcalcsArgs& a)
{
    State& s = state();
    SpectralState& sp = s.spectral;
    *a.iflag = 0;
    *a.status = 0;
    *a.shallow = 0;
    if (!s.gridReady || !sp.ready || a.P != sp.P || a.F != sp.F || a.C != sp.C)
        return;
    Grid& g = s.grid;
    g.physics.g = a.fConstGrav;
    // Each amplitude array holds two blocks of P F C values: the first for the row the step starts
    // from, the second for the row reached.
    const size_t block = static_cast<size_t>(sp.P) * sp.F * sp.C;
    cplx* amp = reinterpret_cast<cplx*>(a.amplitudes);
    cplx* next = amp + block;
    cplx* previous = reinterpret_cast<cplx*>(a.amplitudes2) + block;
    // The march works in place on the second block, which leaves the starting row in the first one
    // untouched.
    std::copy(amp, amp + block, next);
    const int32_t steps = sp.subSteps;
    const double dxs = g.dx / steps;
    for (int32_t i = 0; i < steps; ++i) {
        // Four sub-steps use the fractions 0.25, 0.5, 0.75 and 1. totals and internalStep read
        // both ends, so sp.end has to be filled first, and totals must see the amplitudes before
        // they advance.
        fillStepCoefficients(g, sp, a.depthSub, a.subA, a.subB, static_cast<double>(i + 1) / steps, sp.end);
        totals(g, sp, next, kBreakingRatio, dxs);
        internalStep(a, g, sp, next, previous, i + 1 == steps, dxs);
        // The end of one sub-step is the start of the next, also across calls: the next row begins
        // with the sp.start left here, so rows must be marched in order.
        std::swap(sp.start, sp.end);
    }
    // sp.start now holds the coefficients of the row reached.
    const RowFlags flags = rowOutputs(a, g, sp, next, previous, dxs);
    if (flags.shallow && !sp.reportedShallow) {
        sp.reportedShallow = true;
        *a.shallow = SWELKIN_SHALLOW_STOKES;
    }
    if (flags.noDirection && !sp.reportedDirection) {
        sp.reportedDirection = true;
        *a.status = SWELKIN_NO_DIRECTION;
    }
}

} // namespace corvane::swelkin
