// Initial particles of regions: sampling-grid counts and their coarse cap,
// the dry rules, given points, masses, and regions that would overflow the
// particle arrays.
#include "particle_case.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>

using driftan_test::Kind;
using driftan_test::SetupCase;
using driftan_test::TestMesh;

namespace {

TestMesh rectangle(Kind kind, double dx, double dy)
{
    return TestMesh(kind, 1, 1, dx, dy);
}

// One region over every element of the mesh, no sources.
SetupCase regionCase(TestMesh m, int capacity = 4000)
{
    SetupCase c(std::move(m));
    std::vector<int> all;
    for (int e = 1; e <= c.mesh.NE; ++e)
        all.push_back(e);
    c.npm = capacity;
    c.setGroups(0, {all});
    c.setCapacity(capacity, 0);
    return c;
}

} // namespace

TEST(DriftanSeeding, SamplingGridCounts)
{
    struct Case {
        Kind kind;
        double dx, dy;
        int expected;
        const char* what;
    } cases[] = {
        {Kind::Quadrilaterals, 100, 30, 10 * 3, "one point per spacing"},
        {Kind::Quadrilaterals, 400, 200, 16 * 16, "40 x 20 capped to 16 x 16"},
        {Kind::Quadrilaterals, 1000, 30, 85 * 16, "100 x 3 capped to 85 x 16"},
        {Kind::Quadrilaterals, 4, 4, 2 * 2, "below half a spacing"},
    };
    for (const auto& c : cases) {
        SetupCase s = regionCase(rectangle(c.kind, c.dx, c.dy));
        ASSERT_EQ(s.run(), 0) << c.what;
        EXPECT_EQ(s.NPGRP[0], c.expected) << c.what;
        EXPECT_EQ(s.NPREG[0], c.expected) << c.what;
        EXPECT_EQ(s.NPLANC[0], c.expected) << c.what;
        for (int i = 0; i < c.expected; ++i) {
            ASSERT_EQ(s.ELEMP[i], 1);
            ASSERT_EQ(s.SLOTREG[i], i + 1);
            EXPECT_DOUBLE_EQ(s.XP[i], s.XREG[i]);
            EXPECT_DOUBLE_EQ(s.YPANT[i], s.YREG[i]);
            EXPECT_EQ(s.TNASC[i], s.t0);
        }
    }
}

TEST(DriftanSeeding, TriangleColumnsShrink)
{
    // A right triangle of 40 m legs with spacings of 10 m: 4 x 4 nominal
    // points, laid out 4, 3, 2, 1 in its four columns.
    SetupCase s = regionCase(TestMesh::single({0, 40, 0}, {0, 0, 40}));
    ASSERT_EQ(s.run(), 0);
    ASSERT_EQ(s.NPGRP[0], 10);
    std::map<double, int> columns;
    for (int i = 0; i < 10; ++i) {
        ++columns[s.XP[i]];
        EXPECT_LE(s.XP[i] / 40 + s.YP[i] / 40, 0.99999);
    }
    std::vector<int> counts;
    for (const auto& [x, n] : columns)
        counts.push_back(n);
    EXPECT_EQ(counts, (std::vector<int>{4, 3, 2, 1}));
    // Weight 2 area / 16 = 100 m2 per point, water column 10.5 m.
    EXPECT_NEAR(s.MASSAP[0], 100 * 10.5, 1e-9);
}

TEST(DriftanSeeding, DryRules)
{
    // A 100 m x 30 m quadrilateral whose bed rises above the level past
    // x = 50: nodes there are dry, and so are the sampling points.
    struct Case {
        int incluiAreasSecas;
        bool sloped;
        int expected;
    } cases[] = {{0, true, 15}, {1, true, 30}, {2, true, 30}, {0, false, 30}};
    for (const auto& c : cases) {
        SetupCase s = regionCase(rectangle(Kind::Quadrilaterals, 100, 30));
        s.incluiAreasSecas = c.incluiAreasSecas;
        for (int n = 0; n < s.mesh.NN; ++n) {
            s.ETA[n] = 0;
            s.Rugosidade[n] = 0;
            s.PROFNO[n] = c.sloped ? 1 - s.mesh.X[n] / 50 : 1;
        }
        ASSERT_EQ(s.run(), 0);
        EXPECT_EQ(s.NPGRP[0], c.expected) << c.incluiAreasSecas << (c.sloped ? " sloped" : " wet");
    }
}

TEST(DriftanSeeding, MassesFromWaterColumnOrLayer)
{
    // 30 points of weight 100 m2, effective depth 10 m, level 0.5 m, ci = 2.
    struct Case {
        int16_t pfix;
        double hc, mass;
    } cases[] = {{0, 4, 2 * 100 * 10.5}, {1, 4, 2 * 100 * 4}, {1, 20, 2 * 100 * 10.5}};
    for (const auto& c : cases) {
        SetupCase s = regionCase(rectangle(Kind::Quadrilaterals, 100, 30));
        s.ci[0] = 2;
        s.pfix[0] = c.pfix;
        s.hc[0] = c.hc;
        ASSERT_EQ(s.run(), 0);
        ASSERT_EQ(s.NPGRP[0], 30);
        for (int i = 0; i < 30; ++i) {
            EXPECT_NEAR(s.MASSAP[i], c.mass, 1e-9);
            EXPECT_EQ(s.MASSAORIG[i], s.MASSAP[i]);
        }
    }
}

TEST(DriftanSeeding, GivenPoints)
{
    // Two 100 m squares; the right half of the second one is dry ground.
    struct Case {
        std::vector<double> x, y;
        int placed;
        double area;
    } cases[] = {
        {{50, 60}, {50, 60}, 2, 10000},           // one element, its area once
        {{50, 60, 130}, {50, 60, 50}, 3, 20000},  // two elements
        {{50, 500, 180}, {50, 50, 50}, 1, 10000}, // outside, dry
        {{500}, {50}, 0, 0},
    };
    for (const auto& c : cases) {
        SetupCase s(TestMesh(Kind::Quadrilaterals, 2, 1, 200, 100));
        s.npm = 10;
        s.setGroups(1, {{}});
        s.setCapacity(20, 0);
        s.NPGRP[0] = 3; // the source group's particles come first
        s.TipoDistribuicao = 1;
        s.numParticulas = {static_cast<int32_t>(c.x.size())};
        s.coordX = c.x;
        s.coordY = c.y;
        for (int n = 0; n < s.mesh.NN; ++n)
            if (s.mesh.X[n] > 160)
                s.PROFNO[n] = -50;
        ASSERT_EQ(s.run(), 0);
        EXPECT_EQ(s.NPGRP[1], c.placed);
        EXPECT_EQ(s.NPLANC[1], c.placed);
        for (int i = 0; i < c.placed; ++i) {
            EXPECT_GT(s.ELEMP[3 + i], 0);
            EXPECT_NEAR(s.MASSAP[3 + i], c.area / c.placed * 10.5, 1e-6) << i;
            EXPECT_EQ(s.MASSAORIG[i], s.MASSAP[3 + i]);
            EXPECT_EQ(s.XREG[i], s.XP[3 + i]);
        }
    }
}

TEST(DriftanSeeding, RegionBeyondItsSlotsStops)
{
    // 30 sampling points into 20 particle places, or into 12 region slots.
    struct Case {
        int NPM, npm, placed;
    } cases[] = {{20, 40, 20}, {40, 12, 12}, {30, 30, 30}};
    for (const auto& c : cases) {
        SetupCase s(rectangle(Kind::Quadrilaterals, 100, 30));
        s.npm = c.npm;
        s.setGroups(0, {{1}});
        s.setCapacity(c.NPM, 0);
        const int code = s.run();
        EXPECT_EQ(code, c.placed < 30 ? DRIFTAN_CAPACITY : 0) << c.NPM << " " << c.npm;
        EXPECT_EQ(s.NPGRP[0], c.placed);
    }
}

TEST(DriftanSeeding, RegionsFollowEachOtherOnAMixedMesh)
{
    SetupCase s(TestMesh(Kind::Mixed, 4, 2, 40, 20));
    s.npm = 200;
    s.setGroups(1, {{1, 2, 3}, {4, 5}});
    s.setCapacity(500, 0);
    s.NPGRP[0] = 7;
    s.DXMAXGRP = s.DYMAXGRP = 2.5;
    ASSERT_EQ(s.run(), 0);
    const int first = s.NPGRP[1], second = s.NPGRP[2];
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    for (int i = 0; i < first; ++i)
        EXPECT_TRUE(s.ELEMP[7 + i] >= 1 && s.ELEMP[7 + i] <= 3);
    std::set<int> elems;
    for (int i = 0; i < second; ++i) {
        elems.insert(s.ELEMP[7 + first + i]);
        EXPECT_EQ(s.SLOTREG[200 + i], i + 1);
        EXPECT_EQ(s.XREG[200 + i], s.XP[7 + first + i]);
    }
    EXPECT_EQ(elems, (std::set<int>{4, 5}));
}
