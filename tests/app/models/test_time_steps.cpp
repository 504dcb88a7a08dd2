// Output-interval tests, the step table and its common divisor, parabolic
// interpolation in time and the substance lists of the water-quality kinds.
#include "SubstanceList.h"
#include "TimeStepRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(EhMultiplo, ToleratesOneTenThousandthOfAnInterval)
{
    EXPECT_TRUE(EhMultiplo(3600.00001, 600));
    EXPECT_FALSE(EhMultiplo(3601, 600));
    EXPECT_TRUE(EhMultiplo(0, 600));
}

TEST(Gcd, WorksBeyondThirtyTwoBits)
{
    EXPECT_EQ(gcd(0, 5), 5);
    EXPECT_EQ(gcd(12, 18), 6);
    // Three days and an hour at 0.1 ms.
    EXPECT_EQ(gcd(2592000000LL, 36000000LL), 36000000LL);
    double mdc = -1;
    CalculaPassosTempo({60, 259200, 3600}, mdc);
    EXPECT_EQ(mdc, 3600);
}

TEST(CalculaPassosTempo, StepsThatDivideTheOutputIntervals)
{
    double mdc = 0;
    const std::vector<double> passos = CalculaPassosTempo({2, 3600, 600}, mdc);
    const std::vector<double> expected = {0.2,  0.25, 0.3,  0.4, 0.5, 0.6,  0.75, 0.8,  1.0,  1.2,
                                          1.25, 1.5,  1.6,  2.0, 2.4, 2.5,  3.0,  3.75, 4.0,  4.8,
                                          5.0,  6.0,  6.25, 7.5, 8.0, 10.0, 12.0, 12.5, 15.0, 18.75};
    EXPECT_EQ(mdc, 600);
    EXPECT_EQ(passos, expected);
}

TEST(CalculaPassosTempo, TheReferenceStepIsAlwaysInTheAscendingTable)
{
    double mdc = 0;
    const std::vector<double> passos = CalculaPassosTempo({7, 3600}, mdc);
    EXPECT_EQ(mdc, 3600);
    EXPECT_NE(std::find(passos.begin(), passos.end(), 7.0), passos.end());
    EXPECT_TRUE(std::is_sorted(passos.begin(), passos.end()));
}

TEST(CalculaPassosTempo, IntervalsBelowASecondAdmitEveryCandidate)
{
    double mdc = -1;
    const std::vector<double> passos = CalculaPassosTempo({1, 0.5, 1.5}, mdc);
    EXPECT_EQ(mdc, 0);
    // 0.1, 0.15, ..., 9.95: the accumulated last candidate lies just above
    // 10 and is not tested.
    ASSERT_EQ(passos.size(), 198u);
    EXPECT_DOUBLE_EQ(passos.front(), 0.1);
    EXPECT_DOUBLE_EQ(passos.back(), 9.95);
}

// The table by brute force in whole 0.1 ms units: 0.1·dt + 0.05·k below
// 10·dt that divide the common interval.
std::vector<double> tabelaPorForcaBruta(double dt, int64_t mdcUnidades)
{
    std::vector<double> t;
    const auto primeiro = static_cast<int64_t>(std::nearbyint(dt * 1000));
    for (int64_t d = primeiro; static_cast<double>(d) < dt * 100000; d += 500)
        if (mdcUnidades % d == 0)
            t.push_back(static_cast<double>(d) / 10000);
    if (std::find(t.begin(), t.end(), dt) == t.end()) {
        t.push_back(dt);
        std::sort(t.begin(), t.end());
    }
    return t;
}

TEST(CalculaPassosTempo, LargeStepsGiveTheDivisorsOfTheCommonInterval)
{
    // A week and a day: mdc 86400 s. Steps on both sides of the point where
    // the candidates stop being accumulated one by one.
    for (double dt : {60.0, 600.0, 1200.0, 1320.0, 1330.0, 1350.0, 2000.0, 3600.0, 21600.0, 86400.0, 1.5e5}) {
        double mdc = 0;
        const std::vector<double> passos = CalculaPassosTempo({dt, 604800, 86400}, mdc);
        EXPECT_EQ(mdc, 86400);
        EXPECT_EQ(passos, tabelaPorForcaBruta(dt, 864000000)) << "dt " << dt;
    }
    // A common interval of about 31.7 years with a large prime factor.
    double mdc = 0;
    const std::vector<double> passos = CalculaPassosTempo({2e5, 999999937.0 * 1, 999999937.0 * 2}, mdc);
    EXPECT_EQ(mdc, 999999937);
    EXPECT_EQ(passos, tabelaPorForcaBruta(2e5, 9999999370000LL));
}

TEST(CalculaPassosTempo, HugeStepsAndIntervalsEndAtOnce)
{
    // Steps far beyond the output intervals: nothing divides them, the table
    // is the step alone. Until 1e9 s this took minutes, from 7e14 s forever.
    for (double dt : {1e9, 7e14, 1e17, 1e300, HUGE_VAL, -HUGE_VAL}) {
        double mdc = 0;
        EXPECT_EQ(CalculaPassosTempo({dt, 3600, 600}, mdc), std::vector<double>{dt}) << dt;
        EXPECT_EQ(mdc, 600);
    }
    // No interval restricts a step of a day: dt alone, not 17 million rows.
    double mdc = -1;
    EXPECT_EQ(CalculaPassosTempo({86400, 0.5, 1.5}, mdc), std::vector<double>{86400});
    EXPECT_EQ(mdc, 0);
    // An interval out of the 0.1 ms range of 64 bits restricts nothing.
    const std::vector<double> passos = CalculaPassosTempo({60, 1e300, 3600, HUGE_VAL}, mdc);
    EXPECT_EQ(mdc, 3600);
    EXPECT_EQ(passos, tabelaPorForcaBruta(60, 36000000));
}

TEST(Parabola, ThroughThreeLevels)
{
    double a, b, c;
    CoeficientesParabola(1, 0, 1, 2, 3, a, b, c);
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(b, 1);
    EXPECT_DOUBLE_EQ(c, 1);
    // y = t² - 3t + 5 sampled at 10, 12, 14.
    auto y = [](double t) { return t * t - 3 * t + 5; };
    CoeficientesParabola(2, 10, y(10), y(12), y(14), a, b, c);
    EXPECT_NEAR(a * 11 * 11 + b * 11 + c, y(11), 1e-9);
}

TEST(Parabola, InterpolationPutsTheLevelsAtZeroHAndTwoH)
{
    // Per index a different parabola, levels at 0, 30 and 60 s.
    auto f0 = [](double t) { return 2 + 0.1 * t; };
    auto f1 = [](double t) { return 1 - 0.002 * t * t + 0.05 * t; };
    const double h = 30;
    const std::vector<double> y0 = {f0(0), f1(0)}, y1 = {f0(h), f1(h)}, y2 = {f0(2 * h), f1(2 * h)};
    for (double t : {0.0, 15.0, 45.0, 60.0}) {
        std::vector<double> out(2);
        InterpolaParabola(y0, y1, y2, t, h, out);
        EXPECT_NEAR(out[0], f0(t), 1e-12) << t;
        EXPECT_NEAR(out[1], f1(t), 1e-12) << t;
    }
}

struct SubstanceCase {
    int kind, sal, temp;
    std::vector<int> codes;
};

TEST(MontaListaSubstancias, CodesAndPositionsByKind)
{
    const SubstanceCase cases[] = {
        {0, 1, 1, {13}},
        {1, 0, 0, {6, 3, 4, 8, 7, 11, 5, 9, 10}},
        {1, 1, 1, {1, 2, 6, 3, 4, 8, 7, 11, 5, 9, 10}},
        {2, 0, 0, {9, 10}},
        {3, 0, 1, {2, 6, 3, 4, 11, 5}},
        {4, 1, 0, {1}},
        {5, 0, 0, {}},
        {7, 0, 0, {8, 7}},
        {8, 0, 0, {6, 3, 4, 11, 5, 8, 7}},
        {9, 0, 0, {12, 10}},
        {10, 1, 1, {1, 2, 6, 3, 4, 11, 5, 19, 9, 18, 10}},
    };
    for (const SubstanceCase& c : cases) {
        int n = -1;
        std::vector<int> codigos, posicoes;
        MontaListaSubstancias(c.kind, c.sal, c.temp, n, codigos, posicoes);
        EXPECT_EQ(codigos, c.codes) << "kind " << c.kind;
        EXPECT_EQ(n, static_cast<int>(c.codes.size())) << "kind " << c.kind;
        ASSERT_EQ(posicoes.size(), 19u);
        if (c.kind == 0)
            continue;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(posicoes[codigos[i] - 1], i) << "kind " << c.kind << " code " << codigos[i];
    }
    int n = 0;
    std::vector<int> codigos, posicoes;
    MontaListaSubstancias(1, 1, 1, n, codigos, posicoes);
    EXPECT_EQ(posicoes[static_cast<int>(TTipoSubstancia::OD)], 10);
}

} // namespace
