/*
 * Evaluates two closed-form quantities for a single node, density by a rational formula and depth
 * by delegation to porousColumn, without keeping state between calls.
 */
#include "density_depth.h"

#include "prepare.h"

namespace corvane::kelvra {

double waterDensity(double S, double T)
{
    // Equation of state of Eckart's form at the surface (pressure term 1).
    const double P = 1.0 + 6207.262 + 37.01714 * T - 0.295435 * T * T + 2.776313 * S;
    const double L = 1936.31 + 11.37216 * T - 0.05171409 * T * T - (4.045791 + 0.01099 * T) * S;
    // At S = 0 and T = 0, P = 6208.262 and L = 1936.31, giving about 1000.13.
    return 1000.0 * P / (L + 0.6879735 * P);
}

double porousTotalDepth(double H, double elev, double p, double thickness, double zoneThickness, double asymmetry,
                        double roughness)
{
    if (p >= 0.95)
        return H + elev;
    // Receives porousColumn's regime result, which is dropped here.
    int regime = 0;
    return porousColumn(H, elev, p, thickness, zoneThickness, asymmetry, roughness, regime);
}

} // namespace corvane::kelvra
