// FDCALC: the md - 1 sub-steps of a block of the one-wave run and the
// outputs of the row it reaches.
#include "mono_run.h"

#include "pair_math.h"
#include "row_outputs.h"
#include "swelkin_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace corvane::swelkin {

namespace {

// Ursell number H L^2 / h^3 above which (h^3 / (H L^2) < 0.5) the Stokes
// relation no longer holds.
constexpr double kUrsellLimit = 2.0;

struct Block {
    const SwelkinFdcalcArgs& a;
    const Grid& g;
    MonoState& m;
    int32_t stride;
    cplx* amp;

    SubRow subRow(int32_t sr, const double* cg, const double* friction) const
    {
        const int32_t o = sr * stride;
        SubRow c;
        c.k = a.k + o;
        c.sigma = a.sig + o;
        c.cg = cg;
        c.d = a.d + o;
        c.U = g.currents ? a.u + o : nullptr;
        c.V = g.currents ? a.v + o : nullptr;
        c.linDamp = a.dd + o;
        c.friction = friction;
        c.kbar = m.kbar[sr];
        return c;
    }

    // Group celerity and friction coefficient of sub-row sr: those CON kept
    // for this block, or else from CON's arrays into cg and friction.
    SubRow coefficients(int32_t sr, double* cg, double* friction) const
    {
        const int32_t o = sr * stride;
        if (m.sinhSubRows == a.md) {
            SubRow c = subRow(sr, m.cgBlock.data() + o, m.frBlock.data() + o);
            if (m.nonlinear) {
                c.tanhKd = m.tanhBlock.data() + o;
                c.stokesD = m.stokesBlock.data() + o;
                c.kdOverSinh = m.kdOverSinhBlock.data() + o;
            }
            return c;
        }
        for (int32_t p = 0; p < g.NPTS; ++p)
            cg[p] = std::sqrt(a.p[o + p] * a.q[o + p]);
        for (int32_t p = 0; p < g.NPTS; ++p)
            friction[p] = a.w[o + p].re;
        return subRow(sr, cg, friction);
    }
};

SWELKIN_WIDE void subStep(Block& b, int32_t sr, const StepParams& sp, const SubRow& c0, const SubRow& c1)
{
    const Grid& g = b.g;
    MonoState& m = b.m;
    const cplx* a0 = b.amp + sr * b.stride;
    cplx* a1 = b.amp + (sr + 1) * b.stride;
    bool friction = false;
    for (int32_t p = 0; p < g.NPTS; ++p) {
        const double absA = m.absA[p];
        friction = friction || c0.friction[p] > 0.0;
        const bool wet = c0.k[p] > 0.0 && c1.k[p] > 0.0;
        const double dMid = 0.5 * (c0.d[p] + c1.d[p]);
        m.breakFactor[p] = wet ? breakingFactor(m.row.breaking[p], 2.0 * absA, dMid, b.a.fKAP, sp.dxs) : 1.0;
        if (!wet)
            m.row.breaking[p] = 0;
    }
    prepareStep(sp, c0, c1, b.a.fntype != 0 ? m.absA.data() : nullptr, friction ? m.absA.data() : nullptr,
                m.breakFactor.data(), m.work);
    advanceComponent(sp, m.work, a0, a1);
    m.phase += 0.5 * (c0.kbar + c1.kbar) * sp.dxs;
    const cplx turn = std::exp(cplx(0.0, m.phase));
    double* surface = b.a.surface + sr * b.stride;
    for (int32_t p = 0; p < g.NPTS; ++p)
        surface[p] = (a1[p] * turn).real();
    for (int32_t p = 0; p < g.NPTS; ++p)
        m.absEnd[p] = magnitude(a1[p]);
    // sinh kd from CON's solves where it gave this block.
    const bool cached = m.sinhSubRows == b.a.md;
    for (int32_t l = 0; l < g.NR; ++l) {
        const int32_t i = (sr + 1) * b.stride + l * g.ND;
        const double k = b.a.k[i];
        const double s = k > 0.0 ? (cached ? m.sinhKd[i] : std::sinh(k * b.a.d[i])) : 0.0;
        b.a.bottomu[(sr + 1) * g.NR + l] = bottomVelocity(k, b.a.sig[i], s, m.absEnd[l * g.ND]);
    }
    std::swap(m.absA, m.absEnd);
}

// |a| of the block's first sub-row: those kept from the last block when its
// amplitudes are that block's last sub-row.
SWELKIN_WIDE void startModuli(Block& b)
{
    MonoState& m = b.m;
    const int32_t n = b.g.NPTS;
    bool same = m.endAbsValid;
    for (int32_t p = 0; p < n; ++p)
        same &= b.amp[p] == m.endAmp[p];
    if (!same)
        for (int32_t p = 0; p < n; ++p)
            m.absA[p] = magnitude(b.amp[p]);
}

// Height, direction, stresses, breaking flags and Ursell numbers of the
// row the block reaches; true when a wet point leaves the Stokes range.
SWELKIN_WIDE bool rowOutputs(Block& b, double kbarLast, double dxs)
{
    const SwelkinFdcalcArgs& a = b.a;
    const Grid& g = b.g;
    MonoState& m = b.m;
    const int32_t o = (a.md - 1) * b.stride;
    const cplx* a1 = b.amp + o;
    const cplx* a0 = a1 - b.stride;
    bool shallow = false;
    stepWaveVectors(a1, a0, g.NPTS, g.h, kbarLast, dxs, m.eps, m.kx.data(), m.ky.data(), m.valid.data());
    waveDirections(m.kx.data(), m.ky.data(), g.NPTS, m.theta.data());
    inverseNorms(m.kx.data(), m.ky.data(), g.NPTS, m.invK.data());
    for (int32_t p = 0; p < g.NPTS; ++p) {
        const double k = a.k[o + p];
        const bool wet = k > 0.0;
        const double absA = m.absA[p];
        const double H = 2.0 * absA;
        a.heightb[p] = a.heigth[p] = H;
        Stresses st;
        if (wet && m.valid[p]) {
            const double kx = m.kx[p], ky = m.ky[p];
            a.thet[p] = m.theta[p];
            const double r = m.invK[p];
            PointSums sums;
            sums.addVector(absA, a.q[o + p], kx * r, ky * r, a.fConstGrav);
            st = sums.total;
        } else {
            if (!wet)
                a.thet[p] = 0.0;
            st = radiationStresses(absA, a.q[o + p], a.thet[p], a.fConstGrav);
        }
        a.sbxx[p] = a.sxxTemp[p] = st.xx;
        a.sbxy[p] = a.sxyTemp[p] = st.xy;
        a.sbyy[p] = a.syyTemp[p] = st.yy;
        a.ibr[p] = m.row.breaking[p];
        m.row.wet[p] = wet;
    }
    // Ursell numbers in a loop without branches (the quotients are dropped
    // where the point has none).
    for (int32_t p = 0; p < g.NPTS; ++p) {
        const double k = a.k[o + p];
        const double H = a.heigth[p];
        const double depth = a.d[o + p];
        // H L^2 / d^3 with L = 2 pi / k, in one quotient.
        const double ursell = H * (4.0 * std::numbers::pi * std::numbers::pi) / (k * k * (depth * depth * depth));
        a.urs[p] = (k > 0.0) & (H > 0.0) & (depth > 0.0) ? ursell : 0.0;
    }
    if (a.fntype == 2)
        for (int32_t p = 0; p < g.NPTS; ++p)
            shallow = shallow || a.urs[p] > kUrsellLimit;
    if (a.fismooth == 1) {
        for (double* v : {a.heightb, a.thet, a.sbxx, a.sbxy, a.sbyy})
            smoothWet(v, m.row.wet.data(), g.NPTS, a.fPesoLocal);
    }
    return shallow;
}

// Stresses and mean level of each line: the previous row's values go out
// and the new row's become the previous ones.
void meanLevels(Block& b)
{
    const SwelkinFdcalcArgs& a = b.a;
    const Grid& g = b.g;
    RowState& row = b.m.row;
    const int32_t o = (a.md - 1) * b.stride;
    for (int32_t l = 0; l < g.NR; ++l) {
        const int32_t i = l * g.ND;
        a.sxxPrev[l] = row.sxxLine[l];
        a.sxyPrev[l] = row.sxyLine[l];
        a.meanLevelPrev[l] = row.eta[l];
        const bool wet = a.k[i] > 0.0 && a.k[o + i] > 0.0;
        const double eta =
            meanLevelStep(row.eta[l], row.sxxLine[l], a.sbxx[i], 0.5 * (a.d[i] + a.d[o + i]), wet, a.fConstGrav);
        a.meanLevel[l] = eta;
        row.eta[l] = eta;
        row.sxxLine[l] = a.sbxx[i];
        row.sxyLine[l] = a.sbxy[i];
    }
}

} // namespace

void fdcalc(const SwelkinFdcalcArgs& a)
{
    State& s = state();
    *a.status = 0;
    *a.iflag = 0;
    if (!s.gridReady || !s.mono.ready || a.md < 2 || a.md > SWELKIN_MAX_SUB_ROWS)
        return;
    const Grid& g = s.grid;
    MonoState& m = s.mono;
    Block b{a, g, m, g.rowStride(), reinterpret_cast<cplx*>(a.a)};
    StepParams sp;
    sp.n = g.NPTS;
    sp.h = g.h;
    sp.dxs = g.dx / (a.md - 1);
    sp.omega = m.omega;
    sp.g = a.fConstGrav;
    sp.kDry = m.kDry;
    sp.fntype = a.fntype;
    sp.lateral = g.lateral;
    sp.cutReach = m.cutReach.data();
    double* cg0 = m.cgA.data();
    double* cg1 = m.cgB.data();
    double* fr0 = m.frA.data();
    double* fr1 = m.frB.data();
    SubRow c0 = b.coefficients(0, cg0, fr0);
    startModuli(b);
    for (int32_t sr = 0; sr + 1 < a.md; ++sr) {
        const SubRow c1 = b.coefficients(sr + 1, cg1, fr1);
        subStep(b, sr, sp, c0, c1);
        c0 = c1;
        std::swap(cg0, cg1);
        std::swap(fr0, fr1);
    }
    const double kbarLast = 0.5 * (m.kbar[a.md - 2] + m.kbar[a.md - 1]);
    if (rowOutputs(b, kbarLast, sp.dxs) && !m.reportedShallow) {
        m.reportedShallow = true;
        *a.status = SWELKIN_SHALLOW_STOKES;
    }
    meanLevels(b);
    m.endBottomValid = m.sinhSubRows == a.md;
    std::copy_n(a.bottomu + (a.md - 1) * g.NR, g.NR, m.endBottomU.begin());
    m.sinhSubRows = 0;
    const cplx* last = b.amp + (a.md - 1) * b.stride;
    std::copy(last, last + b.stride, b.amp);
    std::copy(last, last + g.NPTS, m.endAmp.begin());
    m.endAbsValid = true;
}

} // namespace corvane::swelkin
