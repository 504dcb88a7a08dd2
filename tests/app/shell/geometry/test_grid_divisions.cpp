/*
 * Checks how a grid's line counts and spacings follow from each other. A count is a number of
 * lines, one more than the intervals between them, so spacing is width / (lines - 1). One function
 * converts between spacing and count for given limits, the other fills in missing counts from the
 * two widths. Both write their results through reference arguments, which is why the loops work on
 * copies of the table values.
 */
#include "GridDivisions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    // A spacing that does not fit is adjusted to the width: 10 / 3 leaves 3 intervals, so 4 lines
    // at 3.33, and 10 / 4 leaves 2, so 3 lines at 5. A spacing of 0 gives a count of 0.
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
        // Starting from -1 shows that a spacing of 0 was really written and not just left over.
        double dx = -1, dy = -1;
        // 10 is the least default count and 50 the one for the longer side. For 1000 x 100 the
        // shorter side would get 50 * 100 / 1000 = 5 lines and is raised to 10.
        DimensionaGrade(c.wx, c.wy, nx, ny, dx, dy, 10, 50);
        EXPECT_EQ(nx, c.wantNx) << c.wx << " x " << c.wy;
        EXPECT_EQ(ny, c.wantNy) << c.wx << " x " << c.wy;
        EXPECT_NEAR(dx, c.wantDx, 1e-12) << c.wx << " x " << c.wy;
        EXPECT_NEAR(dy, c.wantDy, 1e-12) << c.wx << " x " << c.wy;
    }
}

// Widths and spacings no line count can follow from (a column without values
// spans -infinity, a spacing of 1e-300 over a kilometre): the counts stay
// whole numbers of lines, never a wrapped integer, and no spacing is infinite.
TEST(GridDivisions, WidthsAndSpacingsBeyondAnyCountGiveNoCount)
{
    // Converting an infinite or NaN double to int is undefined in C++, so such values must be
    // caught before the conversion.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        double wx, wy;
    } dimensoes[] = {{500, -inf}, {-inf, 500}, {inf, 100}, {100, inf}, {nan, 100}, {100, nan}, {1e300, 1e-300}};
    for (const auto& c : dimensoes) {
        int nx = 0, ny = 0;
        double dx = 0, dy = 0;
        DimensionaGrade(c.wx, c.wy, nx, ny, dx, dy, 40, 100);
        EXPECT_GE(nx, 0) << c.wx << " x " << c.wy;
        EXPECT_GE(ny, 0) << c.wx << " x " << c.wy;
        EXPECT_LE(std::max(nx, ny), 100) << c.wx << " x " << c.wy;
    }
    const struct {
        double xmax, dx;
    } espacamentos[] = {{1000, 1e-300}, {inf, 1}, {-inf, 1}, {nan, 1}, {1e300, 1e-10}};
    for (const auto& c : espacamentos) {
        double dx = c.dx, dy = 1;
        int nx = 0, ny = 0;
        CalculaDivisoesGrade(false, c.xmax, 10, 0, 0, dx, dy, nx, ny);
        EXPECT_GE(nx, 0) << c.xmax << " by " << c.dx;
        // A count pinned at the largest int is rejected too, since adding one line to it would
        // overflow.
        EXPECT_LT(nx, std::numeric_limits<int>::max()) << c.xmax << " by " << c.dx;
        EXPECT_FALSE(std::isinf(dx)) << c.xmax << " by " << c.dx;
        // The y side is valid, 10 / 1 + 1 = 11 lines, and must not suffer from the bad x side.
        EXPECT_EQ(ny, 11);
    }
}

} // namespace
