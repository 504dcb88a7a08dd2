#include "GridDivisions.h"

#include <gtest/gtest.h>

namespace {

TEST(GridDivisions, CountsFromSpacingsAndSpacingsFromCounts)
{
    const struct {
        bool countGiven;
        double xmax, ymax, xmin, ymin, dx, dy;
        int nx, ny;
        double wantDx, wantDy;
        int wantNx, wantNy;
    } cases[] = {
        {false, 100, 50, 0, 0, 10, 0, 0, 0, 10, 0, 11, 0},
        {true, 100, 50, 0, 0, 0, 0, 5, 1, 25, 0, 5, 1},
        // 0.3 / 0.1 is 2.9999999999999996 in binary: still four lines.
        {false, 0.3, 0.3, 0, 0, 0.1, 0.1, 0, 0, 0.1, 0.1, 4, 4},
        {false, 10, 10, 0, 0, 3, 4, 0, 0, 10.0 / 3, 5, 4, 3},
    };
    for (const auto& c : cases) {
        double dx = c.dx, dy = c.dy;
        int nx = c.nx, ny = c.ny;
        CalculaDivisoesGrade(c.countGiven, c.xmax, c.ymax, c.xmin, c.ymin, dx, dy, nx, ny);
        EXPECT_EQ(nx, c.wantNx);
        EXPECT_EQ(ny, c.wantNy);
        EXPECT_NEAR(dx, c.wantDx, 1e-12);
        EXPECT_NEAR(dy, c.wantDy, 1e-12);
    }
}

TEST(GridDimensions, DefaultsOnTheLongerSide)
{
    const struct {
        double wx, wy;
        int nx, ny;
        int wantNx, wantNy;
        double wantDx, wantDy;
    } cases[] = {
        {1000, 500, 0, 0, 50, 25, 1000.0 / 49, 500.0 / 24},
        {500, 1000, 0, 0, 25, 50, 500.0 / 24, 1000.0 / 49},
        {1000, 100, 0, 0, 50, 10, 1000.0 / 49, 100.0 / 9},    // the minimum
        {1000, 500, 20, 30, 20, 30, 1000.0 / 19, 500.0 / 29}, // given counts kept
        {1000, 490, 0, 0, 50, 24, 1000.0 / 49, 490.0 / 23},   // 24.5 rounds to even
        {0, 0, 0, 0, 0, 50, 0, 0},
        {1000, 500, 1, 0, 1, 25, 0, 500.0 / 24}, // one line: no spacing
    };
    for (const auto& c : cases) {
        int nx = c.nx, ny = c.ny;
        double dx = -1, dy = -1;
        DimensionaGrade(c.wx, c.wy, nx, ny, dx, dy, 10, 50);
        EXPECT_EQ(nx, c.wantNx) << c.wx << " x " << c.wy;
        EXPECT_EQ(ny, c.wantNy) << c.wx << " x " << c.wy;
        EXPECT_NEAR(dx, c.wantDx, 1e-12) << c.wx << " x " << c.wy;
        EXPECT_NEAR(dy, c.wantDy, 1e-12) << c.wx << " x " << c.wy;
    }
}

} // namespace
