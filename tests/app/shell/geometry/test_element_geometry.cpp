/*
 * Checks the geometry of mesh elements: finding an element's kind, its centre, the element that
 * holds a point, shape function values, and points in polygons. Connectivity is one flat vector
 * stored by columns, so with n elements, node column k (from 0) of element e (from 1) sits at k *
 * n + e - 1. Node numbers start at 1 and 0 marks an unused column. The kind derived from the
 * filled columns is the same number that selects the shape functions.
 */
#include "ElementGeometry.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Connectivity of a one-element mesh object (11 columns) with nodes in the
// first `used` columns.
std::vector<int> oneElement(int used)
{
    std::vector<int> con(kColunasConectividade, 0);
    for (int k = 0; k < used; ++k)
        con[k] = k + 1;
    return con;
}

TEST(ElementKind, FollowsTheFilledColumns)
{
    // Kind numbers do not grow with the node count: the 4-node quadrilateral is kind 5, after the
    // 9-node one.
    const struct {
        int used;
        int kind;
    } cases[] = {{3, 1}, {6, 2}, {8, 3}, {9, 4}, {4, 5}};
    for (const auto& c : cases) {
        const auto con = oneElement(c.used);
        EXPECT_EQ(TipoElemento(1, 1, con), c.kind) << c.used << " nodes";
    }
}

TEST(ElementKind, ReadsTheColumnsOfTheRightElement)
{
    // Two elements stored by columns: a triangle then a 4-node quadrilateral.
    std::vector<int> con(2 * kColunasConectividade, 0);
    // Interleaved by element, the vector begins 1, 2, 2, 4, 3, 5, 0, 3. Reading it by rows would
    // mix the nodes of both elements.
    const int tri[3] = {1, 2, 3}, quad[4] = {2, 4, 5, 3};
    for (int k = 0; k < 3; ++k)
        con[k * 2] = tri[k];
    for (int k = 0; k < 4; ++k)
        con[k * 2 + 1] = quad[k];
    EXPECT_EQ(TipoElemento(1, 2, con), 1);
    EXPECT_EQ(TipoElemento(2, 2, con), 5);
    const std::vector<double> x = {0, 10, 0, 10, 10}, y = {0, 0, 10, 10, 20};
    double xc, yc;
    CentroElementoMalha(2, 2, con, x, y, xc, yc);
    // The quadrilateral's corners are (10,0), (10,10), (10,20) and (0,10), so the mean is 30 / 4 =
    // 7.5 in x and 40 / 4 = 10 in y.
    EXPECT_DOUBLE_EQ(xc, 7.5);
    EXPECT_DOUBLE_EQ(yc, 10);
}

TEST(PointLocation, TriangleCases)
{
    // The fourth point repeats the first to close the outline, while the count passed below is 3.
    const double xs[4] = {0, 10, 0, 0}, ys[4] = {0, 0, 10, 0};
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{2, 2, true}, {6, 6, false}, {5, 0.0001, true}, {12, 0, false}, {-1, 11, false}, {0, 0, true}};
    // (12,0) and (-1,11) lie on the extended lines of two sides but beyond their ends, so they are
    // outside; the corner (0,0) counts as inside.
    for (const auto& c : cases)
        EXPECT_EQ(PontoNoPoligonoConvexo(c.x, c.y, xs, ys, 3), c.inside) << c.x << ", " << c.y;
}

TEST(PointLocation, LocatesTheFirstContainingElementOrNone)
{
    // Two triangles sharing the diagonal of the square (0,0)-(10,10).
    std::vector<int> con(2 * kColunasConectividade, 0);
    const int e1[3] = {1, 2, 3}, e2[3] = {1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        con[k * 2] = e1[k];
        con[k * 2 + 1] = e2[k];
    }
    const std::vector<double> x = {0, 10, 10, 0}, y = {0, 0, 10, 10};
    EXPECT_EQ(LocalizaElemento(2, 8, 2, x, y, con), 1);
    EXPECT_EQ(LocalizaElemento(2, 2, 8, x, y, con), 2);
    EXPECT_EQ(LocalizaElemento(2, 5, 5, x, y, con), 1); // on the shared side: the first
    EXPECT_EQ(LocalizaElemento(2, 15, 5, x, y, con), 0);
    EXPECT_EQ(LocalizaElemento(0, 5, 5, x, y, con), 0);
}

TEST(PointLocation, QuadrilateralElementUsesFourCorners)
{
    // Corners come first, then the mid-side nodes. The right side leans from (10,0) to (12,10): at
    // y = 8 it is at x = 11.6, so 11 is inside, and at y = 2 it is at 10.4, so 11.5 is outside.
    auto con = oneElement(8);
    const std::vector<double> x = {0, 10, 12, 0, 5, 11, 6, 0}, y = {0, 0, 10, 10, 0, 5, 10, 5};
    EXPECT_TRUE(PontoNoElemento(1, 11, 8, con, x, y));
    EXPECT_FALSE(PontoNoElemento(1, 11.5, 2, con, x, y));
    EXPECT_TRUE(PontoNoQuadrilatero(11, 8, 0, 10, 12, 0, 0, 0, 10, 10));
}

struct KindNodes {
    int kind;
    std::vector<std::pair<double, double>> nodes;
};

// Node order has to match the function numbers. Kind 5 starts at (1,1), while kinds 3 and 4 start
// at (-1,-1), so their corner lists cannot be swapped.
const KindNodes kKinds[] = {
    {1, {{0, 0}, {1, 0}, {0, 1}}},
    {2, {{0, 0}, {1, 0}, {0, 1}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}},
    {3, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
    {4, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}}},
    {5, {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}},
};

TEST(ShapeFunctions, OneAtTheirOwnNodeZeroAtTheOthers)
{
    for (const auto& k : kKinds)
        for (std::size_t i = 0; i < k.nodes.size(); ++i)
            for (std::size_t j = 0; j < k.nodes.size(); ++j)
                EXPECT_NEAR(FuncaoForma(static_cast<int>(i + 1), k.nodes[j].first, k.nodes[j].second, k.kind),
                            i == j ? 1.0 : 0.0, 1e-14)
                    << "kind " << k.kind << " function " << i + 1 << " at node " << j + 1;
}

TEST(ShapeFunctions, SumToOneInsideTheElement)
{
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (const auto& k : kKinds) {
        const bool triangle = k.kind <= 2;
        for (int trial = 0; trial < 50; ++trial) {
            double xi = u(rng), eta = u(rng);
            // Folds a point beyond the slanted side back into the triangle: (0.8, 0.7) becomes
            // about (0.2, 0.3).
            if (triangle && xi + eta > 1)
                xi = 1 - xi, eta = 1 - eta;
            // Stretches the range from 0..1 to -1..1, the reference square of the quadrilaterals.
            if (!triangle)
                xi = 2 * xi - 1, eta = 2 * eta - 1;
            double sum = 0;
            for (std::size_t n = 1; n <= k.nodes.size(); ++n)
                sum += FuncaoForma(static_cast<int>(n), xi, eta, k.kind);
            EXPECT_NEAR(sum, 1.0, 1e-13) << "kind " << k.kind << " at " << xi << ", " << eta;
        }
    }
}

TEST(Polygons, CrossingNumber)
{
    // An L-shaped outline: the notch at the upper right is outside.
    const TPoligono l = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{2, 2, true}, {8, 8, false}, {2, 8, true}, {8, 2, true}, {11, 2, false}, {-1, 5, false}};
    // The same outline in the other point structure, so both functions must agree on each case.
    TPoligEstrut s;
    for (const auto& p : l)
        s.push_back({0, p.x, p.y});
    for (const auto& c : cases) {
        EXPECT_EQ(PontoNoPoligono(l, c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(PontoNoPoligonoEstrut(s, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(PontoNoPoligono({}, 0, 0));
}

} // namespace
