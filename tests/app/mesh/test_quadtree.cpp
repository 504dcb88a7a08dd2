/*
 * Exercises a quadtree that finds the mesh element under a point and tells whether a segment
 * crosses an element's side. Each test builds node and element vectors, hands their addresses to
 * the tree and then inserts elements by number, so the vectors must outlive the tree. Element
 * numbers start at 1 while vertex indices start at 0, and a query that finds nothing returns 0.
 * The tests look at the node structure directly for splitting and removal, and compare point
 * queries with a linear search over the same geometry.
 */
#include "mesh_fixture.h"
#include "quadtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace meshview;

namespace {

// The arguments are indices into the node vector. The six places a triangle does not use are set
// to -1, and numvertices tells how many count.
TElemento tri(int a, int b, int c)
{
    TElemento e;
    e.vertice = {a, b, c, -1, -1, -1, -1, -1, -1};
    e.numvertices = 3;
    return e;
}

// Gives the first element in order that contains the point, so on a shared side the lower number
// wins; the tree may rightly answer with the other one.
int bruteForce(const TNos& nos, const TElementos& els, double x, double y)
{
    for (size_t k = 0; k < els.size(); ++k)
        if (PontoNoElemento(nos, els[k], x, y))
            return static_cast<int>(k) + 1;
    return 0;
}

// 21 small triangles, all in the lower-left quadrant of the 0..100 square.
void smallTriangles(int count, TNos& nos, TElementos& els)
{
    for (int k = 0; k < count; ++k) {
        // Triangles stand 2 apart with legs of 1, ten to a row, so none touch. For k = 20 the
        // corner is at (2, 6), and no coordinate passes 21.
        const double x = 2 + 2 * (k % 10), y = 2 + 2 * (k / 10);
        // Nodes are not shared between triangles. Starting from empty vectors, element ne has its
        // corner at index 3 * (ne - 1), which the split test uses to find it.
        const int base = static_cast<int>(nos.size());
        for (auto [dx, dy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}}) {
            TNo n;
            n.x = x + dx;
            n.y = y + dy;
            nos.push_back(n);
        }
        els.push_back(tri(base, base + 1, base + 2));
    }
}

} // namespace

TEST(QuadTree, FirstInsertionCreatesOnlyItsQuadrants)
{
    TNos nos;
    TElementos els;
    smallTriangles(1, nos, els);
    TQuadTree qt(0, 0, 100, 100, &nos, &els, false);
    qt.Insere(1);
    const auto* root = qt.Raiz();
    EXPECT_TRUE(root->inner);
    // Index 3 is the lower-left quadrant; a quadrant with no element has no node at all.
    EXPECT_FALSE(root->child[0] || root->child[1] || root->child[2]);
    ASSERT_TRUE(root->child[3]);
    EXPECT_EQ(root->child[3]->level, 2);
    EXPECT_EQ(root->child[3]->elements, std::vector<int>{1});
}

TEST(QuadTree, TwentyFirstElementSplitsTheLeaf)
{
    TNos nos;
    TElementos els;
    smallTriangles(21, nos, els);
    TQuadTree qt(0, 0, 100, 100, &nos, &els, false);
    for (int ne = 1; ne <= 20; ++ne)
        qt.Insere(ne);
    const auto* leaf = qt.Raiz()->child[3].get();
    ASSERT_FALSE(leaf->inner);
    EXPECT_EQ(leaf->elements.size(), 20u);
    qt.Insere(21);
    // Fetched again because the insertion may have replaced the node that the earlier pointer
    // named.
    leaf = qt.Raiz()->child[3].get();
    ASSERT_TRUE(leaf->inner);
    EXPECT_EQ(leaf->level, 2);
    for (const auto& c : leaf->child) {
        // All coordinates are below 25, within one quarter of this 0..50 quadrant, so absent
        // children are to be expected.
        if (c) {
            EXPECT_EQ(c->level, 3);
        }
    }
    for (int ne = 1; ne <= 21; ++ne)
        EXPECT_EQ(qt.QualElementoContemPonto(nos[3 * (ne - 1)].x + 0.2, nos[3 * (ne - 1)].y + 0.2), ne);
    // Removing every element releases every node below the root.
    for (int ne = 1; ne <= 21; ++ne)
        qt.Remove(ne);
    for (const auto& c : qt.Raiz()->child) {
        EXPECT_FALSE(c);
    }
    EXPECT_EQ(qt.QualElementoContemPonto(2.2, 2.2), 0);
}

namespace {
// Returns the largest level held by a leaf, counting the root as level 1. An absent child gives 0
// and so never wins the maximum.
int deepestLeaf(const TQuadTree::Node* n)
{
    if (!n)
        return 0;
    if (!n->inner)
        return n->level;
    int d = 0;
    for (const auto& c : n->child)
        d = std::max(d, deepestLeaf(c.get()));
    return d;
}
} // namespace

TEST(QuadTree, ManyElementsOnOneNodeStayFindable)
{
    // 30 thin triangles share node 0: no split separates those of one
    // quadrant, so the depth bound ends the splitting and a leaf keeps them all.
    constexpr int kFan = 30;
    TNos nos(1);
    nos[0].x = 50;
    nos[0].y = 50;
    TElementos els;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < kFan; ++k) {
        TNo a, b;
        // Each triangle spans 12 degrees of a circle of radius 40, and neighbours repeat their
        // outer nodes instead of sharing an index. Only node 0 is common to them all.
        a.x = 50 + 40 * std::cos(2 * pi * k / kFan);
        a.y = 50 + 40 * std::sin(2 * pi * k / kFan);
        b.x = 50 + 40 * std::cos(2 * pi * (k + 1) / kFan);
        b.y = 50 + 40 * std::sin(2 * pi * (k + 1) / kFan);
        nos.push_back(a);
        nos.push_back(b);
        els.push_back(tri(0, 2 * k + 1, 2 * k + 2));
    }
    TQuadTree qt(0, 0, 100, 100, &nos, &els, false);
    for (int ne = 1; ne <= kFan; ++ne)
        qt.Insere(ne);
    EXPECT_EQ(deepestLeaf(qt.Raiz()), TQuadTree::kMaxLevel);
    for (int k = 0; k < kFan; ++k) {
        // The middle angle at radius 30 is well inside triangle k, whose outer side is never
        // closer to the centre than 40 * cos(6 degrees), about 39.8.
        const double ang = 2 * pi * (k + 0.5) / kFan;
        EXPECT_EQ(qt.QualElementoContemPonto(50 + 30 * std::cos(ang), 50 + 30 * std::sin(ang)), k + 1);
    }
}

TEST(QuadTree, PointQueriesMatchBruteForce)
{
    TNos nos;
    TElementos els;
    meshtest::jitteredGrid(100, 100, 10, false, nos, els);
    ASSERT_EQ(els.size(), 20000u);
    TQuadTree qt(0, 0, 1000, 1000, &nos, &els, false);
    for (int ne = 1; ne <= 20000; ++ne)
        qt.Insere(ne);
    std::mt19937 rng(3);
    // The range goes 50 beyond the mesh on every side, so queries outside it are tested too. About
    // 83 % of the points, some 4100 of 5000, should fall inside.
    std::uniform_real_distribution<double> u(-50, 1050);
    int inside = 0;
    for (int k = 0; k < 5000; ++k) {
        const double x = u(rng), y = u(rng);
        const int got = qt.QualElementoContemPonto(x, y), want = bruteForce(nos, els, x, y);
        if (got != want) {
            // A point on a shared side may be answered by either element.
            ASSERT_GT(got, 0) << x << "," << y;
            EXPECT_TRUE(PontoNoElemento(nos, els[got - 1], x, y)) << x << "," << y;
        }
        inside += want > 0;
    }
    EXPECT_GT(inside, 3500);
}

TEST(QuadTree, SegmentQueries)
{
    // One triangle in the lower-left quadrant of the 0..100 square.
    TNos nos(3);
    // A right triangle whose vertical side runs along x = 40 from y = 10 to y = 40; the cases
    // below are placed against that side.
    nos[0].x = 40, nos[0].y = 10;
    nos[1].x = 48, nos[1].y = 10;
    nos[2].x = 40, nos[2].y = 40;
    TElementos els{tri(0, 1, 2)};
    TQuadTree qt(0, 0, 100, 100, &nos, &els, false);
    qt.Insere(1);
    struct Case {
        const char* name;
        double xi, yi, xf, yf;
        bool crosses;
    };
    // The first segment meets x = 40 at y = 35, though neither of its ends is in the element's
    // quadrant. At y = 11 the crossing is 1/30 of the side, about 3.3 %, from its end and does not
    // count, while y = 25 is its middle.
    const Case cases[] = {
        {"upper-left to lower-right, crossing below the centre", 30, 55, 55, 5, true},
        {"across the vertical side", 30, 25, 45, 25, true},
        {"within 5 % of the side's end", 30, 11, 45, 11, false},
        {"ends before the side", 30, 25, 39, 25, false},
        {"far away", 60, 60, 90, 90, false},
        {"parallel to the side", 35, 10, 35, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt.ExisteElementosSobreReta(c.xi, c.yi, c.xf, c.yf), c.crosses) << c.name;
}
