// The single-sediment step on channels of 9-node quadrilaterals: still water,
// dry nodes, the erodible-layer reduction and the erosion and deposition
// limits, boundary types, internal conditions, the contour volume and the
// filter schedule shared by the formula columns.
#include "continuity.h"
#include "sediment_case.h"
#include "single_step.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::tolvik;
using sediment_test::SedimentCase;
using sediment_test::Shape;

namespace {

// A channel 800 m x 200 m of 8 x 2 cells.
SedimentCase channel(int columns = 1)
{
    return SedimentCase(Shape::Quadrilaterals, 8, 2, 800, 200, columns);
}

// Flow along x whose speed changes along the channel (accelerating: erosion).
void rampFlow(SedimentCase& c, double u0, double u1)
{
    for (int n = 1; n <= c.NN(); ++n)
        c.setNode(n, 0.0, u0 + (u1 - u0) * c.mesh.X[n - 1] / 800.0, 0.0);
}

void run(SedimentCase& c, int steps, bool first = true)
{
    for (int s = 0; s < steps; ++s)
        stepSingleSediment(c.single(first && s == 0 ? 1 : 0));
}

double qsmod(int n)
{
    return state().single.QSMOD[n - 1];
}

} // namespace

TEST(SingleStep, StillWaterChangesNothing)
{
    SedimentCase c = channel();
    c.VOLFRONT = 0.25;
    run(c, 3);
    for (int n = 1; n <= c.NN(); ++n) {
        EXPECT_EQ(c.hcorr(n), 0.0);
        EXPECT_EQ(c.QSX[n - 1], 0.0);
        EXPECT_EQ(c.QSY[n - 1], 0.0);
    }
    EXPECT_EQ(c.VOLFRONT, 0.25);
}

TEST(SingleStep, DryNodeHasNoTransport)
{
    SedimentCase c = channel();
    rampFlow(c, 0.8, 0.8);
    const int dry = c.mesh.node(6, 2);
    c.Z[dry - 1] = 0.03; // total depth 3 cm < min(0.05, roughness 0.05)
    run(c, 1);
    EXPECT_EQ(qsmod(dry), 0.0);
    EXPECT_GT(qsmod(c.mesh.node(4, 2)), 0.0);
}

TEST(SingleStep, ErodibleLayerReductionBelowEcr)
{
    // D = 0.2 mm: Ecr = max(0.03, 100 D) = 0.03 m; remaining thickness e
    // scales the capacity by (e / Ecr)^3 while the bed is not being eroded.
    struct Case {
        double diam, esplim, ratio;
    };
    const Case cases[] = {
        {0.2, 1.0, 1.0},     {0.2, 0.03, 1.0},
        {0.2, 0.015, 0.125}, {0.2, 0.02, 8.0 / 27.0},
        {0.5, 0.03, 0.216},  {0.2, 0.0, 2.962962962962963e-7}}; // e is at least one grain: (0.0002 / 0.03)^3
    for (const Case& k : cases) {
        SedimentCase c = channel();
        c.DIAM = k.diam;
        rampFlow(c, 0.8, 0.8);
        const int n = c.mesh.node(6, 2), ref = c.mesh.node(4, 2);
        c.ESPLIM[n - 1] = k.esplim;
        run(c, 1);
        EXPECT_NEAR(qsmod(n) / qsmod(ref), k.ratio, 1e-12) << "D " << k.diam << " ESPLIM " << k.esplim;
    }
}

TEST(SingleStep, InflowNodesOfFreeBoundariesAreNotReduced)
{
    for (int32_t type : {0, 2}) {
        SedimentCase c = channel();
        rampFlow(c, 0.8, 0.8);
        const int inflow = c.mesh.node(0, 2), outflow = c.mesh.node(16, 2), ref = c.mesh.node(4, 2);
        c.setType(inflow, type);
        c.setType(outflow, type);
        c.ESPLIM[inflow - 1] = c.ESPLIM[outflow - 1] = 0.015;
        run(c, 1);
        EXPECT_DOUBLE_EQ(qsmod(inflow), qsmod(ref)) << "type " << type;
        EXPECT_NEAR(qsmod(outflow), 0.125 * qsmod(ref), 1e-12) << "type " << type;
    }
}

TEST(SingleStep, BoundaryTypes)
{
    SedimentCase c = channel();
    rampFlow(c, 0.5, 1.0);
    c.setFlow(0.0, 0.0);
    rampFlow(c, 0.5, 1.0);
    const int imposed = c.mesh.node(0, 1), fixedFree = c.mesh.node(16, 1), fixedImposed = c.mesh.node(16, 3);
    c.setType(imposed, 1);
    c.setType(fixedFree, 2);
    c.setType(fixedImposed, 3);
    c.VAZSOL[c.POSNO[imposed - 1] - 1] = 0.02;
    c.VAZSOL[c.POSNO[fixedImposed - 1] - 1] = 0.03;
    c.PESODAFI = 0.5;
    c.NDAFI = 1;
    run(c, 4);
    EXPECT_EQ(qsmod(imposed), 0.02);
    EXPECT_EQ(c.QSX[imposed - 1], 0.02);
    EXPECT_EQ(c.QSY[imposed - 1], 0.0);
    EXPECT_EQ(qsmod(fixedImposed), 0.03);
    EXPECT_EQ(c.hcorr(fixedFree), 0.0);
    EXPECT_EQ(c.hcorr(fixedImposed), 0.0);
    EXPECT_GT(c.hcorr(c.mesh.node(14, 2)), 0.0); // accelerating flow erodes
}

TEST(SingleStep, JunctionMarksOnTheElementCountsChangeNothing)
{
    // The open end of the channel coupled to a 1D model: its nodes carry a
    // mark of 100 on their element counts, and the two corners, where the
    // coupled boundary meets the land, a mark of 200. Nodal averages and the
    // filters must read the counts as the unmarked mesh has them.
    auto runChannel = [](bool marked) {
        SedimentCase c = channel();
        rampFlow(c, 0.5, 1.2);
        c.NDFI = c.NDAFI = 1;
        c.PESODFI = c.PESODAFI = 0.5;
        if (marked)
            for (int j = 0; j <= 4; ++j)
                c.NODREP[c.mesh.node(16, j) - 1] += (j == 0 || j == 4) ? 200 : 100;
        run(c, 3);
        return c;
    };
    const SedimentCase plain = runChannel(false), marked = runChannel(true);
    ASSERT_EQ(marked.NODREP[marked.mesh.node(16, 0) - 1], plain.NODREP[plain.mesh.node(16, 0) - 1] + 200);
    for (int n = 1; n <= plain.NN(); ++n) {
        EXPECT_EQ(marked.HCORR[n - 1], plain.HCORR[n - 1]) << "node " << n;
        EXPECT_EQ(marked.QSX[n - 1], plain.QSX[n - 1]) << "node " << n;
        EXPECT_EQ(marked.QSY[n - 1], plain.QSY[n - 1]) << "node " << n;
    }
    EXPECT_GT(std::abs(plain.HCORR[plain.mesh.node(16, 0) - 1]), 0.0);
}

TEST(SingleStep, ErosionStopsAtTheErodibleThickness)
{
    SedimentCase c = channel();
    rampFlow(c, 0.5, 1.5);
    c.DT = 3600;
    for (int n = 1; n <= c.NN(); ++n)
        c.ESPLIM[n - 1] = 0.002 + 0.001 * (n % 3);
    run(c, 12);
    bool limited = false;
    for (int n = 1; n <= c.NN(); ++n) {
        EXPECT_LE(c.hcorr(n), c.ESPLIM[n - 1]) << "node " << n;
        limited = limited || c.hcorr(n) == c.ESPLIM[n - 1];
    }
    EXPECT_TRUE(limited);
}

TEST(SingleStep, DepositionLeavesThreeCentimetresOfWater)
{
    SedimentCase c = channel();
    rampFlow(c, 1.5, 0.3); // decelerating: deposition
    c.DT = 36000;
    c.FAM = 50;
    for (int n = 1; n <= c.NN(); ++n)
        c.Z[n - 1] = 0.2;
    run(c, 3);
    bool limited = false;
    for (int n = 1; n <= c.NN(); ++n) {
        const double water = c.Z[n - 1] + c.hcorr(n);
        EXPECT_GE(water, 0.03 - 1e-12) << "node " << n;
        limited = limited || std::fabs(water - 0.03) < 1e-12;
    }
    EXPECT_TRUE(limited);
}

TEST(SingleStep, NegativeFilterCodeFiltersEveryColumnOnTheSameSteps)
{
    // Code -2 must filter both columns on steps 1, 3, 5: the same as a run
    // whose code is 1 on those steps and 0 on the others.
    SedimentCase scheduled = channel(2), byHand = channel(2);
    for (SedimentCase* c : {&scheduled, &byHand}) {
        rampFlow(*c, 0.5, 1.2);
        c->PESODAFI = 1.0;
        c->PESODFI = 0.5;
        c->DT = 600;
    }
    scheduled.NDAFI = scheduled.NDFI = -2;
    // One run at a time: the scheduled run first, its bed kept step by step.
    std::vector<std::vector<double>> beds;
    for (int step = 1; step <= 6; ++step) {
        stepSingleSediment(scheduled.single(step == 1));
        beds.push_back(scheduled.HCORR);
    }
    for (int step = 1; step <= 6; ++step) {
        byHand.NDAFI = byHand.NDFI = step % 2 == 1 ? 1 : 0;
        stepSingleSediment(byHand.single(step == 1));
        const std::vector<double>& bed = beds[step - 1];
        for (int n = 1; n <= byHand.NN(); ++n)
            for (int col : {1, 2})
                ASSERT_EQ(bed[(n - 1) + (col - 1) * byHand.NN()], byHand.hcorr(n, col))
                    << "step " << step << " column " << col << " node " << n;
    }
    EXPECT_NE(beds[0], beds[1]);
}

TEST(SingleStep, ContourVolumeOverColumnsAndSteps)
{
    SedimentCase one = channel(1), two = channel(2);
    for (SedimentCase* c : {&one, &two}) {
        rampFlow(*c, 0.5, 1.2);
        c->VOLFRONT = 5.0;
    }
    run(one, 1);
    const double afterOne = one.VOLFRONT - 5.0;
    run(one, 1, false);
    run(two, 1);
    EXPECT_GT(std::fabs(afterOne), 0.0);
    EXPECT_NEAR(two.VOLFRONT - 5.0, 2 * afterOne, 1e-12 * std::fabs(afterOne));
    EXPECT_GT(std::fabs(one.VOLFRONT - 5.0 - afterOne), 0.0);
}

TEST(ContourVolume, StraightSideOfUniformNormalDischarge)
{
    SedimentCase c = channel();
    // Current only at the outlet side x = 800 m, where the normal is +x.
    for (int j = 0; j <= 4; ++j)
        c.setNode(c.mesh.node(16, j), 0.0, 0.7, 0.0);
    std::vector<double> qx(c.NN(), 0.3), qy(c.NN(), 0.0);
    StepContext ctx;
    ctx.nodes = NodeState{c.EUV.data()};
    ctx.boundary = BoundaryView{c.NPOSFR(),      c.NPOSFR(),   c.POSNO.data(), c.NODAPOS.data(),
                                c.TIPONO.data(), c.CNX.data(), c.SNX.data(),   c.COMPLADO.data()};
    const double CE = 0.0377;
    EXPECT_NEAR(contourVolume(ctx, {qx.data(), 1}, {qy.data(), 1}, CE), CE * 200.0 * 0.3, 1e-12);
    // A side of zero length adds nothing, even with a non-finite factor.
    for (double& L : c.COMPLADO)
        L = 0.0;
    EXPECT_EQ(contourVolume(ctx, {qx.data(), 1}, {qy.data(), 1}, INFINITY), 0.0);
}

TEST(InternalConditions, LinearAndCodedTransfers)
{
    // Nodes: A = 1, B = 2, reference nodes RA = 3, RB = 4.
    struct Case {
        double a, b, c, etaA, etaB;
        int from; // 1: A to B, 2: B to A, 0: linear
    };
    const Case cases[] = {
        {0.5, 0.25, 0.01, 0, 0, 0},   {102, 0.5, 0.2, 0.1, 0.8, 2}, {102, 0.5, 0.2, 0.1, 0.6, 1},
        {102, 0.5, 0.2, 0.9, 0.8, 1}, {101, 0.0, 0.2, 0.1, 0.3, 2}, {101, 0.0, 0.2, 0.1, 0.15, 1},
        {100, 0.0, 0.2, 0.5, 0.3, 2}, {100, 0.0, 0.2, 0.1, 0.3, 1}, {100, 0.0, 0.6, 0.5, 0.3, 1},
        {200, 0.0, 0.2, 0.5, 0.3, 2}, {200, 0.0, 0.2, 0.3, 0.5, 1}, {150, 0.0, 0.0, 0.9, 0.1, 1},
    };
    for (const Case& k : cases) {
        std::vector<double> euv(12, 0.0);
        euv[6] = k.etaA;
        euv[9] = k.etaB;
        std::vector<double> qs{1, 2, 3, 4}, qt{10, 20, 30, 40}, qx{-1, -2, -3, -4}, qy{5, 6, 7, 8};
        std::vector<int16_t> sign{1, -1, 1, 1};
        const std::vector<int32_t> nci{1, 2, 3, 4};
        const std::vector<double> pnci{k.a, k.b, k.c};
        StepContext ctx;
        ctx.mesh.NN = 4;
        ctx.nodes = NodeState{euv.data()};
        ctx.COMCINT = 1;
        ctx.NNOSCOND = 1;
        ctx.NCI = nci.data();
        ctx.PNCI = pnci.data();
        TransportColumns t;
        t.QSMOD = qs.data();
        t.QTRANSV = qt.data();
        t.QTX = qx.data();
        t.QTY = qy.data();
        t.SINALT = sign.data();
        internalConditions(ctx, t);
        const std::vector<double>* fields[] = {&qs, &qt, &qx, &qy};
        const double before[4][4] = {{1, 2, 3, 4}, {10, 20, 30, 40}, {-1, -2, -3, -4}, {5, 6, 7, 8}};
        for (int f = 0; f < 4; ++f) {
            const auto& v = *fields[f];
            const double* o = before[f];
            if (k.from == 0) {
                EXPECT_DOUBLE_EQ(v[0], k.a * o[2] + k.b * o[3] + k.c) << "linear field " << f;
                EXPECT_EQ(v[1], o[1]);
            } else if (k.from == 1) {
                EXPECT_EQ(v[1], o[0]) << "code " << k.a << " field " << f;
                EXPECT_EQ(v[0], o[0]);
            } else {
                EXPECT_EQ(v[0], o[1]) << "code " << k.a << " field " << f;
                EXPECT_EQ(v[1], o[1]);
            }
        }
        if (k.from != 0) {
            EXPECT_EQ(sign[0], sign[1]) << "code " << k.a;
        }
    }
}
