// Wave generation through the exports of libonda.so: a closed lake against
// hand-computed values, the same lake turned and walked the other way, deep
// water with an open boundary, computation subsets, the checks that leave
// the outputs alone, the run's life cycle and an allocation-free step.
#include "allocation_counter.h"
#include "wave_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace small_test;

namespace {

// The tests build a WaveCase, change its mesh or inputs, call setUp and then step, and read the
// output vectors the case keeps. The run itself lives inside the library: FINALGERAONDA takes no
// argument, and setting up one case replaces the run of another. So a case must be stepped before
// the next is set up, though its outputs can still be compared later. Node numbers are 1-based, so
// node k is at index k - 1.
constexpr double kPi = 3.14159265358979323846;

// The lake: 20 km x 10 km of 500 m quadrilaterals, 5 m deep with a mean
// level of 0.5 m, land all round, 15 m/s toward +x for 6 h.
WaveCase lake(double turn = 0.0)
{
    // The elements have nine nodes, so nodes lie half a cell apart: 40 by 20 cells give 81 by 41
    // nodes at 250 m. Thus node(40, 20) is at (10000, 5000), the middle of the lake.
    RectMesh m = rectMesh(40, 20, 500.0, 500.0);
    if (turn != 0.0)
        rotate(m, turn);
    WaveCase c(std::move(m), 15.0, turn, 5.0, 0.05);
    c.NivelMedio = 0.5;
    return c;
}

struct Expected {
    const char* output;
    double value;
};

// Relative check with the name of the output in the message.
void expectWithin(const char* what, double actual, double expected, double relative)
{
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << what;
}

// The lake's centre; in a lake turned by `turn` the radiation stress
// tensor turns with it: S' = R diag(Sxx, Syy) R^T.
void expectLakeCentre(WaveCase& c, int32_t k, double turn = 0.0)
{
    EXPECT_NEAR(c.FETCHV[k - 1], 10000.0, 1.0);
    // Turned by 30 degrees, SXX becomes 193.46 * 0.75 + 24.58 * 0.25 = 151.24, SYY 66.80 and SXY
    // 168.88 * 0.433 = 73.13. The sum SXX + SYY stays 218.04.
    const double sxx = 193.46, syy = 24.58, co = std::cos(turn), si = std::sin(turn);
    const Expected table[] = {{"HSIG", 0.6776},
                              {"TP", 3.4914},
                              {"UBM", 0.1868},
                              {"TWM", 4.183},
                              {"TWMHRM", 2.682},
                              {"SXX", sxx * co * co + syy * si * si},
                              {"SYY", sxx * si * si + syy * co * co},
                              {"SXY", (sxx - syy) * si * co}};
    const double actual[] = {c.HSIG[k - 1],   c.TP[k - 1],  c.UBM[k - 1], c.TWM[k - 1],
                             c.TWMHRM[k - 1], c.SXX[k - 1], c.SYY[k - 1], c.SXY[k - 1]};
    for (size_t i = 0; i < std::size(table); ++i) {
        // Without a turn SXY is expected to be exactly 0, where a relative tolerance would shrink
        // to nothing, so an absolute one takes over.
        if (table[i].value == 0.0)
            EXPECT_NEAR(actual[i], 0.0, 1e-9) << table[i].output;
        else
            expectWithin(table[i].output, actual[i], table[i].value, 0.002);
    }
}

class OndaRun : public ::testing::Test {
protected:
    // gtest calls this even when a failed ASSERT has left the test body early, so the library's
    // run does not stay set up for the next test.
    void TearDown() override { FINALGERAONDA(); }
};

TEST_F(OndaRun, LakeCentreAgainstTheFormulas)
{
    WaveCase c = lake();
    ASSERT_EQ(c.setUp(), ONDA_OK);
    ASSERT_EQ(c.step(), ONDA_OK);
    const int32_t k = c.mesh.node(40, 20);
    ASSERT_EQ(c.mesh.X[k - 1], 10000.0);
    ASSERT_EQ(c.mesh.Y[k - 1], 5000.0);
    expectLakeCentre(c, k);
}

TEST_F(OndaRun, WestShoreAndDryNodeAreZero)
{
    WaveCase c = lake();
    const int32_t dry = c.mesh.node(20, 10);
    // With the mean level of 0.5 m, a depth of -6 m puts the bed 5.5 m above the water.
    c.H[dry - 1] = -6.0;
    ASSERT_EQ(c.setUp(), ONDA_OK);
    ASSERT_EQ(c.step(), ONDA_OK);
    for (int j = 0; j <= 40; ++j) {
        const int32_t k = c.mesh.node(0, j);
        for (auto* out : c.outputs())
            ASSERT_EQ((*out)[k - 1], 0.0) << "west shore node " << k;
    }
    for (auto* out : c.outputs())
        EXPECT_EQ((*out)[dry - 1], 0.0);
    // Its downwind neighbour still sees the water beyond it (the march
    // crosses a wet element of the dry node).
    EXPECT_GT(c.HSIG[c.mesh.node(21, 10) - 1], 0.0);
}

TEST_F(OndaRun, NoWindNoWaves)
{
    for (double u : {0.0, -3.0}) {
        WaveCase c = lake();
        c.VelMedia.assign(c.mesh.NN, u);
        // The fill of 7 shows that the step writes the zeros itself and does not just leave old
        // values. A negative speed counts as no wind, like 0.
        for (auto* out : c.outputs())
            out->assign(c.mesh.NN, 7.0);
        ASSERT_EQ(c.setUp(), ONDA_OK);
        ASSERT_EQ(c.step(), ONDA_OK);
        for (auto* out : c.outputs())
            EXPECT_EQ(*out, std::vector<double>(c.mesh.NN, 0.0));
    }
}

// The geometry must not depend on the mesh's axes or on the walking sense
// of its contour: turned by 30 degrees with the wind, walked clockwise.
TEST_F(OndaRun, TurnedLakeAndReversedContourGiveTheSameCentre)
{
    struct Variant {
        double turn;
        bool reversed;
    };
    for (const Variant v : {Variant{kPi / 6, false}, Variant{0.0, true}, Variant{-1.0, true}}) {
        WaveCase c = lake(v.turn);
        // The lake has a single contour, so reversing the whole list reverses that contour. With
        // an island in the same list this would mix the two, which is why lakeWithIsland reverses
        // its own part before appending it.
        if (v.reversed)
            std::reverse(c.mesh.NBV2.begin(), c.mesh.NBV2.end());
        ASSERT_EQ(c.setUp(), ONDA_OK);
        ASSERT_EQ(c.step(), ONDA_OK);
        SCOPED_TRACE("turn " + std::to_string(v.turn) + (v.reversed ? " reversed" : ""));
        expectLakeCentre(c, c.mesh.node(40, 20), v.turn);
        // Still no fetch on the upwind shore.
        EXPECT_EQ(c.FETCHV[c.mesh.node(0, 7) - 1], 0.0);
    }
}

// A 5 km square lake of 1 km cells with an island where the centre cell
// would be: the island's contour (negative count) stops the fetch from its
// far side, and its own upwind shore has none.
WaveCase lakeWithIsland(bool reversedIsland)
{
    RectMesh m = rectMesh(5, 5, 1000.0, 1000.0);
    const int32_t hole = 2 * 5 + 2; // cell (2, 2), 0-based element index
    std::vector<int32_t> elements;
    // Elementos holds nine blocks of NE entries, so the element has to be skipped in each block.
    // NE is lowered after the copy because the old value is the stride. NN stays, so the removed
    // cell's middle node keeps its number but belongs to no element.
    for (int c = 0; c < 9; ++c)
        for (int32_t e = 0; e < m.NE; ++e)
            if (e != hole)
                elements.push_back(m.Elementos[c * m.NE + e]);
    m.Elementos = elements;
    m.NE -= 1;
    std::vector<int32_t> island;
    // Each loop stops short of the corner that the next one starts with, so no node is listed
    // twice: two nodes a side, eight in all, counter-clockwise from (2000, 2000).
    for (int i = 4; i < 6; ++i)
        island.push_back(m.node(i, 4));
    for (int j = 4; j < 6; ++j)
        island.push_back(m.node(6, j));
    for (int i = 6; i > 4; --i)
        island.push_back(m.node(i, 6));
    for (int j = 6; j > 4; --j)
        island.push_back(m.node(4, j));
    if (reversedIsland)
        std::reverse(island.begin(), island.end());
    m.NBV2.insert(m.NBV2.end(), island.begin(), island.end());
    m.NOTerraAguaFT.insert(m.NOTerraAguaFT.end(), island.size(), 0);
    // nn1c and nn2c take one entry per contour, here 0 open nodes and -8 for the island's land
    // nodes. If NN2 is less than these counts need, setUp refuses with ONDA_BAD_COUNT.
    m.nn1c.push_back(0);
    m.nn2c.push_back(-static_cast<int32_t>(island.size()));
    WaveCase c(std::move(m), 12.0, 0.0, 4.0, 0.02);
    c.DeltaP = 20.0;
    return c;
}

TEST_F(OndaRun, IslandShoresStopAndStartTheFetch)
{
    // Fetch runs upwind, toward -x, to the first shore. (3000, 2500) is on the island's east side
    // and has none, so (4000, 2500) gets 1000 m, not 4000 m. At (2500, 2000) the line follows the
    // island's south side and goes on to the lake's west shore, 2500 m away.
    struct Probe {
        double x, y, fetch;
    };
    for (bool reversed : {false, true}) {
        WaveCase c = lakeWithIsland(reversed);
        ASSERT_EQ(c.setUp(), ONDA_OK);
        ASSERT_EQ(c.step(), ONDA_OK);
        for (const Probe p : {Probe{3000.0, 2500.0, 0.0}, Probe{2000.0, 2500.0, 2000.0}, Probe{4000.0, 2500.0, 1000.0},
                              Probe{2500.0, 2000.0, 2500.0}, Probe{3500.0, 2500.0, 500.0}}) {
            const int32_t k = c.mesh.nodeAt(p.x, p.y);
            EXPECT_NEAR(c.FETCHV[k - 1], p.fetch, 0.5)
                << "(" << p.x << ", " << p.y << ")" << (reversed ? " reversed" : "");
        }
    }
}

// 10 km square, 2000 m deep, open to the west, 10 m/s toward +x.
WaveCase deepSea()
{
    const bool open[4] = {false, false, false, true};
    WaveCase c(rectMesh(10, 10, 1000.0, 1000.0, false, 0.0, 0.0, open), 10.0, 0.0, 2000.0, 0.05);
    c.DuracaoVento = std::numeric_limits<double>::infinity();
    return c;
}

TEST_F(OndaRun, DeepWaterBeyondAnOpenBoundary)
{
    struct Case {
        const char* name;
        int32_t restricted;
        double folga;
        double fetch;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The node is 5000 m from the open side. Beyond it the fetch is endless when Folga is 0, or
    // goes on for Folga metres: 5000 + 3000 = 8000. With PistaRestritaFrontAberta at 1 it ends at
    // the boundary for both values of Folga.
    for (const Case& t : {Case{"unlimited", 0, 0.0, inf}, Case{"restricted", 1, 0.0, 5000.0},
                          Case{"restricted despite slack", 1, 3000.0, 5000.0}, Case{"slack", 0, 3000.0, 8000.0}}) {
        WaveCase c = deepSea();
        c.PistaRestritaFrontAberta = t.restricted;
        c.Folga = t.folga;
        ASSERT_EQ(c.setUp(), ONDA_OK);
        ASSERT_EQ(c.step(), ONDA_OK);
        const int32_t k = c.mesh.node(10, 10);
        SCOPED_TRACE(t.name);
        if (std::isinf(t.fetch)) {
            EXPECT_EQ(c.FETCHV[k - 1], inf);
            expectWithin("HSIG", c.HSIG[k - 1], 2.4567, 0.002);
            expectWithin("TP", c.TP[k - 1], 7.6646, 0.002);
        } else {
            EXPECT_NEAR(c.FETCHV[k - 1], t.fetch, 1.0);
            EXPECT_LT(c.HSIG[k - 1], 2.4567);
        }
        // A 7.66 s wave in deep water is about 92 m long, so 2000 m is over twenty wavelengths
        // deep. The test wants exact zeros at the bed, not tiny remainders.
        EXPECT_EQ(c.UBM[k - 1], 0.0);
        EXPECT_EQ(c.TWM[k - 1], 0.0);
        for (auto* out : c.outputs())
            for (int32_t i = 0; i < c.mesh.NN; ++i)
                ASSERT_FALSE(std::isnan((*out)[i])) << "node " << i + 1;
    }
}

TEST_F(OndaRun, OnlyComputationNodesGetValues)
{
    WaveCase full = lake();
    ASSERT_EQ(full.setUp(), ONDA_OK);
    ASSERT_EQ(full.step(), ONDA_OK);

    WaveCase c = lake();
    c.NosCalculo.clear();
    // Nodes 1, 4, 7 and so on are computed, those where (k - 1) % 3 is 0. They must equal the full
    // run exactly, so a node's value may not depend on which others are computed; the rest must go
    // from 7 to 0.
    for (int32_t k = 1; k <= c.mesh.NN; k += 3)
        c.NosCalculo.push_back(k);
    for (auto* out : c.outputs())
        out->assign(c.mesh.NN, 7.0);
    ASSERT_EQ(c.setUp(), ONDA_OK);
    ASSERT_EQ(c.step(), ONDA_OK);
    auto fullOut = full.outputs();
    auto subOut = c.outputs();
    for (int32_t k = 1; k <= c.mesh.NN; ++k)
        for (size_t o = 0; o < subOut.size(); ++o)
            ASSERT_EQ((*subOut[o])[k - 1], (k - 1) % 3 == 0 ? (*fullOut[o])[k - 1] : 0.0)
                << "node " << k << " output " << o;
}

TEST_F(OndaRun, SmoothingStaysAmongTheWetComputedNodes)
{
    WaveCase raw = lake();
    const int32_t dry = raw.mesh.node(30, 10);
    raw.H[dry - 1] = -6.0;
    // Copied after the node is dried, so the two cases differ in NEFI alone. The results of raw
    // stay in its own vectors when smooth takes over the library's run.
    WaveCase smooth = raw;
    smooth.NEFI = 3;
    ASSERT_EQ(raw.setUp(), ONDA_OK);
    ASSERT_EQ(raw.step(), ONDA_OK);
    ASSERT_EQ(smooth.setUp(), ONDA_OK);
    ASSERT_EQ(smooth.step(), ONDA_OK);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (double v : raw.HSIG)
        if (v > 0.0) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    EXPECT_EQ(smooth.HSIG[dry - 1], 0.0);
    EXPECT_EQ(smooth.TP[dry - 1], 0.0);
    int changed = 0;
    for (int32_t k = 1; k <= raw.mesh.NN; ++k) {
        if (k == dry)
            continue;
        // Smoothing must not lift a height above the highest raw one; the 1e-12 leaves room for
        // rounding. The next bound is the depth limit, 0.78 * 5.5 m = 4.29 m.
        EXPECT_LE(smooth.HSIG[k - 1], hi * (1 + 1e-12));
        EXPECT_LE(smooth.HSIG[k - 1], 0.78 * 5.5);
        changed += smooth.HSIG[k - 1] != raw.HSIG[k - 1];
    }
    EXPECT_GT(changed, 0);
    // The upwind shore is wet and in the field: it takes waves from its
    // neighbours.
    EXPECT_GT(smooth.HSIG[raw.mesh.node(0, 10) - 1], 0.0);
}

// spoil gets both the argument block and the case because the block holds counts and numbers by
// value but lists by pointer. A change to a list entry in the case's vectors is therefore seen
// through the block as well.
struct Refusal {
    const char* name;
    int32_t expected;
    void (*spoil)(OndaGeraondaArgs&, WaveCase&);
};

class GeraondaRefuses : public ::testing::TestWithParam<Refusal> {
protected:
    void TearDown() override { FINALGERAONDA(); }
};

// The setup is good and the damage comes just before the call, so the refusal is GERAONDA's own.
// Outputs still at 7 mean that the checks run before the first write, even before the clearing to
// zero.
TEST_P(GeraondaRefuses, WithItsCodeAndTheOutputsUntouched)
{
    WaveCase c = lake();
    ASSERT_EQ(c.setUp(), ONDA_OK);
    for (auto* out : c.outputs())
        out->assign(c.mesh.NN, 7.0);
    OndaGeraondaArgs a = c.stepArgs();
    GetParam().spoil(a, c);
    EXPECT_EQ(a.callWith(GERAONDA), GetParam().expected);
    for (auto* out : c.outputs())
        EXPECT_EQ(*out, std::vector<double>(c.mesh.NN, 7.0));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GeraondaRefuses,
    ::testing::Values(
        Refusal{"NoSetUp", ONDA_NOT_SET_UP, [](OndaGeraondaArgs&, WaveCase&) { FINALGERAONDA(); }},
        Refusal{"OtherNodeCount", ONDA_OTHER_MESH, [](OndaGeraondaArgs& a, WaveCase&) { a.NN -= 1; }},
        Refusal{"OtherElementCount", ONDA_OTHER_MESH, [](OndaGeraondaArgs& a, WaveCase&) { a.NE -= 1; }},
        Refusal{"MoreComputationNodesThanNodes", ONDA_BAD_COUNT,
                [](OndaGeraondaArgs& a, WaveCase&) { a.NumNosCalculo = a.NN + 1; }},
        Refusal{"ComputationNodeBeyondNN", ONDA_NODE_OUT_OF_RANGE,
                [](OndaGeraondaArgs& a, WaveCase& c) { c.NosCalculo[5] = a.NN + 1; }},
        Refusal{"LandNodeZero", ONDA_NODE_OUT_OF_RANGE, [](OndaGeraondaArgs&, WaveCase& c) { c.mesh.NBV2[3] = 0; }},
        Refusal{"OpenNodeBeyondNN", ONDA_NODE_OUT_OF_RANGE,
                [](OndaGeraondaArgs& a, WaveCase& c) {
                    // New lists may move the vectors' storage, so the block's pointers are taken
                    // again and NN1 is set to the new length. The first node is valid, so the
                    // check has to go on to the second.
                    c.mesh.NBV1 = {1, a.NN + 1};
                    c.mesh.NOTerraAguaFA = {1, 0};
                    a.NBV1 = c.mesh.NBV1.data();
                    a.NOTerraAguaFA = c.mesh.NOTerraAguaFA.data();
                    a.NN1 = 2;
                }},
        Refusal{"ElementNodeBeyondNN", ONDA_NODE_OUT_OF_RANGE,
                [](OndaGeraondaArgs& a, WaveCase& c) { c.mesh.Elementos[3 * a.NE + 7] = a.NN + 5; }},
        Refusal{"DeltaPZero", ONDA_BAD_DELTAP, [](OndaGeraondaArgs& a, WaveCase&) { a.DeltaP = 0.0; }},
        Refusal{"DeltaPNaN", ONDA_BAD_DELTAP, [](OndaGeraondaArgs& a, WaveCase&) { a.DeltaP = std::nan(""); }},
        Refusal{"DeltaPInfinite", ONDA_BAD_DELTAP,
                [](OndaGeraondaArgs& a, WaveCase&) { a.DeltaP = std::numeric_limits<double>::infinity(); }},
        Refusal{"GravityZero", ONDA_BAD_GRAVITY, [](OndaGeraondaArgs& a, WaveCase&) { a.Gravidade = 0.0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A good setUp comes first in each case, so ONDA_NOT_SET_UP from the later step shows that a
// refused INICGERAONDA also drops the earlier run.
TEST(OndaSetUp, RefusesInconsistentListsAndLeavesNoRun)
{
    struct Case {
        const char* name;
        int32_t expected;
        int32_t nn2Shift; // added to NN2
        void (*spoil)(RectMesh&);
    };
    for (const Case& t :
         {Case{"NN2 short of the contour counts", ONDA_BAD_COUNT, -1, [](RectMesh&) {}},
          Case{"negative open-node count", ONDA_BAD_COUNT, 0, [](RectMesh& m) { m.nn1c[0] = -1; }},
          Case{"land node beyond NN", ONDA_NODE_OUT_OF_RANGE, 0, [](RectMesh& m) { m.NBV2[2] = m.NN + 1; }},
          Case{"element node zero", ONDA_NODE_OUT_OF_RANGE, 0, [](RectMesh& m) { m.Elementos[5] = 0; }}}) {
        WaveCase c = lake();
        ASSERT_EQ(c.setUp(), ONDA_OK);
        t.spoil(c.mesh);
        // The arguments are taken after the mesh is spoiled so that they describe the damaged
        // lists. NN2 is shifted separately, leaving the counts in nn2c as they were.
        OndaInicgeraondaArgs a = c.setUpArgs();
        a.NN2 += t.nn2Shift;
        EXPECT_EQ(a.callWith(INICGERAONDA), t.expected) << t.name;
        EXPECT_EQ(c.step(), ONDA_NOT_SET_UP) << t.name;
    }
}

TEST(OndaLifeCycle, SetUpTwiceAndReleaseTwice)
{
    WaveCase c = lake();
    ASSERT_EQ(c.setUp(), ONDA_OK);
    ASSERT_EQ(c.setUp(), ONDA_OK);
    ASSERT_EQ(c.step(), ONDA_OK);
    EXPECT_GT(c.HSIG[c.mesh.node(40, 20) - 1], 0.0);
    EXPECT_EQ(FINALGERAONDA(), ONDA_OK);
    EXPECT_EQ(FINALGERAONDA(), ONDA_OK);
    EXPECT_EQ(c.step(), ONDA_NOT_SET_UP);
}

TEST(OndaLifeCycle, StepAllocatesNothing)
{
    for (int32_t nefi : {0, 2}) {
        WaveCase c = lake();
        c.NEFI = nefi;
        ASSERT_EQ(c.setUp(), ONDA_OK);
        // The block is built before the first count to keep the test's own allocations out of it.
        // The first step is measured too, so setUp has to reserve the working memory; NEFI 2 puts
        // smoothing under the same rule.
        OndaGeraondaArgs a = c.stepArgs();
        const long before = hydro_test::allocationCount();
        EXPECT_EQ(a.callWith(GERAONDA), ONDA_OK);
        EXPECT_EQ(a.callWith(GERAONDA), ONDA_OK);
        EXPECT_EQ(hydro_test::allocationCount(), before) << "NEFI " << nefi;
        FINALGERAONDA();
    }
}

} // namespace
