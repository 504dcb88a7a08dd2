// Release and resuspension through INILADT and LADT: release windows and
// areas, insertion into a group followed by others, the particle capacity,
// and particles eroded from the deposit grid.
#include "state.h"
#include "step_case.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace driftan_test;

namespace {

constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt; // time of the first step

StepCase channel(int nf, int capacity)
{
    return StepCase(TestMesh(Kind::Quadrilaterals, 20, 5, 2000, 500), nf, {}, capacity);
}

} // namespace

TEST(DriftanRelease, WindowIncludesItsStartOnly)
{
    StepCase c = channel(3, 100);
    c.source(1, 4, 1, 550, 250, kT1, kT1 + kDt);  // opens now
    c.source(2, 4, 1, 1000, 250, kT0, kT1);       // closed now
    c.source(3, 0, 1, 1500, 250, kT0, kT1 + kDt); // open, releasing nothing
    c.setup.NPGRP[2] = 0;
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.setup.NPGRP, (std::vector<int32_t>{4, 0, 0}));
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(c.setup.TNASC[p], kT1);
        EXPECT_EQ(c.setup.MASSAP[p], 1);
        EXPECT_EQ(c.setup.ELEMP[p], 28); // sixth column of cells, third row
    }
}

TEST(DriftanRelease, PointsFallInsideTheRotatedArea)
{
    for (int16_t ellipse : {0, 1}) {
        StepCase c = channel(1, 2000);
        c.source(1, 2000, 1, 1000, 250);
        c.xf[0] = 400;
        c.yf[0] = 100;
        c.ang[0] = 0.5;
        c.ielipse[0] = ellipse;
        ASSERT_EQ(c.init(), 0);
        corvane::driftan::seedGenerator(3);
        ASSERT_EQ(c.step(), 0);
        double widest = 0;
        for (int p = 0; p < 2000; ++p) {
            const double x = c.setup.XP[p] - 1000, y = c.setup.YP[p] - 250;
            const double u = x * std::cos(0.5) + y * std::sin(0.5), v = -x * std::sin(0.5) + y * std::cos(0.5);
            widest = std::max(widest, std::abs(u));
            if (ellipse)
                ASSERT_LE((u / 200) * (u / 200) + (v / 50) * (v / 50), 1 + 1e-12);
            else
                ASSERT_TRUE(std::abs(u) <= 200 + 1e-9 && std::abs(v) <= 50 + 1e-9);
        }
        EXPECT_GT(widest, 190) << "the area is filled to its ends";
    }
}

TEST(DriftanRelease, LaterGroupsMoveUpIntact)
{
    StepCase c = channel(2, 100);
    c.source(1, 3, 1, 500, 250, kT1 + kDt);       // from the second step on
    c.source(2, 5, 2, 1500, 100, kT1, kT1 + kDt); // first step only
    c.xf = {50, 50};
    c.yf = {50, 50};
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    ASSERT_EQ(c.setup.NPGRP, (std::vector<int32_t>{0, 5}));
    const std::vector<double> x = c.setup.XP, y = c.setup.YP, tn = c.setup.TNASC;
    const std::vector<int16_t> el = c.setup.ELEMP;
    ASSERT_EQ(c.step(), 0);
    ASSERT_EQ(c.setup.NPGRP, (std::vector<int32_t>{3, 5}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(c.setup.XP[3 + k], x[k]);
        EXPECT_EQ(c.setup.YP[3 + k], y[k]);
        EXPECT_EQ(c.setup.XPANT[3 + k], x[k]);
        EXPECT_EQ(c.setup.TNASC[3 + k], tn[k]);
        EXPECT_EQ(c.setup.ELEMP[3 + k], el[k]);
        EXPECT_EQ(c.setup.MASSAP[3 + k], 2);
    }
}

TEST(DriftanRelease, CapacityHoldsExactlyTheReleasedParticles)
{
    // Three particles in use when ten more are released.
    struct Case {
        int capacity;
        int32_t code;
    } cases[] = {{13, 0}, {12, DRIFTAN_CAPACITY}};
    for (const Case& k : cases) {
        StepCase c = channel(2, k.capacity);
        c.source(1, 3, 1, 500, 250, kT1, kT1 + kDt);
        c.source(2, 10, 1, 900, 250, kT1 + kDt);
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(c.step(), k.code) << "capacity " << k.capacity;
        EXPECT_EQ(c.total(), k.code == 0 ? 13 : 3);
    }
}

namespace {

// A source group and the resuspended group over a 4 x 2 deposit grid of
// 250 m x 100 m cells on [-50, 950] x [-50, 150]; a current of 1 m/s.
StepCase resuspension()
{
    StepCase c = channel(2, 50);
    c.iressusp = 1;
    c.depositGrid(4, 2, -50, -50, 950, 150);
    c.current(1, 0);
    c.source(2, 5, 1, 1500, 250); // the resuspended group's window is open
    c.taucrit = 1;
    c.velerosao = 1e-6;
    return c;
}

double& cell(StepCase& c, int i, int j)
{
    return c.setup.SEDGRID[static_cast<std::size_t>((i - 1) + (j - 1) * 4)];
}

} // namespace

TEST(DriftanResuspension, ErodedCellMakesOneParticleAtItsCorner)
{
    StepCase c = resuspension();
    ASSERT_EQ(c.init(), 0);
    cell(c, 2, 2) = 1e5;
    ASSERT_EQ(c.step(), 0);
    ASSERT_EQ(c.setup.NPGRP, (std::vector<int32_t>{0, 1}));
    // Worked by hand: H = 10 m, roughness 0.01 m, C = 18 log10(6000), u* =
    // sqrt(g)/C, tau = 1025 u*^2; E = 1e-6 x 60 x 250 x 100 x 0.6 x 2650.
    const double C = 18 * std::log10(6000.0), ustar = std::sqrt(9.81) / C, tau = 1025 * ustar * ustar;
    const double E = 1e-6 * 60 * 250 * 100 * 0.6 * 2650, m = (tau - 1) / 1 * E;
    EXPECT_NEAR(c.MASSARES[0], m, 1e-9 * m);
    EXPECT_NEAR(cell(c, 2, 2), 1e5 - m, 1e-9 * m);
    EXPECT_EQ(c.setup.TNASC[0], kT1);
    // Started at the corner (200, 50) and carried 60 m downstream.
    EXPECT_NEAR(c.setup.XP[0], 200 + 60, 1e-9);
    EXPECT_NEAR(c.setup.YP[0], 50, 1e-9);
    const double pi = 3.141592653589793, Z = std::min(1 * 1e-4 / (0.4 * ustar), 0.4);
    const double W = std::pow(pi * Z / std::abs(std::sin(pi * Z)), 1 / Z);
    EXPECT_NEAR(c.VELSEDRES[0], 1e-4 * 10 / (10 * (1 - 1 / (W + 1)) + 0.01), 1e-15);
    EXPECT_EQ(c.valcond[1], 1);
    EXPECT_EQ(c.setup.ci[1], 265);
    // Nothing else stored sediment: the other cells made nothing.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j)
            if (i != 2 || j != 2) {
                EXPECT_EQ(cell(c, i, j), 0);
            }
}

TEST(DriftanResuspension, CellKeepsItsMassBelowTheThresholds)
{
    struct Case {
        double taucrit, erosaomin;
        const char* what;
    } cases[] = {{50, 0, "shear below the critical stress"}, {1, 1e3, "eroded mass below the smallest"}};
    for (const Case& k : cases) {
        StepCase c = resuspension();
        c.taucrit = k.taucrit;
        c.erosaomin = k.erosaomin;
        ASSERT_EQ(c.init(), 0);
        cell(c, 3, 1) = 1e5;
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(cell(c, 3, 1), 1e5) << k.what;
        EXPECT_EQ(c.total(), 0) << k.what;
    }
}

TEST(DriftanResuspension, FullVectorsStopTheStep)
{
    StepCase c = resuspension();
    c.setup.setCapacity(0, 0);
    c.MASSAABS.clear();
    ASSERT_EQ(c.init(), 0);
    cell(c, 2, 2) = 1e5;
    EXPECT_EQ(c.step(), DRIFTAN_RESUSPENSION_FULL);
}

TEST(DriftanResuspension, ConditionedTransportMovesResuspendedParticlesOnTheirShear)
{
    // The eroding shear is above the critical stress, so the new particle moves.
    StepCase c = resuspension();
    c.itranspcond = 1;
    c.itipocond = 1;
    ASSERT_EQ(c.init(), 0);
    cell(c, 2, 2) = 1e5;
    ASSERT_EQ(c.step(), 0);
    ASSERT_EQ(c.total(), 1);
    EXPECT_NEAR(c.setup.XP[0], 200 + 60, 1e-9);
}

TEST(DriftanResuspension, ResuspendedParticlesSettleWithinAQuarterBand)
{
    // Bed shear at 1.1 times the critical stress lies inside the band of
    // +-25 %: about 30 % of the particles settle; at 1.3 none does.
    const double C = 18 * std::log10(6000.0), ustar = std::sqrt(9.81) / C, tau = 1025 * ustar * ustar;
    struct Case {
        double ratio;
        bool some;
    } cases[] = {{1.1, true}, {1.3, false}};
    for (const Case& k : cases) {
        StepCase c = resuspension();
        c.depositGrid(8, 4, 0, 0, 1600, 400);
        c.taucrit = tau / k.ratio;
        ASSERT_EQ(c.init(), 0);
        std::fill(c.setup.SEDGRID.begin(), c.setup.SEDGRID.end(), 1e5);
        corvane::driftan::seedGenerator(11);
        ASSERT_EQ(c.step(), 0);
        ASSERT_EQ(c.total(), 32);
        int settled = 0;
        for (int p = 0; p < 32; ++p)
            settled += c.setup.MASSASEDP[static_cast<std::size_t>(p)] > 0;
        if (k.some) {
            EXPECT_GT(settled, 0);
            EXPECT_LT(settled, 32);
        } else {
            EXPECT_EQ(settled, 0);
        }
    }
}

TEST(DriftanRelease, SourceWithoutParticlesKeepsItsStoredGroup)
{
    // A continued run: group 1 holds two stored particles, its source now
    // releases none; group 2 follows with one.
    StepCase c = channel(2, 10);
    c.setup.icontinua = c.icontinua = 1;
    c.source(1, 0, 1, 500, 250);
    ASSERT_EQ(c.init(), 0);
    c.setup.NPGRP = {2, 1};
    const double x[] = {150, 250, 350};
    for (int p = 0; p < 3; ++p) {
        c.setup.XP[p] = c.setup.XPANT[p] = x[p];
        c.setup.YP[p] = c.setup.YPANT[p] = 50;
        c.setup.MASSAP[p] = 1;
    }
    c.setup.MASSAPART = {1, 1};
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.setup.NPGRP, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(c.setup.XP[2], 350);
}
