/*
 * Interpolates a stored field between grid rows and picks how many sub-steps one row spacing
 * needs. Both functions index fields as row * MR + r - 1, with rows from 0 and r from 1.
 */
#include "grid_rows.h"

#include "dispersion.h"

#include <cmath>
#include <numbers>

namespace corvane::swelkin {

double rowValue(const Grid& g, const double* field, int32_t r, int32_t p)
{
    const int32_t l = p / g.ND;
    const int32_t q = p - l * g.ND;
    // With ND = 4, p = 6 gives l = 1 and q = 2, halfway to row 2. The last row returns early
    // because row l + 1 would lie past the field.
    const double v0 = field[l * g.MR + r - 1];
    if (q == 0 || l >= g.NR - 1)
        return v0;
    const double t = static_cast<double>(q) / g.ND;
    return v0 + (field[(l + 1) * g.MR + r - 1] - v0) * t;
}

int32_t subSteps(const Grid& g, const double* depth, const double* fUR, int32_t r, double omega, double tide)
{
    double kMax = 0.0;
    for (int32_t rr = r; rr <= r + 1 && rr <= g.MR; ++rr) {
        for (int32_t l = 0; l < g.NR; ++l) {
            const double d = depth[l * g.MR + rr - 1] + tide;
            // Written as a negation so that a NaN depth is skipped too.
            if (!(d >= g.physics.dryDepth))
                continue;
            const double U = g.currents && fUR ? fUR[l * g.MR + rr - 1] : 0.0;
            const double k = linearWaveNumber(omega, d, g.physics.g, U, g.physics.explicitDispersion);
            if (k > kMax)
                kMax = k;
        }
    }
    if (kMax <= 0.0)
        return 1;
    const double shortest = 2.0 * std::numbers::pi / kMax;
    // Keeps at least five steps per shortest wavelength: dx = 10 and shortest = 20 give ceil(2.5)
    // = 3. The 1e-9 stops rounding noise from adding a step to an exact quotient.
    const double steps = std::ceil(5.0 * g.dx / shortest - 1e-9);
    if (steps < 1.0)
        return 1;
    if (steps > 1e6)
        return 1000000;
    return static_cast<int32_t>(steps);
}

} // namespace corvane::swelkin
