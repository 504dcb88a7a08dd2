// One Crank-Nicolson sub-step of the wide-angle parabolic equation for the
// waves of one frequency across one sub-row of NPTS points.
//
// The marching variable is the flux amplitude u = a sqrt((Cg + U)/sigma).
// With X = K^-1 d2/dy2 K^-1 (K the diagonal of wave numbers) the Pade (1,1)
// form of the one-way equation reads
//     (1 + X/4) u_x = i [K + (3/4) K^1/2 X K^1/2 - kbar (1 + X/4)] u - T u,
// T the lateral advection by V / (Cg + U); both operators are real symmetric
// (T antisymmetric), so the step keeps the energy of every lateral mode.
// Where the wave number changes along x a local factor then keeps the x flux
// of wave action, |u|^2 (Cg cos(theta) + U)/(Cg + U), with the lateral wave
// number of the point (Snell's law), and the damping factors of the step
// (bed layers, breaking) multiply the result.
//
// Land: a point dry at both ends of the step keeps u = 0. A point that
// turns dry at the end of the step takes the step as water and its field is
// then cut (a thin wall at the first dry sub-row); held at 0 inside the
// step instead, its jump would enter the lateral coupling of u_x in the
// left-hand operator and kick the wet points beside it. The cut (and the
// start from 0 where land ends) carries lateral wave numbers that the
// one-way equation cannot propagate, which the near-neutral weight keeps:
// points within one wavelength of a point where land begins or ends take
// the lateral part of the operator fully implicit over the next
// wavelength, which damps them.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace corvane::swelkin {

using cplx = std::complex<double>;

// atan2 within 1e-5 rad (the directions and lateral wave numbers of the
// march need no more).
inline double fastAtan2(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double mx = std::max(ax, ay);
    if (mx == 0.0)
        return 0.0;
    const double a = std::min(ax, ay) / mx;
    const double s = a * a;
    double r = ((((-0.0134804 * s + 0.05747763) * s - 0.12123981) * s + 0.19563325) * s - 0.33299461) * s * a + a;
    if (ay > ax)
        r = 1.5707963267948966 - r;
    if (x < 0.0)
        r = 3.141592653589793 - r;
    return y < 0.0 ? -r : r;
}

// |z| without the overflow guard of std::abs (amplitudes stay far from it).
inline double magnitude(const cplx& z)
{
    return std::sqrt(std::norm(z));
}

// Coefficients of one frequency on one sub-row (NPTS values each). k is 0 at
// dry points; U, V, linDamp and friction may be null (zero).
struct SubRow {
    const double* k = nullptr;
    const double* sigma = nullptr;
    const double* cg = nullptr;
    const double* d = nullptr;
    const double* U = nullptr;
    const double* V = nullptr;
    const double* linDamp = nullptr;
    const double* friction = nullptr;
    // The depth factors of the nonlinear dispersion at the linear wave
    // numbers (tanh kd, D, kd / sinh kd), where the caller knows them (may
    // be null).
    const double *tanhKd = nullptr, *stokesD = nullptr, *kdOverSinh = nullptr;
    double kbar = 0.0;
};

struct StepParams {
    int32_t n = 0;      // points of the sub-row
    double h = 0.0;     // lateral spacing of the points
    double dxs = 0.0;   // sub-step length
    double omega = 0.0; // angular frequency
    double g = 9.81;
    double kDry = 0.0;   // wave number standing in at dry points
    int32_t fntype = 0;  // dispersion
    int32_t lateral = 0; // 0 reflective, 1 transmissive edges
    // Per point: the distance the march still takes fully implicit after
    // land began or ended near the point (this frequency's array, zero at
    // the start of a run, kept by the caller between steps; null: never).
    double* cutReach = nullptr;
};

// Scratch of one component's step: flux amplitudes, right-hand side,
// sweep factors and solution, and the entries of its edge rows.
struct StepLane {
    std::vector<cplx> u, rhs, gamma, sol;
    cplx top, bottom; // row 0: u0 + top u1 = 0; row n - 1: bottom u(n-2) + u(n-1) = 0
};

// Scratch of a sub-step, sized once (no allocation in the march).
struct StepWork {
    std::vector<cplx> ac, bc, cc; // the operator of the new sub-row (rows 1..n-2)
    std::vector<cplx> rl, rd, rr; // the operator of the start sub-row
    StepLane lane[2];             // two components stepped together
    std::vector<double> kE0, kE1, km, sV, sqS0, invSqS1, factor;
    // The flux factor of a point whose wave number changes over the step:
    // 1/k^2 at both ends, Cg and U at both ends (the sub-rows' own arrays,
    // `zeros` without currents) and (Cg1 + U1) / (Cg0 + U0); refract is 0
    // where the factor stays 1.
    std::vector<double> invK0sq, invK1sq, speedRatio, zeros;
    std::vector<double> endK1; // the wave numbers of the last step's end (its invK1sq; -1: none)
    const double *cg0 = nullptr, *U0 = nullptr, *cg1 = nullptr, *U1 = nullptr;
    std::vector<double> rs; // 1 / sqrt of the mean wave number
    // The end sub-row of the last step: Cg, U, sigma and the square root of
    // (Cg + U) / sigma (Cg -1 where dry).
    std::vector<double> endCg, endU, endSigma, endSq;
    std::vector<double> sq1, invSq1; // sqrt((Cg + U) / sigma) of the end sub-row and its inverse
    // The depth factors of the nonlinear dispersion at the end sub-row of
    // the last step where it was corrected, and the kd they belong to
    // (a function of kd alone, so the next step's start takes them when its
    // kd is the same).
    std::vector<double> endKd, endT, endD, endR;
    std::vector<uint8_t> dry1, refract;
    std::vector<uint8_t> land, nearCut; // dry at both ends; within a wavelength of where land begins or ends
    std::vector<double> weight;         // per row: the weight of the new sub-row in the lateral operator
    void resize(int32_t n);
};

// The parts of the step that all components of the frequency share.
// dispAmp: amplitude of the nonlinear dispersion per point (may be null for
// fntype 0); fricAmp: amplitude of the turbulent friction per point (null:
// none); breakFactor: breaking factor per point (null: none).
void prepareStep(const StepParams& sp, const SubRow& c0, const SubRow& c1, const double* dispAmp, const double* fricAmp,
                 const double* breakFactor, StepWork& w);

// Advances one component from a0 (start sub-row) to a1 (end sub-row).
void advanceComponent(const StepParams& sp, StepWork& w, const cplx* a0, cplx* a1);

// Advances two components of the frequency together (a and b), the same as
// two calls of advanceComponent but with their sweeps interleaved.
void advanceComponentPair(const StepParams& sp, StepWork& w, const cplx* a0, cplx* a1, const cplx* b0, cplx* b1);

// Lateral wave number of a field at point j from the phase of its
// neighbours (one-sided at the edges); 0 where the field vanishes.
inline double lateralWaveNumber(const cplx* a, int32_t n, int32_t j, double h)
{
    const int32_t lo = j > 0 ? j - 1 : 0;
    const int32_t hi = j < n - 1 ? j + 1 : n - 1;
    if (hi == lo)
        return 0.0;
    const cplx z = a[hi] * std::conj(a[lo]);
    if (z == cplx(0.0, 0.0))
        return 0.0;
    return fastAtan2(z.imag(), z.real()) / ((hi - lo) * h);
}

} // namespace corvane::swelkin
