/*
 * Sets up a one-wave run and fills the blocks of coefficients that its march reads. inref checks
 * the grid and clears the run state, inwave builds the wave components, and inimodel sizes the
 * arrays and makes the first row of one frequency. Then, for each pair of rows, grid chooses the
 * number of sub-rows, grid2 spreads depths and currents over them and con solves the dispersion
 * there. All of them work on the one State, so the order of calls matters: con keeps its last
 * sub-row for the block that follows, and fdcalc reads what con left.
 */
#include "mono_run.h"

#include "dispersion.h"
#include "incident.h"
#include "row_outputs.h"
#include "swelkin_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace corvane::swelkin {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Row spacing below which the grid is refused (m).
constexpr double kMinRowSpacing = 1e-3;

cplx* asComplex(SwelkinComplex* a)
{
    return reinterpret_cast<cplx*>(a);
}
const cplx* asComplex(const SwelkinComplex* a)
{
    return reinterpret_cast<const cplx*>(a);
}

// f counts from 0. A period that is zero, negative, infinite or NaN gives 0.0 instead of a
// division; a period of 8 s gives about 0.785 rad/s.
double angularFrequency(const double* periods, int32_t f)
{
    const double T = periods[f];
    return T > 0.0 && std::isfinite(T) ? kTwoPi / T : 0.0;
}

// The first failing check decides the status. Tests such as !(x > 0.0) are negated so that a NaN
// fails them too, and the depth search looks at the first row only, whose points lie MR apart.
int32_t inrefStatus(const SwelkinInrefArgs& a, double dryDepth)
{
    if (a.MR < 2 || a.NR < 3 || a.ND < 1 || !(*a.dy > 0.0) || !std::isfinite(*a.dy))
        return SWELKIN_GRID_TOO_SMALL;
    if (!(*a.dx >= kMinRowSpacing) || !std::isfinite(*a.dx))
        return SWELKIN_ROWS_TOO_CLOSE;
    for (int32_t l = 0; l < a.NR; ++l)
        if (a.depth[l * a.MR] >= dryDepth)
            return SWELKIN_OK;
    return SWELKIN_NO_WET_POINT;
}

// Does nothing when the arrays already fit, so they can hold values of an earlier frequency; the
// flags inimodel clears keep those from being reused.
void ensureMonoArrays(State& s)
{
    MonoState& m = s.mono;
    const Grid& g = s.grid;
    if (m.ready && static_cast<int32_t>(m.absA.size()) == g.NPTS)
        return;
    m.work.resize(g.NPTS);
    m.row.resize(g);
    for (auto* v :
         {&m.cgA, &m.cgB, &m.frA, &m.frB, &m.absA, &m.absEnd, &m.breakFactor, &m.kx, &m.ky, &m.theta, &m.invK})
        v->assign(g.NPTS, 0.0);
    m.endAmp.assign(g.NPTS, cplx(0.0, 0.0));
    m.cutReach.assign(g.NPTS, 0.0);
    m.endBottomU.assign(g.NR, 0.0);
    m.valid.assign(g.NPTS, 0);
    for (auto* v : {&m.lastD, &m.lastU, &m.lastK, &m.lastSig, &m.lastP, &m.lastQ, &m.lastDd, &m.lastFr, &m.lastSinh,
                    &m.lastCg, &m.lastT, &m.lastStokesD, &m.lastR})
        v->assign(g.rowStride(), 0.0);
    for (auto* v : {&m.sinhKd, &m.cgBlock, &m.frBlock, &m.tanhBlock, &m.stokesBlock, &m.kdOverSinhBlock})
        v->assign(static_cast<size_t>(SWELKIN_MAX_SUB_ROWS) * g.rowStride(), 0.0);
    // No block has 0 sub-rows, so fdcalc's test against md fails until con has filled these
    // arrays.
    m.sinhSubRows = 0;
    m.ready = true;
}

// Sub-rows 1 .. md - 1 of a block field whose first and last sub-rows hold
// the values of its two rows: x0 + (x1 - x0) t, t = sr / (md - 1).
void subRowsBetween(double* x, int32_t md, int32_t stride)
{
    // Needs md of at least 2. The row at x1 is rewritten only in the final pass, each value after
    // it is read, so the earlier sub-rows use it unchanged; with md = 5, t runs 0.25, 0.5, 0.75,
    // 1.
    const double* x0 = x;
    const double* x1 = x + (md - 1) * stride;
    for (int32_t sr = 1; sr < md; ++sr) {
        const double t = static_cast<double>(sr) / (md - 1);
        double* out = x + sr * stride;
        for (int32_t p = 0; p < stride; ++p)
            out[p] = x0[p] + (x1[p] - x0[p]) * t;
    }
}

// True when sub-row 0 of the block has the depths and currents of the last
// sub-row of the block before (whose coefficients are kept).
bool sameSubRow(const MonoState& m, const double* d, const double* u, int32_t stride)
{
    // Equality is exact and a NaN matches nothing, so such a point leads to a new solve. One
    // differing point is enough to send con to solveSubRow, which still reuses the others one by
    // one.
    bool same = true;
    for (int32_t p = 0; p < stride; ++p)
        same &= (d[p] == m.lastD[p]) & (u[p] == m.lastU[p]);
    return same;
}

// Sub-row 0 of the block takes the kept coefficients.
void copyLastSubRow(MonoState& m, const SwelkinConArgs& a, int32_t stride)
{
    std::copy_n(m.lastK.data(), stride, a.k);
    std::copy_n(m.lastSig.data(), stride, a.sig);
    std::copy_n(m.lastP.data(), stride, a.p);
    std::copy_n(m.lastQ.data(), stride, a.q);
    std::copy_n(m.lastDd.data(), stride, a.dd);
    std::copy_n(m.lastSinh.data(), stride, m.sinhKd.data());
    std::copy_n(m.lastCg.data(), stride, m.cgBlock.data());
    std::copy_n(m.lastFr.data(), stride, m.frBlock.data());
    if (m.nonlinear) {
        std::copy_n(m.lastT.data(), stride, m.tanhBlock.data());
        std::copy_n(m.lastStokesD.data(), stride, m.stokesBlock.data());
        std::copy_n(m.lastR.data(), stride, m.kdOverSinhBlock.data());
    }
    for (int32_t p = 0; p < stride; ++p)
        a.w[p] = SwelkinComplex{m.lastFr[p], 0.0};
}

// The coefficients of sub-row sr, point by point: a point of sub-row 0
// whose depth and current are kept from the block before takes its kept
// coefficients, a point of its neighbour's depth and current the
// neighbour's (no dispersion solve), any other one is solved.
void solveSubRow(const Grid& g, MonoState& m, const SwelkinConArgs& a, double omega, int32_t sr, int32_t stride)
{
    // c, cg and factors outlive one pass of the loop: they hold the last solved point, which is
    // what a repeated point copies.
    PointCoefficients c;
    double cg = 0.0; // sqrt(C Cg Cg/C), the group celerity as FDCALC takes it from p and q
    DepthFactors factors;
    bool havePrevious = false;
    for (int32_t p = 0; p < stride; ++p) {
        const int32_t i = sr * stride + p;
        if (sr == 0 && m.lastValid && a.d[i] == m.lastD[p] && a.u[i] == m.lastU[p]) {
            a.k[i] = m.lastK[p];
            a.sig[i] = m.lastSig[p];
            a.p[i] = m.lastP[p];
            a.q[i] = m.lastQ[p];
            a.dd[i] = m.lastDd[p];
            a.w[i] = SwelkinComplex{m.lastFr[p], 0.0};
            m.sinhKd[i] = m.lastSinh[p];
            m.cgBlock[i] = m.lastCg[p];
            m.frBlock[i] = m.lastFr[p];
            m.tanhBlock[i] = m.lastT[p];
            m.stokesBlock[i] = m.lastStokesD[p];
            m.kdOverSinhBlock[i] = m.lastR[p];
            // c still belongs to an earlier point here, so the next point must not count as a
            // repeat of this one.
            havePrevious = false;
            continue;
        }
        // On a later sub-row with 200 points of one depth and no current, the first point is
        // solved and 199 are copies. Places beyond NPTS pad the stride and get default
        // coefficients.
        const bool repeat = havePrevious && p < g.NPTS && a.d[i] == a.d[i - 1] && a.u[i] == a.u[i - 1];
        if (!repeat) {
            c = p < g.NPTS ? pointCoefficients(g.physics, omega, a.d[i], a.u[i], p > 0 ? a.k[i - 1] : 0.0)
                           : PointCoefficients{};
            cg = std::sqrt(c.p * c.n);
            factors = m.nonlinear && c.k > 0.0 ? depthFactors(c.k * a.d[i], c.expKd) : DepthFactors{};
        }
        havePrevious = p < g.NPTS;
        a.k[i] = c.k;
        a.sig[i] = c.sigma;
        a.p[i] = c.p;
        a.q[i] = c.n;
        a.dd[i] = c.linDamp;
        a.w[i] = SwelkinComplex{c.friction, 0.0};
        m.sinhKd[i] = c.sinhKd;
        m.cgBlock[i] = cg;
        m.frBlock[i] = c.friction;
        m.tanhBlock[i] = factors.t;
        m.stokesBlock[i] = factors.D;
        m.kdOverSinhBlock[i] = factors.kdOverSinh;
    }
}

// The last sub-row's depths, currents and coefficients, for the next block.
void keepLastSubRow(MonoState& m, const SwelkinConArgs& a, int32_t stride)
{
    // Depths and currents are kept as the keys that sameSubRow and solveSubRow compare, the rest
    // as the values a match returns.
    const int32_t o = (a.md - 1) * stride;
    std::copy_n(a.d + o, stride, m.lastD.data());
    std::copy_n(a.u + o, stride, m.lastU.data());
    std::copy_n(a.k + o, stride, m.lastK.data());
    std::copy_n(a.sig + o, stride, m.lastSig.data());
    std::copy_n(a.p + o, stride, m.lastP.data());
    std::copy_n(a.q + o, stride, m.lastQ.data());
    std::copy_n(a.dd + o, stride, m.lastDd.data());
    std::copy_n(m.sinhKd.data() + o, stride, m.lastSinh.data());
    std::copy_n(m.cgBlock.data() + o, stride, m.lastCg.data());
    std::copy_n(m.frBlock.data() + o, stride, m.lastFr.data());
    if (m.nonlinear) {
        std::copy_n(m.tanhBlock.data() + o, stride, m.lastT.data());
        std::copy_n(m.stokesBlock.data() + o, stride, m.lastStokesD.data());
        std::copy_n(m.kdOverSinhBlock.data() + o, stride, m.lastR.data());
    }
    m.lastValid = true;
}

// Tries the linear wave number at the dry depth, then the row's mean, then 1.0, so the result is
// positive even when the first two are not.
double standInWaveNumber(const Physics& ph, double omega, double kbar)
{
    const double k = linearWaveNumber(omega, ph.dryDepth, ph.g, 0.0, ph.explicitDispersion);
    return k > 0.0 ? k : (kbar > 0.0 ? kbar : 1.0);
}

} // namespace

void inref(const SwelkinInrefArgs& a)
{
    State& s = state();
    // The old run is dropped and gridReady cleared before the checks, so after a refused grid the
    // calls that test the flag return early.
    s.mono = MonoState{};
    s.spectral = SpectralState{};
    s.gridReady = false;
    // A null, infinite or NaN fDT gives the floor of 0.01, and so does anything smaller; 0.05
    // stays 0.05.
    const double dryDepth = std::max(a.fDT && std::isfinite(*a.fDT) ? *a.fDT : 0.0, 0.01);
    *a.dryDepth = dryDepth;
    *a.maxSubRows = SWELKIN_MAX_SUB_ROWS;
    *a.iu = 1;
    a.dconv[0] = a.dconv2[0] = 1.0;
    a.dconv[1] = a.dconv2[1] = 0.3048;
    *a.status = inrefStatus(a, dryDepth);
    if (*a.status != SWELKIN_OK)
        return;
    Grid& g = s.grid;
    g.MR = a.MR;
    g.NR = a.NR;
    g.ND = a.ND;
    // Neighbouring lines share their end points: NR = 5 and ND = 4 give 17 points, with line l at
    // point l * ND.
    g.NPTS = (a.NR - 1) * a.ND + 1;
    g.dx = *a.dx;
    g.dy = *a.dy;
    g.h = g.dy / g.ND;
    g.currents = a.fICUR == 1;
    g.lateral = a.fIBC == 1 ? 1 : 0;
    g.physics.dryDepth = dryDepth;
    for (int i = 0; i < 3; ++i)
        g.physics.iff[i] = a.fIff ? a.fIff[i] : 0;
    s.gridReady = true;
}

void inwave(const SwelkinInwaveArgs& a)
{
    State& s = state();
    buildComponents(s, a.fiwave, a.NumFreqs, a._ncompwave, a.nwavs, a.amp, a.dir, a.edens, *a.fThet0, a.fNSeed);
    *a.status = 0;
}

void inimodel(const SwelkinInimodelArgs& a)
{
    State& s = state();
    const int32_t f = a.j - 1;
    if (!s.gridReady || f < 0 || f >= a.NumFreqs)
        return;
    Grid& g = s.grid;
    g.physics.g = a.fConstGrav;
    g.physics.explicitDispersion = a.fSolAnalitica == 1;
    ensureMonoArrays(s);
    MonoState& m = s.mono;
    const double omega = angularFrequency(a.freqs, f);
    const double tide = a.tide[f];
    double sum = 0.0;
    int32_t wet = 0;
    for (int32_t p = 0; p < g.NPTS; ++p) {
        const double depth = rowValue(g, a.depth, 1, p) + tide;
        const double U = g.currents ? rowValue(g, a.fUR, 1, p) : 0.0;
        const PointCoefficients c = pointCoefficients(g.physics, omega, depth, U);
        a.d[p] = depth;
        a.k[p] = c.k;
        m.cgA[p] = c.n; // Cg/C of row 1, for the stresses below
        if (c.k > 0.0) {
            sum += c.k;
            ++wet;
        }
    }
    const double kbar = wet > 0 ? sum / wet : 0.0;
    cplx* amp = asComplex(a.a);
    // The components of frequency f run from firstComponent[f] up to firstComponent[f + 1], so the
    // list needs one entry past the last frequency: with {0, 3, 7}, f = 1 takes 4 components from
    // index 3. With fiinput other than 1, the amplitudes already in the caller's array form the
    // first row.
    if (a.fiinput == 1 && !s.firstComponent.empty() && f + 1 < static_cast<int32_t>(s.firstComponent.size())) {
        const int32_t first = s.firstComponent[f];
        incidentRow(g, s.components.data() + first, s.firstComponent[f + 1] - first, a.k, kbar, amp);
    } else if (a.fiinput == 1) {
        std::fill(amp, amp + g.NPTS, cplx(0.0, 0.0));
    }
    RowState& row = m.row;
    for (int32_t p = 0; p < g.NPTS; ++p) {
        if (a.k[p] <= 0.0)
            amp[p] = 0.0;
        a.heightb[p] = 2.0 * magnitude(amp[p]);
        a.thet[p] = rowDirection(amp, g.NPTS, p, g.h, a.k[p], a.EPS);
        row.breaking[p] = 0;
        row.wet[p] = a.k[p] > 0.0;
    }
    for (int32_t l = 0; l < g.NR; ++l) {
        const int32_t i = l * g.ND;
        const Stresses st = radiationStresses(magnitude(amp[i]), m.cgA[i], a.thet[i], a.fConstGrav);
        // Starting values for meanLevels in fdcalc, which steps the mean level from the stress of
        // the previous row to that of the new one.
        row.sxxLine[l] = st.xx;
        row.sxyLine[l] = st.xy;
        row.eta[l] = 0.0;
    }
    m.omega = omega;
    m.kDry = standInWaveNumber(g.physics, omega, kbar);
    std::fill(m.cutReach.begin(), m.cutReach.end(), 0.0);
    m.phase = 0.0;
    m.eps = a.EPS;
    m.freq = f;
    m.reportedCap = m.reportedShallow = false;
    // Coefficients depend on the frequency as well as on depth and current, so those kept from an
    // earlier run must not match.
    m.lastValid = false;
    m.endAbsValid = m.endBottomValid = false;
    m.nonlinear = a.fntype == 1 || a.fntype == 2;
    // Rows count from 1, so grid cannot take this for a kept row and finds both wave numbers
    // itself.
    m.gridRow = 0;
    *a.omega = omega;
    *a.kbar1 = kbar;
}

void grid(const SwelkinGridArgs& a)
{
    State& s = state();
    const int32_t f = a.j - 1;
    *a.status = 0;
    if (!s.gridReady || f < 0 || f >= a.NumFreqs || a.row < 1 || a.row >= s.grid.MR) {
        *a.md = 2;
        *a.dxs = s.grid.dx;
        return;
    }
    Grid& g = s.grid;
    g.physics.g = a.fConstGrav;
    g.physics.explicitDispersion = a.fSolAnalitica == 1;
    const int32_t cap = std::clamp(a.maxSubRows, 2, SWELKIN_MAX_SUB_ROWS);
    const double omega = angularFrequency(a.freqs, f);
    MonoState& m = s.mono;
    // Row r's wave numbers were row r + 1's of the previous call.
    const double k0 =
        m.gridRow == a.row && m.ready ? m.gridKMax : rowMaxWaveNumber(g, a.depth, a.fUR, a.row, omega, a.tide[f]);
    const double k1 = rowMaxWaveNumber(g, a.depth, a.fUR, a.row + 1, omega, a.tide[f]);
    // Kept under the number of row + 1, so marching on to that row costs one row of wave numbers
    // instead of two.
    m.gridKMax = k1;
    m.gridRow = a.row + 1;
    // The larger wave number of the two rows sets the step. Sub-rows number one more than the
    // steps, both ends included: 4 steps over dx = 10 give md = 5 and dxs = 2.5.
    int32_t md = subStepsFor(g.dx, std::max(k0, k1)) + 1;
    if (md > cap) {
        md = cap;
        if (!s.mono.reportedCap) {
            s.mono.reportedCap = true;
            *a.status = SWELKIN_BLOCK_CAPPED;
        }
    }
    *a.md = md;
    *a.dxs = g.dx / (md - 1);
}

void grid2(const SwelkinGrid2Args& a)
{
    const State& s = state();
    const Grid& g = s.grid;
    const int32_t f = a.j - 1;
    if (!s.gridReady || f < 0 || f >= a.NumFreqs || a.md < 2 || a.md > SWELKIN_MAX_SUB_ROWS || a.row < 1 ||
        a.row >= g.MR)
        return;
    const int32_t stride = g.rowStride();
    const int32_t last = (a.md - 1) * stride;
    // Row r on the first sub-row and row r + 1 on the last, then every
    // later sub-row linear between the two (the last one from them too).
    rowPoints(g, a.depth, a.row, a.tide[f], a.d);
    rowPoints(g, a.depth, a.row + 1, a.tide[f], a.d + last);
    subRowsBetween(a.d, a.md, stride);
    if (g.currents) {
        for (auto [field, out] : {std::pair{a.fUR, a.u}, std::pair{a.fVR, a.v}}) {
            rowPoints(g, field, a.row, 0.0, out);
            rowPoints(g, field, a.row + 1, 0.0, out + last);
            subRowsBetween(out, a.md, stride);
        }
    } else {
        // con compares and solves with u even without currents, so it must hold zeros rather than
        // old values.
        std::fill(a.u, a.u + a.md * stride, 0.0);
        std::fill(a.v, a.v + a.md * stride, 0.0);
    }
}

void con(const SwelkinConArgs& a)
{
    State& s = state();
    const int32_t f = a.j - 1;
    if (!s.gridReady || !s.mono.ready || f < 0 || f >= a.NumFreqs || a.md < 2 || a.md > SWELKIN_MAX_SUB_ROWS)
        return;
    Grid& g = s.grid;
    setPhysics(g, a.fConstGrav, a.fSolAnalitica, a.fIff, a.fCoefAmortFundo);
    const double omega = angularFrequency(a.freqs, f);
    const int32_t stride = g.rowStride();
    const cplx* amp = asComplex(a.a);
    MonoState& m = s.mono;
    bool kept = false; // sub-row 0 is the last sub-row of the block before
    for (int32_t sr = 0; sr < a.md; ++sr) {
        const int32_t o = sr * stride;
        if (sr == 0 && m.lastValid && sameSubRow(m, a.d, a.u, stride)) {
            copyLastSubRow(m, a, stride);
            m.kbar[0] = m.lastKbar; // the mean of the same wave numbers
            kept = true;
            continue;
        }
        solveSubRow(g, m, a, omega, sr, stride);
        double sum = 0.0;
        int32_t wet = 0;
        for (int32_t p = 0; p < stride; ++p) {
            if (a.k[o + p] > 0.0) {
                sum += a.k[o + p];
                ++wet;
            }
        }
        // Mean over wet points only: 0.2, 0.3, 0.4 and a dry point give 0.3. A fully dry sub-row
        // gives 0.0.
        m.kbar[sr] = wet > 0 ? sum / wet : 0.0;
    }
    // Bed velocity of the lines of sub-row 0 (FDCALC gives the others): the
    // last FDCALC's where the sub-row and its amplitudes are the ones it
    // ended on.
    for (int32_t l = 0; l < g.NR; ++l) {
        const int32_t i = l * g.ND;
        const bool same = m.endAbsValid && amp[i] == m.endAmp[i];
        // The velocity depends on the coefficients and on the amplitude, so both must be
        // unchanged; an unchanged amplitude alone still saves the modulus.
        if (same && kept && m.endBottomValid)
            a.bottomu[l] = m.endBottomU[l];
        else
            a.bottomu[l] = bottomVelocity(a.k[i], a.sig[i], m.sinhKd[i], same ? m.absA[i] : magnitude(amp[i]));
    }
    // Tells fdcalc that the blocks belong to this md. fdcalc sets it back to 0, so one con serves
    // one fdcalc.
    m.sinhSubRows = a.md;
    keepLastSubRow(m, a, stride);
    m.lastKbar = m.kbar[a.md - 1];
    std::fill(a.bottomu + g.NR, a.bottomu + a.md * g.NR, 0.0);
}

} // namespace corvane::swelkin
