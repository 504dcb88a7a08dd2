// Wetted area, perimeter, hydraulic radius and roughness of cross-section
// profiles: the exports over all sections and the per-section rules.
#include "Pradun.h"
#include "geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::oned;

namespace {

// Section 1: the V profile (0, 0), (1, -1), (2, 0); section 2: a flat
// segment at bed level 2 between walls; section 3: a single point.
struct Profiles {
    std::vector<int32_t> inic{1, 4, 6}, count{3, 2, 1};
    std::vector<double> y{0, 1, 2, 0, 4, 7}, z{0, -1, 0, 2, 2, 5}, r{0.0, 0.02, 0.0004, 0.01, 0.03, 0.5};
    int32_t points() const { return static_cast<int32_t>(y.size()); }
    SectionProfiles view() const { return {inic.data(), count.data(), y.data(), z.data()}; }
};

} // namespace

TEST(Geometry, VProfileAreaPerimeterAndRadiusByLevel)
{
    struct Case {
        double level, area, perimeter;
    };
    const double s2 = std::sqrt(2.0);
    const Case cases[] = {
        {0.0, 1.0, 2 * s2},                         // level with both end points: no wall
        {0.5, 2.0, 2 * s2 + 1.0},                   // a wall of 0.5 above each end
        {-0.5, 0.25, s2},         {-1.0, 0.0, 0.0}, // at the lowest point
        {-3.0, 0.0, 0.0},
    };
    const Profiles p;
    for (const Case& c : cases) {
        const std::vector<double> levels(3, c.level);
        std::vector<double> area(3, -1.0), perimeter(3, -1.0);
        AREAHID(1, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
        PERIMHID(1, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), perimeter.data());
        EXPECT_NEAR(area[0], c.area, 1e-14) << "level " << c.level;
        EXPECT_NEAR(perimeter[0], c.perimeter, 1e-14) << "level " << c.level;
        EXPECT_EQ(area[1], -1.0) << "n = 1 writes one section only";
        double a, radius;
        AREARAIOSEC1D(1, p.view(), c.level, &a, &radius);
        EXPECT_NEAR(radius, c.perimeter != 0.0 ? c.area / c.perimeter : 0.0, 1e-14) << "level " << c.level;
    }
}

TEST(Geometry, FlatSegmentAndShortProfiles)
{
    const Profiles p;
    const std::vector<double> levels{0.0, 2.0, 9.0};
    std::vector<double> area(3, -1.0), perimeter(3, -1.0);
    AREAHID(3, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
    PERIMHID(3, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), perimeter.data());
    // A flat segment at its own level: its width in the perimeter, no area.
    EXPECT_EQ(area[1], 0.0);
    EXPECT_DOUBLE_EQ(perimeter[1], 4.0);
    // One point: no segment.
    EXPECT_EQ(area[2], 0.0);
    EXPECT_EQ(perimeter[2], 0.0);
    // One segment, overtopped: both walls.
    EXPECT_DOUBLE_EQ(PERIMSEC1D(2, p.view(), 3.0), 4.0 + 2 * 1.0);
    EXPECT_DOUBLE_EQ(AREASEC1D(2, p.view(), 3.0), 4.0);
}

TEST(Geometry, ExportsRefuseBadCountsAndPointRuns)
{
    Profiles p;
    const std::vector<double> levels(3, 0.5);
    std::vector<double> area(3, -1.0);
    AREAHID(0, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
    AREAHID(-2, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
    EXPECT_EQ(area, std::vector<double>(3, -1.0));
    p.count[2] = 2; // section 3 would read point 7 of 6
    AREAHID(3, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
    PERIMHID(3, p.points(), p.inic.data(), p.count.data(), p.y.data(), p.z.data(), levels.data(), area.data());
    EXPECT_EQ(area, std::vector<double>(3, -1.0));
}

TEST(Geometry, RoughnessIsWidthWeightedWithAMillimetreFloor)
{
    const Profiles p;
    // V profile at level 0: both segments 1 m wide, point roughness 0 -> 0.001,
    // 0.02 and 0.0004 -> 0.001.
    EXPECT_NEAR(RUGOSIDADESEC1D(1, p.view(), p.r.data(), 0.0), 0.5 * (0.5 * (0.001 + 0.02) + 0.5 * (0.02 + 0.001)),
                1e-15);
    // Dry: the mean of the points, each at least 1 mm.
    EXPECT_NEAR(RUGOSIDADESEC1D(1, p.view(), p.r.data(), -2.0), (0.001 + 0.02 + 0.001) / 3, 1e-15);
    EXPECT_NEAR(meanPointRoughness(3, p.view(), p.r.data()), 0.5, 1e-15);
}

TEST(Geometry, ChezyLawNeverBelowTen)
{
    EXPECT_NEAR(chezyCoefficient(2.0, 0.05), 18 * std::log10(240.0), 1e-12);
    for (double r : {1e-9, 0.01, 0.1})
        EXPECT_NEAR(chezyCoefficient(r, 10.0), 10.0, 1e-8) << "radius " << r;
    EXPECT_NEAR(chezyCoefficient(0.0, 0.05), 10.0, 1e-8);
}
