/*
 * Computes wave quantities at one node from scalar arguments. growth scales fetch and depth by U
 * and g into a height and period, dispersionKd turns that period into kd, and the velocity and
 * stress functions take kd as input. U and g must therefore be positive before growth is called,
 * and the period before dispersionKd.
 */
#include "wave_physics.h"

#include <algorithm>
#include <cmath>

namespace corvane::onda {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double durationLimitedFetch(double U, double g, double D)
{
    // Written as a negated test so that a NaN duration also gives 0.
    if (!(D > 0.0))
        return 0.0;
    return (U * U / g) * std::pow(g * D / (68.8 * U), 1.5);
}

SeaState growth(double F, double d, double U, double g)
{
    const double chi = g * F / (U * U), delta = g * d / (U * U);
    const double dh = std::tanh(0.493 * std::pow(delta, 0.75));
    const double dt = std::tanh(0.331 * std::pow(delta, 1.01));
    // For an infinite fetch the inner tanh becomes 1 and the product reduces to dh, which leaves
    // the depth limit alone.
    double Hs = (U * U / g) * 0.241 * std::pow(dh * std::tanh(3.13e-3 * std::pow(chi, 0.57) / dh), 0.87);
    const double Tp = (U / g) * 7.519 * std::pow(dt * std::tanh(5.215e-4 * std::pow(chi, 0.73) / dt), 0.37);
    Hs = std::min(Hs, 0.78 * d);
    return SeaState{Hs, Tp};
}

double dispersionKd(double T, double d, double g)
{
    const double omega = 2.0 * kPi / T;
    const double x = omega * omega * d / g;
    // Start from kd = x / sqrt(tanh x), within a few per cent everywhere.
    double y = x / std::sqrt(std::tanh(x));
    for (int it = 0; it < 60; ++it) {
        const double th = std::tanh(y);
        const double f = y * th - x, df = th + y * (1.0 - th * th);
        const double step = f / df;
        y -= step;
        // A NaN step never passes this test; the loop count ends the iteration then.
        if (std::abs(step) <= 1e-12 * y)
            break;
    }
    return y;
}

double orbitalVelocity(double H, double T, double kd)
{
    if (!(kd <= kDeepWaterKd) || !(H > 0.0) || !(T > 0.0))
        return 0.0;
    return kPi * H / (T * std::sinh(kd));
}

double bedStress(double H, double T, double kd, double ks, double nu, double rho)
{
    const double Ub = orbitalVelocity(H, T, kd);
    if (!(Ub > 0.0))
        return 0.0;
    const double a = Ub * T / (2.0 * kPi);
    // The cap takes over once ks / a exceeds about 0.63.
    const double rough = ks > 0.0 ? std::min(std::exp(5.213 * std::pow(ks / a, 0.194) - 5.977), 0.3) : 0.0;
    double smooth = 0.0;
    if (nu > 0.0) {
        const double Re = Ub * a / nu;
        smooth = Re <= 5e5 ? 2.0 / std::sqrt(Re) : 0.0521 * std::pow(Re, -0.187);
    }
    return 0.5 * rho * std::max(rough, smooth) * Ub * Ub;
}

RadiationStress radiationStress(double Hrms, double kd, double theta, double rho, double g)
{
    const double E = rho * g * Hrms * Hrms / 8.0;
    // 2kd / sinh 2kd is below 1e-40 once kd passes the deep-water limit.
    const double n = kd > kDeepWaterKd ? 0.5 : 0.5 * (1.0 + 2.0 * kd / std::sinh(2.0 * kd));
    const double c = std::cos(theta), s = std::sin(theta);
    // With theta = 0, deep water (n = 0.5) gives Sxx = E / 2 and Syy = 0; in very shallow water n
    // tends to 1, giving 1.5 E and 0.5 E.
    return RadiationStress{E * (n * (1.0 + c * c) - 0.5), E * (n * (1.0 + s * s) - 0.5), E * n * s * c};
}

} // namespace corvane::onda
