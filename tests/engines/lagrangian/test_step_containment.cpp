// Containment booms through INILADT and LADT: the layer inside, the
// collector's storage cycle, its rate and the particles it collects.
#include "state.h"
#include "step.h"
#include "step_case.h"

#include <gtest/gtest.h>

using namespace driftan_test;

namespace {

constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt;

// Particles at rest in a basin; boom 1 the square [600, 700] x [50, 150]
// with its mouth on x = 600 (collecting area (100 + 100) 0.1 x 100 = 2000).
StepCase basin(int n, int nbooms = 1)
{
    StepCase c(TestMesh(Kind::Quadrilaterals, 10, 2, 1000, 200), 1, {}, 100);
    c.source(1, n, 1, 650, 100, kT1, kT1 + kDt);
    c.booms(nbooms);
    for (int b = 1; b <= nbooms; ++b)
        c.boom(b, {600, 700, 700, 600, 600}, {50, 50, 150, 150, 50});
    c.volcont.assign(static_cast<std::size_t>(nbooms), 1e9);
    return c;
}

} // namespace

TEST(DriftanContainment, EmptyBoomStillRestarts)
{
    struct Case {
        double stoppedAt;
        double collected;
    } cases[] = {{kT1 - 100, 0}, {kT1 - 99, 5}, {0, 5}};
    for (const Case& k : cases) {
        StepCase c = basin(0);
        c.TPARADA[0] = k.stoppedAt;
        c.tempoparada[0] = 100;
        c.VOLRECOLHIDO[0] = 5;
        c.vazaomax[0] = 1;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(c.VOLRECOLHIDO[0], k.collected) << k.stoppedAt;
        EXPECT_EQ(c.TPARADA[0], k.collected == 0 ? 0 : k.stoppedAt);
    }
}

TEST(DriftanContainment, StorageFillsExactlyAndRestartsAtEquality)
{
    struct Case {
        double pause, stoppedAt;
    } cases[] = {{kDt, kT1 + kDt}, {kDt + 1, kT1}};
    for (const Case& k : cases) {
        StepCase c = basin(3);
        c.source(1, 3, 100, 650, 100, kT1, kT1 + kDt); // heavier than the budget of a step
        c.volcont[0] = 100;
        c.VOLRECOLHIDO[0] = 40;
        c.vazaomax[0] = 1000;
        c.tempoparada[0] = k.pause;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(c.VOLRECOLHIDO[0], 100);
        EXPECT_EQ(c.TPARADA[0], kT1);
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(c.TPARADA[0], k.stoppedAt) << "pause " << k.pause;
        EXPECT_EQ(c.VOLRECOLHIDO[0], 100);
    }
}

TEST(DriftanContainment, RateFollowsTheLayerThickness)
{
    // Three particles of mass (volume) 2 over 2000 m2: h = 0.003.
    struct Case {
        double halfSaturation, collected;
    } cases[] = {{0, 1e-4 * kDt}, {0.003, 0.5e-4 * kDt}};
    for (const Case& k : cases) {
        StepCase c = basin(3);
        c.source(1, 3, 2, 650, 100, kT1, kT1 + kDt);
        c.vazaomax[0] = 1e-4;
        c.espmeiasat[0] = k.halfSaturation;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        EXPECT_NEAR(c.VOLRECOLHIDO[0], k.collected, 1e-15) << k.halfSaturation;
        EXPECT_NEAR(corvane::driftan::runState().MASSACONT(1), 0.003, 1e-15);
        EXPECT_EQ(c.total(), 3) << "the budget pays for no particle yet";
    }
}

TEST(DriftanContainment, ParticleInTwoBoomsCountsInBoth)
{
    StepCase c = basin(1, 2);
    c.boom(2, {640, 760, 760, 640, 640}, {60, 60, 140, 140, 60}); // area (80 + 80) 0.1 x 120
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    auto& s = corvane::driftan::runState();
    EXPECT_EQ(s.NPCONT(1), 1);
    EXPECT_EQ(s.NPCONT(2), 1);
    EXPECT_NEAR(s.MASSACONT(1), 1.0 / 2000, 1e-15);
    EXPECT_NEAR(s.MASSACONT(2), 1.0 / 1920, 1e-15);
}

TEST(DriftanContainment, CollectorTakesParticlesWhileTheBudgetPays)
{
    // Budget per step: ci q dt = 1 x 0.05 x 60 = 3 mass units.
    struct Case {
        int n;
        int left;
        const char* what;
    } cases[] = {{1, 0, "a lone particle"}, {2, 0, "both"}, {5, 3, "two of five, the third heavier than what is left"}};
    for (const Case& k : cases) {
        StepCase c = basin(k.n);
        c.source(1, k.n, 1.25, 650, 100, kT1, kT1 + kDt);
        c.vazaomax[0] = 0.05;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(c.total(), k.left) << k.what;
        EXPECT_NEAR(corvane::driftan::runState().VOLPASSO(1), 3 - 1.25 * (k.n - k.left), 1e-12) << k.what;
    }
}

TEST(DriftanContainment, DegenerateBoomsCollectNothing)
{
    struct Case {
        std::vector<double> x, y;
        double ci;
        const char* what;
    } cases[] = {
        {{600, 700, 700, 600, 600}, {50, 50, 150, 150, 50}, 0, "pollutant without concentration"},
        {{600, 600, 700, 600, 600}, {50, 50, 150, 150, 50}, 1, "no side P1P2"},
    };
    for (const Case& k : cases) {
        StepCase c = basin(2);
        c.boom(1, k.x, k.y);
        c.setup.ci[0] = k.ci;
        c.vazaomax[0] = 1;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0) << k.what;
        EXPECT_EQ(corvane::driftan::runState().MASSACONT(1), 0) << k.what;
        EXPECT_EQ(c.total(), 2) << k.what;
    }
}

TEST(DriftanContainment, VolumeAndBudgetUseTheGroupsOwnEntry)
{
    // A continued run whose only group is fed by source-table entry 2
    // (ifonte1 = 2): the layer and the collector's budget follow ci of entry
    // 2, not of entry 1. Three particles of mass 2 at ci 4 make a volume of
    // 1.5 over 2000 m2; the budget is ci q dt = 4 x 1e-4 x 60.
    StepCase c(TestMesh(Kind::Quadrilaterals, 10, 2, 1000, 200), 2, {}, 100);
    c.setup.ci = {1, 4};
    c.source(1, 0, 1, 150, 100);
    c.source(2, 3, 2, 650, 100, kT1, kT1 + kDt);
    c.booms(1);
    c.boom(1, {600, 700, 700, 600, 600}, {50, 50, 150, 150, 50});
    c.volcont[0] = 1e9;
    c.vazaomax[0] = 1e-4;
    ASSERT_EQ(c.init(), 0);
    DriftanLadtArgs a = c.args();
    a.ifonte1 = 2;
    a.ngrpfonte = 1;
    a.ngrp = 1;
    ASSERT_EQ(corvane::driftan::stepRun(a), 0);
    ASSERT_EQ(c.setup.NPGRP[0], 3);
    auto& s = corvane::driftan::runState();
    EXPECT_NEAR(s.MASSACONT(1), 1.5 / 2000, 1e-15);
    EXPECT_NEAR(c.VOLRECOLHIDO[0], 1e-4 * kDt, 1e-15);
    EXPECT_NEAR(s.VOLPASSO(1), 4 * 1e-4 * kDt, 1e-15);
}
