// The mesh pre-processing export of the water-quality engine on small
// meshes: band width, Jacobian failures, zero-area records, junction marks,
// vertex flags and the layout of its tables.
#include "tarvex_case.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace tarvex_test;
using transport_test::channel;
using transport_test::Mesh;

namespace {

Mesh triangle(bool clockwise)
{
    Mesh m;
    m.NN = 6;
    m.NE = 1;
    m.X = {0, 1, 0, 0.5, 0.5, 0};
    m.Y = {0, 0, 1, 0, 0.5, 0.5};
    m.elem = {1, 2, 3, 4, 5, 6, 0, 0, 0};
    if (clockwise)
        m.elem = {1, 3, 2, 6, 5, 4, 0, 0, 0};
    return m;
}

} // namespace

TEST(WaterQualityPreproc, NoElementsGiveTheSmallestBand)
{
    Mesh m;
    m.NN = 3;
    m.NE = 0;
    m.X = m.Y = {0, 1, 2};
    m.elem.assign(9, 0);
    const PreprocTables t = preprocess(m, {}, {}, {}, {});
    EXPECT_EQ(t.codErro, 0);
    EXPECT_EQ(t.NBANDA, 2);
}

TEST(WaterQualityPreproc, ClockwiseElementsFailAtTheirFirstNode)
{
    const PreprocTables ok = preprocess(triangle(false), {}, {}, {}, {});
    EXPECT_EQ(ok.codErro, 0);
    EXPECT_EQ(ok.NBANDA, 3 * 5 + 2);
    const PreprocTables t = preprocess(triangle(true), {}, {}, {}, {});
    EXPECT_EQ(t.codErro, TARVEX_PRE_TRIANGLE);
    EXPECT_EQ(t.IELERRO, 1);
    Mesh q = channel(1, 1, 1.0, 1.0);
    std::swap(q.node(1, 2), q.node(1, 4));
    std::swap(q.node(1, 5), q.node(1, 8));
    std::swap(q.node(1, 6), q.node(1, 7));
    const PreprocTables u = preprocess(q, {}, {}, {}, {});
    EXPECT_EQ(u.codErro, TARVEX_PRE_QUADRILATERAL);
    EXPECT_EQ(u.IELERRO, 1);
    EXPECT_EQ(u.INOERRO, 1);
}

TEST(WaterQualityPreproc, CoincidentNodesAreRecordedAndTheCallGoesOn)
{
    Mesh m = triangle(false);
    m.X = {0, 0, 0, 0, 0, 0};
    m.Y = {0, 0, 1, 0, 0.5, 0.5};
    std::remove("fort.31");
    const PreprocTables t = preprocess(m, {}, {}, {}, {});
    EXPECT_EQ(t.codErro, TARVEX_PRE_TRIANGLE); // the Jacobian test still runs
    std::ifstream in("fort.31");
    std::string line;
    int records = 0;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.rfind("area=0 >NO_#= ", 0), 0u) << line;
        ++records;
    }
    EXPECT_EQ(records, 6);
    std::remove("fort.31");
}

TEST(WaterQualityPreproc, JunctionMarksVertexFlagsAndNormals)
{
    const Mesh m = channel(2, 1, 200.0, 100.0); // nodes 1..5 along y = 0
    // Node 1 once in the open list and twice in the land list: +200.
    const std::vector<int32_t> nbv1 = {1, 6};
    const std::vector<int32_t> nbv2 = {1, 2, 3, 4, 5, 1, /* codes */ 0, 0, 0, 12, 0, 0};
    const PreprocTables t = preprocess(m, nbv1, nbv2, {180.0, 180.0}, {-90, -90, -90, -90, -90, -90});
    ASSERT_EQ(t.codErro, 0);
    EXPECT_EQ(t.NODREP[0], 1 + 200);
    EXPECT_EQ(t.NODREP[5], 1); // in the open list only: no mark
    EXPECT_EQ(t.NN2T.front(), 0);
    EXPECT_EQ(t.NN2T.back(), 0);
    EXPECT_EQ(t.NN2T[2], 0); // its successor's code is 12
    EXPECT_EQ(t.NN2T[1], 0); // a mid-side node
    EXPECT_NEAR(t.SNX[2], -1.0, 1e-15);
    EXPECT_NEAR(t.CNX[0], 0.0, 1e-15); // the land list's value wins
    // Rectangles: one Jacobian at every point, entry (e, p) of an NE x 16 table.
    for (int e = 1; e <= m.NE; ++e)
        for (int p = 1; p <= 9; ++p)
            EXPECT_NEAR(t.DETJPG[static_cast<std::size_t>((e - 1) + m.NE * (p - 1))], 50.0 * 50.0, 1e-9);
    // Shape values at a point sum to 1; entry (e, k, p) of an NE x 9 x NPQ table.
    double sum = 0.0;
    for (int k = 1; k <= 9; ++k)
        sum += t.FIPGQ[static_cast<std::size_t>(1 + m.NE * (k - 1) + m.NE * 9 * 4)];
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(WaterQualityPreproc, NodalDerivativesReproduceALinearField)
{
    // f = 2x - 3y on a triangle and on a quadrilateral of a channel: at every
    // element node, the sums of f_k dN_k/dx and f_k dN_k/dy are 2 and -3.
    for (bool triangles : {true, false}) {
        const Mesh m = channel(2, 1, 200.0, 100.0, triangles);
        const PreprocTables t = preprocess(m, {}, {}, {}, {});
        ASSERT_EQ(t.codErro, 0);
        const int K = triangles ? 6 : 9;
        const std::vector<double>& dx = triangles ? t.DFXNOT : t.DFXNOQ;
        const std::vector<double>& dy = triangles ? t.DFYNOT : t.DFYNOQ;
        for (int e = 1; e <= m.NE; ++e)
            for (int c = 1; c <= K; ++c) {
                double gx = 0.0, gy = 0.0;
                for (int k = 1; k <= K; ++k) {
                    const int32_t n = m.elem[static_cast<std::size_t>((e - 1) + (k - 1) * m.NE)];
                    const double f = 2.0 * m.X[n - 1] - 3.0 * m.Y[n - 1];
                    const std::size_t at = static_cast<std::size_t>((e - 1) + m.NE * ((k - 1) + K * (c - 1)));
                    gx += f * dx[at];
                    gy += f * dy[at];
                }
                EXPECT_NEAR(gx, 2.0, 1e-10) << e << " " << c;
                EXPECT_NEAR(gy, -3.0, 1e-10) << e << " " << c;
            }
    }
}
