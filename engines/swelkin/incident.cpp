/*
 * Builds a flat list of plane-wave components grouped by frequency, and sums a run of components
 * into complex amplitudes along one row of points. buildComponents refills the table in State,
 * where firstComponent[f] up to but excluding firstComponent[f + 1] bounds the entries of
 * frequency f. incidentRow sees no State, only a pointer and a count.
 */
#include "incident.h"

#include <cmath>
#include <numbers>
#include <random>

namespace corvane::swelkin {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

void spreadComponents(State& s, int32_t f, double variance, int32_t spreading, double thet0, std::mt19937& random)
{
    double weights[kSpreadComponents];
    double offsets[kSpreadComponents];
    double total = 0.0;
    for (int32_t c = 0; c < kSpreadComponents; ++c) {
        // Midpoints of equal bins across 180 degrees: with 32 bins they run from -87.1875 to
        // 87.1875 in steps of 5.625.
        offsets[c] = -90.0 + (c + 0.5) * 180.0 / kSpreadComponents;
        weights[c] = std::pow(std::cos(offsets[c] * kRad), 2.0 * spreading);
        total += weights[c];
    }
    for (int32_t c = 0; c < kSpreadComponents; ++c) {
        Component comp;
        comp.freq = f;
        comp.dirDeg = thet0 + offsets[c];
        const double share = total > 0.0 ? weights[c] / total : 0.0;
        // The shares sum to 1, so the sum of amp^2 / 2 over the directions gives back the
        // variance.
        comp.amp = variance > 0.0 ? std::sqrt(2.0 * variance * share) : 0.0;
        // Drawn even at zero variance, so an empty frequency does not shift the phases of later
        // ones.
        comp.phase = 2.0 * std::numbers::pi * (static_cast<double>(random()) / 4294967296.0);
        s.components.push_back(comp);
    }
}

} // namespace

void buildComponents(State& s, int32_t fiwave, int32_t F, int32_t C, const int32_t* nwavs, const double* amp,
                     const double* dir, const double* edens, double thet0, int32_t seed)
{
    s.fiwave = fiwave;
    s.components.clear();
    s.firstComponent.assign(static_cast<size_t>(F > 0 ? F : 0) + 1, 0);
    std::mt19937 random(static_cast<uint32_t>(seed));
    for (int32_t f = 0; f < F; ++f) {
        s.firstComponent[f] = static_cast<int32_t>(s.components.size());
        if (fiwave == 2) {
            spreadComponents(s, f, edens ? edens[f] : 0.0, nwavs ? nwavs[f] : 0, thet0, random);
            continue;
        }
        int32_t count = nwavs ? nwavs[f] : 0;
        if (count > C)
            count = C;
        for (int32_t c = 0; c < count; ++c) {
            Component comp;
            comp.freq = f;
            // Frequency varies fastest: with F = 3, c = 1 and f = 2 the index is 5.
            comp.amp = amp[c * F + f];
            comp.dirDeg = dir[c * F + f];
            s.components.push_back(comp);
        }
    }
    // Closing entry, so the last frequency has an end too.
    s.firstComponent[F > 0 ? F : 0] = static_cast<int32_t>(s.components.size());
}

void incidentRow(const Grid& g, const Component* c, int32_t count, const double* k, double kbar, cplx* a)
{
    double Y = 0.0;
    double kPrev = k[0] > 0.0 ? k[0] : kbar;
    for (int32_t p = 0; p < g.NPTS; ++p) {
        const double kp = k[p] > 0.0 ? k[p] : kbar;
        // Trapezoidal rule, advanced at dry points too, so the phase beyond them stays continuous.
        if (p > 0)
            Y += 0.5 * (kPrev + kp) * g.h;
        kPrev = kp;
        cplx sum(0.0, 0.0);
        if (k[p] > 0.0) {
            for (int32_t i = 0; i < count; ++i)
                sum += c[i].amp * std::exp(cplx(0.0, c[i].phase + std::sin(c[i].dirDeg * kRad) * Y));
        }
        a[p] = sum;
    }
}

} // namespace corvane::swelkin
