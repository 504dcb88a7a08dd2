#include "march.h"

#include "dispersion.h"
#include "pair_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::swelkin {

namespace {

constexpr cplx kI(0.0, 1.0);
// Largest (ky/k)^2 the flux factor takes: beyond it the point is at grazing
// incidence and the factor is left at 1.
constexpr double kMaxSin2 = 0.9;
// Weight of the new sub-row in the step. A little above one half, so that
// the lateral modes the one-way equation cannot carry (evanescent ones, and
// those near the pole of the Pade form), which a sharp obstacle excites,
// die out over a few wavelengths; a wave at normal incidence keeps its
// energy exactly and an oblique one nearly so, the damping falling with the
// square of the step's phase change.
constexpr double kImplicit = 0.52;

double at(const double* a, int32_t j)
{
    return a ? a[j] : 0.0;
}

// Factor of the amplitude at point j that keeps the x flux of wave action,
// (Cg cos(theta) + U) / (Cg + U), from the start to the end of the step,
// with the lateral wave number of the flux amplitudes around j (lo, hi).
double fluxFactor(const StepWork& w, const StepLane& c, int32_t j, int32_t lo, int32_t hi, double invSpan)
{
    const cplx z = c.u[hi] * std::conj(c.u[lo]);
    const double ky = fastAtan2(z.imag(), z.real()) * invSpan;
    const double ky2 = ky * ky;
    const double s0 = ky2 * w.invK0sq[j], s1 = ky2 * w.invK1sq[j];
    if (!(s0 <= kMaxSin2 && s1 <= kMaxSin2))
        return 1.0;
    const double x0 = w.cg0[j] * std::sqrt(1.0 - s0) + w.U0[j];
    const double x1 = w.cg1[j] * std::sqrt(1.0 - s1) + w.U1[j];
    return std::sqrt(x0 * w.speedRatio[j] / x1);
}

// The tridiagonal solve of L components at once: the shared rows 1..n-2 of
// the new sub-row's operator and each component's edge rows (row 0: u0 +
// top u1 = 0, row n-1: bottom u(n-2) + u(n-1) = 0). The sweeps of the
// components are independent chains, so the processor overlaps them.
template <int L>
void thomas(const StepWork& w, int32_t n, StepLane* const* lanes)
{
    const cplx one(1.0, 0.0);
    for (int l = 0; l < L; ++l) {
        StepLane& c = *lanes[l];
        const cplx b = 1.0 / one;
        c.gamma[0] = c.top * b;
        c.sol[0] = c.rhs[0] * b;
    }
    for (int32_t j = 1; j < n - 1; ++j) {
        for (int l = 0; l < L; ++l) {
            StepLane& c = *lanes[l];
            const cplx b = reciprocal(w.bc[j] - w.ac[j] * c.gamma[j - 1]);
            c.gamma[j] = w.cc[j] * b;
            c.sol[j] = (c.rhs[j] - w.ac[j] * c.sol[j - 1]) * b;
        }
    }
    for (int l = 0; l < L; ++l) {
        StepLane& c = *lanes[l];
        const cplx b = 1.0 / (one - c.bottom * c.gamma[n - 2]);
        c.gamma[n - 1] = 0.0 * b;
        c.sol[n - 1] = (c.rhs[n - 1] - c.bottom * c.sol[n - 2]) * b;
    }
    for (int32_t j = n - 2; j >= 0; --j)
        for (int l = 0; l < L; ++l)
            lanes[l]->sol[j] -= lanes[l]->gamma[j] * lanes[l]->sol[j + 1];
}

// The solve of one component from both ends at once: rows 0..m eliminated
// downwards, rows m+1..n-1 upwards, the two met at m, m+1. The two sweeps
// are independent chains, so the processor overlaps them. gamma and sol
// hold the downward factors above the meeting and the upward ones below.
void twistedSolve(const StepWork& w, int32_t n, StepLane& c)
{
    const int32_t m = (n - 1) / 2;
    const cplx one(1.0, 0.0);
    c.gamma[0] = c.top;
    c.sol[0] = c.rhs[0];
    {
        const cplx b = 1.0 / one;
        c.gamma[n - 1] = c.bottom * b;
        c.sol[n - 1] = c.rhs[n - 1] * b;
    }
    int32_t jt = 1, jb = n - 2;
    for (; jt <= m && jb > m; ++jt, --jb) {
        const cplx bt = reciprocal(w.bc[jt] - w.ac[jt] * c.gamma[jt - 1]);
        const cplx bb = reciprocal(w.bc[jb] - w.cc[jb] * c.gamma[jb + 1]);
        c.gamma[jt] = w.cc[jt] * bt;
        c.sol[jt] = (c.rhs[jt] - w.ac[jt] * c.sol[jt - 1]) * bt;
        c.gamma[jb] = w.ac[jb] * bb;
        c.sol[jb] = (c.rhs[jb] - w.cc[jb] * c.sol[jb + 1]) * bb;
    }
    for (; jt <= m; ++jt) {
        const cplx bt = reciprocal(w.bc[jt] - w.ac[jt] * c.gamma[jt - 1]);
        c.gamma[jt] = w.cc[jt] * bt;
        c.sol[jt] = (c.rhs[jt] - w.ac[jt] * c.sol[jt - 1]) * bt;
    }
    for (; jb > m; --jb) {
        const cplx bb = reciprocal(w.bc[jb] - w.cc[jb] * c.gamma[jb + 1]);
        c.gamma[jb] = w.ac[jb] * bb;
        c.sol[jb] = (c.rhs[jb] - w.cc[jb] * c.sol[jb + 1]) * bb;
    }
    // u(m) = y(m) - g(m) u(m+1), u(m+1) = z(m+1) - h(m+1) u(m).
    const cplx um = (c.sol[m] - c.gamma[m] * c.sol[m + 1]) / (one - c.gamma[m] * c.gamma[m + 1]);
    c.sol[m + 1] -= c.gamma[m + 1] * um;
    c.sol[m] = um;
    jt = m - 1;
    jb = m + 2;
    for (; jt >= 0 && jb < n; --jt, ++jb) {
        c.sol[jt] -= c.gamma[jt] * c.sol[jt + 1];
        c.sol[jb] -= c.gamma[jb] * c.sol[jb - 1];
    }
    for (; jt >= 0; --jt)
        c.sol[jt] -= c.gamma[jt] * c.sol[jt + 1];
    for (; jb < n; ++jb)
        c.sol[jb] -= c.gamma[jb] * c.sol[jb - 1];
}

// The flux amplitudes of a component at the start sub-row, the right-hand
// side of its step and its lateral edge rows.
SWELKIN_WIDE void startLane(const StepParams& sp, const StepWork& w, StepLane& c, const cplx* a0)
{
    const int32_t n = sp.n;
    for (int32_t j = 0; j < n; ++j)
        c.u[j] = a0[j] * w.sqS0[j];
    for (int32_t j = 1; j < n - 1; ++j) {
        if (w.land[j]) {
            c.rhs[j] = 0.0;
            continue;
        }
        c.rhs[j] = w.rl[j] * c.u[j - 1] + w.rd[j] * c.u[j] + w.rr[j] * c.u[j + 1];
    }
    c.rhs[0] = 0.0;
    c.rhs[n - 1] = 0.0;
    if (w.land[0]) {
        c.top = 0.0;
    } else if (sp.lateral == 1) {
        const double ky = lateralWaveNumber(c.u.data() + 1, n - 1, 0, sp.h);
        c.top = -std::exp(-kI * (ky * sp.h));
    } else {
        c.top = -1.0;
    }
    if (w.land[n - 1]) {
        c.bottom = 0.0;
    } else if (sp.lateral == 1) {
        const double ky = lateralWaveNumber(c.u.data(), n - 1, n - 2, sp.h);
        c.bottom = -std::exp(kI * (ky * sp.h));
    } else {
        c.bottom = -1.0;
    }
}

// The amplitudes of the end sub-row from the solved flux amplitudes. The
// interior points run in one loop without branches (fluxFactor where the
// point refracts and is not at grazing incidence, 1 elsewhere); the edges
// take the one-sided phase.
SWELKIN_WIDE void finishLane(const StepParams& sp, const StepWork& w, const StepLane& c, cplx* a1)
{
    const int32_t n = sp.n;
    const double invSpan = 1.0 / (2.0 * sp.h);
    const auto finish = [&](int32_t j, double tau) {
        a1[j] = w.dry1[j] ? cplx(0.0, 0.0) : c.sol[j] * (w.invSqS1[j] * w.factor[j] * tau);
    };
    finish(0, w.refract[0] ? fluxFactor(w, c, 0, 0, 1, 2.0 * invSpan) : 1.0);
    // The arrays as local pointers: the stores to a1 cannot move them.
    const cplx *u = c.u.data(), *sol = c.sol.data();
    const double *invK0sq = w.invK0sq.data(), *invK1sq = w.invK1sq.data(), *speedRatio = w.speedRatio.data();
    const double *cg0 = w.cg0, *U0 = w.U0, *cg1 = w.cg1, *U1 = w.U1;
    const double *invSqS1 = w.invSqS1.data(), *factor = w.factor.data();
    const uint8_t *refracts = w.refract.data(), *dry1 = w.dry1.data();
    int32_t j = 1;
    for (; j + 3 < n - 1; j += 4) {
        const Quad ky = quadPhase(u + j + 1, u + j - 1) * invSpan;
        const Quad ky2 = ky * ky;
        const Quad s0 = ky2 * loadQuad(invK0sq + j), s1 = ky2 * loadQuad(invK1sq + j);
        const auto inRange = s0 <= kMaxSin2 && s1 <= kMaxSin2;
        const Quad zero = s0 - s0;
        const Quad one = zero + 1.0;
        const Quad refracts4 = {double(refracts[j]), double(refracts[j + 1]), double(refracts[j + 2]),
                                double(refracts[j + 3])};
        const auto refract = refracts4 != 0.0 && inRange;
        // Lanes that take 1 are computed on harmless values and dropped.
        const Quad x0 = loadQuad(cg0 + j) * quadSqrt(one - (inRange ? s0 : zero)) + loadQuad(U0 + j);
        const Quad x1 = loadQuad(cg1 + j) * quadSqrt(one - (inRange ? s1 : zero)) + loadQuad(U1 + j);
        const Quad num = refract ? x0 * loadQuad(speedRatio + j) : one;
        const Quad den = refract ? x1 : one;
        const Quad scale = loadQuad(invSqS1 + j) * loadQuad(factor + j) * quadSqrt(num / den);
        for (int l = 0; l < 4; ++l)
            a1[j + l] = dry1[j + l] ? cplx(0.0, 0.0) : sol[j + l] * scale[l];
    }
    for (; j < n - 1; ++j)
        finish(j, w.refract[j] ? fluxFactor(w, c, j, j - 1, j + 1, invSpan) : 1.0);
    finish(n - 1, w.refract[n - 1] ? fluxFactor(w, c, n - 1, n - 2, n - 1, 2.0 * invSpan) : 1.0);
}

// The wave numbers k0, k1 (linear on entry) of point j at both ends of the
// step corrected for the amplitude amp where the point is wet; the depth
// factors of the end are kept for the next step's start.
void nonlinearPair(const StepParams& sp, const SubRow& c0, const SubRow& c1, int32_t j, double amp, bool wet0,
                   bool wet1, StepWork& w, double& k0, double& k1)
{
    if (wet0) {
        const double kd = k0 * c0.d[j];
        DepthFactors f;
        if (c0.tanhKd)
            f = DepthFactors{c0.tanhKd[j], c0.stokesD[j], c0.kdOverSinh[j]};
        else
            f = kd == w.endKd[j] ? DepthFactors{w.endT[j], w.endD[j], w.endR[j]} : depthFactors(kd);
        k0 = nonlinearWaveNumber(sp.fntype, k0, sp.omega, c0.d[j], sp.g, at(c0.U, j), amp, f);
    }
    if (wet1) {
        const double kd = k1 * c1.d[j];
        const DepthFactors f =
            c1.tanhKd ? DepthFactors{c1.tanhKd[j], c1.stokesD[j], c1.kdOverSinh[j]} : depthFactors(kd);
        w.endKd[j] = kd;
        w.endT[j] = f.t;
        w.endD[j] = f.D;
        w.endR[j] = f.kdOverSinh;
        k1 = nonlinearWaveNumber(sp.fntype, k1, sp.omega, c1.d[j], sp.g, at(c1.U, j), amp, f);
    }
}

// sqrt((Cg + U) / sigma) of the end sub-row and its inverse at every point
// (used where the point is wet), in loops without branches.
SWELKIN_WIDE void endRoots(const SubRow& c1, int32_t n, StepWork& w)
{
    if (c1.U) {
        for (int32_t j = 0; j < n; ++j)
            w.sq1[j] = std::sqrt((c1.cg[j] + c1.U[j]) / c1.sigma[j]);
    } else {
        for (int32_t j = 0; j < n; ++j)
            w.sq1[j] = std::sqrt((c1.cg[j] + 0.0) / c1.sigma[j]);
    }
    for (int32_t j = 0; j < n; ++j)
        w.invSq1[j] = 1.0 / w.sq1[j];
}

// The constants of the flux factor at every point, in loops without
// branches (used where the point refracts).
SWELKIN_WIDE void refractionConstants(const SubRow& c0, const SubRow& c1, int32_t n, StepWork& w)
{
    // The start's 1/k^2 are the last step's end ones when its wave numbers
    // are (as they are with linear dispersion in a march).
    bool sameStart = true;
    for (int32_t j = 0; j < n; ++j)
        sameStart &= w.kE0[j] == w.endK1[j];
    if (sameStart) {
        std::swap(w.invK0sq, w.invK1sq);
    } else {
        for (int32_t j = 0; j < n; ++j)
            w.invK0sq[j] = 1.0 / (w.kE0[j] * w.kE0[j]);
    }
    for (int32_t j = 0; j < n; ++j)
        w.invK1sq[j] = 1.0 / (w.kE1[j] * w.kE1[j]);
    std::swap(w.kE1, w.endK1);
    w.cg0 = c0.cg;
    w.cg1 = c1.cg;
    w.U0 = c0.U ? c0.U : w.zeros.data();
    w.U1 = c1.U ? c1.U : w.zeros.data();
    for (int32_t j = 0; j < n; ++j)
        w.speedRatio[j] = (w.cg1[j] + w.U1[j]) / (w.cg0[j] + w.U0[j]);
}

// The wave numbers of both ends of the step (corrected for the amplitude
// dispAmp where it is given), the dry points of the end, the mean wave
// numbers and the points whose wave number changes.
SWELKIN_WIDE void stepWaveNumbers(const StepParams& sp, const SubRow& c0, const SubRow& c1, const double* dispAmp,
                                  StepWork& w)
{
    const int32_t n = sp.n;
    for (int32_t j = 0; j < n; ++j) {
        const bool wet0 = c0.k[j] > 0.0;
        const bool wet1 = c1.k[j] > 0.0;
        // A point dry at one end takes the wave number of the other end
        // (the wall of a breakwater must not bend the waves beside it); dry
        // at both, the stand-in.
        const double stand = wet0 ? c0.k[j] : (wet1 ? c1.k[j] : sp.kDry);
        w.kE0[j] = stand;
        w.kE1[j] = wet1 ? c1.k[j] : stand;
        w.dry1[j] = wet1 ? 0 : 1;
        w.land[j] = wet0 || wet1 ? 0 : 1;
    }
    if (sp.fntype != 0 && dispAmp) {
        for (int32_t j = 0; j < n; ++j)
            if (dispAmp[j] > 0.0)
                nonlinearPair(sp, c0, c1, j, dispAmp[j], c0.k[j] > 0.0, c1.k[j] > 0.0, w, w.kE0[j], w.kE1[j]);
    }
    for (int32_t j = 0; j < n; ++j) {
        w.km[j] = 0.5 * (w.kE0[j] + w.kE1[j]);
        w.refract[j] = (c0.k[j] > 0.0) & (c1.k[j] > 0.0) & (w.kE0[j] != w.kE1[j]);
    }
}

// sqrt((Cg + U) / sigma) at both ends of the step and the inverse at the
// end (0 where dry). The start sub-row is usually the end of the step
// before: its roots are known when its values are the same. The end
// sub-row is kept for the next step.
SWELKIN_WIDE void stepRoots(const SubRow& c0, const SubRow& c1, int32_t n, StepWork& w)
{
    endRoots(c1, n, w);
    const double* U0 = c0.U ? c0.U : w.zeros.data();
    const double* U1 = c1.U ? c1.U : w.zeros.data();
    bool same = true;
    for (int32_t j = 0; j < n; ++j) {
        const bool dry0 = !(c0.k[j] > 0.0);
        same &= dry0 | ((c0.cg[j] == w.endCg[j]) & (U0[j] == w.endU[j]) & (c0.sigma[j] == w.endSigma[j]));
    }
    if (same) {
        for (int32_t j = 0; j < n; ++j)
            w.sqS0[j] = c0.k[j] > 0.0 ? w.endSq[j] : 0.0;
    } else {
        for (int32_t j = 0; j < n; ++j) {
            const bool sameStart = c0.cg[j] == w.endCg[j] && U0[j] == w.endU[j] && c0.sigma[j] == w.endSigma[j];
            w.sqS0[j] = c0.k[j] > 0.0 ? (sameStart ? w.endSq[j] : std::sqrt((c0.cg[j] + U0[j]) / c0.sigma[j])) : 0.0;
        }
    }
    for (int32_t j = 0; j < n; ++j) {
        const bool wet1 = c1.k[j] > 0.0;
        w.invSqS1[j] = wet1 ? w.invSq1[j] : 0.0;
        w.endCg[j] = wet1 ? c1.cg[j] : -1.0;
        w.endU[j] = U1[j];
        w.endSigma[j] = c1.sigma[j];
        w.endSq[j] = wet1 ? w.sq1[j] : 0.0;
    }
}

// The damping factor of the amplitude over the step: breaking, the
// laminar and porous bed layers and the turbulent bed friction.
SWELKIN_WIDE void stepDamping(const StepParams& sp, const SubRow& c0, const SubRow& c1, const double* fricAmp,
                              const double* breakFactor, StepWork& w)
{
    const double* ld0 = c0.linDamp ? c0.linDamp : w.zeros.data();
    const double* ld1 = c1.linDamp ? c1.linDamp : w.zeros.data();
    for (int32_t j = 0; j < sp.n; ++j) {
        double m = breakFactor ? breakFactor[j] : 1.0;
        const double lin = 0.5 * (ld0[j] + ld1[j]);
        if (lin > 0.0)
            m *= std::exp(-lin * sp.dxs);
        w.factor[j] = m;
    }
    if (fricAmp) {
        const double* fr0 = c0.friction ? c0.friction : w.zeros.data();
        const double* fr1 = c1.friction ? c1.friction : w.zeros.data();
        for (int32_t j = 0; j < sp.n; ++j) {
            const double fr = 0.5 * (fr0[j] + fr1[j]);
            w.factor[j] /= 1.0 + fr * fricAmp[j] * sp.dxs;
        }
    }
}

// Lateral advection speed V / (Cg + U) at the middle of the step (0 where
// the point is dry at either end).
SWELKIN_WIDE void lateralAdvection(const SubRow& c0, const SubRow& c1, int32_t n, StepWork& w)
{
    if (!c0.V) {
        std::fill_n(w.sV.data(), n, 0.0);
        return;
    }
    for (int32_t j = 0; j < n; ++j) {
        double s = 0.0;
        if (c0.k[j] > 0.0 && c1.k[j] > 0.0)
            s = 0.5 * (c0.V[j] / (c0.cg[j] + at(c0.U, j)) + c1.V[j] / (c1.cg[j] + at(c1.U, j)));
        w.sV[j] = s;
    }
}

// The weight of the new sub-row in the lateral part of every row's
// operator: fully implicit within one wavelength (2 pi / kb) of a point
// where land begins or ends, for the steps of the next wavelength; the
// near-neutral weight elsewhere.
void cutWeights(const StepParams& sp, const SubRow& c0, const SubRow& c1, double kb, StepWork& w)
{
    const int32_t n = sp.n;
    double* reach = sp.cutReach;
    if (!reach || !(kb > 0.0)) {
        std::fill_n(w.weight.data(), n, kImplicit);
        return;
    }
    const double wavelength = 2.0 * std::numbers::pi / kb;
    const int64_t span = static_cast<int64_t>(std::min(std::ceil(wavelength / sp.h), static_cast<double>(n)));
    // Distance in points to the nearest change, from the left and then
    // from the right.
    int64_t last = -span - 1;
    for (int32_t j = 0; j < n; ++j) {
        if ((c0.k[j] > 0.0) != (c1.k[j] > 0.0))
            last = j;
        w.nearCut[j] = j - last <= span;
    }
    last = n + span;
    for (int32_t j = n - 1; j >= 0; --j) {
        if ((c0.k[j] > 0.0) != (c1.k[j] > 0.0))
            last = j;
        w.nearCut[j] |= last - j <= span;
    }
    for (int32_t j = 0; j < n; ++j) {
        reach[j] = w.nearCut[j] ? wavelength : std::max(reach[j] - sp.dxs, 0.0);
        w.weight[j] = reach[j] > 1e-9 * wavelength ? 1.0 : kImplicit;
    }
}

} // namespace

void StepWork::resize(int32_t n)
{
    for (auto* v : {&ac, &bc, &cc, &rl, &rd, &rr})
        v->assign(n, cplx(0.0, 0.0));
    for (StepLane& c : lane)
        for (auto* v : {&c.u, &c.rhs, &c.gamma, &c.sol})
            v->assign(n, cplx(0.0, 0.0));
    for (auto* v : {&kE0, &kE1, &km, &sV, &sqS0, &invSqS1, &factor, &rs, &sq1, &invSq1})
        v->assign(n, 0.0);
    for (auto* v : {&invK0sq, &invK1sq, &speedRatio, &zeros})
        v->assign(n, 0.0);
    for (auto* v : {&endU, &endSigma, &endSq})
        v->assign(n, 0.0);
    endCg.assign(n, -1.0);
    endKd.assign(n, -1.0);
    endK1.assign(n, -1.0);
    for (auto* v : {&endT, &endD, &endR})
        v->assign(n, 0.0);
    dry1.assign(n, 0);
    refract.assign(n, 0);
    land.assign(n, 0);
    nearCut.assign(n, 0);
    weight.assign(n, kImplicit);
}

SWELKIN_WIDE void prepareStep(const StepParams& sp, const SubRow& c0, const SubRow& c1, const double* dispAmp,
                              const double* fricAmp, const double* breakFactor, StepWork& w)
{
    const int32_t n = sp.n;
    stepWaveNumbers(sp, c0, c1, dispAmp, w);
    stepRoots(c0, c1, n, w);
    stepDamping(sp, c0, c1, fricAmp, breakFactor, w);
    lateralAdvection(c0, c1, n, w);
    refractionConstants(c0, c1, n, w);
    const double h2 = sp.h * sp.h;
    const double kb = 0.5 * (c0.kbar + c1.kbar);
    cutWeights(sp, c0, c1, kb, w);
    // The entries from 1/sqrt(k) of the point and its neighbours.
    const double invH2 = 1.0 / h2;
    for (int32_t j = 0; j < n; ++j)
        w.rs[j] = 1.0 / std::sqrt(w.km[j]);
    const double quarterByH = 0.25 / sp.h;
    // The operator is symmetric: the left entries of row j are the right
    // entries of row j - 1 (the same products, so the same values).
    const auto right = [&](int32_t j, double& L, double& G, double& t) {
        const double o = w.rs[j] * w.rs[j + 1] * invH2; // 1 / (sqrt(k k') h^2)
        L = 0.25 * o * o * h2;
        G = 0.75 * o - kb * L;
        t = (w.sV[j] + w.sV[j + 1]) * quarterByH;
    };
    double Ll, Gl, trPrev;
    right(0, Ll, Gl, trPrev);
    for (int32_t j = 1; j < n - 1; ++j) {
        const double impl = w.weight[j] * sp.dxs;
        const double expl = (1.0 - w.weight[j]) * sp.dxs;
        const double km = w.km[j];
        const double ih = w.rs[j] * w.rs[j]; // 1 / km
        const double Ld = 1.0 - 0.5 * ih * ih * invH2;
        const double Gd = km - 1.5 * ih * invH2 - kb * Ld;
        double diagExpl = expl * Gd, diagImpl = impl * Gd;
        if (w.weight[j] != kImplicit) {
            // The phase of the point's own wave number against the mean,
            // km - kb, is no lateral mode: it keeps the near-neutral
            // weight, so that a wave at normal incidence over a depth
            // unlike the row's mean keeps its energy beside land too.
            const double local = km - kb;
            diagExpl = (1.0 - kImplicit) * sp.dxs * local + expl * (Gd - local);
            diagImpl = kImplicit * sp.dxs * local + impl * (Gd - local);
        }
        double Lr, Gr, tr;
        right(j, Lr, Gr, tr);
        const double tl = -trPrev;
        w.rl[j] = cplx(Ll - expl * tl, expl * Gl);
        w.rd[j] = cplx(Ld, diagExpl);
        w.rr[j] = cplx(Lr - expl * tr, expl * Gr);
        if (w.land[j]) {
            w.ac[j] = 0.0;
            w.bc[j] = 1.0;
            w.cc[j] = 0.0;
        } else {
            w.ac[j] = cplx(Ll + impl * tl, -impl * Gl);
            w.bc[j] = cplx(Ld, -diagImpl);
            w.cc[j] = cplx(Lr + impl * tr, -impl * Gr);
        }
        Ll = Lr;
        Gl = Gr;
        trPrev = tr;
    }
}

void advanceComponent(const StepParams& sp, StepWork& w, const cplx* a0, cplx* a1)
{
    startLane(sp, w, w.lane[0], a0);
    twistedSolve(w, sp.n, w.lane[0]);
    finishLane(sp, w, w.lane[0], a1);
}

void advanceComponentPair(const StepParams& sp, StepWork& w, const cplx* a0, cplx* a1, const cplx* b0, cplx* b1)
{
    StepLane* lanes[2] = {&w.lane[0], &w.lane[1]};
    startLane(sp, w, w.lane[0], a0);
    startLane(sp, w, w.lane[1], b0);
    thomas<2>(w, sp.n, lanes);
    finishLane(sp, w, w.lane[0], a1);
    finishLane(sp, w, w.lane[1], b1);
}

} // namespace corvane::swelkin
