/*
 * Samples fields stored line by line at the sub-points of a grid row, and turns a row's depths and
 * currents into the number of sub-steps between two rows. Fields hold MR values per line, so a row
 * is read with stride MR. The step count comes from the largest wave number on the block's two
 * rows, which needs the physics settings filled in beforehand.
 */
#include "grid_rows.h"

#include "dispersion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::swelkin {

void setPhysics(Grid& g, double gravity, int32_t fSolAnalitica, const int32_t* fIff, double frictionFactor)
{
    g.physics.g = gravity;
    g.physics.explicitDispersion = fSolAnalitica == 1;
    g.physics.frictionFactor = frictionFactor;
    // A null fIff clears all three switches.
    for (int i = 0; i < 3; ++i)
        g.physics.iff[i] = fIff ? fIff[i] : 0;
}

double rowValue(const Grid& g, const double* field, int32_t r, int32_t p)
{
    const int32_t l = p / g.ND;
    const int32_t q = p - l * g.ND;
    return rowValueAt(g, field, r, l, q, static_cast<double>(q) / g.ND);
}

double rowValueAt(const Grid& g, const double* field, int32_t r, int32_t l, int32_t q, double t)
{
    const double v0 = field[l * g.MR + r - 1];
    // The last line has no neighbour to interpolate towards; reading on would leave the field.
    if (q == 0 || l >= g.NR - 1)
        return v0;
    return v0 + (field[(l + 1) * g.MR + r - 1] - v0) * t;
}

void rowPoints(const Grid& g, const double* field, int32_t r, double add, double* out)
{
    for (int32_t l = 0; l < g.NR; ++l) {
        const double v0 = field[l * g.MR + r - 1];
        double* o = out + l * g.ND;
        o[0] = v0 + add;
        if (l < g.NR - 1) {
            const double dv = field[(l + 1) * g.MR + r - 1] - v0;
            // With line values 2 and 4, ND = 4 and add = 1, the points are 3, 3.5, 4 and 4.5.
            for (int32_t q = 1; q < g.ND; ++q)
                o[q] = v0 + dv * (static_cast<double>(q) / g.ND) + add;
        } else {
            for (int32_t q = 1; q < g.ND; ++q)
                o[q] = v0 + add;
        }
    }
}

double rowMaxWaveNumber(const Grid& g, const double* depth, const double* fUR, int32_t r, double omega, double tide)
{
    double kMax = 0.0;
    double guess = 0.0; // the previous wet line's wave number, of depth dPrev and current uPrev
    double dPrev = -1.0, uPrev = 0.0;
    for (int32_t l = 0; l < g.NR; ++l) {
        const double d = depth[l * g.MR + r - 1] + tide;
        // Written as a negation so that a NaN depth is skipped as well.
        if (!(d >= g.physics.dryDepth))
            continue;
        const double U = g.currents && fUR ? fUR[l * g.MR + r - 1] : 0.0;
        // Equal neighbours reuse the result without solving. A blocked line leaves guess at 0, so
        // the next differing line starts from the explicit approximation.
        const double k = d == dPrev && U == uPrev
                             ? guess
                             : linearWaveNumber(omega, d, g.physics.g, U, g.physics.explicitDispersion, guess);
        guess = k;
        dPrev = d;
        uPrev = U;
        kMax = std::max(kMax, k);
    }
    return kMax;
}

int32_t subStepsFor(double dx, double kMax)
{
    if (kMax <= 0.0)
        return 1;
    const double shortest = 2.0 * std::numbers::pi / kMax;
    // For dx = 10 and a wavelength of 20 this is ceil(2.5) = 3. The small subtraction stops
    // rounding noise above a whole number from adding a step.
    const double steps = std::ceil(5.0 * dx / shortest - 1e-9);
    if (steps < 1.0)
        return 1;
    // Capped before the cast, which could otherwise overflow int32_t.
    return steps > 1e6 ? 1000000 : static_cast<int32_t>(steps);
}

int32_t subSteps(const Grid& g, const double* depth, const double* fUR, int32_t r, double omega, double tide)
{
    const double k0 = rowMaxWaveNumber(g, depth, fUR, r, omega, tide);
    // The last row has no successor and counts alone.
    const double k1 = r + 1 <= g.MR ? rowMaxWaveNumber(g, depth, fUR, r + 1, omega, tide) : 0.0;
    return subStepsFor(g.dx, std::max(k0, k1));
}

} // namespace corvane::swelkin
