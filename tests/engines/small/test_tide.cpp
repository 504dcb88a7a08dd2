// Tidal routines: Gregorian day numbers and their inverse, the mean
// astronomical arguments against an independent modern ephemeris, and V, u,
// f of main and shallow-water constituents of the reference constituent set
// against the classical nodal formulas.
#include "tide.h"
#include "tide_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace corvane::tide;

namespace {

constexpr double kPi = 3.14159265358979323846;

int32_t dayNumber(int d, int m, int y)
{
    int32_t kd = -1;
    EXPECT_TRUE(GDAY(d, m, y, kd)) << d << "/" << m << "/" << y;
    return kd;
}

// Difference of two phases in cycles, in (-0.5, 0.5].
double cycleDifference(double a, double b)
{
    double d = a - b;
    d -= std::round(d);
    return d;
}

// Mean elements (degrees) from the modern ephemeris of the moon and the sun,
// in Julian centuries from J2000.0: a reference independent of the 1900
// polynomials of the routines.
struct MeanElements {
    double s, h, p, N;
};
MeanElements meanElements(double julianDay)
{
    const double T = (julianDay - 2451545.0) / 36525.0;
    return {218.3164477 + 481267.88123421 * T - 0.0015786 * T * T, 280.46646 + 36000.76983 * T + 0.0003032 * T * T,
            83.3532465 + 4069.0137287 * T - 0.0103200 * T * T, 125.04452 - 1934.136261 * T + 0.0020708 * T * T};
}

double julianDay(int32_t kd, double hours)
{
    return kd + 1721058.5 + hours / 24.0; // kd(1 January 2000) = 730486 is JD 2451544.5
}

TEST(DayNumbers, KnownDatesAndLeapYears)
{
    struct Case {
        int d, m, y;
        int32_t kd;
    };
    const Case cases[] = {
        {1, 1, 0, 1},
        {1, 1, 2000, 730486},
        {31, 12, 1899, 693961},
        {1, 3, 1900, 693961 + 60},
        {29, 2, 2000, 730486 + 59},
        {1, 3, 2000, 730486 + 60},
        {31, 12, 1999, 730485},
        {1, 1, 1970, 719529},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayNumber(c.d, c.m, c.y), c.kd) << c.d << "/" << c.m << "/" << c.y;
        int32_t d = 0, m = 0, y = 0;
        DMY(c.kd, d, m, y);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(y, c.y);
    }
    // Whole 400-year cycles end on 31 December of the year before.
    int32_t d = 0, m = 0, y = 0;
    DMY(146097, d, m, y);
    EXPECT_EQ(d, 31);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(y, 399);
    // Every day of 1899..2101 round-trips and the numbers are consecutive.
    int32_t previous = dayNumber(31, 12, 1898);
    for (int32_t kd = previous + 1; kd < dayNumber(1, 1, 2102); ++kd) {
        DMY(kd, d, m, y);
        int32_t back = -1;
        ASSERT_TRUE(GDAY(d, m, y, back));
        ASSERT_EQ(back, kd);
    }
}

TEST(DayNumbers, InvalidDatesLeaveTheDayNumber)
{
    struct Case {
        int d, m, y, yearAfter;
    };
    const Case cases[] = {{29, 2, 1900, 0},  {30, 2, 2000, 0}, {31, 4, 2021, 21}, {0, 1, 2021, 21},
                          {1, 13, 2021, 21}, {1, 0, 1999, 99}, {1, 1, -150, -50}};
    for (const Case& c : cases) {
        int d = c.d, m = c.m, y = c.y;
        int32_t kd = 4242;
        EXPECT_FALSE(GDAY(d, m, y, kd)) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(kd, 4242);
        EXPECT_EQ(y, c.yearAfter);
    }
    // A negative century is written to the diagnostics file.
    std::ifstream in("fort.30");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(" ERRO. Seculo = -1"), std::string::npos);
}

TEST(AstronomicalArguments, AgreeWithTheModernEphemeris)
{
    for (const int32_t kd : {dayNumber(1, 1, 1950), dayNumber(16, 6, 2021), dayNumber(3, 10, 2045)}) {
        const double hours = 6.5;
        const double d = kd + hours / 24.0 - 0.5 - dayNumber(31, 12, 1899);
        double h, pp, s, p, np, dh, dpp, ds, dp, dnp;
        ARGASTRO(d, h, pp, s, p, np, dh, dpp, ds, dp, dnp);
        const MeanElements m = meanElements(julianDay(kd, hours));
        EXPECT_NEAR(cycleDifference(s, m.s / 360.0), 0.0, 3e-5) << kd;
        EXPECT_NEAR(cycleDifference(h, m.h / 360.0), 0.0, 3e-5) << kd;
        EXPECT_NEAR(cycleDifference(p, m.p / 360.0), 0.0, 1e-4) << kd;
        EXPECT_NEAR(cycleDifference(np, -m.N / 360.0), 0.0, 1e-4) << kd;
        // Rates in cycles per 365 days: the moon makes 13.37, the sun 0.9993.
        EXPECT_NEAR(ds, 481267.88123421 / 36525.0 * 365.0 / 360.0, 1e-4);
        EXPECT_NEAR(dh, 36000.76983 / 36525.0 * 365.0 / 360.0, 1e-6);
    }
}

class ConstituentSet : public ::testing::Test {
protected:
    tide_test::TideTables t = tide_test::loadTideTables();
    std::vector<double> V, U, F, freq;

    void astroAt(double hours, double latitude)
    {
        V.assign(t.ntotal, 0.0);
        U.assign(t.ntotal, 0.0);
        F.assign(t.ntotal, 0.0);
        freq = t.freq;
        ASSERT_EQ(ASTRO(t.ntotal, t.ntidal, t.nsat, t.ncar, hours, latitude, t.ii.data(), t.jj.data(), t.kk.data(),
                        t.ll.data(), t.mm.data(), t.nn.data(), t.nj.data(), t.semi.data(), t.ldel.data(), t.mdel.data(),
                        t.ndel.data(), t.ir.data(), t.ampsat.data(), t.ph.data(), V.data(), U.data(), F.data(),
                        t.coef.data(), freq.data(), t.konall.data(), t.konco.data()),
                  0);
    }
};

TEST_F(ConstituentSet, TablesHaveTheReferenceCounts)
{
    EXPECT_GE(t.ntidal, 45);
    EXPECT_EQ(t.nsat, 162);
    EXPECT_GT(t.ncar, 90);
    for (int code : {42, 49, 18, 11, 76, 82})
        EXPECT_GE(t.position(code), 0) << code;
}

// M2 (code 42) and K1 (18) on 16 June 2021 at 07:00: V from the mean
// elements, f and u from the classical series in the longitude of the node.
TEST_F(ConstituentSet, MainConstituentsAgainstNodalFormulas)
{
    const int32_t kd = dayNumber(16, 6, 2021);
    const double hours = 7.0;
    astroAt(24.0 * kd + hours, 45.0);
    const MeanElements m = meanElements(julianDay(kd, hours));
    const double N = m.N * kPi / 180.0;
    const double tau = hours / 24.0 + (m.h - m.s) / 360.0; // mean lunar time, cycles

    const int M2 = t.position(42), K1 = t.position(18);
    EXPECT_NEAR(cycleDifference(V[M2], 2.0 * tau), 0.0, 1e-4);
    EXPECT_NEAR(F[M2], 1.0004 - 0.0373 * std::cos(N) + 0.0002 * std::cos(2 * N), 2e-3);
    EXPECT_NEAR(cycleDifference(U[M2], -2.14 / 360.0 * std::sin(N)), 0.0, 1e-3);

    // K1 = T + h - 90 degrees with T = 180 degrees + 15 t.
    EXPECT_NEAR(cycleDifference(V[K1], hours / 24.0 + m.h / 360.0 + 0.25), 0.0, 1e-4);
    EXPECT_NEAR(F[K1], 1.006 + 0.115 * std::cos(N) - 0.009 * std::cos(2 * N), 5e-3);
    EXPECT_NEAR(cycleDifference(U[K1], -8.86 / 360.0 * std::sin(N)), 0.0, 2e-3);
}

// Shallow-water constituents combine their components: M4 = 2 M2 and
// MS4 = M2 + S2 in argument, correction and frequency; f multiplies.
TEST_F(ConstituentSet, ShallowWaterConstituentsCombineTheirComponents)
{
    astroAt(24.0 * dayNumber(2, 2, 2019) + 13.25, -23.0);
    const int M2 = t.position(42), S2 = t.position(49), M4 = t.position(76), MS4 = t.position(82);
    EXPECT_NEAR(V[M4], 2.0 * V[M2], 1e-12);
    EXPECT_NEAR(U[M4], 2.0 * U[M2], 1e-12);
    EXPECT_NEAR(F[M4], F[M2] * F[M2], 1e-12);
    EXPECT_NEAR(freq[M4], 2.0 * t.freq[M2], 1e-12);
    EXPECT_NEAR(freq[M4] * 360.0, 57.968208468, 1e-6); // the table's own M4 speed
    EXPECT_NEAR(V[MS4], V[M2] + V[S2], 1e-12);
    EXPECT_NEAR(F[MS4], F[M2] * F[S2], 1e-12);
}

TEST_F(ConstituentSet, MissingComponentIsReported)
{
    const int M4 = t.position(76);
    int first = 0;
    for (int k = t.ntidal; k < M4; ++k)
        first += t.nj[k];
    t.konco[first] = 9999;
    V.assign(t.ntotal, -7.0);
    U.assign(t.ntotal, -7.0);
    F.assign(t.ntotal, -7.0);
    freq = t.freq;
    const int32_t code =
        ASTRO(t.ntotal, t.ntidal, t.nsat, t.ncar, 24.0 * dayNumber(1, 1, 2020), 30.0, t.ii.data(), t.jj.data(),
              t.kk.data(), t.ll.data(), t.mm.data(), t.nn.data(), t.nj.data(), t.semi.data(), t.ldel.data(),
              t.mdel.data(), t.ndel.data(), t.ir.data(), t.ampsat.data(), t.ph.data(), V.data(), U.data(), F.data(),
              t.coef.data(), freq.data(), t.konall.data(), t.konco.data());
    EXPECT_EQ(code, 9999);
    EXPECT_NE(F[t.position(42)], -7.0); // main constituents were done
    EXPECT_EQ(F[M4], -7.0);             // the failing one was not
    std::ifstream in("fort.30");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(" ASTRO: inapto a encontrar constituinte 9999"), std::string::npos);
}

} // namespace
