#include "CurvaNivel.h"
#include "ImageMap.h"
#include "TAppControl.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace meshview;

namespace {

std::vector<Tpoint3D> hill(int n, double size)
{
    std::vector<Tpoint3D> pts;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = size * i / (n - 1), y = size * j / (n - 1);
            const double r2 = (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2);
            pts.push_back({float(x), float(y), float(10 * std::exp(-r2 / (size * size / 10)))});
        }
    return pts;
}

bool near(const Tpoint2D& p, double x, double y)
{
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
}

} // namespace

TEST(LevelCurves, OneTriangleOneSegment)
{
    const std::vector<Tpoint3D> pts{{0, 0, 0}, {10, 0, 1}, {0, 10, 2}};
    TTriangArray tris = DelaunayTriangles(pts);
    ASSERT_EQ(tris.size(), 1u);
    TEdgeArray edges;
    BuildEdges(edges, tris);
    ASSERT_EQ(edges.size(), 3u);
    for (const TEdge& e : edges) {
        EXPECT_LT(e.EndPoint0, e.EndPoint1);
        EXPECT_GE(e.Adj0, 0);
        EXPECT_EQ(e.Adj2, -1) << "hull edges have one triangle";
    }
    struct Case {
        double level;
        Tpoint2D a, b; // the crossings, in either order
    };
    const Case cases[] = {
        {1.5, {5, 5}, {0, 7.5}}, // sides 1-2 and 0-2
        {1.0, {10, 0}, {0, 5}},  // a value on the level counts as above it
        {0.5, {5, 0}, {0, 2.5}},
    };
    for (const Case& c : cases) {
        TCurveErrors errors;
        const auto lines = CurvasNivel(pts, {c.level}, false, 0, errors);
        ASSERT_EQ(lines[0].size(), 1u) << c.level;
        ASSERT_EQ(lines[0][0].size(), 2u) << c.level;
        const auto& l = lines[0][0];
        EXPECT_TRUE((near(l[0], c.a.x, c.a.y) && near(l[1], c.b.x, c.b.y)) ||
                    (near(l[1], c.a.x, c.a.y) && near(l[0], c.b.x, c.b.y)))
            << c.level << ": " << l[0].x << "," << l[0].y << " " << l[1].x << "," << l[1].y;
        EXPECT_TRUE(errors.texts.empty()) << c.level;
    }
    TCurveErrors errors;
    EXPECT_TRUE(CurvasNivel(pts, {-1}, false, 0, errors)[0].empty());
}

TEST(LevelCurves, LongTrianglesDropped)
{
    const std::vector<Tpoint3D> square{{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}};
    TCurveErrors errors;
    EXPECT_TRUE(CurvasNivel(square, {1.5}, true, 1, errors)[0].empty());
    EXPECT_FALSE(CurvasNivel(square, {1.5}, true, 16000000.0, errors)[0].empty());
}

TEST(LevelCurves, HillGivesClosedLoops)
{
    const auto pts = hill(21, 1000);
    TCurveErrors errors;
    const auto lines = CurvasNivel(pts, {2, 5, 8}, false, 0, errors);
    for (size_t k = 0; k < lines.size(); ++k) {
        ASSERT_EQ(lines[k].size(), 1u) << "level " << k;
        const auto& l = lines[k][0];
        ASSERT_GT(l.size(), 8u);
        EXPECT_EQ(l.front().x, l.back().x);
        EXPECT_EQ(l.front().y, l.back().y);
        // Every crossing lies at about the level's radius from the top.
        const double level = k == 0 ? 2 : (k == 1 ? 5 : 8);
        const double r = std::sqrt(-std::log(level / 10) * 1000.0 * 1000 / 10);
        for (const auto& p : l)
            EXPECT_NEAR(std::hypot(p.x - 500, p.y - 500), r, 15);
    }
    EXPECT_TRUE(errors.texts.empty());
}

TEST(LevelCurves, SmoothPathOfOneSideAndOfALoop)
{
    // A single side: from 15 % to 85 %.
    EXPECT_EQ(SmoothPolylinePath({{0, 0}, {100, 0}}, false), (std::vector<QPoint>{{15, 0}, {85, 0}}));
    EXPECT_TRUE(SmoothPolylinePath({{3, 3}}, false).empty());
    // A corner: straight to 85 %, eight curve pieces to 15 % of the next side.
    const auto corner = SmoothPolylinePath({{0, 0}, {100, 0}, {100, 100}}, false);
    ASSERT_EQ(corner.size(), 1u + 1 + 8 + 1);
    EXPECT_EQ(corner[1], QPoint(85, 0));
    EXPECT_EQ(corner[9], QPoint(100, 15));
    EXPECT_EQ(corner.back(), QPoint(100, 85));
    // A closed triangle is smoothed at its closing corner too: it ends where
    // its first side's curve starts.
    const auto loop = SmoothPolylinePath({{0, 0}, {100, 0}, {0, 100}, {0, 0}}, true);
    EXPECT_EQ(loop.back(), QPoint(85, 0));
}

TEST(LevelCurves, InconsistenciesGoToTheLogOncePerDrawing)
{
    TAppControl control;
    TCurveErrors errors;
    for (int i = 0; i < 5; ++i)
        errors.ShowInternalError("Triângulo com três interseções com o plano de nível.");
    errors.Flush();
    errors.Flush();
    const QStringList log = control.GetLog();
    EXPECT_EQ(log.filter("três interseções").size(), 1);
}

TEST(LevelCurves, DrawsOnTheMapInTheLevelColour)
{
    TImageMap map;
    map.resize(200, 200);
    map.setOriginalWidth(200);
    map.setOriginalHeight(200);
    map.setBackGroundColor(Qt::white);
    map.SetRealXI(0);
    map.SetRealYI(1000);
    map.SetRealXF(1000);
    map.SetRealYF(0);
    map.ClearTransformation();
    map.LimpaFundo();
    DesenhaCurvasNivel(hill(21, 1000), map, {5}, {0x0000FF}, false, true, 16000000.0);
    int red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (map.Picture().pixelColor(x, y) == QColor(255, 0, 0))
                ++red;
    EXPECT_GT(red, 100);
}
