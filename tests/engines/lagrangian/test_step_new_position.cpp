// The new-position test through INILADT and LADT: exits through the open
// boundary, absorption and bounce at the land boundary, barrier polygons,
// collecting booms, exit records and the residence clock of regions.
#include "step_case.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace driftan_test;

namespace {

// kT1 is the time of the first step, and a release window includes its start but not its end. A
// source open from kT1 to kT1 + kDt therefore releases in the first step alone.
constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt;

// A 1000 m x 200 m channel of 100 m quadrilaterals (element 2 ci + cj + 1,
// node 5 i + j + 1 at (50 i, 50 j)): open at x = 1000, land along both banks
// with absorption coefficient coef.
StepCase channel(double coef, int nregions = 0)
{
    std::vector<std::vector<int>> regions;
    // Any positive nregions gives this same single region over the first ten elements.
    if (nregions > 0)
        regions.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); // x from 0 to 500
    StepCase c(TestMesh(Kind::Quadrilaterals, 10, 2, 1000, 200), 1, regions, 500);
    // The nodes of column i = 20, numbers 101 to 105, form the open end at x = 1000.
    for (int j = 0; j <= 4; ++j)
        c.setup.NBV1.push_back(static_cast<int16_t>(20 * 5 + j + 1));
    // Rows j = 0 and j = 4 are the banks y = 0 and y = 200. Nodes 101 and 105 at the open end are
    // in both lists, so the two corner elements there touch both kinds of boundary.
    for (int i = 0; i <= 20; ++i)
        for (int j : {0, 4})
            c.setup.NBV2.push_back(static_cast<int16_t>(5 * i + j + 1));
    c.setup.NN1 = static_cast<int32_t>(c.setup.NBV1.size());
    c.setup.NN2 = static_cast<int32_t>(c.setup.NBV2.size());
    // One coefficient for each entry of NBV2, so this must come after the land nodes are listed.
    c.setup.coefAbs.assign(c.setup.NBV2.size(), coef);
    return c;
}

double total(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0);
}

} // namespace

// The particle goes from x = 990 to 1050, out through the open end. The coefficient of 1 makes the
// case sharp: had the land rule been applied, the whole mass would show up in MASSATERRA and in an
// exit record.
TEST(DriftanNewPosition, OpenBoundaryRemovesWithoutAbsorption)
{
    // Element 19 has open-boundary and land nodes.
    StepCase c = channel(1);
    c.source(1, 3, 2, 990, 10, kT1, kT1 + kDt);
    c.current(1, 0);
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.total(), 0);
    EXPECT_EQ(c.NREGFORA, 0);
    EXPECT_EQ(total(c.MASSATERRA), 0);
}

// One step carries the particle from y = 10 to y = -50, across the lower bank. Coefficient 0 only
// bounces it, 0.5 splits the mass between land and particle and writes a record, and 1 takes the
// whole mass, so the particle is removed.
TEST(DriftanNewPosition, LandBoundaryAbsorbsAndBounces)
{
    struct Case {
        double coef;
        int left, records;
    } cases[] = {{0, 1, 0}, {0.5, 1, 1}, {1, 0, 1}};
    for (const Case& k : cases) {
        StepCase c = channel(k.coef);
        c.source(1, 1, 2, 550, 10, kT1, kT1 + kDt); // element 11, centre node at (550, 50)
        c.current(0, -1);
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0);
        ASSERT_EQ(c.total(), k.left) << k.coef;
        EXPECT_EQ(c.NREGFORA, k.records) << k.coef;
        EXPECT_DOUBLE_EQ(total(c.MASSATERRA), 2 * k.coef);
        // Node 51 = 5 x 10 + 0 + 1 lies at (500, 0). Together with the total above, this shows
        // that one node receives the whole absorbed mass.
        EXPECT_EQ(c.MASSATERRA[51 - 1], 2 * k.coef) << "the first of the two nearest land nodes";
        if (k.records == 1) {
            EXPECT_EQ(c.GRPFORA[0], 1);
            EXPECT_EQ(c.MASSAFORA[0], 2 * k.coef);
            EXPECT_EQ(c.IDADEFORA[0], kDt);
            EXPECT_EQ(c.XFORA[0], 550);
            // The record keeps the end point of the move, 10 - 60 = -50, not the point where the
            // path crossed the bank.
            EXPECT_EQ(c.YFORA[0], -50);
        }
        if (k.left == 1) {
            // A tenth of the way from (550, 10) to the centre.
            EXPECT_DOUBLE_EQ(c.setup.XP[0], 550);
            // 10 + 0.1 x (50 - 10) = 14; x stays at 550 because the centre has the same x.
            EXPECT_DOUBLE_EQ(c.setup.YP[0], 14);
            EXPECT_EQ(c.setup.ELEMP[0], 11);
            EXPECT_DOUBLE_EQ(c.setup.MASSAP[0], 2 - 2 * k.coef);
            EXPECT_DOUBLE_EQ(c.MASSAABS[0], 2 * k.coef);
        }
    }
}

// Both particles hit the bank and each needs an exit record, but there is room for one. The second
// stops the step with the error code, and the count stays at the capacity instead of running past
// it.
TEST(DriftanNewPosition, FullExitRecordsStopTheStep)
{
    StepCase c = channel(0.5);
    c.NFORA = 1;
    c.source(1, 2, 2, 550, 10, kT1, kT1 + kDt);
    c.current(0, -1);
    ASSERT_EQ(c.init(), 0);
    EXPECT_EQ(c.step(), DRIFTAN_EXITS_FULL);
    EXPECT_EQ(c.NREGFORA, 1);
}

TEST(DriftanNewPosition, BarrierPolygonReturnsTheParticleToItsStart)
{
    StepCase c = channel(0);
    c.nbarreiras = 1;
    // The polygon is closed by repeating its first corner as the fifth.
    c.xbarreira = {580, 620, 620, 580, 580};
    c.ybarreira = {80, 80, 120, 120, 80};
    c.source(1, 1, 1, 530, 100, kT1, kT1 + 2 * kDt);
    c.current(1, 0);
    ASSERT_EQ(c.init(), 0);
    ASSERT_EQ(c.step(), 0);
    EXPECT_EQ(c.setup.XP[0], 530) << "the move to x = 590 ends inside the polygon";
    EXPECT_EQ(c.setup.YP[0], 100);
}

TEST(DriftanNewPosition, BoomPassesItsMouthAndBlocksItsSides)
{
    // Sides P1P2 (y = 50), P2P3, P3P4 (y = 150) and P4P5 = mouth P4P1 (x = 600).
    struct Case {
        // The speed is 1 m/s, so a free particle travels 60 m. An end point equal to the start
        // means that the boom refused the move, as for 20 to 80 across y = 50; the mouth at x =
        // 600 lets 570 to 630 pass.
        double x, y, u, v, stopped, endX, endY;
        const char* what;
    } cases[] = {
        {570, 100, 1, 0, 0, 630, 100, "through the mouth"},
        {650, 20, 0, 1, 0, 650, 20, "through side P1P2"},
        {650, 120, 0, 1, 0, 650, 120, "out through side P3P4"},
        {650, 20, 0, 1, 1, 650, 80, "a stopped boom blocks nothing"},
    };
    for (const Case& k : cases) {
        StepCase c = channel(0);
        c.booms(1);
        c.boom(1, {600, 700, 700, 600, 600}, {50, 50, 150, 150, 50});
        c.TPARADA[0] = k.stopped;
        c.tempoparada[0] = 1e30;
        c.source(1, 1, 1, k.x, k.y, kT1, kT1 + kDt);
        c.current(k.u, k.v);
        ASSERT_EQ(c.init(), 0);
        ASSERT_EQ(c.step(), 0) << k.what;
        EXPECT_DOUBLE_EQ(c.setup.XP[0], k.endX) << k.what;
        EXPECT_DOUBLE_EQ(c.setup.YP[0], k.endY) << k.what;
    }
}

// No source is set, so the region's particles fill the slots from 0 and k can index both XP and
// SLOTREG. Two steps carry them to x = 620 at most, well short of the open end, so no particle is
// removed and the numbering holds.
TEST(DriftanNewPosition, ResidenceTimeStampedWhenARegionParticleFirstLeaves)
{
    StepCase c = channel(0, 1);
    c.setup.DXMAXGRP = c.setup.DYMAXGRP = 50;
    c.current(1, 0);
    ASSERT_EQ(c.init(), 0);
    const int n = c.setup.NPGRP[1];
    ASSERT_GT(n, 20);
    // SLOTREG holds slots counted from 1, hence the - 1.
    auto residence = [&](int k) { return c.setup.TRESID[static_cast<std::size_t>(c.setup.SLOTREG[k] - 1)]; };
    ASSERT_EQ(c.step(), 0);
    std::vector<double> first(static_cast<std::size_t>(n));
    int left = 0;
    for (int k = 0; k < n; ++k) {
        first[k] = residence(k);
        const bool inside = c.setup.XP[k] < 500;
        // TRESID holds the time of the step in which the particle left, 3660 here, not a duration;
        // 0 means that it has not left yet.
        EXPECT_EQ(first[k], inside ? 0 : kT1) << k;
        left += !inside;
    }
    // Both kinds must be present, or the second step could not check a kept stamp as well as a new
    // one.
    ASSERT_GT(left, 0);
    ASSERT_LT(left, n);
    ASSERT_EQ(c.step(), 0);
    for (int k = 0; k < n; ++k) {
        const bool inside = c.setup.XP[k] < 500;
        // A stamp already set must survive the second step; only a particle that leaves now gets
        // 3720.
        EXPECT_EQ(residence(k), first[k] != 0 ? first[k] : inside ? 0 : kT1 + kDt) << k;
    }
}
