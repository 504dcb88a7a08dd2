// Merging 6-node triangle pairs: a square's two halves become one 9-node
// quadrilateral with its centre in the middle, a flat pair stays apart, the
// last qualifying side wins, and the counts add up.
#include "TriangleMerge.h"

#include <gtest/gtest.h>

#include <map>

using namespace importacao;

namespace {

// Corners given; the mid-side nodes appended at the side midpoints (shared
// between triangles through `midside`).
struct Builder {
    Tnos nos;
    std::map<std::pair<int, int>, int> mid;
    int corner(double x, double y)
    {
        nos.push_back({x, y, 1, 0.02});
        return int(nos.size());
    }
    int midside(int a, int b)
    {
        auto key = std::minmax(a, b);
        auto it = mid.find(key);
        if (it != mid.end())
            return it->second;
        nos.push_back({(nos[a - 1].x + nos[b - 1].x) / 2, (nos[a - 1].y + nos[b - 1].y) / 2, 1, 0.02});
        return mid[key] = int(nos.size());
    }
    TIntArray triangle(int a, int b, int c) { return {a, b, c, midside(a, b), midside(b, c), midside(c, a)}; }
};

} // namespace

TEST(TriangleMerge, SquareHalvesBecomeOneQuadrilateral)
{
    Builder b;
    const int p1 = b.corner(0, 0), p2 = b.corner(1, 0), p3 = b.corner(1, 1), p4 = b.corner(0, 1);
    // The diagonal 1-3 is shared; its mid-point is moved off the centre to
    // show the centre is recomputed.
    Telem els = {b.triangle(p1, p2, p3), b.triangle(p1, p3, p4)};
    const int diag = els[0][5];
    b.nos[diag - 1].x = 0.6;
    const size_t nodes = b.nos.size();
    JuntaTriangulos(b.nos, els);
    ASSERT_EQ(els.size(), 1u);
    const TIntArray& q = els[0];
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[8], diag) << "the shared mid-side node is the centre";
    EXPECT_DOUBLE_EQ(b.nos[diag - 1].x, 0.5);
    EXPECT_DOUBLE_EQ(b.nos[diag - 1].y, 0.5);
    EXPECT_EQ(b.nos.size(), nodes);
    // Corners in order around the square, each mid-side node between its corners.
    EXPECT_EQ((TIntArray{q[0], q[1], q[2], q[3]}), (TIntArray{p1, p2, p3, p4}));
    for (int k = 0; k < 4; ++k) {
        const Tno& m = b.nos[q[4 + k] - 1];
        const Tno& a = b.nos[q[k] - 1];
        const Tno& c = b.nos[q[(k + 1) % 4] - 1];
        EXPECT_DOUBLE_EQ(m.x, (a.x + c.x) / 2) << "side " << k + 1;
        EXPECT_DOUBLE_EQ(m.y, (a.y + c.y) / 2) << "side " << k + 1;
    }
}

TEST(TriangleMerge, FlatPairStaysApart)
{
    Builder b;
    // The shared side A-B is the short diagonal of a kite whose corner A lies
    // almost on the line between the opposite corners: the angle at A is
    // near pi, the pair would make a degenerate quadrilateral.
    const int o = b.corner(-10, 0), on = b.corner(10, 0), a = b.corner(0, 0.2), bb = b.corner(0, -3);
    Telem els = {b.triangle(o, bb, a), b.triangle(a, bb, on)};
    const Telem before = els;
    JuntaTriangulos(b.nos, els);
    EXPECT_EQ(els, before);
}

TEST(TriangleMerge, LastQualifyingSideWinsAndCountsAddUp)
{
    Builder b;
    // Triangle T = (0,0) (2,0) (0,2) with a qualifying neighbour across each
    // of its mid-side slots 4, 5, 6: it merges with the one across slot 6 and
    // the other two stay triangles.
    const int o = b.corner(0, 0), x = b.corner(2, 0), y = b.corner(0, 2);
    const int below = b.corner(1, -1.5), left = b.corner(-1.5, 1);
    Telem els = {b.triangle(o, x, y), b.triangle(o, below, x), b.triangle(o, y, left),
                 b.triangle(x, b.corner(3, 2), y)};
    const int slot6 = els[0][5];
    JuntaTriangulos(b.nos, els);
    ASSERT_EQ(els.size(), 3u) << "4 triangles - 1 merged pair";
    EXPECT_EQ(els[0].size(), 9u);
    EXPECT_EQ(els[0][8], slot6);
    EXPECT_EQ(els[1].size(), 6u);
    EXPECT_EQ(els[2].size(), 6u);
}

TEST(TriangleMerge, QuadrilateralsAndLinearElementsStay)
{
    Builder b;
    Telem els = {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (int i = 0; i < 9; ++i)
        b.corner(i, i * i);
    const Telem before = els;
    JuntaTriangulos(b.nos, els);
    EXPECT_EQ(els, before);
}
