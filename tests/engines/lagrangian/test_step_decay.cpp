// Decay, deposition and removal through INILADT and LADT, and the removal
// routine on a hand-made particle vector.
#include "state.h"
#include "step.h"
#include "step_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace driftan_test;

namespace {

// The tests that release particles open their sources at kT1 and close them one step later, so the
// first step is the one that releases.
constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt;

StepCase basin(int nf, int capacity = 100)
{
    return StepCase(TestMesh(Kind::Triangles, 10, 2, 1000, 200), nf, {}, capacity);
}

} // namespace

TEST(DriftanDecay, LawsAgainstTheirFormulas)
{
    // One particle released in the first step has age dt = 60 s at its end.
    struct Case {
        // Law 0 leaves the mass alone, 1 is exponential with rate xk, and 2 interpolates a
        // fraction linearly in the table of ages.
        int16_t law;
        std::vector<double> ages, fractions;
        // Once the fraction has dropped to zero, a positive limelim removes the particle, while 0
        // keeps it with no mass.
        double limelim;
        int left;
        // Compared only when a particle is left, so the 0 of the removed case is a filler.
        double mass;
        const char* what;
    } cases[] = {
        {1, {0}, {1}, 0, 1, 4 * std::exp(-1e-3 * 60), "exponential"},
        {2, {0, 100, 200}, {1, 0.5, 0.2}, 0, 1, 4 * 0.7, "table"},
        {2, {0, 30}, {1, 0.5}, 0.01, 0, 0, "past the last age: removed"},
        {2, {0, 30}, {1, 0.5}, 0, 1, 0, "past the last age, no removal fraction"},
        {2, {0, 60, 60}, {1, 0.5, 0.4}, 0, 1, 0, "equal last ages"},
        {2, {100, 200}, {1, 0.5}, 0, 1, 4 * 1.2, "before the first age: first interval"},
        {0, {0}, {1}, 0.5, 1, 4, "no decay"},
    };
    // At age 60 the table 0, 100, 200 gives 1 - 0.5 x 60 / 100 = 0.7. Before the first age the
    // same line is extended backwards: 1 + 0.5 x 40 / 100 = 1.2, so the mass grows from 4 to 4.8.
    for (const Case& k : cases) {
        StepCase c = basin(1);
        c.source(1, 1, 4, 500, 100, kT1, kT1 + kDt);
        c.iti90[0] = k.law;
        c.xk[0] = 1e-3;
        c.npc[0] = static_cast<int16_t>(k.ages.size());
        c.t = k.ages;
        c.decai = k.fractions;
        c.limelim = k.limelim;
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0) << k.what;
        ASSERT_EQ(c.total(), k.left) << k.what;
        if (k.left == 1) {
            EXPECT_NEAR(c.setup.MASSAP[0], k.mass, 1e-12) << k.what;
        }
    }
}

// The tables lie end to end in t and decai, with npc giving each length, so group 3 starts after
// the two entries of group 1. Its fraction at age 60 is 0.7, hence 1.4 from mass 2; reading from
// the start of the arrays would give 0.1 and 0.2.
TEST(DriftanDecay, EachGroupReadsItsOwnLawAndTable)
{
    StepCase c = basin(3);
    for (int e = 1; e <= 3; ++e)
        c.source(e, 1, 2, 200.0 * e, 100, kT1, kT1 + kDt);
    c.iti90 = {2, 0, 2};
    c.npc = {2, 0, 3};
    c.t = {0, 1000, 0, 100, 200};
    c.decai = {0.1, 0.1, 1, 0.5, 0.2};
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    EXPECT_NEAR(c.setup.MASSAP[0], 0.2, 1e-12);
    EXPECT_EQ(c.setup.MASSAP[1], 2) << "no decay after a decaying group";
    EXPECT_NEAR(c.setup.MASSAP[2], 1.4, 1e-12);
}

TEST(DriftanDecay, DepositionBooksIntoParticleAndGridCell)
{
    struct Case {
        double x;
        bool inGrid;
    } cases[] = {{50, true}, {550, false}};
    for (const Case& k : cases) {
        StepCase c = basin(1);
        c.depositGrid(2, 2, 0, 0, 200, 200);
        c.source(1, 1, 1, k.x, 50, kT1, kT1 + kDt);
        c.velSed[0] = 1e-3;
        c.valcond[0] = 1e9; // the bed shear is far below: the particle settles
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        // The exponent is about 0.0095, so just under one percent of the unit mass settles.
        const double dm = 1 - std::exp(-1.5847453 * 1e-3 * kDt / 10);
        // The particle keeps its deposited mass even at x = 550, where no grid cell receives it.
        EXPECT_NEAR(c.setup.MASSASEDP[0], dm, 1e-15);
        EXPECT_NEAR(c.setup.MASSAP[0], 1 - dm, 1e-15);
        const double grid = std::accumulate(c.setup.SEDGRID.begin(), c.setup.SEDGRID.end(), 0.0);
        EXPECT_NEAR(grid, k.inGrid ? dm : 0, 1e-15);
        if (k.inGrid) {
            EXPECT_NEAR(c.setup.SEDGRID[0], dm, 1e-15);
        }
    }
}

TEST(DriftanDecay, RemovalClosesTheGapsAndMovesLaterGroupsDown)
{
    namespace d = corvane::driftan;
    StepCase c = basin(2, 20);
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0); // allocates the step's arrays
    c.setup.NPGRP = {5, 3};
    for (int p = 0; p < 8; ++p) {
        c.setup.XP[p] = p + 1;
        c.setup.MASSAP[p] = 10 * (p + 1);
        c.setup.ELEMP[p] = static_cast<int16_t>(p + 1);
    }
    const DriftanLadtArgs a = c.args();
    d::Step st(a, d::runState());
    // N has to match the sum of NPGRP, 5 + 3, because the vector is filled by hand.
    st.N = 8;
    // Slots count from 1: the entries 2 and 4 take out the particles with XP 2 and 4, both in
    // group 1.
    st.listForRemoval(2);
    st.listForRemoval(4);
    d::REMOVEPARTICULAS(st, 1);
    EXPECT_EQ(c.setup.NPGRP, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(st.N, 6);
    EXPECT_EQ(st.nrem, 0);
    const std::vector<double> x(c.setup.XP.begin(), c.setup.XP.begin() + 6);
    EXPECT_EQ(x, (std::vector<double>{1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(c.setup.MASSAP[5], 80);
    // Group 2 began at index 5 and now begins at index 3, so its first particle brings its element
    // 6 along.
    EXPECT_EQ(c.setup.ELEMP[3], 6);
}
