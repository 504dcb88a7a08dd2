// Whole particle runs through INILADT and LADT: the mass budget over many
// steps, a continued run, the step's working arrays (allocated once, failure
// codes, released) and steps that change nothing.
#include "state.h"
#include "step_case.h"

#include "../hydro/allocation_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace driftan_test;

namespace {

constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt;

// A 2 km x 500 m basin closed by land along both banks (absorbing 5 % per
// hit), two sources releasing for the first 50 steps, a current and
// dispersion, settling everywhere onto a deposit grid over the basin.
StepCase budgetCase(Kind kind)
{
    StepCase c(TestMesh(kind, 20, 5, 2000, 500), 2, {}, 1000);
    const int rows = 11;
    // Each of the 41 node columns has 2 x 5 + 1 = 11 nodes, so j = 0 and j = 10 are the banks at y
    // = 0 and y = 500. NBV1 is left alone here: the budget below expects no particle to be lost
    // through an open boundary.
    for (int i = 0; i <= 40; ++i)
        for (int j : {0, rows - 1})
            c.setup.NBV2.push_back(static_cast<int16_t>(rows * i + j + 1));
    c.setup.NN2 = static_cast<int32_t>(c.setup.NBV2.size());
    c.setup.coefAbs.assign(c.setup.NBV2.size(), 0.05);
    // The window covers steps 1 to 50. With the second source that makes 9 x 50 = 450 particles,
    // within the capacity of 1000.
    c.source(1, 5, 2.5, 400, 100, kT1, kT1 + 50 * kDt);
    c.source(2, 4, 1.5, 1200, 450, kT1, kT1 + 50 * kDt);
    c.xf = c.yf = {100, 100};
    c.current(0.15, -0.05);
    c.ampl = std::sqrt(6.0);
    c.alfal = 20;
    c.alfat = 20;
    c.depositGrid(8, 4, 0, 0, 2000, 500);
    c.velSed = {1e-4, 2e-4};
    // Deposition needs a bed shear below this threshold; 1e9 is far above what the current can
    // produce, so settling is not held back anywhere.
    c.valcond = {1e9, 1e9};
    return c;
}

const Kind kKinds[] = {Kind::Quadrilaterals, Kind::Triangles};

} // namespace

// Mass can be in suspension, on the bed or absorbed by the banks, and the three must add up to
// what was released. The last 50 steps release nothing, so they only move mass between these
// stores.
TEST(DriftanRun, MassBudgetOverAHundredSteps)
{
    for (Kind kind : kKinds) {
        StepCase c = budgetCase(kind);
        c.viaExports = true;
        ASSERT_EQ(c.init(), 0);
        double absorbed = 0;
        for (int n = 1; n <= 100; ++n) {
            ASSERT_EQ(c.step(), 0) << "step " << n;
            // Only the first NREGFORA entries are valid. Adding them up after each step matches
            // MASSAABS below only if the count starts afresh in every step.
            absorbed += std::accumulate(c.MASSAFORA.begin(), c.MASSAFORA.begin() + c.NREGFORA, 0.0);
        }
        ASSERT_EQ(c.total(), 50 * 9);
        // 50 x (12.5 + 6) = 925, the scale for the tolerances below.
        const double released = 50 * (5 * 2.5 + 4 * 1.5);
        const double held = c.sum(c.setup.MASSAP) + c.sum(c.setup.MASSASEDP) + c.sum(c.MASSAABS);
        EXPECT_NEAR(held, released, 1e-12 * released);
        EXPECT_GT(c.sum(c.MASSAABS), 0) << "the banks were reached";
        EXPECT_NEAR(c.sum(c.MASSAABS), absorbed, 1e-12 * released);
        // Settled mass is booked twice, per particle and per grid cell, and the two books must
        // agree.
        const double grid = std::accumulate(c.setup.SEDGRID.begin(), c.setup.SEDGRID.end(), 0.0);
        EXPECT_NEAR(grid, c.sum(c.setup.MASSASEDP), 1e-12 * released);
        LIBMEMLAG();
    }
}

// All four particles are stored with element 7, which is wrong for the first three. The step must
// find the right one from the position: (1250, 320) gives 5 x 12 + 3 + 1 = 64. The fourth lies
// beyond the mesh at x = 2500 and keeps its stored element.
TEST(DriftanRun, ContinuedRunRelocatesStoredParticles)
{
    // 100 m quadrilaterals: element 5 ci + cj + 1 holds [100 ci, 100 ci + 100] x [100 cj, ...].
    StepCase c(TestMesh(Kind::Quadrilaterals, 20, 5, 2000, 500), 1, {}, 10);
    c.setup.icontinua = c.icontinua = 1;
    ASSERT_EQ(c.init(), 0);
    c.setup.NPGRP[0] = 4;
    const double x[] = {50, 1250, 1999, 2500}, y[] = {50, 320, 499, 250};
    const int16_t expected[] = {1, 64, 100, 7};
    for (int p = 0; p < 4; ++p) {
        c.setup.XP[p] = c.setup.XPANT[p] = x[p];
        c.setup.YP[p] = c.setup.YPANT[p] = y[p];
        c.setup.ELEMP[p] = 7;
        c.setup.MASSAP[p] = 1;
    }
    ASSERT_EQ(c.step(), 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(c.setup.ELEMP[p], expected[p]) << p;
}

// Turns on regions, resuspension, a boom, deposition and concentrations together on a mixed mesh,
// so that the repeated steps pass through as many phases as possible. The vectors have four
// entries: three groups and one region.
TEST(DriftanRun, NoAllocationAfterTheFirstStep)
{
    StepCase c(TestMesh(Kind::Mixed, 20, 5, 2000, 500), 3, {{1, 2, 3}}, 3000, 20000);
    c.setup.npm = 300;
    c.setup.setCapacity(3000, 20000);
    c.iressusp = 1;
    c.source(1, 20, 1, 500, 250);
    c.source(2, 10, 1, 800, 100);
    c.xf = c.yf = {50, 50, 0, 0};
    c.current(0.8, 0.1);
    c.ampl = 1;
    c.depositGrid(10, 5, 0, 0, 2000, 500);
    c.velSed = {1e-3, 0, 0, 0};
    c.valcond = {1e9, 1, 1, 1};
    c.taucrit = 0.5;
    c.booms(1);
    c.boom(1, {900, 1100, 1100, 900, 900}, {150, 150, 350, 350, 150});
    c.volcont[0] = 1e9;
    c.vazaomax[0] = 0.01;
    c.isemconc = 0;
    c.cd = 1e-9;
    ASSERT_EQ(c.init(), 0);
    std::fill(c.setup.SEDGRID.begin(), c.setup.SEDGRID.end(), 1e4);
    ASSERT_EQ(c.step(), 0);
    // Read after the first step, which is allowed to allocate the working arrays.
    const long before = hydro_test::allocationCount();
    for (int n = 2; n <= 10; ++n)
        ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(hydro_test::allocationCount(), before);
    // These two checks show that resuspension and the concentration step really ran; an unchanged
    // count would mean little if they had been skipped.
    EXPECT_GT(c.setup.NPGRP[2], 0) << "resuspension made particles";
    EXPECT_GT(c.setup.npconc, 0);
}

// Each case takes away the need for the array that failed in the case before, so the next one in
// order fails: no booms means no VOLPASSO, and no cells means no HCONC.
TEST(DriftanRun, FirstStepReportsTheArrayItCouldNotAllocate)
{
    struct Case {
        int booms, cells;
        int32_t code;
    } cases[] = {{1, 100, DRIFTAN_ALLOC_VOLPASSO}, {0, 100, DRIFTAN_ALLOC_HCONC}, {0, 0, DRIFTAN_ALLOC_NOSTERRA}};
    for (const Case& k : cases) {
        StepCase c(TestMesh(Kind::Quadrilaterals, 4, 2, 400, 200), 1, {}, 10, k.cells);
        c.booms(k.booms);
        ASSERT_EQ(c.init(), 0);
        int32_t code = 0;
        {
            // The inner scope ends the forced failures before the checks and the second call.
            hydro_test::FailingAllocations failing;
            code = c.step();
        }
        EXPECT_EQ(code, k.code);
        EXPECT_FALSE(corvane::driftan::runState().LISTAREM.allocated);
        // Takes back the count of the failed call, so that the retry runs as the same step.
        --c.ipasso;
        EXPECT_EQ(c.step(), 0) << "a later call allocates";
    }
}

TEST(DriftanRun, QuietStepChangesNothingAndReleaseDropsTheArrays)
{
    StepCase c(TestMesh(Kind::Triangles, 4, 2, 400, 200), 1, {}, 10, 50);
    // The window ends at kT1, the time of the first step, and the end is excluded, so nothing is
    // released.
    c.source(1, 3, 1, 100, 100, kT0, kT1); // window closed
    ASSERT_EQ(c.init(), 0);
    // Filling CONC with -1 makes any write to it visible, even a write of zero.
    const std::vector<double> rconc = c.setup.RCONC, conc(c.CONC.size(), -1);
    c.CONC = conc;
    const int32_t cells = c.setup.npconc;
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.total(), 0);
    EXPECT_EQ(c.CONC, conc) << "no concentration step";
    EXPECT_EQ(c.setup.RCONC, rconc);
    EXPECT_EQ(c.setup.npconc, cells);
    auto& s = corvane::driftan::runState();
    EXPECT_FALSE(s.VOLPASSO.allocated) << "no booms";
    EXPECT_TRUE(s.HCONC.allocated && s.LISTAREM.allocated && s.HPART.allocated && s.FSUSP.allocated);
    corvane::driftan::releaseRun();
    EXPECT_FALSE(s.HCONC.allocated || s.LISTAREM.allocated || s.PROFCAM.allocated || s.FSUSP.allocated);
}
