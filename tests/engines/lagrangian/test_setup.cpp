// The set-up of a particle run: boundary tables, element extents, release
// masses, resuspended particles, continued runs, the empty mesh, meshes too
// large for 16-bit tables, and the life of the run's arrays.
#include "particle_case.h"
#include "state.h"

#include <gtest/gtest.h>
#include <limits>

using corvane::driftan::runState;
using driftan_test::Kind;
using driftan_test::SetupCase;
using driftan_test::TestMesh;

TEST(DriftanSetup, OpenBoundaryElementsFromColumnsOneToFour)
{
    // A triangle's column 4 is the mid-side node of edge 1-2; a
    // quadrilateral's column 4 is a corner and column 5 a mid-side node.
    const TestMesh tri = TestMesh::single({0, 10, 0}, {0, 0, 10});
    const TestMesh quad = TestMesh::single({0, 10, 10, 0}, {0, 0, 10, 10});
    struct Case {
        const TestMesh* mesh;
        int16_t node;
        int expected;
    } cases[] = {{&tri, 4, 1}, {&tri, 5, 0}, {&tri, 2, 1}, {&quad, 4, 1}, {&quad, 5, 0}, {&quad, 9, 0}};
    for (const auto& c : cases) {
        SetupCase s(*c.mesh);
        s.NN1 = 1;
        s.NBV1 = {c.node, 1}; // only the first NN1 entries count
        s.ELEMABERTA = {9};   // stale content of the caller's array
        ASSERT_EQ(s.run(), 0);
        EXPECT_EQ(s.NELEMABERTA, c.expected) << c.node;
        EXPECT_EQ(s.ELEMABERTA[0], c.expected) << c.node;
    }

    SetupCase s(TestMesh(Kind::Mixed, 3, 2, 30, 20));
    for (int n = 0; n < s.mesh.NN; ++n)
        if (s.mesh.X[n] == 30)
            s.NBV1.push_back(static_cast<int16_t>(n + 1));
    s.NN1 = static_cast<int32_t>(s.NBV1.size());
    std::fill(s.ELEMABERTA.begin(), s.ELEMABERTA.end(), int16_t{5});
    ASSERT_EQ(s.run(), 0);
    std::vector<int> open(s.ELEMABERTA.begin(), s.ELEMABERTA.begin() + s.NELEMABERTA);
    // The last column of cells: quadrilateral cell (2, 0) is element 7, the
    // triangles 8 and 9 of cell (2, 1) share its corner (30, 20).
    EXPECT_EQ(open, (std::vector<int>{7, 8, 9}));
    for (std::size_t e = open.size(); e < s.ELEMABERTA.size(); ++e)
        EXPECT_EQ(s.ELEMABERTA[e], 0);
}

TEST(DriftanSetup, LandTablesInCornerOrder)
{
    struct Case {
        std::vector<int16_t> nodes;
        std::vector<double> coef;
        std::vector<int> stored;
        std::vector<double> stored_coef;
    } cases[] = {
        {{3, 1, 3}, {0.3, 0.1, 0.33}, {1, 3, 3, 0}, {0.1, 0.3, 0.33, 0}}, // a node listed twice, stored twice
        {{1, 2, 3, 4, 1}, {1, 2, 3, 4, 5}, {1, 1, 2, 3}, {1, 5, 2, 3}},   // a closed contour: four slots
        {{5, 9}, {1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},                     // mid-side and centre nodes
    };
    for (const auto& c : cases) {
        SetupCase s(TestMesh::single({0, 10, 10, 0}, {0, 0, 10, 10}));
        s.NBV2 = c.nodes;
        s.NN2 = static_cast<int32_t>(c.nodes.size());
        s.coefAbs = c.coef;
        ASSERT_EQ(s.run(), 0);
        auto& run = runState();
        EXPECT_EQ(run.NELEMTERRA, c.stored[0] ? 1 : 0);
        EXPECT_EQ(std::vector<int>(run.NOSTERRA.v.begin(), run.NOSTERRA.v.end()), c.stored);
        EXPECT_EQ(std::vector<double>(run.COEFTERRA.v.begin(), run.COEFTERRA.v.end()), c.stored_coef);
    }
}

TEST(DriftanSetup, ExtentsAndReleaseMasses)
{
    SetupCase s(TestMesh::single({0, 30, 10}, {0, 0, 20}));
    s.setGroups(3, {});
    s.setCapacity(10, 0);
    s.np = {4, 0, 10};
    s.qe = {2, 5, 0.5};
    s.ci = {100, 1, 7};
    s.MASSAPART = {-1, -1, -1};
    s.dt = 30;
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(s.DXELEM[0], 30);
    EXPECT_EQ(s.DYELEM[0], 20);
    EXPECT_DOUBLE_EQ(s.MASSAPART[0], 2 * 30 * 100 / 4.0);
    EXPECT_EQ(s.MASSAPART[1], -1) << "a source releasing nothing keeps its mass";
    EXPECT_DOUBLE_EQ(s.MASSAPART[2], 0.5 * 30 * 7 / 10.0);
    EXPECT_EQ(s.NPLANC, (std::vector<int32_t>{4, 0, 10}));
}

TEST(DriftanSetup, ResuspendedParticlesLocated)
{
    // Three sources in three groups, resuspension the last: its particles
    // follow those of groups 1 and 2.
    SetupCase s(TestMesh(Kind::Mixed, 4, 4, 40, 40));
    s.setGroups(3, {});
    s.setCapacity(10, 0);
    s.iressusp = 1;
    s.icontinua = 1;
    s.NPGRP = {1, 2, 3};
    const double px[] = {5, 5, 5, 15, 500, 35}, py[] = {5, 5, 5, 25, 5, 35};
    for (int i = 0; i < 6; ++i) {
        s.XP[i] = px[i];
        s.YP[i] = py[i];
        s.ELEMP[i] = 99;
    }
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(s.ELEMP[2], 99) << "group 2 is not searched";
    EXPECT_GT(s.ELEMP[3], 0);
    EXPECT_EQ(s.ELEMP[4], 0) << "outside the mesh";
    EXPECT_GT(s.ELEMP[5], 0);
    EXPECT_NE(s.ELEMP[3], s.ELEMP[5]);
}

TEST(DriftanSetup, ContinuedRunKeepsWhatTheCallerReadBack)
{
    for (int continued : {0, 1}) {
        SetupCase s(TestMesh(Kind::Quadrilaterals, 2, 2, 20, 20));
        s.npm = 10;
        s.setGroups(0, {{1}});
        s.setCapacity(10, 0);
        s.icontinua = continued;
        s.ndivSedX = 2;
        s.ndivSedY = 3;
        s.SEDGRID.assign(6, 4.5);
        std::fill(s.MASSASEDP.begin(), s.MASSASEDP.end(), 2.5);
        std::fill(s.TRESID.begin(), s.TRESID.end(), 7.0);
        ASSERT_EQ(s.run(), 0);
        const double sed = continued ? 4.5 : 0, dep = continued ? 2.5 : 0;
        for (double v : s.SEDGRID)
            EXPECT_EQ(v, sed) << continued;
        for (double v : s.MASSASEDP)
            EXPECT_EQ(v, dep) << continued;
        EXPECT_EQ(s.NPGRP[0], continued ? 0 : 4) << "a continued run seeds nothing";
        EXPECT_EQ(s.TRESID[0], continued ? 7.0 : 0.0);
        EXPECT_EQ(s.TRESID[9], 7.0) << "slots not seeded keep their time";
    }
}

TEST(DriftanSetup, NoNodesGiveAnInfiniteBoxAndAnEmptyRoot)
{
    TestMesh m;
    m.addElement({1, 2, 3, 4, 5, 6});
    m.finish();
    SetupCase s(m);
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(s.xminmalha, std::numeric_limits<double>::max());
    EXPECT_EQ(s.yminmalha, std::numeric_limits<double>::max());
    EXPECT_EQ(s.dxmalha, std::numeric_limits<double>::infinity());
    EXPECT_EQ(s.dymalha, std::numeric_limits<double>::infinity());
    EXPECT_EQ(s.ARVORE[0], 0);
    EXPECT_EQ(s.ARVORE[1], 1);
}

TEST(DriftanSetup, MeshBeyondSixteenBitsRefused)
{
    // 32,800 elements; 9,000 elements on 36,381 nodes with a boundary node
    // beyond 32767 (wrapped negative in the 16-bit list) or within it; a
    // boundary entry that is no node.
    struct Case {
        int nx, ny;
        int boundaryNode;
        int code;
    } cases[] = {
        {200, 164, 1, DRIFTAN_MESH_TOO_LARGE},
        {100, 90, 36000, DRIFTAN_MESH_TOO_LARGE},
        {100, 90, 181, 0},
        {3, 3, 0, DRIFTAN_MESH_TOO_LARGE},
    };
    for (const auto& c : cases) {
        SetupCase s(TestMesh(Kind::Quadrilaterals, c.nx, c.ny, 1000, 1000));
        s.NBV2 = {static_cast<int16_t>(c.boundaryNode)};
        s.NN2 = 1;
        s.coefAbs = {1};
        EXPECT_EQ(s.run(), c.code) << c.nx << " x " << c.ny << ", node " << c.boundaryNode;
    }
}

TEST(DriftanSetup, TwelveTrianglesAtANodeStopTheSetUp)
{
    SetupCase s(TestMesh::fan(12));
    EXPECT_EQ(s.runExport(), DRIFTAN_TREE_FULL);
    LIBMEMLAG();
}

TEST(DriftanSetup, ANarrowChannelSetsUpAndReleases)
{
    // The 10 km x 2 km channel of 160 triangles needs more tree cells than
    // the caller's array holds: the set-up still succeeds and gives each
    // source its particles to release.
    SetupCase s(TestMesh(Kind::Triangles, 20, 4, 10000, 2000));
    s.setGroups(1, {});
    s.setCapacity(100, 0);
    s.np = {10};
    ASSERT_EQ(s.runExport(), 0);
    EXPECT_EQ(s.NPLANC[0], 10);
    LIBMEMLAG();
}

TEST(DriftanLifecycle, ReleaseAtAnyTime)
{
    LIBMEMLAG();
    LIBMEMLAG();
    corvane::driftan::releaseRun();
    EXPECT_FALSE(runState().NOSTERRA.allocated);

    // Set-ups of different sizes, with and without a release between: each
    // holds tables of its own mesh.
    for (bool release : {false, true}) {
        for (int n : {2, 9, 3}) {
            SetupCase s(TestMesh(Kind::Mixed, n, n, 10.0 * n, 10.0 * n));
            s.npm = 50;
            s.setGroups(1, {{1, 2}});
            s.setCapacity(200, 3000);
            s.NN2 = 1;
            s.NBV2 = {1};
            s.coefAbs = {0.5};
            ASSERT_EQ(s.run(), 0) << n;
            EXPECT_EQ(runState().NOSTERRA.v.size(), 4u * s.mesh.NE) << n;
            EXPECT_EQ(runState().ELEMCONC.v.size(), static_cast<std::size_t>(s.mesh.NE)) << n;
            ASSERT_EQ(s.runExport(), 0) << n;
            if (release)
                LIBMEMLAG();
        }
    }
    corvane::driftan::releaseRun();
    EXPECT_FALSE(runState().ELEMTERRA.allocated);
    EXPECT_FALSE(runState().GRUPOELEM.allocated);
    EXPECT_TRUE(runState().NOSTERRA.v.empty());
}

TEST(DriftanLifecycle, DimensionExport)
{
    int32_t d = 5;
    QUALADIMENSAO(&d);
    EXPECT_EQ(d, 0);
}
