// The wave coefficients of one point: wave number, celerities and damping
// rates from the water depth and the x current, shared by every export that
// fills coefficient arrays, so both runs compute them alike.
#pragma once

#include <cmath>
#include <cstdint>

namespace corvane::swelkin {

// Water density of the stresses and the bed damping (kg/m3).
constexpr double kRho = 1025.0;
// Kinematic viscosity of the laminar bed layer (m2/s) and permeability of
// the porous bed (m2).
constexpr double kViscosity = 1.0e-6;
constexpr double kPermeability = 4.5e-11;

// What the coefficients of a run depend on besides the point.
struct Physics {
    double g = 9.81;
    double dryDepth = 0.01;
    bool explicitDispersion = false;
    int32_t iff[3] = {0, 0, 0}; // turbulent bed layer, porous bed, laminar bed layer
    double frictionFactor = 0.0;
};

struct PointCoefficients {
    double k = 0.0;        // linear wave number; 0 at a dry or blocked point
    double sigma = 0.0;    // omega - k U (omega at a dry point)
    double cg = 0.0;       // intrinsic group celerity
    double n = 0.0;        // Cg / C
    double p = 0.0;        // C Cg
    double linDamp = 0.0;  // amplitude damping rate of the laminar and porous layers (1/m)
    double friction = 0.0; // turbulent bed friction: d|a|/dx = -friction |a|^2
    double sinhKd = 0.0;
    double expKd = 0.0; // exp(kd) where kd <= 18 (for depthFactors)
};

// Water depth d (depth + tide), x current U (0 without currents); `guess`
// a nearby wave number to start the dispersion solve from (0: none).
PointCoefficients pointCoefficients(const Physics& ph, double omega, double d, double U, double guess = 0.0);

// Bottom orbital velocity amplitude of amplitude |a| (0 where k = 0).
double bottomVelocity(const PointCoefficients& c, double absA);
// The same from the point's k, sigma and sinh kd.
inline double bottomVelocity(double k, double sigma, double sinhKd, double absA)
{
    // Without branches (loops over lines call it): the quotient is dropped
    // where the bed sees no wave.
    const double ub = sigma * absA / sinhKd;
    return k > 0.0 && std::isfinite(sinhKd) && sinhKd > 0.0 ? ub : 0.0;
}

} // namespace corvane::swelkin

namespace corvane::swelkin {

// Breaking over a step of length dxs at a point of height H in water depth
// d: starts when H > kap d (kap > 0), ends when H < 0.4 d; while breaking the
// energy flux loses (0.15 / d)(1 - (0.4 d / H)^2) of itself per metre.
// Updates the point's flag and returns the factor of the amplitude.
inline double breakingFactor(uint8_t& breaking, double H, double d, double kap, double dxs)
{
    constexpr double kDecay = 0.15; // per depth
    constexpr double kStable = 0.4; // stable height over depth
    if (!(d > 0.0) || !(H > 0.0) || !(kap > 0.0)) {
        breaking = 0;
        return 1.0;
    }
    if (!breaking && H > kap * d)
        breaking = 1;
    else if (breaking && H < kStable * d)
        breaking = 0;
    if (!breaking)
        return 1.0;
    const double hs2 = kStable * kStable * d * d;
    const double h2 = hs2 + (H * H - hs2) * std::exp(-kDecay * dxs / d);
    return std::sqrt(h2 / (H * H));
}

} // namespace corvane::swelkin
