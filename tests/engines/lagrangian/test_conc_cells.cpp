// Concentration cells: corner cells of a mesh without particles, refined
// cells around particle clouds and their rings, plume boxes, the capacity
// rule, particles without an element and a run without cells.
#include "particle_case.h"
#include "state.h"

#include <gtest/gtest.h>
#include <map>

using driftan_test::Kind;
using driftan_test::SetupCase;
using driftan_test::TestMesh;

namespace {

std::map<int, int> cellsPerElement(const SetupCase& s)
{
    std::map<int, int> n;
    for (int k = 0; k < s.npconc; ++k)
        ++n[s.ELEMCELULA[k]];
    return n;
}

// Regions given as points, one region (group) per point list.
SetupCase pointsCase(TestMesh m, const std::vector<std::vector<std::pair<double, double>>>& regions, int cells)
{
    SetupCase s(std::move(m));
    s.npm = 20;
    s.setGroups(0, std::vector<std::vector<int>>(regions.size()));
    s.setCapacity(100, cells);
    s.TipoDistribuicao = 1;
    s.numParticulas.clear();
    for (const auto& r : regions) {
        s.numParticulas.push_back(static_cast<int32_t>(r.size()));
        for (const auto& [x, y] : r) {
            s.coordX.push_back(x);
            s.coordY.push_back(y);
        }
    }
    return s;
}

int chebyshev(int e, int f, int ny)
{
    const int ie = (e - 1) / ny, je = (e - 1) % ny, jf = (f - 1) % ny, iff = (f - 1) / ny;
    return std::max(std::abs(ie - iff), std::abs(je - jf));
}

} // namespace

TEST(DriftanConcCells, WithoutParticlesEveryElementHasCornerCells)
{
    SetupCase s(TestMesh(Kind::Mixed, 5, 4, 50, 40));
    s.setCapacity(100, 1000);
    ASSERT_EQ(s.run(), 0);
    std::map<int, double> weight;
    std::map<int, int> count;
    for (int k = 0; k < s.npconc; ++k) {
        weight[s.ELEMCELULA[k]] += s.RCONC[k];
        ++count[s.ELEMCELULA[k]];
    }
    ASSERT_EQ(static_cast<int>(count.size()), s.mesh.NE);
    for (int e = 1; e <= s.mesh.NE; ++e) {
        EXPECT_EQ(count[e], s.mesh.node(e, 7) != 0 ? 4 : 3) << e;
        EXPECT_NEAR(weight[e], s.AREAELEM[e - 1], 1e-12) << e;
    }
    // The first cell of element 1 is its first corner node.
    EXPECT_EQ(s.RCONC[1000], s.mesh.X[s.mesh.node(1, 1) - 1]);
    EXPECT_EQ(s.RCONC[2000], s.mesh.Y[s.mesh.node(1, 1) - 1]);
}

TEST(DriftanConcCells, SingleParticleGetsNsubCellsPerAxis)
{
    // One particle: its cloud has no extent, so its element is cut into
    // nsub x nsub cells (capped at 64 for nsub 8); nsub 5 acts as 8.
    for (int nsub : {5, 8}) {
        SetupCase s = pointsCase(TestMesh(Kind::Quadrilaterals, 7, 7, 70, 70), {{{35, 35}}}, 5000);
        s.nsubdiv = nsub;
        ASSERT_EQ(s.run(), 0);
        const auto n = cellsPerElement(s);
        const int e = s.ELEMP[0];
        ASSERT_GT(e, 0);
        EXPECT_EQ(n.at(e), 64) << nsub;
        EXPECT_EQ(s.nsubdiv, nsub) << "the raised bound stays in the engine";
        double w = 0;
        for (int k = 0; k < s.npconc; ++k)
            if (s.ELEMCELULA[k] == e)
                w += s.RCONC[k];
        EXPECT_NEAR(w, s.AREAELEM[e - 1], 1e-9);
    }
}

TEST(DriftanConcCells, RingsOfAWideCloud)
{
    // Two one-particle groups of one plume far apart on 10 m squares: their
    // common box is wide, so the elements holding them get 6 x 6 cells, the
    // first ring int(0.75 * 6) = 4 per axis and the second ring 3.
    SetupCase s = pointsCase(TestMesh(Kind::Quadrilaterals, 15, 15, 150, 150), {{{25, 25}}, {{125, 125}}}, 20000);
    s.pluma = {1, 1};
    ASSERT_EQ(s.run(), 0);
    const auto n = cellsPerElement(s);
    const int holder = s.ELEMP[0];
    int ringed = 0;
    for (const auto& [e, cells] : n) {
        const int d = chebyshev(e, holder, 15);
        const int expected = d == 0 ? 36 : d == 1 ? 16 : d == 2 ? 9 : -1;
        if (expected > 0) {
            EXPECT_EQ(cells, expected) << "element " << e << " at ring " << d;
            ++ringed;
        }
    }
    EXPECT_EQ(ringed, 25) << "the holder and two rings around it";
    auto& run = corvane::driftan::runState();
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(run.XMINGRUPO(g), 25);
        EXPECT_EQ(run.YMINGRUPO(g), 25);
        EXPECT_EQ(run.XMAXGRUPO(g), 125);
        EXPECT_EQ(run.YMAXGRUPO(g), 125);
    }
}

TEST(DriftanConcCells, CapacityIsOneBelowTheTable)
{
    SetupCase probe(TestMesh(Kind::Mixed, 3, 3, 30, 30));
    probe.setCapacity(100, 500);
    ASSERT_EQ(probe.run(), 0);
    const int needed = probe.npconc;
    struct Case {
        int NC, code, npconc;
    } cases[] = {
        {needed + 1, 0, needed}, {needed, DRIFTAN_CELLS_FULL, needed}, {needed - 5, DRIFTAN_CELLS_FULL, needed - 5}};
    for (const auto& c : cases) {
        SetupCase s(TestMesh(Kind::Mixed, 3, 3, 30, 30));
        s.setCapacity(100, c.NC);
        EXPECT_EQ(s.run(), c.code) << c.NC;
        EXPECT_EQ(s.npconc, c.npconc) << c.NC;
    }
}

TEST(DriftanConcCells, ParticleWithoutElementIsLeftOut)
{
    // A continued run hands back a source group whose first particle was not
    // located (element 0).
    SetupCase s(TestMesh(Kind::Quadrilaterals, 4, 4, 40, 40));
    s.setGroups(1, {});
    s.setCapacity(10, 2000);
    s.icontinua = 1;
    s.NPGRP[0] = 2;
    s.ELEMP[0] = 0;
    s.XP[0] = 500;
    s.ELEMP[1] = 6;
    s.XP[1] = 15;
    s.YP[1] = 15;
    ASSERT_EQ(s.run(), 0);
    for (int e = 1; e <= s.mesh.NE; ++e)
        EXPECT_EQ(s.MARCAELEM[e - 1], e == 6 ? 1 : 0) << e;
    EXPECT_EQ(corvane::driftan::runState().XMAXGRUPO(1), 500) << "its position still widens the group's box";
}

TEST(DriftanConcCells, NoCellTableBuildsNoCell)
{
    SetupCase s = pointsCase(TestMesh(Kind::Mixed, 4, 4, 40, 40), {{{15, 15}}}, 0);
    s.npconc = 77;
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(s.npconc, 0);
    EXPECT_EQ(s.MARCAELEM[s.ELEMP[0] - 1], 1);
}
