// The count of a list of times t0 + k dt up to a last time, made before any
// time is: the same count as walking the times on ordinary spans, and a
// finished answer where the walk never ends.
#include "GradeTempos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The walk a list used to make, for spans where it ends.
long long contaAndando(double t0, double limite, double dt)
{
    long long k = 0;
    while (TempoDaGrade(t0, dt, k) <= limite)
        ++k;
    return k;
}

TEST(GradeTempos, OrdinarySpansCountAsTheWalkOfTheirTimes)
{
    const struct {
        double t0, limite, dt;
    } casos[] = {
        {0, 86400 + 1e-7, 600}, {0, 86400, 600},      {0, 86399.9, 600}, {3600, 86400, 7200},     {0, 1, 0.1},
        {0, 1 + 1e-9, 0.1},     {-43200, 43200, 900}, {0.3, 100, 0.7},   {1e9, 1e9 + 600, 0.001}, {12.5, 12.5, 60},
        {86400, 0, 600},        {0, 31536000, 60},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.t0) + " to " + std::to_string(c.limite) + " by " + std::to_string(c.dt));
        EXPECT_EQ(ContaTempos(c.t0, c.limite, c.dt), contaAndando(c.t0, c.limite, c.dt));
    }
    EXPECT_EQ(ContaTempos(0, 86400 + 1e-7, 600), 145);
}

TEST(GradeTempos, SpansWhoseWalkNeverEndsCountPastTheirBound)
{
    const struct {
        double t0, limite, dt;
        long long esperado;
    } casos[] = {
        // 1e300 + 1 is 1e300: the time never passes the last one.
        {1e300, 1e300, 1, 1000001},
        {-1e300, 86400, 600, 1000001},
        {-kInf, 0, 1, 1000001},
        {0, kInf, 3600, 1000001},
        {kInf, kInf, 1, 1000001},
        // A span far larger than the bound, and one just at it.
        {0, 86400, 1e-6, 1000001},
        {0, 999999, 1, 1000000},
        {0, 1000000, 1, 1000001},
        // No time: an interval that is not positive or not a number, a
        // start or an end that is not a number, a start after the end.
        {0, 86400, 0, 0},
        {0, 86400, -600, 0},
        {0, 86400, kNaN, 0},
        {kNaN, 86400, 600, 0},
        {0, kNaN, 600, 0},
        {1e300, -1e300, 1e300, 0},
        // An infinite interval makes the start alone.
        {0, 86400, kInf, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.t0) + " to " + std::to_string(c.limite) + " by " + std::to_string(c.dt));
        EXPECT_EQ(ContaTempos(c.t0, c.limite, c.dt), c.esperado);
    }
    EXPECT_EQ(ContaTempos(0, 86400, 1, 100), 101) << "the bound given";
}

TEST(GradeTempos, TimesApartUnlessTheRoundingLosesAStep)
{
    EXPECT_TRUE(TemposSeparados(0, 600, 145));
    EXPECT_TRUE(TemposSeparados(1e9, 0.001, 1000));
    EXPECT_TRUE(TemposSeparados(1e300, 1, 1)) << "a single time";
    // At 1e17 doubles lie 16 apart: steps of 1 repeat a time.
    EXPECT_FALSE(TemposSeparados(1e17, 1, 100));
    EXPECT_FALSE(TemposSeparados(-1e300, 600, 2));
}

} // namespace
