/*
 * Checks triangulate by what must hold for its index triples in whatever order they come: how many
 * there are, which points they use, how they wind and what area they cover.
 */
#include "Triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using corvane::triangulate;
using corvane::TriPoint;

namespace {
// Cross product of the two edges leaving the first corner: twice the area, positive when the
// corners turn counterclockwise. (0,0), (10,0), (0,10) give 10 * 10 - 0 * 0 = 100.
double signedArea(const std::vector<TriPoint>& p, const std::array<int, 3>& t)
{
    return (p[t[1]].x - p[t[0]].x) * (p[t[2]].y - p[t[0]].y) - (p[t[2]].x - p[t[0]].x) * (p[t[1]].y - p[t[0]].y);
}
} // namespace

TEST(Triangulate, ThreePointsGiveOneTriangleOfTheirIndices)
{
    const std::vector<TriPoint> pts{{0, 0}, {10, 0}, {0, 10}};
    const auto tris = triangulate(pts);
    ASSERT_EQ(tris.size(), 1u);
    std::set<int> corners(tris[0].begin(), tris[0].end());
    EXPECT_EQ(corners, (std::set<int>{0, 1, 2}));
    EXPECT_GT(signedArea(pts, tris[0]), 0);
}

TEST(Triangulate, DuplicateAndDegenerateInput)
{
    struct Case {
        const char* name;
        std::vector<TriPoint> pts;
        size_t triangles;
        // An index no triangle may use; -1 matches none and so rules nothing out. The last case
        // repeats point 1 at index 3.
        int excluded;
    };
    const Case cases[] = {
        {"empty", {}, 0, -1},
        {"two points", {{0, 0}, {1, 1}}, 0, -1},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, -1},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, -1},
        {"square with a repeated corner", {{0, 0}, {1, 0}, {1, 1}, {1, 0}, {0, 1}}, 2, 3},
    };
    for (const Case& c : cases) {
        const auto tris = triangulate(c.pts);
        EXPECT_EQ(tris.size(), c.triangles) << c.name;
        for (const auto& t : tris)
            for (int k : t)
                EXPECT_NE(k, c.excluded) << c.name << ": the repeated point stays out";
    }
}

TEST(Triangulate, GridCoversItsAreaWithEveryPointUsed)
{
    std::vector<TriPoint> pts;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            pts.push_back({i + 0.01 * j, j + 0.013 * i});
    const auto tris = triangulate(pts);
    double area = 0;
    std::set<int> used;
    for (const auto& t : tris) {
        // Halved because signedArea gives twice the area; a clockwise triangle would subtract and
        // leave the sum short.
        area += signedArea(pts, t) / 2;
        used.insert(t.begin(), t.end());
    }
    EXPECT_EQ(used.size(), pts.size());
    // The hull is the parallelogram of the four corners.
    EXPECT_NEAR(area, 4 * 4 - 0.052 * 0.04, 1e-9);
}
