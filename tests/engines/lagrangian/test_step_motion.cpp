// The motion phase through INILADT and LADT: advection by the layered
// current, random-walk dispersion, the flow direction, travel depth below
// the column, conditioned transport and a folded quadrilateral.
#include "state.h"
#include "step_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace driftan_test;

namespace {

constexpr double kDt = 60, kT0 = 3600;

// A 2 km x 500 m channel, 10 m deep, with one source at its middle that
// releases n particles in the first step only.
StepCase channel(Kind kind, int n, int capacity = 1000)
{
    StepCase c(TestMesh(kind, 20, 5, 2000, 500), 1, {}, capacity);
    c.source(1, n, 1.0, 1000, 250, kT0 + kDt, kT0 + 2 * kDt);
    c.xf[0] = c.yf[0] = 100;
    return c;
}

// Friction velocity and dispersion coefficients of a 10 m column on the
// default roughness of 0.01 m.
double frictionOf(double speed)
{
    const double C = 18 * std::log10(6 * 10 / 0.01);
    return std::sqrt(9.81) / C * speed;
}

const Kind kKinds[] = {Kind::Quadrilaterals, Kind::Triangles};

} // namespace

TEST(DriftanMotion, UniformCurrentMovesEveryParticleByUdt)
{
    for (Kind kind : kKinds) {
        StepCase c = channel(kind, 50);
        c.current(0.3, -0.1);
        ASSERT_EQ(c.init(), 0);
        for (int step = 1; step <= 3; ++step) {
            ASSERT_EQ(c.step(), 0);
            ASSERT_EQ(c.total(), 50);
        }
        // Released in step 1 (and moved then), moved again in steps 2 and 3.
        const std::vector<double> x0 = c.setup.XP, y0 = c.setup.YP;
        ASSERT_EQ(c.step(), 0);
        for (int p = 0; p < 50; ++p) {
            EXPECT_NEAR(c.setup.XP[p] - x0[p], 0.3 * kDt, 1e-9);
            EXPECT_NEAR(c.setup.YP[p] - y0[p], -0.1 * kDt, 1e-9);
        }
    }
}

TEST(DriftanMotion, RandomWalkVarianceMatchesDispersion)
{
    const int n = 20000;
    for (Kind kind : kKinds) {
        StepCase c = channel(kind, n, n);
        c.xf[0] = c.yf[0] = 0;
        c.current(0.5, 0);
        c.ampl = std::sqrt(6.0);
        ASSERT_EQ(c.init(), 0);
        corvane::driftan::seedGenerator(7);
        ASSERT_EQ(c.step(), 0);
        const std::vector<double> x0 = c.setup.XP, y0 = c.setup.YP, vx0 = c.VARX, vy0 = c.VARY;
        ASSERT_EQ(c.step(), 0);
        double mean = 0, var = 0;
        for (int p = 0; p < n; ++p)
            mean += (c.setup.XP[p] - x0[p]) / n;
        for (int p = 0; p < n; ++p)
            var += (c.setup.XP[p] - x0[p] - mean) * (c.setup.XP[p] - x0[p] - mean) / (n - 1);
        const double Dxx = 5.93 * frictionOf(0.5) * 10, Dyy = 0.15 * frictionOf(0.5) * 10;
        EXPECT_NEAR(mean, 0.5 * kDt, 4 * std::sqrt(2 * Dxx * kDt / n)); // four standard errors
        EXPECT_NEAR(var / (2 * Dxx * kDt), 1, 0.03);
        EXPECT_NEAR(c.VARX[0] - vx0[0], 2 * kDt * Dxx, 1e-9 * Dxx);
        EXPECT_NEAR(c.VARY[0] - vy0[0], 2 * kDt * Dyy, 1e-9 * Dyy);
    }
}

TEST(DriftanMotion, NoCrossStreamComponentTakesTheNorthDirection)
{
    StepCase c = channel(Kind::Quadrilaterals, 1);
    c.current(0, 0.5);
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    // theta = pi/2: the longitudinal coefficient acts along y.
    const double DL = 5.93 * frictionOf(0.5) * 10, DT = 0.15 * frictionOf(0.5) * 10;
    EXPECT_NEAR(c.VARX[0], 2 * kDt * DT, 1e-9);
    EXPECT_NEAR(c.VARY[0], 2 * kDt * DL, 1e-9);
}

TEST(DriftanMotion, TravelDepthAtOrBelowTheColumn)
{
    struct Case {
        int32_t kind;
        double depth;
        bool moves;
    } cases[] = {{1, 10, false}, {1, 12, false}, {1, 9.5, true}, {4, 10, true}, {4, 12, true}};
    for (const Case& k : cases) {
        StepCase c = channel(Kind::Triangles, 3);
        c.current(0.2, 0);
        c.itipocamada = k.kind;
        c.Prof[0] = k.depth;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        const std::vector<double> x0 = c.setup.XP;
        ASSERT_EQ(c.step(), 0);
        EXPECT_NEAR(c.setup.XP[0] - x0[0], k.moves ? 12 : 0, 1e-9) << k.kind << " at " << k.depth;
    }
}

TEST(DriftanMotion, ConditionedTransportBand)
{
    // A band of 10 % around the threshold 0.5 m/s, or around a shear stress.
    const double ustar = frictionOf(0.5), tau = 1025 * ustar * ustar;
    struct Case {
        int16_t variable;
        double threshold, speed;
        bool moves;
    } cases[] = {
        {1, 0.5, 0.55, true},      {1, 0.5, 0.45, false},      {1, 0.5, 0.7, true},       {1, 0.5, 0.2, false},
        {2, tau / 1.2, 0.5, true}, {2, tau / 0.8, 0.5, false}, {3, tau / 1.2, 0.5, true},
    };
    for (const Case& k : cases) {
        StepCase c = channel(Kind::Quadrilaterals, 4);
        c.current(k.speed, 0);
        c.itranspcond = 1;
        c.itipocond = k.variable;
        c.valcond[0] = k.threshold;
        c.tolerancia[0] = 10;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        const std::vector<double> x0 = c.setup.XP;
        ASSERT_EQ(c.step(), 0);
        for (int p = 0; p < 4; ++p)
            EXPECT_NEAR(c.setup.XP[p] - x0[p], k.moves ? k.speed * kDt : 0, 1e-9)
                << "variable " << k.variable << " speed " << k.speed;
    }
}

TEST(DriftanMotion, InterpolatesBetweenTwoLayers)
{
    struct Case {
        double depth, speed;
    } cases[] = {{0, 0.4}, {2, 0.3}, {8, 0}, {9, 0}};
    for (const Case& k : cases) {
        StepCase c = channel(Kind::Quadrilaterals, 1);
        c.layers(2);
        c.ncamabs = 2;
        c.PROFCAMADA = {0, 8};
        const int nn = c.NN();
        std::fill(c.UCAM.begin(), c.UCAM.begin() + nn, 0.4);
        c.Prof[0] = k.depth;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        const double x0 = c.setup.XP[0];
        ASSERT_EQ(c.step(), 0);
        EXPECT_NEAR(c.setup.XP[0] - x0, k.speed * kDt, 1e-9) << "depth " << k.depth;
    }
}

TEST(DriftanMotion, FoldedQuadrilateralStopsTheStep)
{
    // Corners clockwise: the bilinear map's Jacobian is negative everywhere.
    StepCase c(TestMesh::single({0, 0, 100, 100}, {0, 100, 100, 0}), 1, {}, 10);
    c.source(1, 1, 1, 50, 50, kT0 + kDt);
    c.current(0.1, 0);
    ASSERT_EQ(c.init(), 0);
    EXPECT_EQ(c.step(), DRIFTAN_QUAD_JACOBIAN);
}

TEST(DriftanMotion, DryParticleSettlesUnderTheSmallestFrictionVelocity)
{
    // Group 1 sits in fast deep water (far above its deposition threshold);
    // group 2 on a bed 5 mm deep east of x = 1500, below the roughness.
    StepCase c(TestMesh(Kind::Quadrilaterals, 20, 5, 2000, 500), 2, {}, 10);
    c.source(1, 1, 1, 500, 250, kT0 + kDt, kT0 + 2 * kDt);
    c.source(2, 1, 1, 1750, 250, kT0 + kDt, kT0 + 2 * kDt);
    for (int n = 0; n < c.NN(); ++n)
        if (c.setup.mesh.X[static_cast<std::size_t>(n)] >= 1500)
            c.setup.HNO[static_cast<std::size_t>(n)] = 0.005;
    c.current(1, 0);
    c.depositGrid(4, 1, 0, 0, 2000, 500);
    c.velSed = {1e-4, 1e-4};
    c.valcond = {1e-3, 1e-3};
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.setup.MASSASEDP[0], 0) << "the bed shear of the current exceeds the threshold";
    // 1025 x 0.0001^2 / 0.001 ~ 0.01: deposition over a column of 0.01 m.
    EXPECT_NEAR(c.setup.MASSASEDP[1], 1 - std::exp(-1.5847453 * 1e-4 * kDt / 0.01), 1e-15);
    EXPECT_EQ(c.setup.XP[1], 1750) << "a dry particle does not move";
    EXPECT_EQ(c.SECOELEM[static_cast<std::size_t>(c.setup.ELEMP[1] - 1)], -1) << "dry spot under a current";
}

TEST(DriftanMotion, SecondOrderAdvectionInALinearCurrent)
{
    // u = 1e-3 (x - 500), v = -2e-3 (y - 250), steady: one step moves a
    // particle by dt u + dt^2/2 u du/dx in x, likewise in y.
    for (Kind kind : kKinds) {
        StepCase c = channel(kind, 20);
        for (int n = 0; n < c.NN(); ++n) {
            const std::size_t i = static_cast<std::size_t>(n);
            c.UCAM[i] = c.UMED[i] = 1e-3 * (c.setup.mesh.X[i] - 500);
            c.VCAM[i] = c.VMED[i] = -2e-3 * (c.setup.mesh.Y[i] - 250);
        }
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        const std::vector<double> x0 = c.setup.XP, y0 = c.setup.YP;
        ASSERT_EQ(c.step(), 0);
        for (int p = 0; p < 20; ++p) {
            const double u = 1e-3 * (x0[p] - 500), v = -2e-3 * (y0[p] - 250);
            EXPECT_NEAR(c.setup.XP[p] - x0[p], kDt * u + kDt * kDt / 2 * u * 1e-3, 1e-9);
            EXPECT_NEAR(c.setup.YP[p] - y0[p], kDt * v + kDt * kDt / 2 * v * -2e-3, 1e-9);
        }
    }
}
