// Time-sampled inputs: constants, linear interpolation and extrapolation of
// samples, short series, a zero interval, sufficiency, and samples read from
// the project base in the query's order.
#include "ProjectFixture.h"
#include "TInfTemporal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds TInfTemporal series from given samples, constants or a query, and checks the value read
// at a time and whether the series is long enough. The index of a series counts from 1.
double at(const TInfTemporal& s, double t, int indice = 1)
{
    // The odd start value shows that getValor writes a result even where the answer is 0.
    double v = -999;
    s.getValor(t, v, indice);
    return v;
}

TEST(TimeSeriesInput, InterpolatesAndExtrapolatesTheSamples)
{
    const TInfTemporal s(2, {{10, 20, 40}, {1, 1, 1}}, 100);
    struct Case {
        double t, expected;
    };
    // Samples are 100 apart from t = 0. At 250 the last slope, 0.2, gives 40 + 10 = 50; at -50 the
    // first slope, 0.1, gives 10 - 5 = 5.
    const Case cases[] = {
        {0, 10}, {50, 15}, {100, 20}, {200, 40}, {250, 50}, {-50, 5}, {1e12, 40 + 0.2 * (1e12 - 200)}};
    for (const Case& cs : cases)
        EXPECT_NEAR(at(s, cs.t), cs.expected, 1e-6 * std::max(1.0, std::fabs(cs.expected))) << cs.t;
    EXPECT_EQ(at(s, 150, 2), 1.0);
    // Three samples of 100 suffice up to 300 inclusive, although the last one is at 200.
    EXPECT_TRUE(s.ExistemValoresSuficientes(300));
    EXPECT_FALSE(s.ExistemValoresSuficientes(300.5));
}

TEST(TimeSeriesInput, ShortSeriesZeroIntervalsAndConstants)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An empty series or an unusable interval gives 0, while a single sample holds for all times.
    EXPECT_EQ(at(TInfTemporal(2, {{}}, 100), 50), 0.0);
    EXPECT_EQ(at(TInfTemporal(2, {{7}}, 100), 250), 7.0);
    EXPECT_EQ(at(TInfTemporal(2, {{10, 20, 40}}, 0), 50), 0.0);
    EXPECT_EQ(at(TInfTemporal(2, {{10, 20, 40}}, nan), 50), 0.0);
    const TInfTemporal k(1, {3.5, 4.5}, 0, QString(), 2);
    EXPECT_EQ(at(k, -1e9), 3.5);
    EXPECT_EQ(at(k, 1e9, 2), 4.5);
    EXPECT_TRUE(k.ExistemValoresSuficientes(1e12));
    // Any code but 1 is a series; only 2 is held to its length.
    const TInfTemporal other(3, {{10, 20, 40}}, 100);
    EXPECT_EQ(at(other, 50), 15.0);
    EXPECT_TRUE(other.ExistemValoresSuficientes(1e9));
    EXPECT_FALSE(TInfTemporal(2, {{}}, 100).ExistemValoresSuficientes(1));
}

class TimeSeriesInputBase : public modeltest::ProjectFixture {};

TEST_F(TimeSeriesInputBase, ReadsTheRowsInTheQuerysOrder)
{
    open();
    ProjectConnection().ExecuteNative(QStringLiteral("CREATE TABLE SERIE_TESTE (PASSO INTEGER, A REAL, B REAL)"));
    ProjectConnection().ExecuteNative(
        QStringLiteral("INSERT INTO SERIE_TESTE VALUES (2, 40, NULL), (0, 10, 1), (1, 20, 2)"));
    // The 99s must give way to the rows of the query.
    const TInfTemporal s(2, {99, 99}, 100, QStringLiteral("SELECT A, B FROM SERIE_TESTE ORDER BY PASSO"), 2);
    EXPECT_EQ(s.NumMaxInf, 3);
    EXPECT_EQ(s.val[0], (std::vector<double>{10, 20, 40}));
    // A NULL sample is read as 0.
    EXPECT_EQ(s.val[1], (std::vector<double>{1, 2, 0}));
}

} // namespace
