// Node formulas of the wave-generation engine: the dispersion root over
// shallow to deep water, the depth cap of the growth, and the deep-water
// guards that keep every output finite.
#include "wave_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvane::onda;

namespace {

constexpr double kPi = 3.14159265358979323846, g = 9.81;

TEST(Dispersion, RootSatisfiesTheRelationFromShallowToDeepWater)
{
    struct Case {
        double T, d;
    };
    for (const Case c : {Case{30.0, 0.05}, Case{12.0, 2.0}, Case{3.49, 5.5}, Case{8.0, 20.0}, Case{2.0, 500.0},
                         Case{7.66, 2000.0}, Case{0.5, 3000.0}}) {
        const double kd = dispersionKd(c.T, c.d, g), omega = 2 * kPi / c.T;
        const double k = kd / c.d;
        EXPECT_NEAR(g * k * std::tanh(kd), omega * omega, 1e-11 * omega * omega) << c.T << " s, " << c.d << " m";
    }
    // The limits: kd -> omega sqrt(d/g) in shallow water, omega^2 d/g in deep water.
    EXPECT_NEAR(dispersionKd(100.0, 0.1, g), 2 * kPi / 100.0 * std::sqrt(0.1 / g), 1e-5);
    EXPECT_NEAR(dispersionKd(2.0, 500.0, g), std::pow(2 * kPi / 2.0, 2) * 500.0 / g, 1e-9);
}

TEST(Growth, HeightCappedByDepthAndLimitsForEndlessFetch)
{
    const SeaState shallow = growth(1e6, 0.1, 25.0, g);
    EXPECT_DOUBLE_EQ(shallow.Hs, 0.78 * 0.1);
    const double inf = std::numeric_limits<double>::infinity();
    const SeaState open = growth(inf, 4000.0, 10.0, g);
    EXPECT_NEAR(open.Hs, 0.241 * 100.0 / g, 1e-9);
    EXPECT_NEAR(open.Tp, 7.519 * 10.0 / g, 1e-9);
    const SeaState none = growth(0.0, 5.0, 10.0, g);
    EXPECT_EQ(none.Hs, 0.0);
    EXPECT_EQ(none.Tp, 0.0);
}

TEST(Growth, DurationLimitsTheFetch)
{
    EXPECT_NEAR(durationLimitedFetch(15.0, g, 21600.0), 67480.47, 0.05);
    EXPECT_EQ(durationLimitedFetch(15.0, g, std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(durationLimitedFetch(15.0, g, 0.0), 0.0);
}

TEST(BedStress, VanishesBeyondTheDeepWaterLimitWithoutNaN)
{
    for (double kd : {49.0, 51.0, 400.0, 1e6}) {
        const double ub = orbitalVelocity(2.0, 8.0, kd), tau = bedStress(2.0, 8.0, kd, 0.05, 1e-6, 1025.0);
        const RadiationStress r = radiationStress(1.4, kd, 0.3, 1025.0, g);
        EXPECT_TRUE(std::isfinite(ub) && std::isfinite(tau) && std::isfinite(r.Sxx) && std::isfinite(r.Sxy)) << kd;
        if (kd > kDeepWaterKd) {
            EXPECT_EQ(ub, 0.0);
            EXPECT_EQ(tau, 0.0);
        }
    }
}

TEST(BedStress, RoughAndSmoothRegimes)
{
    // A very rough bed takes the capped factor 0.3; a bed without roughness
    // and a viscosity without effect give no stress at all.
    const double kd = 0.5, T = 6.0, H = 1.0;
    const double ub = orbitalVelocity(H, T, kd);
    EXPECT_NEAR(bedStress(H, T, kd, 5.0, 0.0, 1000.0), 0.5 * 1000.0 * 0.3 * ub * ub, 1e-9);
    EXPECT_EQ(bedStress(H, T, kd, 0.0, 0.0, 1000.0), 0.0);
    // Smooth turbulent: 0.0521 Re^-0.187 with Re = ub a / nu above 5e5.
    const double a = ub * T / (2 * kPi), re = ub * a / 1e-6;
    ASSERT_GT(re, 5e5);
    EXPECT_NEAR(bedStress(H, T, kd, 0.0, 1e-6, 1000.0), 0.5 * 1000.0 * 0.0521 * std::pow(re, -0.187) * ub * ub, 1e-9);
}

} // namespace
