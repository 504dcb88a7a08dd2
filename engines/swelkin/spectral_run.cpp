/*
 * Runs the spectral march behind the library's exports, with all calls sharing the one State.
 * inimodels sets up the arrays and the first row and must come before the others, which return
 * early until the run is ready. For each row, grids chooses the number of internal sub-steps,
 * grids2 lays out depth and currents at both ends of the step, and cons gives the caller the
 * coefficients there. After a row is marched, rbcon moves its end values to the start position for
 * the next one.
 */
#include "spectral_run.h"

#include "dispersion.h"
#include "incident.h"
#include "row_outputs.h"
#include "spectral_rows.h"
#include "swelkin_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::swelkin {

namespace {

// Reads the caller's array as cplx without a copy, so both types must share one layout and writes
// reach the caller.
cplx* asComplex(SwelkinComplex* a)
{
    return reinterpret_cast<cplx*>(a);
}

// The components of the run in slot order: frequency after frequency, at
// most F C of them.
void spectralComponents(const State& s, SpectralState& sp)
{
    sp.components.clear();
    const size_t capacity = static_cast<size_t>(sp.F) * sp.C;
    for (const Component& c : s.components) {
        // The limit of F C components keeps slot t within the amplitude block: F = 3 and C = 4
        // allow 12. The order of s.components is kept, since the march needs equal frequencies
        // side by side.
        if (c.freq >= sp.F || sp.components.size() >= capacity)
            continue;
        sp.components.push_back(c);
    }
    sp.T = static_cast<int32_t>(sp.components.size());
}

// assign also clears what an earlier run left behind. It needs F and P set and the grid ready;
// omega and kDry get their values afterwards in inimodels.
void allocate(const Grid& g, SpectralState& sp)
{
    sp.start.resize(sp.F, g.NPTS);
    sp.end.resize(sp.F, g.NPTS);
    sp.work.resize(g.NPTS);
    sp.row.resize(g);
    for (auto* v : {&sp.energy, &sp.ubSquare, &sp.dispAmp, &sp.fricAmp, &sp.breakFactor, &sp.wx, &sp.wy, &sp.bedRatio,
                    &sp.kx, &sp.ky, &sp.invK})
        v->assign(g.NPTS, 0.0);
    sp.valid.assign(g.NPTS, 0);
    sp.sums.assign(g.NPTS, PointSums{});
    sp.omega.assign(sp.F, 0.0);
    sp.kDry.assign(sp.F, 0.0);
    sp.lastKbar.assign(sp.F, 0.0);
    sp.cutReach.assign(static_cast<size_t>(sp.F) * g.NPTS, 0.0);
    sp.ready = true;
}

} // namespace

void inimodels(const SwelkinInimodelsArgs& a)
{
    State& s = state();
    if (!s.gridReady || a.F < 1 || a.P != s.grid.rowStride())
        return;
    Grid& g = s.grid;
    g.physics.g = a.fConstGrav;
    g.physics.explicitDispersion = a.fSolAnalitica == 1;
    // Without fIff all three switches are 0, which turns the bed friction of the march off.
    for (int i = 0; i < 3; ++i)
        g.physics.iff[i] = a.fIff ? a.fIff[i] : 0;
    SpectralState& sp = s.spectral;
    sp.F = a.F;
    sp.C = a.C > 0 ? a.C : 0;
    sp.P = a.P;
    spectralComponents(s, sp);
    allocate(g, sp);
    for (int32_t f = 0; f < sp.F; ++f) {
        // freqs holds periods, not frequencies: 10 s gives omega = 0.628. A period that is not
        // positive and finite gives 0.
        const double T = a.freqs[f];
        sp.omega[f] = T > 0.0 && std::isfinite(T) ? 2.0 * std::numbers::pi / T : 0.0;
        const double kd = linearWaveNumber(sp.omega[f], g.physics.dryDepth, g.physics.g, 0.0, false);
        sp.kDry[f] = kd > 0.0 ? kd : 1.0;
    }
    // Uses the omega values set just above and leaves sp.start ready for the first row step.
    fillRowCoefficients(g, sp, a.depth, a.fUR, a.tideLevel, sp.start);
    cplx* amp = asComplex(a.amplitudes);
    for (int32_t t = 0; t < sp.T; ++t) {
        const Component& c = sp.components[t];
        const double* k = sp.start.k.data() + static_cast<size_t>(c.freq) * g.NPTS;
        cplx* at = amp + static_cast<size_t>(t) * sp.P;
        // With any other fiinput the amplitudes already in the caller's array are the incident
        // wave. In both cases dry points are zeroed before the outputs are taken.
        if (a.fiinput == 1)
            incidentRow(g, &c, 1, k, sp.start.kbar[c.freq], at);
        for (int32_t p = 0; p < g.NPTS; ++p)
            if (k[p] <= 0.0)
                at[p] = 0.0;
    }
    firstRowOutputs(g, sp, amp, a.EPS, a.height, a.angle, nullptr, nullptr, nullptr);
    for (int32_t f = 0; f < sp.F; ++f) {
        // Each frequency has two places in the work arrays, 2f for the start of the step and 2f +
        // 1 for its end; only the start is known here.
        a.freqWork[2 * f] = sp.start.kbar[f];
        for (int32_t p = 0; p < g.NPTS; ++p)
            a.S1[static_cast<size_t>(2 * f) * sp.P + p] =
                sp.start.k[f * g.NPTS + p] > 0.0
                    ? sp.start.sigma[f * g.NPTS + p] / sp.start.k[f * g.NPTS + p] * sp.start.cg[f * g.NPTS + p]
                    : 0.0;
    }
    sp.reportedShallow = sp.reportedDirection = false;
    *a.omega = sp.omega[0];
    *a.kbar1 = sp.start.kbar[0];
}

void grids(const SwelkinGridsArgs& a)
{
    State& s = state();
    *a.md = 2;
    *a.dxs = s.grid.dx;
    SpectralState& sp = s.spectral;
    if (!s.gridReady || !sp.ready || a.row < 1 || a.row >= s.grid.MR)
        return;
    Grid& g = s.grid;
    g.physics.g = a.fConstGrav;
    // The caller always sees two sub-rows; the cap only bounds the internal sub-steps, one fewer
    // than the sub-rows it allows. A cap of 2 leaves one sub-step.
    const int32_t cap = std::clamp(a.maxSubRows, 2, SWELKIN_MAX_SUB_ROWS);
    int32_t steps = 1;
    // All frequencies march with the same step, so the one that needs the most sub-steps decides.
    for (int32_t f = 0; f < sp.F; ++f)
        steps = std::max(steps, subSteps(g, a.depth, a.fUR, a.row, sp.omega[f], a.tideLevel));
    sp.subSteps = std::min(steps, cap - 1);
    *a.dxs = g.dx / sp.subSteps;
}

void grids2(const SwelkinGrids2Args& a)
{
    const State& s = state();
    const Grid& g = s.grid;
    if (!s.gridReady || a.P != g.rowStride() || a.row < 1 || a.row >= g.MR)
        return;
    for (int32_t sr = 0; sr < 2; ++sr) {
        for (int32_t p = 0; p < a.P; ++p) {
            // Columns from NPTS up to the stride P repeat the last point, so the whole row holds
            // defined values.
            const int32_t pp = std::min(p, g.NPTS - 1);
            const int32_t i = sr * a.P + p;
            a.depthSub[i] = rowValue(g, a.depth, a.row + sr, pp) + a.tideLevel;
            a.subA[i] = g.currents ? rowValue(g, a.fUR, a.row + sr, pp) : 0.0;
            a.subB[i] = g.currents ? rowValue(g, a.fVR, a.row + sr, pp) : 0.0;
        }
    }
}

void cons(const SwelkinConsArgs& a)
{
    State& s = state();
    SpectralState& sp = s.spectral;
    if (!s.gridReady || !sp.ready || a.F != sp.F || a.P != sp.P)
        return;
    Grid& g = s.grid;
    setPhysics(g, a.fConstGrav, a.fSolAnalitica, a.fIff, a.fCoefAmortFundo);
    // subRow counts from 1; values outside 1 and 2 are moved to the nearer one.
    const int32_t sr = std::clamp(a.subRow - 1, 0, 1);
    for (int32_t f = 0; f < sp.F; ++f) {
        double sum = 0.0;
        int32_t wet = 0;
        for (int32_t p = 0; p < sp.P; ++p) {
            const size_t o = static_cast<size_t>(2 * f + sr) * sp.P + p;
            PointCoefficients c;
            // Columns beyond NPTS keep a default-constructed PointCoefficients.
            if (p < g.NPTS)
                c = pointCoefficients(g.physics, sp.omega[f], a.depthSub[sr * sp.P + p], a.subA[sr * sp.P + p]);
            a.S1[o] = c.p;
            a.S2[o] = c.n;
            a.S3[o] = c.sigma;
            a.S4[o] = c.k;
            a.S5[o] = c.linDamp;
            if (c.k > 0.0) {
                sum += c.k;
                ++wet;
            }
        }
        a.freqWork[2 * f + sr] = wet > 0 ? sum / wet : 0.0;
    }
}

void radstress(const SwelkinRadstressArgs& a)
{
    State& s = state();
    SpectralState& sp = s.spectral;
    if (!s.gridReady || !sp.ready || a.P != sp.P)
        return;
    s.grid.physics.g = a.fConstGrav;
    // Restarts the breaking and mean-level bookkeeping as well, using the coefficients in
    // sp.start.
    firstRowOutputs(s.grid, sp, reinterpret_cast<const cplx*>(a.amplitudes), a.EPS, a.height, a.angle, a.sxx, a.sxy,
                    a.syy);
}

void rbcon(const SwelkinRbconArgs& a)
{
    const SpectralState& sp = state().spectral;
    if (!sp.ready || a.P != sp.P || a.F != sp.F)
        return;
    const size_t P = sp.P;
    for (int32_t f = 0; f < sp.F; ++f) {
        // The next fdcalcs call starts from the first blocks, so the end values must be moved
        // before it. Source and target are neighbouring blocks that do not overlap.
        a.freqWork[2 * f] = a.freqWork[2 * f + 1];
        for (double* S : {a.S1, a.S2, a.S3, a.S4, a.S5})
            std::copy(S + (2 * f + 1) * P, S + (2 * f + 2) * P, S + 2 * f * P);
    }
    const size_t block = P * sp.F * sp.C;
    std::copy(a.amplitudes + block, a.amplitudes + 2 * block, a.amplitudes);
    std::copy(a.amplitudes2 + block, a.amplitudes2 + 2 * block, a.amplitudes2);
}

} // namespace corvane::swelkin
