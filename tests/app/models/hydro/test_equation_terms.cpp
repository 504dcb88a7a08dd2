// The model row's switches as engine terms: vertical mode, equation terms
// with their case rules, the filter term counts, the step-multiple test and
// the table of admissible steps.
#include "MultiploPasso.h"
#include "PassosTempoHidro.h"
#include "TermosEquacao.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// At least five points are needed for a vertical profile: "MA" and "MN" with 4 both fall back to 2
// points and type 0. "NC" drops the requested count altogether, so 10 also becomes 2. An empty
// mode with 7 points gives the same type as "MN".
TEST(VerticalMode, ProfileModeAndPointCount)
{
    struct Case {
        const char* modo;
        int pontos, esperados, tipo3D;
    } const cases[] = {
        {"NC", 10, 2, 0}, {"MA", 4, 2, 0}, {"MA", 5, 5, 1}, {"MN", 11, 11, 2}, {"MN", 4, 2, 0}, {"", 7, 7, 2},
    };
    for (const Case& c : cases) {
        const ModoVertical m = DefineModoVertical(QString::fromLatin1(c.modo), c.pontos);
        EXPECT_EQ(m.fNumPontosVertical, c.esperados) << c.modo << " " << c.pontos;
        EXPECT_EQ(m.fTipo3D, c.tipo3D) << c.modo << " " << c.pontos;
    }
}

// Both c.termoCOR and c.termoADV hold a lower-case "y", yet just the advection term comes out
// switched on.
TEST(EquationTerms, OnlyAdvectionIgnoresCase)
{
    ColunasTermos c;
    c.escalaViscosidade = 3;
    c.cteVonKarman = 0.4;
    c.escalaFiltroX = 10;
    c.escalaFiltroY = 20;
    c.escalaFiltroTemporal = 30;
    c.termoEDV = QStringLiteral("Y");
    c.termoSFI = QStringLiteral("Y");
    c.termoTFI = QStringLiteral("N");
    c.termoBST = QStringLiteral("Y");
    c.termoCOR = QStringLiteral("y");
    c.termoADV = QStringLiteral("y");
    TermosEquacao t = DefineTermosEquacao(c);
    // The viscosity scale times von Karman's constant over 6, here 3 * 0.4 / 6 = 0.2.
    EXPECT_DOUBLE_EQ(t.fSedv, 3 * 0.4 / 6);
    EXPECT_DOUBLE_EQ(t.fSfwx, 10);
    EXPECT_DOUBLE_EQ(t.fSfwy, 20);
    // A switch of "N" zeroes the term even though its scale column holds 30.
    EXPECT_DOUBLE_EQ(t.fSfwt, 0);
    EXPECT_DOUBLE_EQ(t.fZBST, 1);
    EXPECT_DOUBLE_EQ(t.fZCor, 0);
    EXPECT_EQ(t.fComAdveccao, 1);
    EXPECT_DOUBLE_EQ(t.fCteVonKarman, 0.4);

    // The scales stay as set above, so the changed results come from the switches alone; the
    // lower-case "y" now turns the eddy viscosity term off.
    c.termoEDV = QStringLiteral("y");
    c.termoSFI = QStringLiteral("N");
    c.termoTFI = QStringLiteral("Y");
    c.termoADV = QStringLiteral("N");
    t = DefineTermosEquacao(c);
    EXPECT_DOUBLE_EQ(t.fSedv, 0);
    EXPECT_DOUBLE_EQ(t.fSfwx, 0);
    EXPECT_DOUBLE_EQ(t.fSfwy, 0);
    EXPECT_DOUBLE_EQ(t.fSfwt, 30);
    EXPECT_EQ(t.fComAdveccao, 0);
}

// "U" negates the count and "O" clears it; other modes keep it, the lower-case "u" included.
TEST(FilterTerms, ModeDecidesTheSign)
{
    EXPECT_EQ(TermosFiltro(QStringLiteral("U"), 3), -3);
    EXPECT_EQ(TermosFiltro(QStringLiteral("O"), 3), 0);
    EXPECT_EQ(TermosFiltro(QStringLiteral("B"), 3), 3);
    EXPECT_EQ(TermosFiltro(QStringLiteral("u"), 3), 3);
}

} // namespace

namespace {

// The function answers true when a is not a multiple of b. In binary 0.3 / 0.1 falls just under 3,
// so an unrounded remainder would reject it. At this resolution 90000 s is 9e9 units, beyond a
// 32-bit integer, and a step of 0.000001 s rounds to 0 and must count as no multiple.
TEST(StepMultiple, RoundedToTenMicroseconds)
{
    struct Case {
        double a, b;
        bool naoMultiplo;
    } const cases[] = {
        {0.58, 0.29, false}, {3600, 60, false}, {3605, 60, true},    {0.3, 0.1, false},
        {90000, 0.1, false}, {600, 7, true},    {1, 0.000001, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NaoMultiploPasso(c.a, c.b), c.naoMultiplo) << c.a << " / " << c.b;
}

// An output interval comes at every step when the checks take it (greater
// than 0) and it is under one and a half steps.
TEST(StepMultiple, OutputsAtEveryStepOnlyForAnIntervalTheChecksTake)
{
    // For a step of 60 s the limit is 90 s and is itself excluded: 89.9 passes, 90 does not.
    struct Case {
        double intervalo, passo;
        bool cadaPasso;
    } const cases[] = {
        {600, 600, true}, {84, 60, true},   {89.9, 60, true}, {90, 60, false},   {1, 60, true},
        {0, 60, false},   {-60, 60, false}, {600, 0, false},  {600, -60, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultadosACadaPasso(c.intervalo, c.passo), c.cadaPasso) << c.intervalo << " / " << c.passo;
}

} // namespace

namespace {

TEST(StepTable, ModelStepFoundAndCoupledModelsDivideIt)
{
    // mdc is the common divisor of the output intervals and the coupled models' values, without
    // the model's own step: 3600 and 600 give 600, and a coupled 90 brings it down to 30.
    struct Case {
        double dt, esp, temp;
        std::vector<PassosModelo> acoplados;
        double mdc;
    } const cases[] = {
        {60, 3600, 600, {}, 600},
        {60, 3600, 600, {{90, 1800}}, 30},
        {0.5, 10, 5, {}, 5},
    };
    for (const Case& c : cases) {
        const TabelaPassos t = MontaTabelaPassos({c.dt, c.esp}, c.acoplados, c.temp);
        // Stops here on an empty table, which the indexing below could not survive.
        ASSERT_FALSE(t.fPassosTempo.empty()) << c.dt;
        EXPECT_TRUE(std::is_sorted(t.fPassosTempo.begin(), t.fPassosTempo.end()));
        EXPECT_DOUBLE_EQ(t.fpassoTempoExec, c.dt);
        EXPECT_DOUBLE_EQ(t.fPassosTempo[t.findPassoTempo], c.dt);
        EXPECT_DOUBLE_EQ(t.fMDCPassoTempo, c.mdc) << c.dt;
    }
}

} // namespace
