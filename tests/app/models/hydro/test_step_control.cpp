// Time-step control of the hydrodynamic run: the re-gridding of the stored
// levels onto a new step, and, on the fake engine with scripted codes and
// Courant numbers, the recovery from hard steps (index, clock, levels), the
// undone early increase, the Courant jump and the window's request.
#include "FakeChannelRun.h"
#include "RegradeNiveis.h"
#include "TimeStepRoutines.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>

namespace hidrotest {
namespace {

TEST(StepRegrid, NewStepGridIsCountedBackFromTheCommonDivisor)
{
    struct Caso {
        double decorrido, mdc, novo, f;
    } casos[] = {
        {120, 60, 30, 30},                            // on the grid, mdc a multiple of novo: one new step back
        {120, 60, 20, 20},         {130, 60, 20, 10}, // 50 s to the next multiple of 60: 20 s steps fall 10 s back
        {119.999, 60, 30, 29.999}, {120.0000004, 60, 30, 30}, // within a microsecond counts as on the grid
        {90, 0, 15, 15},                                      // no common divisor
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(RecuoNovaGrade(c.decorrido, c.mdc, c.novo), c.f, 1e-9) << c.decorrido << " " << c.novo;
}

// Half the step on the grid: the new EUV1 is the old one, the new GRHS and
// EUV2 the parabola through the old EUV2, EUV1, GRHS at 1.5·dt and 0.5·dt.
TEST(StepRegrid, HalfStepKeepsEUV1AndSamplesTheParabola)
{
    const double dt = 60;
    std::vector<double> e3{5, -1, 0.3}, e2{2, 0, 0.1}, e1{3, 4, -0.2}, g{7, 1, 0.4};
    const std::vector<double> e2a = e2, e1a = e1, ga = g;
    RegradeNiveis(dt, dt / 2, dt / 2, e3, e2, e1, g);
    for (size_t j = 0; j < g.size(); ++j) {
        double a, b, c;
        CoeficientesParabola(dt, 0, e2a[j], e1a[j], ga[j], a, b, c);
        const auto p = [&](double t) { return a * t * t + b * t + c; };
        EXPECT_NEAR(e1[j], e1a[j], 1e-12) << j;
        EXPECT_NEAR(g[j], p(1.5 * dt), 1e-12) << j;
        EXPECT_NEAR(e2[j], p(0.5 * dt), 1e-12) << j;
    }
}

// A longer step reaches before the old EUV2: those values come from the
// parabola through EUV3, EUV2, EUV1. A quadratic history comes out exact.
TEST(StepRegrid, LongerStepUsesTheOlderParabolaBeforeEUV2)
{
    const double dt = 10, novo = 20, f = 20;
    const auto nivel = [](double t) { return 0.5 + 0.01 * t - 2e-4 * t * t; };
    // Old levels at 100 (GRHS), 90, 80, 70; the new ones stand 20 s apart
    // back from 80.
    std::vector<double> e3{nivel(70)}, e2{nivel(80)}, e1{nivel(90)}, g{nivel(100)};
    RegradeNiveis(dt, novo, f, e3, e2, e1, g);
    EXPECT_NEAR(g[0], nivel(80), 1e-12);
    EXPECT_NEAR(e1[0], nivel(60), 1e-12);
    EXPECT_NEAR(e2[0], nivel(40), 1e-12);
}

// The channel on the fake engine: steps of 60 s, results every 600 s,
// stations every 60 s, so the step table is 6, 7.5, 10, 12, 15, 20, 30, 60.
class StepControl : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, "
                           "MDHINTTEMPORESULTESP=600, MDHINTTEMPORESULTTEMP=60"));
        estacaoModelo(1, no(2, 1));
        // A level that grows as a parabola in time, so that every level the
        // engine is handed tells the time it stands at.
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            for (int j = 0; j < a.NEQ; j += 3)
                a.GRHS[j] = nivel(a.Tempo);
            entradas.push_back({a.EUV1[0], a.EUV2[0]});
            if (courant.size() >= fake.passomh.size())
                *a.CourantMaximo = courant[fake.passomh.size() - 1];
            if (aoPasso)
                aoPasso(a);
        };
    }
    static double nivel(double t) { return 1e-3 * t - 4e-7 * t * t; }

    std::unique_ptr<HidroAberto> executa()
    {
        return executaNoFake([this](HidroAberto& h) {
            modelo = &h;
            EXPECT_EQ(h.fPassosTempo, std::vector<double>({6, 7.5, 10, 12, 15, 20, 30, 60}));
            for (int n = 1; n <= numNos(); ++n)
                for (auto* v : {&h.fGRHS, &h.fEUV1, &h.fEUV2})
                    (*v)[3 * static_cast<size_t>(n - 1)] = 0;
        });
    }
    std::vector<double> tempos() const
    {
        std::vector<double> t;
        for (const auto& a : fake.passomh)
            t.push_back(a.Tempo);
        return t;
    }
    std::vector<double> passos() const
    {
        std::vector<double> t;
        for (const auto& a : fake.passomh)
            t.push_back(a.DT);
        return t;
    }
    int conta(int numero) const
    {
        const std::vector<int> n = window.numbers();
        return static_cast<int>(std::count(n.begin(), n.end(), numero));
    }

    std::vector<double> courant;                     // largest Courant number of each step, then the fake's
    std::vector<std::pair<double, double>> entradas; // EUV1, EUV2 of node 1 as each step sees them
    std::function<void(const KelvraPassomhArgs&)> aoPasso;
    HidroAberto* modelo = nullptr;
};

// Error 4 at 240 s with a fast flow: two indexes down (60 s to 20 s), back
// to the level of 120 s, re-gridded to 100 and 80 s. 600 s is 24 steps
// after the change, so the increase at that result time is undone; 1200 s
// is 54 steps after it, so there the step goes up to 30 s and the last step
// is computed again with it.
TEST_F(StepControl, HardStepGoesBackTwoStepsOnAShorterStep)
{
    fake.CourantMaximo = 2;
    fake.codigosPassomh = {0, 0, 0, 4};
    const auto h = executa();
    const std::vector<double> t = tempos();
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(std::vector<double>(t.begin(), t.begin() + 6), std::vector<double>({60, 120, 180, 240, 120, 140}));
    EXPECT_EQ(passos()[4], 20);
    EXPECT_NEAR(entradas[4].first, nivel(100), 1e-12) << "the newest level re-gridded to 100 s";
    EXPECT_NEAR(entradas[4].second, nivel(80), 1e-12);
    ASSERT_EQ(t.size(), 4u + (1200 - 100) / 20 + 1);
    EXPECT_EQ(std::vector<double>(t.end() - 2, t.end()), std::vector<double>({1200, 1200}));
    const std::vector<double> dt = passos();
    EXPECT_EQ(std::vector<double>(dt.end() - 2, dt.end()), std::vector<double>({20, 30}));
    EXPECT_EQ(dt[(600 - 100) / 20 + 4], 20) << "no increase within 50 steps at 600 s";
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 600)));
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 1200)));
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(window.numbers().back(), 1025);
}

// Errors 4 and 8 with a slow flow keep the step and the clock; the kept
// steps still write their station rows.
TEST_F(StepControl, ClearedErrorKeepsStepAndClockAndItsResults)
{
    fake.codigosPassomh = {0, 4, 0, 0, 8};
    const auto h = executa();
    const std::vector<double> t = tempos();
    ASSERT_EQ(t.size(), 20u);
    for (size_t k = 0; k < t.size(); ++k)
        EXPECT_EQ(t[k], 60.0 * static_cast<double>(k + 1));
    EXPECT_EQ(conta(1046), 20) << "every step";
    EXPECT_EQ(conta(1027), 0);
}

// Error 9 at 180 s, again at 180 s after the repeat: one index down only
// the second time.
TEST_F(StepControl, NineTwiceAtOneTimeLowersOneIndexTheSecondTime)
{
    fake.CourantMaximo = 1.5;
    fake.codigosPassomh = {0, 0, 9, 0, 9};
    executa();
    const std::vector<double> t = tempos(), dt = passos();
    ASSERT_GE(t.size(), 7u);
    EXPECT_EQ(std::vector<double>(t.begin(), t.begin() + 7), std::vector<double>({60, 120, 180, 120, 180, 60, 90}));
    EXPECT_EQ(dt[3], 60) << "the first 9 keeps the step";
    EXPECT_EQ(dt[5], 30);
}

TEST_F(StepControl, TenRefusedStopsWithout1026)
{
    window.answerYes = false;
    fake.codigosPassomh = {0, 10};
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 2u);
    EXPECT_EQ(conta(1035), 1);
    EXPECT_EQ(conta(1026), 0);
    const std::vector<int> n = window.numbers();
    EXPECT_EQ(std::vector<int>(n.end() - 2, n.end()), std::vector<int>({1027, 1025}));
    EXPECT_EQ(h->codErro(), 10);
    EXPECT_FALSE(h->executando());
}

// A jump of the largest Courant number (above 1.8 times the last) turns a
// good step into error 4, except in the first two steps.
TEST_F(StepControl, CourantJumpIsAHardStep)
{
    courant = {1.1, 3.0, 1.1, 1.1, 3.0};
    executa();
    const std::vector<double> dt = passos();
    ASSERT_GE(dt.size(), 6u);
    EXPECT_EQ(std::vector<double>(dt.begin(), dt.begin() + 6), std::vector<double>({60, 60, 60, 60, 60, 20}))
        << "the jump at 120 s is too early to count, the one at 300 s goes two indexes down";
}

// The window asks for a shorter step at the third step: the run goes on at
// 30 s from the re-gridded clock and tells the window at once.
TEST_F(StepControl, WindowRequestChangesTheStepAndReports)
{
    aoPasso = [this](const KelvraPassomhArgs&) {
        if (fake.passomh.size() == 3)
            modelo->ParamGMRES().mudancaPassoTempo = -1;
    };
    const auto h = executa();
    const std::vector<double> t = tempos(), dt = passos();
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(std::vector<double>(t.begin(), t.begin() + 5), std::vector<double>({60, 120, 180, 180, 210}));
    EXPECT_EQ(dt[3], 30);
    EXPECT_NEAR(entradas[3].first, nivel(150), 1e-12);
    EXPECT_EQ(t.back(), 1200);
    EXPECT_EQ(h->ParamGMRES().mudancaPassoTempo, 0);
    EXPECT_GE(conta(1033), 2) << "the first report and the request";
}

} // namespace
} // namespace hidrotest
