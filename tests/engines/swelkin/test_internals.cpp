// The library's own routines: the dispersion relation and its explicit
// approximation, the amplitude correction, the spread directions of
// wave-field type 2 and the damping rates of the bed layers.
#include "dispersion.h"
#include "incident.h"
#include "row_outputs.h"
#include "wave_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace corvane::swelkin;

namespace {

constexpr double g = 9.81;

TEST(Dispersion, NewtonSolvesTheDopplerRelationAndTheExplicitFormIsWithinTheTolerance)
{
    for (double y = 1e-4; y < 60.0; y *= 1.3) { // omega^2 d / g
        const double d = 10.0, omega = std::sqrt(y * g / d);
        const double k = linearWaveNumber(omega, d, g, 0.0, false);
        EXPECT_NEAR(omega * omega, g * k * std::tanh(k * d), 1e-12 * omega * omega) << y;
        const double approx = linearWaveNumber(omega, d, g, 0.0, true);
        EXPECT_NEAR(approx, k, 5e-4 * k) << y;
        for (double U : {-0.1, 0.5, 1.0}) {
            const double kc = linearWaveNumber(omega, d, g, U, true);
            const double sigma = omega - kc * U;
            EXPECT_NEAR(sigma * sigma, g * kc * std::tanh(kc * d), 1e-10 * omega * omega) << y << " U " << U;
        }
    }
    // A current against the waves stronger than they can stand blocks them.
    EXPECT_EQ(linearWaveNumber(2.0 * std::numbers::pi / 4.0, 20.0, g, -3.0, false), 0.0);
    EXPECT_EQ(linearWaveNumber(1.0, 0.0, g, 0.0, false), 0.0);
}

TEST(Dispersion, AmplitudeLengthensTheWaves)
{
    const double omega = 2.0 * std::numbers::pi / 8.0, d = 10.0;
    const double k = linearWaveNumber(omega, d, g, 0.0, false);
    EXPECT_NEAR(stokesFactor(30.0), 1.0, 1e-12);
    for (int32_t type : {1, 2}) {
        const double kn = nonlinearWaveNumber(type, k, omega, d, g, 0.0, 0.5);
        EXPECT_LT(kn, k) << type;
        EXPECT_GT(kn, 0.9 * k) << type;
        EXPECT_EQ(nonlinearWaveNumber(type, k, omega, d, g, 0.0, 0.0), k);
    }
    EXPECT_EQ(nonlinearWaveNumber(0, k, omega, d, g, 0.0, 0.5), k);
    // Deep water, Stokes: omega^2 = g k (1 + (k a)^2) to first order.
    const double kd = linearWaveNumber(omega, 500.0, g, 0.0, false);
    const double kn = nonlinearWaveNumber(2, kd, omega, 500.0, g, 0.0, 0.5);
    EXPECT_NEAR(g * kn * (1.0 + kn * kn * 0.25), omega * omega, 1e-3 * omega * omega);
}

TEST(Incident, SpreadComponentsShareTheVarianceAboutTheCentralDirection)
{
    State s;
    const int32_t nwavs[] = {4, 10};
    const double edens[] = {0.5, 0.02};
    buildComponents(s, 2, 2, 32, nwavs, nullptr, nullptr, edens, 20.0, 7);
    ASSERT_EQ(s.components.size(), 64u);
    for (int32_t f = 0; f < 2; ++f) {
        double variance = 0.0, turned = 0.0;
        for (int32_t c = s.firstComponent[f]; c < s.firstComponent[f + 1]; ++c) {
            variance += 0.5 * s.components[c].amp * s.components[c].amp;
            turned += s.components[c].amp * s.components[c].amp * (s.components[c].dirDeg - 20.0);
            EXPECT_GE(s.components[c].phase, 0.0);
            EXPECT_LT(s.components[c].phase, 2.0 * std::numbers::pi);
        }
        EXPECT_NEAR(variance, edens[f], 1e-12);
        EXPECT_NEAR(turned, 0.0, 1e-9); // symmetric about fThet0
    }
    // A wider spread puts less of the variance near the central direction.
    EXPECT_GT(s.components[s.firstComponent[1] + 15].amp / std::sqrt(edens[1]),
              s.components[15].amp / std::sqrt(edens[0]));
    State again;
    buildComponents(again, 2, 2, 32, nwavs, nullptr, nullptr, edens, 20.0, 7);
    EXPECT_EQ(again.components[5].phase, s.components[5].phase);
}

TEST(Damping, BedLayersDampOnlyWhenSwitchedOn)
{
    Physics ph;
    ph.frictionFactor = 0.04;
    const double omega = 2.0 * std::numbers::pi / 8.0;
    const PointCoefficients none = pointCoefficients(ph, omega, 5.0, 0.0);
    EXPECT_EQ(none.linDamp, 0.0);
    EXPECT_EQ(none.friction, 0.0);
    for (int i = 0; i < 3; ++i) {
        Physics on = ph;
        on.iff[i] = 1;
        const PointCoefficients c = pointCoefficients(on, omega, 5.0, 0.0);
        EXPECT_GT(i == 0 ? c.friction : c.linDamp, 0.0) << i;
        EXPECT_EQ(i == 0 ? c.linDamp : c.friction, 0.0) << i;
        // Deep water feels no bed.
        const PointCoefficients deep = pointCoefficients(on, omega, 2000.0, 0.0);
        EXPECT_LT(i == 0 ? deep.friction : deep.linDamp, 1e-30) << i;
    }
    // Turbulent layer: d|a|/dx = -(2 f sigma^3 / (3 pi g Cg sinh^3 kd)) |a|^2.
    Physics on = ph;
    on.iff[0] = 1;
    const PointCoefficients c = pointCoefficients(on, omega, 5.0, 0.0);
    const double s = std::sinh(c.k * 5.0);
    EXPECT_NEAR(c.friction, 2.0 * 0.04 * std::pow(omega, 3) / (3.0 * std::numbers::pi * g * c.cg * s * s * s), 1e-15);
    // Dry points carry no wave.
    EXPECT_EQ(pointCoefficients(on, omega, 0.005, 0.0).k, 0.0);
}

TEST(Damping, BreakingStartsAboveTheRatioAndStopsBelowTheStableHeight)
{
    uint8_t flag = 0;
    EXPECT_EQ(breakingFactor(flag, 1.0, 2.0, 0.78, 1.0), 1.0);
    EXPECT_EQ(flag, 0);
    EXPECT_LT(breakingFactor(flag, 1.6, 2.0, 0.78, 1.0), 1.0);
    EXPECT_EQ(flag, 1);
    EXPECT_LT(breakingFactor(flag, 1.0, 2.0, 0.78, 1.0), 1.0); // still breaking above 0.4 d
    EXPECT_EQ(breakingFactor(flag, 0.7, 2.0, 0.78, 1.0), 1.0);
    EXPECT_EQ(flag, 0);
}

} // namespace

namespace {

TEST(Smoothing, ThreePointsOverTheWetPointsOnly)
{
    double v[] = {1.0, 4.0, 1.0, 0.0, 2.0};
    const uint8_t wet[] = {1, 1, 1, 0, 1};
    corvane::swelkin::smoothWet(v, wet, 5, 0.5);
    EXPECT_NEAR(v[0], (0.5 * 1.0 + 0.25 * 4.0) / 0.75, 1e-15); // one wet neighbour, weights renormalised
    EXPECT_NEAR(v[1], 0.5 * 4.0 + 0.25 * 1.0 + 0.25 * 1.0, 1e-15);
    EXPECT_NEAR(v[2], (0.5 * 1.0 + 0.25 * 4.0) / 0.75, 1e-15);
    EXPECT_EQ(v[3], 0.0); // dry points keep their value
    EXPECT_EQ(v[4], 2.0); // no wet neighbour
    double same[] = {1.0, 4.0, 1.0};
    corvane::swelkin::smoothWet(same, wet, 3, 1.0);
    EXPECT_EQ(same[1], 4.0);
}

} // namespace

// The directions of a row run four, two and one point at a time (the
// four-wide loop in the copy the processor selected): every point, in every
// quadrant and on the axes, must be what the one-point routine gives.
TEST(RowOutputs, WideDirectionLoopsGiveThePointRoutine)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.3, -2.5, 1e-9, -7.0};
    std::vector<double> kx, ky;
    for (double y : values)
        for (double x : values) {
            kx.push_back(x);
            ky.push_back(y);
        }
    for (int32_t n : {int32_t(kx.size()), 7, 6, 5}) {
        std::vector<double> theta(n, 99.0);
        waveDirections(kx.data(), ky.data(), n, theta.data());
        for (int32_t j = 0; j < n; ++j)
            EXPECT_EQ(theta[j], fastAtan2(ky[j], kx[j]) * (180.0 / std::numbers::pi)) << "point " << j << " of " << n;
    }
}
