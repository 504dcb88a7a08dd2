// PREPROC on small meshes: band width, Jacobian checks, node areas, junction
// marks, corner flags and the cleared inflow times.
#include "brisol_case.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace brisol_test;

namespace {

// Holds a mesh and the arrays of one PREPROC call. The odd starting values (777, -1, 5.0, 7.0) are
// markers: a test that finds one unchanged knows the call did not write that entry.
struct Pre {
    Mesh m;
    std::vector<int32_t> NBV1, NBV2, NODREP, NODCON, NN2T;
    std::vector<double> anx1, anx2, TIND, CNX, SNX, AREA;
    int32_t band = 777, code = 0, elemErr = -1, nodeErr = -1;

    // Arrays are sized here from m.NN, so a test that changes NN must do so before it builds a
    // Pre. NODCON has nine columns of NN entries, one for each element a node may belong to.
    explicit Pre(Mesh mesh) : m(std::move(mesh))
    {
        const std::size_t nn = static_cast<std::size_t>(m.NN);
        NODREP.assign(nn, 0);
        NODCON.assign(nn * 9, 0);
        TIND.assign(nn, 5.0);
        CNX.assign(nn, 7.0);
        SNX.assign(nn, 7.0);
        AREA.assign(nn, 0.0);
    }
    // Fill the boundary lists first: their lengths give the counts passed on. NBV2 holds all nodes
    // and then all codes, so twelve entries mean six land nodes.
    void run()
    {
        NN2T.resize(NBV2.size() / 2 + 1, 9);
        const int32_t nn1 = static_cast<int32_t>(NBV1.size()), nn2 = static_cast<int32_t>(NBV2.size() / 2);
        // resize keeps angles a test has already set and only fills in the missing ones.
        anx1.resize(NBV1.size(), 0.0);
        anx2.resize(NBV2.size() / 2, 90.0);
        PREPROC(m.NN, m.NE, nn1, nn2, 0, &band, &code, &elemErr, &nodeErr, m.elem.data(), NBV1.data(), NBV2.data(),
                NODREP.data(), NODCON.data(), NN2T.data(), anx1.data(), anx2.data(), m.X.data(), m.Y.data(),
                TIND.data(), CNX.data(), SNX.data(), AREA.data());
    }
};

// One element from corner coordinates (mid-side and centre nodes placed
// between them), nodes numbered 1..n.
Mesh element(std::vector<std::pair<double, double>> corners)
{
    Mesh m;
    const bool quad = corners.size() == 4;
    const int nc = quad ? 4 : 3;
    m.NE = 1;
    m.NN = quad ? 9 : 6;
    // A triangle uses columns 1 to 6 and leaves 7 to 9 at zero.
    m.elem.assign(9, 0);
    for (int k = 0; k < nc; ++k) {
        m.X.push_back(corners[k].first);
        m.Y.push_back(corners[k].second);
    }
    // The modulo closes the outline: in a triangle the third mid-side node, number 6, lies between
    // corners 3 and 1.
    for (int k = 0; k < nc; ++k) {
        m.X.push_back(0.5 * (corners[k].first + corners[(k + 1) % nc].first));
        m.Y.push_back(0.5 * (corners[k].second + corners[(k + 1) % nc].second));
    }
    if (quad) {
        m.X.push_back(0.25 * (corners[0].first + corners[1].first + corners[2].first + corners[3].first));
        m.Y.push_back(0.25 * (corners[0].second + corners[1].second + corners[2].second + corners[3].second));
    }
    for (int c = 1; c <= m.NN; ++c)
        m.node(1, c) = c;
    return m;
}

} // namespace

TEST(Preproc, BandWidthLimit)
{
    // The band is 3 * spread + 2, where spread is the largest difference of node numbers in an
    // element: 3 * 7499 + 2 = 22499 passes and 3 * 7500 + 2 = 22502 is refused. The band is
    // written in both cases.
    struct Case {
        int32_t spread, band, code;
    };
    for (const Case c : {Case{7500, 22502, BRISOL_PRE_BANDWIDTH}, Case{7499, 22499, 0}}) {
        Mesh m = element({{0, 0}, {1, 0}, {0, 1}});
        m.NN = c.spread + 1;
        m.X.resize(static_cast<std::size_t>(m.NN), 0.0);
        m.Y.resize(static_cast<std::size_t>(m.NN), 0.0);
        // The last node takes over the place of node 6, the midpoint (0, 0.5) of corners 3 and 1,
        // so only the numbering changes and the Jacobian check still passes.
        m.X[static_cast<std::size_t>(m.NN - 1)] = 0.0;
        m.Y[static_cast<std::size_t>(m.NN - 1)] = 0.5;
        m.node(1, 6) = m.NN;
        Pre p(m);
        p.run();
        EXPECT_EQ(p.band, c.band) << c.spread;
        EXPECT_EQ(p.code, c.code) << c.spread;
    }
}

TEST(Preproc, JacobianFailures)
{
    struct Case {
        std::vector<std::pair<double, double>> corners;
        int32_t code, element, node;
    };
    // At corner 3 of the first case the cross product of the sides is (-0.7)(0.7) - (0.3)(-0.3) =
    // -0.4, while corners 1 and 2 give 1 and 0.3, so corner 3 is the first to fail. Triangles
    // report node 0 because no single corner is to blame.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {0.3, 0.3}, {0, 1}}, BRISOL_PRE_QUADRILATERAL, 1, 3}, // corner 3 inside 1, 2, 4
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, BRISOL_PRE_QUADRILATERAL, 1, 1},     // collinear corners
        {{{0, 0}, {0, 1}, {1, 0}}, BRISOL_PRE_TRIANGLE, 1, 0},                  // clockwise
        {{{0, 0}, {1, 1}, {2, 2}}, BRISOL_PRE_TRIANGLE, 1, 0},                  // collinear
    };
    for (const Case& c : cases) {
        Pre p(element(c.corners));
        p.run();
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.elemErr, c.element);
        EXPECT_EQ(p.nodeErr, c.node);
        EXPECT_EQ(p.band, 777) << "the band width is written only when every element passed";
    }
}

TEST(Preproc, NodeAreaShares)
{
    Pre t(element({{0, 0}, {1, 0}, {0, 1}}));
    t.run();
    // The shares add up to the element area: 3/24 + 3/8 = 1/2 here, and 4 * 0.25 + 4 * 0.5 + 1 = 4
    // for the square below.
    const double tri[6] = {1.0 / 24, 1.0 / 24, 1.0 / 24, 1.0 / 8, 1.0 / 8, 1.0 / 8};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(t.AREA[k], tri[k], 1e-15) << "triangle node " << k + 1;
    Pre q(element({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    q.run();
    const double quad[9] = {0.25, 0.25, 0.25, 0.25, 0.5, 0.5, 0.5, 0.5, 1.0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(q.AREA[k], quad[k], 1e-14) << "quadrilateral node " << k + 1;
    EXPECT_EQ(q.code, 0);
    EXPECT_EQ(q.band, 3 * 8 + 2);
}

TEST(Preproc, JunctionMarksCornerFlagsNormalsAndInflowTimes)
{
    Pre p(channel(2, 1, 2.0, 1.0));
    // Land boundary along y = 0 from node 1 to node 5, node 1 listed twice;
    // node 1 is also the open boundary's.
    p.NBV1 = {1};
    const std::vector<int32_t> nodes = {1, 1, 2, 3, 4, 5}, codes = {0, 0, 0, 0, 0, 0};
    p.NBV2 = nodes;
    p.NBV2.insert(p.NBV2.end(), codes.begin(), codes.end());
    // The sine of 180 degrees is 0 and that of the default land angle 90 is 1, so SNX shows which
    // list set the normal.
    p.anx1 = {180.0};
    p.run();
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.NODREP[0], 1 + 200);
    EXPECT_EQ(p.NODREP[2], 2); // mid corner shared by both quadrilaterals
    EXPECT_EQ(p.NODCON[2], 1);
    EXPECT_EQ(p.NODCON[2 + p.m.NN], 2);
    // NN2T follows positions in the land list, not node numbers. Both ends of the list get 0
    // although they are corners.
    EXPECT_EQ(p.NN2T[0], 0);
    EXPECT_EQ(p.NN2T[5], 0);
    EXPECT_EQ(p.NN2T[3], 1); // node 3, a corner
    EXPECT_EQ(p.NN2T[2], 0); // node 2, a mid-side node
    for (double t : p.TIND)
        EXPECT_EQ(t, 0.0);
    // The land boundary's normal wins at the node on both boundaries; interior nodes untouched.
    EXPECT_NEAR(p.SNX[0], 1.0, 1e-15);
    EXPECT_EQ(p.CNX[7], 7.0);
}

TEST(Preproc, NodeNumbersOutsideTheMeshAreRefused)
{
    struct Case {
        int column, value;
        int32_t element;
    };
    // The element has nine nodes, so 10 is one too many. Zero is accepted only in the unused
    // columns of a triangle, not in column 3.
    for (const Case c : {Case{9, 10, 1}, Case{3, 0, 1}, Case{2, -4, 1}}) {
        Pre p(element({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
        p.m.node(1, c.column) = c.value;
        p.run();
        EXPECT_EQ(p.code, BRISOL_PRE_BAD_NODE) << c.column;
        EXPECT_EQ(p.elemErr, c.element);
    }
    // A bad node in a boundary list belongs to no element, hence element 0.
    Pre p(element({{0, 0}, {1, 0}, {0, 1}}));
    p.NBV1 = {7};
    p.run();
    EXPECT_EQ(p.code, BRISOL_PRE_BAD_NODE);
    EXPECT_EQ(p.elemErr, 0);
}

TEST(Preproc, NodeInMoreThanNineElementsIsRefused)
{
    // A fan of ten triangles around node 1.
    Mesh m;
    m.NE = 10;
    m.NN = 1 + 10 + 10 + 10;
    m.X.assign(static_cast<std::size_t>(m.NN), 0.0);
    m.Y.assign(static_cast<std::size_t>(m.NN), 0.0);
    m.elem.assign(90, 0);
    const double pi = 3.141592653589793;
    for (int k = 0; k < 10; ++k) {
        m.X[static_cast<std::size_t>(1 + k)] = std::cos(2 * pi * k / 10);
        m.Y[static_cast<std::size_t>(1 + k)] = std::sin(2 * pi * k / 10);
    }
    // Ring corners are 2 to 11, spoke midpoints 12 to 21 and ring midpoints 22 to 31. Neighbours
    // share a spoke, and the modulo joins the tenth triangle to the first.
    for (int k = 0; k < 10; ++k) {
        m.node(k + 1, 1) = 1;
        m.node(k + 1, 2) = 2 + k;
        m.node(k + 1, 3) = 2 + (k + 1) % 10;
        m.node(k + 1, 4) = 12 + k;
        m.node(k + 1, 5) = 22 + k;
        m.node(k + 1, 6) = 12 + (k + 1) % 10;
    }
    Pre p(m);
    p.run();
    EXPECT_EQ(p.code, BRISOL_PRE_TOO_MANY_ELEMENTS);
    EXPECT_EQ(p.elemErr, 1);
}

TEST(Preproc, NodesWithoutAreaAreReportedOnUnit31)
{
    // A file left by an earlier run could satisfy the search below, so it goes first.
    std::remove("fort.31");
    Pre p(element({{0, 0}, {1, 1}, {2, 2}}));
    p.run();
    EXPECT_EQ(p.code, BRISOL_PRE_TRIANGLE);
    std::ifstream in("fort.31");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int node = 1; node <= 6; ++node)
        EXPECT_NE(text.find("area<=0; NO_#= " + std::to_string(node) + "\n"), std::string::npos) << text;
    std::remove("fort.31");
}
