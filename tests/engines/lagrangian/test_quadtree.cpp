// The element quadtree: its words after a split, the midline rules of the
// search, the edge band, the skipped element, element areas and the corner
// neighbours of an element.
#include "particle_case.h"
#include "quadtree.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

using namespace corvane::driftan;
using driftan_test::Kind;
using driftan_test::TestMesh;

namespace {

struct Built {
    TestMesh mesh;
    std::vector<int16_t> words;
    Quadtree tree;
    int code = 0;

    std::vector<int16_t> room;

    // With `grows`, the tree may outgrow the 2 NE cells of `words`.
    explicit Built(TestMesh m, bool grows = false)
        : mesh(std::move(m)), words(24 * static_cast<std::size_t>(mesh.NE), -1)
    {
        code = MONTAARVORE(view(), words.data(), tree, grows ? &room : nullptr);
    }
    Mesh view() const { return Mesh{mesh.NE, mesh.NN, mesh.Elementos.data(), mesh.X.data(), mesh.Y.data()}; }
    int locate(double x, double y, int16_t start = 0) const
    {
        int16_t e = start;
        return LOCALIZAELEMENTO(tree, view(), x, y, e) ? e : -e;
    }
    std::vector<int> cell(int c, int from, int to) const
    {
        std::vector<int> w;
        for (int i = from; i <= to; ++i)
            w.push_back(tree.word(c, i));
        return w;
    }
};

} // namespace

TEST(DriftanQuadtree, FirstSplitOfElevenElements)
{
    // Eleven 10 m squares in a row over [0, 110] x [0, 10]: the midpoint is
    // (55, 5); squares 1-5 lie left, 7-11 right, square 6 straddles x = 55,
    // and every square spans both halves vertically.
    const Built b(TestMesh(Kind::Quadrilaterals, 11, 1, 110, 10));
    ASSERT_EQ(b.code, 0);
    EXPECT_EQ(b.tree.used, 5);
    EXPECT_EQ(b.cell(1, 1, 2), (std::vector<int>{11, 1}));
    EXPECT_EQ(b.cell(1, 3, 6), (std::vector<int>{2, 3, 4, 5}))
        << "children upper-left, upper-right, lower-right, lower-left";
    EXPECT_EQ(b.cell(1, 7, 12), (std::vector<int>{5, 6, 7, 8, 9, 10})) << "stale element words";
    const std::vector<int> left{6, 2, 1, 2, 3, 4, 5, 6}, right{6, 2, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(b.cell(2, 1, 8), left);
    EXPECT_EQ(b.cell(3, 1, 8), right);
    EXPECT_EQ(b.cell(4, 1, 8), right);
    EXPECT_EQ(b.cell(5, 1, 8), left);
}

TEST(DriftanQuadtree, TenElementsOrFewerMakeOneLeaf)
{
    for (int n : {1, 7, 10}) {
        const Built b(TestMesh(Kind::Quadrilaterals, n, 1, 10.0 * n, 10));
        ASSERT_EQ(b.code, 0);
        EXPECT_EQ(b.tree.used, 1) << n;
        EXPECT_EQ(b.tree.word(1, 1), n);
        for (int e = 1; e <= n; ++e)
            EXPECT_EQ(b.tree.word(1, 2 + e), e);
    }
}

TEST(DriftanQuadtree, PointsOnMidlinesGoLeftAndDown)
{
    // Twelve 10 m squares in a row: the midline x = 60 is the edge between
    // squares 6 and 7. The left leaf holds 1-7, the right one 7-12, so a point
    // on the midline finds square 6 only when the left leaf is searched.
    const Built row(TestMesh(Kind::Quadrilaterals, 12, 1, 120, 10));
    const Built column(TestMesh(Kind::Quadrilaterals, 1, 12, 10, 120));
    struct Case {
        const Built* b;
        double x, y;
        int expected;
    } cases[] = {
        {&row, 60, 2, 6},
        {&row, 60.5, 2, 7},
        {&column, 2, 60, 6},
        {&column, 2, 60.5, 7},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.b->code, 0);
        EXPECT_EQ(c.b->locate(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST(DriftanQuadtree, MissesSkippedElementAndEdgeBand)
{
    const Built grid(TestMesh(Kind::Mixed, 6, 4, 60, 40));
    ASSERT_EQ(grid.code, 0);
    EXPECT_EQ(grid.locate(200, 5, 5), -5) << "outside: not found, element left as passed";
    // The centre of square (2, 2), element 9 of the mixed mesh (columns of
    // four cells, triangle cells holding two elements).
    const int inside = grid.locate(25, 25);
    ASSERT_GT(inside, 0);
    EXPECT_EQ(grid.locate(25, 25, static_cast<int16_t>(inside)), -inside) << "the skipped element is never returned";

    // The hypotenuse x + y = 10 of one triangle: a cross product of 0.008 is
    // on the edge, one of 0.02 is outside.
    const Built tri(TestMesh::single({0, 10, 0}, {0, 0, 10}));
    struct Case {
        double x, y;
        int expected;
    } band[] = {{5.0004, 5.0004, 1}, {5.001, 5.001, 0}, {4.9, 4.9, 1}, {10.5, 0, 0}};
    for (const auto& c : band)
        EXPECT_EQ(tri.locate(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(DriftanQuadtree, HeronAreas)
{
    struct Case {
        std::vector<double> x, y;
        double area;
    } cases[] = {
        {{0, 4, 0}, {0, 0, 3}, 6},
        {{0, 4, 1, 0}, {0, 0, 1, 4}, 4}, // non-convex: corner 3 points inwards
        {{0, 4, 4, 0}, {0, 0, 3, 3}, 12},
    };
    for (const auto& c : cases) {
        const TestMesh m = TestMesh::single(c.x, c.y);
        double area = 0;
        AREAELEMENTOS(Mesh{m.NE, m.NN, m.Elementos.data(), m.X.data(), m.Y.data()}, &area);
        EXPECT_NEAR(area, c.area, 1e-12);
    }
}

TEST(DriftanQuadtree, NeighboursInCornerThenLeafOrder)
{
    // 3 x 3 squares (one leaf), numbered column by column: square 5 is the
    // centre. The leaf of its first corner holds all nine, so they come in
    // the leaf's order.
    const Built small(TestMesh(Kind::Quadrilaterals, 3, 3, 30, 30));
    std::vector<int16_t> list(50, 0);
    int32_t count = 0;
    ASSERT_EQ(VIZINHOSELEMENTO(small.tree, small.view(), 5, list.data(), 50, count), 0);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + count), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // In a split tree the leaves of the corners hold only some of them: the
    // same nine are found once each; a list of 8 overflows.
    const Built big(TestMesh(Kind::Quadrilaterals, 7, 7, 70, 70));
    ASSERT_GT(big.tree.used, 1);
    const int centre = 3 * 7 + 3 + 1;
    ASSERT_EQ(VIZINHOSELEMENTO(big.tree, big.view(), centre, list.data(), 50, count), 0);
    std::set<int> found(list.begin(), list.begin() + count), expected;
    for (int i = 2; i <= 4; ++i)
        for (int j = 2; j <= 4; ++j)
            expected.insert(i * 7 + j + 1);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(VIZINHOSELEMENTO(big.tree, big.view(), centre, list.data(), 8, count), DRIFTAN_NEIGHBOURS_FULL);
    EXPECT_EQ(count, 8);

    // Eleven squares in a row numbered right to left: square 6 straddles the
    // midline. Its first corner (50, 0) lies in the lower-left leaf (squares
    // 6-11), which gives 6 and its left neighbour 7; its second corner
    // (60, 0) lies in the lower-right leaf (1-6), which adds 5.
    TestMesh row(Kind::Quadrilaterals, 11, 1, 110, 10);
    std::vector<int32_t> reversed(row.Elementos.size());
    for (int e = 1; e <= row.NE; ++e)
        for (int col = 1; col <= 9; ++col)
            reversed[(row.NE - e) + (col - 1) * row.NE] = row.node(e, col);
    row.Elementos = reversed;
    const Built mirrored(row);
    ASSERT_EQ(mirrored.tree.used, 5);
    ASSERT_EQ(VIZINHOSELEMENTO(mirrored.tree, mirrored.view(), 6, list.data(), 50, count), 0);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + count), (std::vector<int>{6, 7, 5}));
}

TEST(DriftanQuadtree, TwelveTrianglesAtOneNodeStopTheTree)
{
    // Every leaf holding the fan's centre holds all twelve triangles, so it
    // would split without end.
    const Built fan(TestMesh::fan(12));
    EXPECT_EQ(fan.code, DRIFTAN_TREE_FULL);
    const Built ten(TestMesh::fan(10));
    EXPECT_EQ(ten.code, 0);

    // With cells to spare (a large grid beside the fan) the fan's cell
    // splits until it would pass 40 levels.
    const TestMesh wheel = TestMesh::fan(12), grid(Kind::Quadrilaterals, 40, 40, 400, 400, 1000, 1000);
    TestMesh both;
    both.NE = wheel.NE + grid.NE;
    both.NN = wheel.NN + grid.NN;
    both.X = wheel.X;
    both.Y = wheel.Y;
    both.X.insert(both.X.end(), grid.X.begin(), grid.X.end());
    both.Y.insert(both.Y.end(), grid.Y.begin(), grid.Y.end());
    both.Elementos.assign(static_cast<std::size_t>(both.NE) * 9, 0);
    for (int col = 1; col <= 9; ++col) {
        for (int e = 1; e <= wheel.NE; ++e)
            both.Elementos[(e - 1) + (col - 1) * both.NE] = wheel.node(e, col);
        for (int e = 1; e <= grid.NE; ++e) {
            const int n = grid.node(e, col);
            both.Elementos[(wheel.NE + e - 1) + (col - 1) * both.NE] = n ? n + wheel.NN : 0;
        }
    }
    const Built deep(both);
    EXPECT_EQ(deep.code, DRIFTAN_TREE_FULL);
    EXPECT_LT(deep.tree.used + 4, deep.tree.capacity) << "stopped by the level, not the cells";
    int deepest = 0;
    for (int c = 1; c <= deep.tree.used; ++c)
        deepest = std::max(deepest, static_cast<int>(deep.tree.word(c, 2)));
    EXPECT_EQ(deepest, 40);
}

TEST(DriftanQuadtree, EveryPointOfAMixedMeshIsFound)
{
    const Built b(TestMesh(Kind::Mixed, 9, 7, 90, 70, 1000, 2000));
    ASSERT_EQ(b.code, 0);
    const Mesh m = b.view();
    for (double x = 1000.5; x < 1090; x += 3.7)
        for (double y = 2000.5; y < 2070; y += 4.1) {
            const int e = b.locate(x, y);
            ASSERT_GT(e, 0) << x << ", " << y;
            EXPECT_TRUE(elementAccepts(m, e, x, y));
        }
}

TEST(DriftanQuadtree, ANarrowChannelOutgrowsTwoCellsPerElement)
{
    // A 10 km x 2 km channel of 160 triangles with 500 m sides: the cells
    // keep the channel's 5:1 shape, and leaves of ten triangles need more
    // than the caller's 320 cells. Given room the tree grows, finds every
    // point, and leaves its first 320 cells in the caller's array.
    const TestMesh canal(Kind::Triangles, 20, 4, 10000, 2000);
    ASSERT_EQ(canal.NE, 160);
    EXPECT_EQ(Built(canal).code, DRIFTAN_TREE_FULL);
    const Built b(canal, true);
    ASSERT_EQ(b.code, 0);
    EXPECT_GT(b.tree.used, 2 * canal.NE);
    EXPECT_LE(b.tree.used, kMaxTreeCells);
    EXPECT_TRUE(std::equal(b.words.begin(), b.words.end(), b.room.begin()));
    const Mesh m = b.view();
    for (double x = 10; x < 10000; x += 97)
        for (double y = 10; y < 2000; y += 61) {
            const int e = b.locate(x, y);
            ASSERT_GT(e, 0) << x << ", " << y;
            EXPECT_TRUE(elementAccepts(m, e, x, y));
        }
    // Ten or more triangles meeting at one node still stop it by the level.
    EXPECT_EQ(Built(TestMesh::fan(12), true).code, DRIFTAN_TREE_FULL);
}
