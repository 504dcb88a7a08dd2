#include "dispersion.h"

#include <cmath>

namespace corvane::swelkin {

namespace {

// Beyond this kd, tanh(kd) is 1 to double precision and sinh overflows.
constexpr double kDeep = 18.0;

// tanh through one exponential (the library's tanh goes through expm1 and
// costs twice as much); expm1 keeps the small arguments exact.
double tanhKd(double kd)
{
    if (kd > kDeep)
        return 1.0;
    if (kd < 0.5) {
        const double e = std::expm1(2.0 * kd);
        return e / (e + 2.0);
    }
    const double e = std::exp(2.0 * kd);
    return (e - 1.0) / (e + 1.0);
}

} // namespace

DepthFactors depthFactors(double kd)
{
    return depthFactors(kd, kd > kDeep ? 0.0 : std::exp(kd));
}

DepthFactors depthFactors(double kd, double e)
{
    DepthFactors f;
    if (kd > kDeep)
        return f;
    const double e2 = e * e;
    const double sh = kd < 0.1 ? std::sinh(kd) : 0.5 * (e - 1.0 / e);
    f.t = kd < 0.5 ? tanhKd(kd) : (e2 - 1.0) / (e2 + 1.0);
    if (kd <= 10.0) {
        const double e4 = e2 * e2;
        const double sh2 = sh * sh;
        f.D = (0.5 * (e4 + 1.0 / e4) + 8.0 - 2.0 * f.t * f.t) / (8.0 * sh2 * sh2);
    }
    f.kdOverSinh = kd / sh;
    return f;
}

double explicitWaveNumber(double omega, double d, double g)
{
    if (!(omega > 0.0) || !(d > 0.0))
        return 0.0;
    // Rational approximation of (kd)^2 in y = omega^2 d / g, good to about
    // 2e-3 relative from very shallow to deep water.
    const double y = omega * omega * d / g;
    const double poly =
        1.0 +
        y * (0.6666666667 +
             y * (0.3555555556 + y * (0.1608465608 + y * (0.0632098765 + y * (0.0217540484 + y * 0.0065407983)))));
    const double k = std::sqrt(y * y + y / poly) / d;
    // One explicit Newton correction of g k tanh(kd) = omega^2 takes the
    // approximation's 2e-3 down to below 1e-5.
    const double t = tanhKd(k * d);
    const double df = g * t + g * k * d * (1.0 - t * t);
    return k - (g * k * t - omega * omega) / df;
}

double linearWaveNumber(double omega, double d, double g, double U, bool explicitOnly, double guess)
{
    if (!(omega > 0.0) || !(d > 0.0))
        return 0.0;
    if (U == 0.0 && explicitOnly)
        return explicitWaveNumber(omega, d, g);
    double k = guess > 0.0 ? guess : explicitWaveNumber(omega, d, g);
    for (int it = 0; it < 60; ++it) {
        const double t = tanhKd(k * d);
        const double sigma = omega - k * U;
        const double f = g * k * t - sigma * sigma;
        const double sech2 = 1.0 - t * t;
        const double df = g * t + g * k * d * sech2 + 2.0 * sigma * U;
        if (!(df > 0.0))
            return 0.0;
        double step = f / df;
        // Keep k positive: a current against the waves can push Newton past 0.
        if (k - step <= 0.0)
            step = 0.5 * k;
        k -= step;
        // Newton converges quadratically: after a step of 1e-7 relative the
        // error left is below 1e-12.
        if (std::fabs(step) <= 1e-7 * k)
            return omega - k * U > 0.0 ? k : 0.0;
    }
    return 0.0; // no solution: the current blocks the wave
}

double stokesFactor(double kd)
{
    if (kd > 10.0)
        return 1.0;
    const double s = std::sinh(kd);
    const double t = std::tanh(kd);
    return (std::cosh(4.0 * kd) + 8.0 - 2.0 * t * t) / (8.0 * s * s * s * s);
}

double nonlinearWaveNumber(int32_t fntype, double kLin, double omega, double d, double g, double U, double amplitude)
{
    if ((fntype != 1 && fntype != 2) || kLin <= 0.0 || amplitude <= 0.0)
        return kLin;
    return nonlinearWaveNumber(fntype, kLin, omega, d, g, U, amplitude, depthFactors(kLin * d));
}

double nonlinearWaveNumber(int32_t fntype, double kLin, double omega, double d, double g, double U, double amplitude,
                           const DepthFactors& df)
{
    if ((fntype != 1 && fntype != 2) || kLin <= 0.0 || amplitude <= 0.0)
        return kLin;
    const double kd = kLin * d;
    const double eps = kLin * amplitude;
    const double t = df.t;
    const double sigma = omega - kLin * U;
    const double D = df.D;
    // Residual of sigma^2 = g k F(k) at the linear wave number, where the
    // linear part vanishes.
    double residual;
    if (fntype == 2) {
        residual = g * kLin * t * eps * eps * D;
    } else {
        const double t2 = t * t;
        const double f1 = t2 * t2 * t;
        const double r = df.kdOverSinh;
        const double f2 = r * r * r * r;
        residual = g * kLin * ((1.0 + f1 * eps * eps * D) * tanhKd(kd + f2 * eps) - t);
    }
    const double dlin = g * t + g * kLin * d * (1.0 - t * t) + 2.0 * sigma * U;
    if (!(dlin > 0.0))
        return kLin;
    double dk = -residual / dlin;
    if (dk < -0.5 * kLin)
        dk = -0.5 * kLin;
    if (dk > 0.5 * kLin)
        dk = 0.5 * kLin;
    return kLin + dk;
}

LinearWave linearWave(double omega, double k, double d, double U)
{
    LinearWave w;
    w.sigma = omega - k * U;
    const double kd = k * d;
    if (kd > kDeep) {
        w.n = 0.5;
        w.sinhKd = kd > 700.0 ? HUGE_VAL : std::sinh(kd);
    } else {
        // sinh kd and sinh 2kd = 2 sinh kd cosh kd from one exponential.
        const double e = std::exp(kd);
        const double sh = kd < 0.1 ? std::sinh(kd) : 0.5 * (e - 1.0 / e);
        const double ch = 0.5 * (e + 1.0 / e);
        w.sinhKd = sh;
        w.expKd = e;
        w.n = 0.5 * (1.0 + kd / (sh * ch));
    }
    w.c = w.sigma / k;
    w.cg = w.n * w.c;
    return w;
}

} // namespace corvane::swelkin
