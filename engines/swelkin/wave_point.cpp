/*
 * Builds one point's coefficients in two stages: the wave number first, then the damping rates
 * that divide by the action speed cg + U. A dry or blocked point leaves early with k at zero,
 * which bottomVelocity turns into zero velocity.
 */
#include "wave_point.h"

#include "dispersion.h"

#include <cmath>
#include <numbers>

namespace corvane::swelkin {

PointCoefficients pointCoefficients(const Physics& ph, double omega, double d, double U, double guess)
{
    PointCoefficients c;
    c.sigma = omega;
    // Written as a negation so that a NaN depth also returns here, with sigma equal to omega.
    if (!(d >= ph.dryDepth))
        return c;
    const double k = linearWaveNumber(omega, d, ph.g, U, ph.explicitDispersion, guess);
    if (k <= 0.0)
        return c;
    const LinearWave w = linearWave(omega, k, d, U);
    const double flux = w.cg + U; // x speed of the wave action at normal incidence
    if (!(flux > 0.0) || !(w.sigma > 0.0))
        return c;
    c.k = k;
    c.sigma = w.sigma;
    c.cg = w.cg;
    c.n = w.n;
    c.p = w.c * w.cg;
    c.sinhKd = w.sinhKd;
    c.expKd = w.expKd;
    const double kd = k * d;
    const double s = w.sinhKd;
    // In very deep water sinh kd overflows to infinity; both damping rates then stay zero.
    if (std::isfinite(s) && s > 0.0) {
        const double sigma = w.sigma;
        if (ph.iff[0] == 1)
            c.friction =
                2.0 * ph.frictionFactor * sigma * sigma * sigma / (3.0 * std::numbers::pi * ph.g * flux * s * s * s);
        if (ph.iff[2] == 1)
            c.linDamp += std::sqrt(kViscosity * sigma / 2.0) * sigma * sigma / (2.0 * ph.g * flux * s * s);
        if (ph.iff[1] == 1) {
            const double ch = std::cosh(kd);
            c.linDamp += kPermeability * ph.g * k / (2.0 * kViscosity * flux * ch * ch);
        }
    }
    return c;
}

double bottomVelocity(const PointCoefficients& c, double absA)
{
    return bottomVelocity(c.k, c.sigma, c.sinhKd, absA);
}

} // namespace corvane::swelkin
