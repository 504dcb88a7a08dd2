// Nodal areas, water volume and plan area.
#include "Marquel.h"
#include "mesh_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

using marquel_test::Mesh;

namespace {

const double kSquareX[4] = {0, 1, 1, 0}, kSquareY[4] = {0, 0, 1, 1};

std::vector<double> nodal_areas(const Mesh& m)
{
    std::vector<double> area(m.nodes(), -1.0);
    const std::vector<int32_t> t = m.table();
    AREANOS(m.elements(), m.nodes(), m.x.data(), m.y.data(), area.data(), t.data());
    return area;
}

struct Volume {
    double volume = -1, area = -1;
    int32_t flag = -1, elem = -1;
};
Volume volume_at(const Mesh& m, const std::vector<double>& h, double level)
{
    Volume v;
    const std::vector<int32_t> t = m.table();
    CVOLAREA(t.data(), m.x.data(), m.y.data(), h.data(), level, &v.volume, &v.area, &v.flag, &v.elem, m.elements(),
             m.nodes());
    return v;
}

TEST(AreaNos, WorkedElements)
{
    Mesh tri;
    tri.triangle(0, 0, 1, 0, 0, 1);
    const std::vector<double> a = nodal_areas(tri);
    const double expectTri[6] = {1.0 / 24, 1.0 / 24, 1.0 / 24, 1.0 / 8, 1.0 / 8, 1.0 / 8};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(a[i], expectTri[i], 1e-15) << i;

    Mesh sq;
    sq.quad(kSquareX, kSquareY);
    const std::vector<double> b = nodal_areas(sq);
    const double expectQuad[9] = {1.0 / 16, 1.0 / 16, 1.0 / 16, 1.0 / 16, 1.0 / 8, 1.0 / 8, 1.0 / 8, 1.0 / 8, 0.25};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(b[i], expectQuad[i], 1e-15) << i;
}

TEST(AreaNos, SharesAccumulateAndIgnoreOrientation)
{
    // Two triangles sharing an edge, the second clockwise, plus a distorted quad.
    Mesh m;
    m.triangle(0, 0, 2, 0, 0, 2);
    m.triangle(2, 0, 0, 2, 2, 2); // clockwise
    const double qx[4] = {3, 6, 5.5, 3.2}, qy[4] = {0, 0.5, 3, 2};
    m.quad(qx, qy);
    const std::vector<double> a = nodal_areas(m);
    const double total = std::accumulate(a.begin(), a.end(), 0.0);
    // The quad's plan area: shoelace formula.
    const double quadArea = 0.5 * std::abs((qx[0] * qy[1] - qx[1] * qy[0]) + (qx[1] * qy[2] - qx[2] * qy[1]) +
                                           (qx[2] * qy[3] - qx[3] * qy[2]) + (qx[3] * qy[0] - qx[0] * qy[3]));
    EXPECT_NEAR(total, 2.0 + 2.0 + quadArea, 1e-12);
    for (double v : a)
        EXPECT_GE(v, 0.0);
}

TEST(AreaNos, NoElementsGivesZeros)
{
    std::vector<double> area(4, 7.0);
    AREANOS(0, 4, nullptr, nullptr, area.data(), nullptr);
    for (double v : area)
        EXPECT_EQ(v, 0.0);
}

TEST(CVolArea, WorkedCases)
{
    Mesh tri;
    tri.triangle(0, 0, 1, 0, 0, 1);
    Volume v = volume_at(tri, std::vector<double>(6, 1.0), 0.0);
    EXPECT_NEAR(v.volume, 0.5, 1e-15);
    EXPECT_NEAR(v.area, 0.5, 1e-15);
    EXPECT_EQ(v.flag, 0);
    EXPECT_EQ(v.elem, 0);

    Mesh sq;
    sq.quad(kSquareX, kSquareY);
    v = volume_at(sq, std::vector<double>(9, 2.0), -1.0);
    EXPECT_NEAR(v.volume, 1.0, 1e-15);
    EXPECT_NEAR(v.area, 1.0, 1e-15);

    // Linear depth over the triangle: volume = area x mean corner depth.
    std::vector<double> h = {1, 2, 4, 1.5, 3, 2.5};
    v = volume_at(tri, h, 0.0);
    EXPECT_NEAR(v.volume, 0.5 * (1 + 2 + 4) / 3.0, 1e-15);

    // Dry nodes count as depth 0, not negative.
    h = {-3, -3, -3, -3, -3, -3};
    v = volume_at(tri, h, 1.0);
    EXPECT_EQ(v.volume, 0.0);
    EXPECT_NEAR(v.area, 0.5, 1e-15);
}

TEST(CVolArea, DegenerateElementsAreFlaggedLastOneWins)
{
    Mesh m;
    for (int e = 1; e <= 8; ++e) {
        if (e == 3 || e == 7)
            m.triangle(0, 0, 1, 1, 2, 2); // collinear
        else
            m.triangle(0, 0, 1, 0, 0, 1);
    }
    const Volume v = volume_at(m, std::vector<double>(m.nodes(), 1.0), 0.0);
    EXPECT_EQ(v.flag, 1);
    EXPECT_EQ(v.elem, 7);
    EXPECT_NEAR(v.area, 3.0, 1e-14);
    EXPECT_NEAR(v.volume, 3.0, 1e-14);
}

TEST(CVolArea, NonFiniteOrNearlyCollinearNeverGivesNotANumber)
{
    // Nearly collinear triangles whose side lengths round so that the classic
    // Heron product goes negative; and a corner that is not a number.
    Mesh m;
    m.triangle(0.1, 0.1, 0.3, 0.3, 0.7, 0.7);
    m.triangle(1e5 + 0.1, 1e5 + 0.2, 1e5 + 0.3, 1e5 + 0.6, 1e5 + 0.7, 1e5 + 1.4);
    m.triangle(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0, 1);
    m.triangle(0, 0, 1, 0, 0, 1);
    const Volume v = volume_at(m, std::vector<double>(m.nodes(), 1.0), 0.0);
    EXPECT_TRUE(std::isfinite(v.volume));
    EXPECT_TRUE(std::isfinite(v.area));
    EXPECT_EQ(v.flag, 1);
    EXPECT_EQ(v.elem, 3);
    EXPECT_NEAR(v.area, 0.5, 1e-7); // the nearly collinear ones add rounding only
}

TEST(CVolArea, ThinTriangleKeepsItsArea)
{
    // Twice-area 1e-6 far from the origin: the stable arrangement of Heron's
    // formula keeps the area to rounding of the side lengths.
    Mesh m;
    m.triangle(3e5, 7e6, 3e5 + 1.0, 7e6, 3e5 + 0.5, 7e6 + 1e-6);
    const Volume v = volume_at(m, std::vector<double>(m.nodes(), 1.0), 0.0);
    EXPECT_EQ(v.flag, 0);
    EXPECT_NEAR(v.area, 5e-7, 5e-7 * 0.05);
}

TEST(CVolArea, NoElements)
{
    double vol = 1, area = 1;
    int32_t flag = 1, elem = 1;
    CVOLAREA(nullptr, nullptr, nullptr, nullptr, 0.0, &vol, &area, &flag, &elem, 0, 0);
    EXPECT_EQ(vol, 0.0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(elem, 0);
}

} // namespace
