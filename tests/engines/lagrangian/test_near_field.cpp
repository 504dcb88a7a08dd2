// The near field of an outfall plume: ambient density, the buoyant plume's
// constants and regimes, the crossing angle, the limit at the surface, the
// radiation and the decay laws, and calls from two threads at once.
#include "near_field.h"
#include "outfall_case.h"

#include <gtest/gtest.h>
#include <cmath>
#include <thread>
#include <vector>

using corvane::driftan::riseCoefficient;
using corvane::driftan::seaWaterDensity;
using corvane::driftan::surfaceRadiation;
using driftan_test::Outfall;

namespace {

constexpr double kPi = 3.141592653589793;

// Scales of the buoyant plume the test can rebuild from the inputs.
struct Scales {
    double b, L, lm;
};

Scales scalesOf(const Outfall& o)
{
    const double rhoS = o.dens[0], gr = o.g * (rhoS - o.rho0) / rhoS;
    Scales s;
    s.L = (o.numDifusores - 1) * o.s;
    s.b = std::max(1e-8 * o.g, gr) * o.Q / s.L;
    const double de = o.d * std::sqrt(o.orificios / 2.0), uj = 4 * (o.Q / o.numDifusores) / (kPi * de * de);
    s.lm = (uj * o.Q / s.L) / std::pow(s.b, 2.0 / 3.0);
    return s;
}

} // namespace

TEST(DriftanNearField, AmbientDensity)
{
    EXPECT_NEAR(seaWaterDensity(20, 35), 1024.827, 1e-3);
    EXPECT_NEAR(seaWaterDensity(20, 0), 998.277, 1e-3);
    Outfall o;
    o.temp = {15, 25, 20}; // lighter water below: the profile is made non-decreasing
    o.sal = {35, 35, 35};
    o.run();
    EXPECT_DOUBLE_EQ(o.dens[0], seaWaterDensity(15, 35));
    EXPECT_DOUBLE_EQ(o.dens[1], o.dens[0]);
    EXPECT_DOUBLE_EQ(o.dens[2], o.dens[0]);
}

TEST(DriftanNearField, NoFlowLeavesThePlumeOutputs)
{
    Outfall o;
    o.Q = 0;
    o.calcRad = 1;
    o.run();
    for (double v : {o.ZE, o.HE, o.HF, o.XI, o.DM})
        EXPECT_EQ(v, -7);
    EXPECT_EQ(o.TEMP, 24);
    EXPECT_EQ(o.SAL, 35);
    EXPECT_DOUBLE_EQ(o.RADSUP, surfaceRadiation(3600 / 86400.0 + 100.5, -23, -46.5, 18, 30));
    EXPECT_DOUBLE_EQ(o.PSUB, o.H() + 7) << "from the rise height the caller held";
    EXPECT_DOUBLE_EQ(o.RADTOPO, o.RADSUP * std::exp(-1.8 / 5 * o.PSUB));
    EXPECT_DOUBLE_EQ(o.T90, 2.0);
}

TEST(DriftanNearField, UniformAmbientStaysFinite)
{
    Outfall o;
    o.temp = {20, 20, 20};
    o.sal = {35, 35, 35};
    o.run();
    for (double v : o.outputs())
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(o.DM, 1);
    EXPECT_GT(o.ZE, 0);
}

TEST(DriftanNearField, NoCurrentConstants)
{
    // Without current F = 0: c_X = 2 gives the buoyancy length, from which
    // the dilution (c_S = 0.97) and the thickness (c_H = 1.8 on a line
    // plume, 0.75 of the rise height otherwise) follow.
    bool seenLine = false, seenOther = false;
    for (double spacing : {0.5, 4.0}) {
        Outfall o;
        o.vx = o.vy = 0;
        o.s = spacing;
        o.run();
        const Scales sc = scalesOf(o);
        const double lb = o.XI / 2;
        ASSERT_LT(o.ZE, o.H()) << "trapped";
        EXPECT_NEAR(o.DM, std::max(1.0, 0.97 * std::cbrt(sc.b) * sc.L * lb / o.Q), 1e-9 * o.DM);
        const bool line = spacing / lb <= 0.31 && sc.lm / lb <= 0.2;
        (line ? seenLine : seenOther) = true;
        EXPECT_NEAR(o.HE, line ? 1.8 * lb : 0.75 * o.ZE, 1e-9 * o.HE) << spacing;
    }
    EXPECT_TRUE(seenLine && seenOther);
    for (double theta : {0.0, 30.0, 90.0}) {
        EXPECT_EQ(riseCoefficient(0, theta, 0.2, 0.1), 2.6);
        EXPECT_DOUBLE_EQ(riseCoefficient(0, theta, 0.31 + 1.61 / 2, 0.5), 2.1 + 0.25) << "A + w_m (B - A), w_m = 1";
    }
}

TEST(DriftanNearField, RiseCoefficientContinuousAtFortyFiveDegrees)
{
    for (double F : {0.5, 2.0, 50.0})
        for (auto [rs, rm] : {std::pair{0.1, 0.1}, {1.0, 0.3}, {3.0, 1.0}})
            EXPECT_NEAR(riseCoefficient(F, 45, rs, rm), riseCoefficient(F, 45 - 1e-9, rs, rm), 1e-8)
                << F << " " << rs << " " << rm;
}

TEST(DriftanNearField, CrossingAngle)
{
    // A diffuser line of slope 1: a current of slope -1 crosses it at right
    // angles (the arctangent's argument is infinite), one along it at 0.
    struct Case {
        double vx, vy, perpendicularShare;
    } cases[] = {{0.1, -0.1, 1}, {0.1, 0.1, 0}};
    for (const auto& c : cases) {
        Outfall o;
        o.x1 = o.y1 = 50;
        o.vx = c.vx;
        o.vy = c.vy;
        o.run();
        const double perp = (0.9 - 0.4 * o.ZE / o.H()) * o.HE, par = (0.7 - 0.2 * o.ZE / o.H()) * o.HE;
        EXPECT_NEAR(o.HF, c.perpendicularShare * perp + (1 - c.perpendicularShare) * par, 1e-12 * o.HE);
    }
}

TEST(DriftanNearField, RiseLimitedToTheDepth)
{
    // Shallow water over a strongly buoyant effluent: the plume surfaces.
    // Without current and off the line-plume regime HE = 0.75 z_e keeps the
    // rise height before the limit.
    Outfall o;
    o.vx = o.vy = 0;
    o.depth = 3;
    o.elevacao = 0;
    o.prof = {0, 5};
    o.sal = {35, 35.2};
    o.temp = {24, 23};
    o.dens.resize(2);
    o.run();
    const double ze = o.HE / 0.75;
    EXPECT_LE(o.ZE, o.H());
    EXPECT_NEAR(ze, o.H(), 1e-3 * o.H()) << "the surface iteration ends within 0.1 %";
    EXPECT_DOUBLE_EQ(o.ZE, std::min(ze, o.H()));
}

TEST(DriftanNearField, DecayLaws)
{
    Outfall given;
    given.run();
    EXPECT_NEAR(given.rate, 3.1981e-4, 1e-8);
    EXPECT_DOUBLE_EQ(given.T90, 2.0);

    auto withLaw = [](int law, double limit) {
        Outfall o;
        o.contaminante = law;
        o.t90Lim = limit;
        o.run();
        return o;
    };
    const Outfall ecoli = withLaw(1, 1e9), entero = withLaw(2, 1e9);
    EXPECT_NEAR(entero.rate, 0.63 * ecoli.rate, 1e-15);
    EXPECT_NEAR(ecoli.T90 * 3600 * ecoli.rate, 2.3026, 1e-9);
    const Outfall capped = withLaw(1, 3600);
    EXPECT_DOUBLE_EQ(capped.T90, 1.0);
    EXPECT_DOUBLE_EQ(capped.rate, 2.3026 / 3600);
    const Outfall zero = withLaw(1, 0);
    EXPECT_EQ(zero.T90, 0);
    EXPECT_EQ(zero.rate, 0);
}

TEST(DriftanNearField, SolarRadiation)
{
    // Just below the arctic circle at the solstice, half an hour east of the
    // standard meridian, the sun is still up at midnight, which counts as
    // hour 24 of the day before (a dark hour 0 of the next day would give 0).
    const double midnight = surfaceRadiation(173.0, 66.5, 7.5, 10, 95);
    EXPECT_GT(midnight, 0);
    EXPECT_NEAR(midnight, surfaceRadiation(173.0 - 1e-9, 66.5, 7.5, 10, 95), 1e-6);
    // Beyond the polar circles the sunset angle is undefined: no radiation.
    EXPECT_EQ(surfaceRadiation(172.5, 80, 0, 10, 0), 0);
    EXPECT_EQ(surfaceRadiation(172.5, -80, 0, 10, 0), 0);
    // Over a day every hour is at least 0, the night ones exactly 0.
    double peak = 0;
    for (int h = 1; h <= 24; ++h) {
        const double r = surfaceRadiation(100 + h / 24.0, -23, -46.5, 18, 30);
        EXPECT_GE(r, 0) << h;
        if (h <= 4 || h >= 21) {
            EXPECT_EQ(r, 0) << h;
        }
        peak = std::max(peak, r);
    }
    EXPECT_GT(peak, 20);
}

TEST(DriftanNearField, DenseJetAndTwoThreads)
{
    auto cases = [] {
        std::vector<Outfall> v;
        for (int i = 0; i < 200; ++i) {
            Outfall o;
            o.rho0 = i % 2 ? 1000 : 1040; // buoyant or dense
            o.Q = 0.1 + 0.01 * i;
            o.vx = 0.001 * i;
            o.thetaB = (i * 7) % 90;
            o.contaminante = 1 + i % 3;
            o.calcRad = i % 2;
            o.tempo = 600.0 * i;
            v.push_back(o);
        }
        return v;
    };
    std::vector<Outfall> serial = cases();
    for (auto& o : serial)
        o.run();
    for (const auto& o : serial) {
        EXPECT_LE(o.ZE, o.H());
        EXPECT_GE(o.DM, 1);
        for (double v : o.outputs())
            ASSERT_TRUE(std::isfinite(v));
    }
    std::vector<Outfall> a = cases(), b = cases();
    std::thread ta([&] {
        for (auto& o : a)
            o.run();
    });
    std::thread tb([&] {
        for (auto& o : b)
            o.run();
    });
    ta.join();
    tb.join();
    for (std::size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(a[i].outputs(), serial[i].outputs()) << i;
        EXPECT_EQ(b[i].outputs(), serial[i].outputs()) << i;
    }
}
