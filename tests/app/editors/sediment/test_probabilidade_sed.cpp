// The occurrence probability of the sediment results: no row gives 0 %, a
// bed-change row over four times gives 50 %, rows joined strictly left to
// right, the discharge modulus per formula or of the total over classes, a
// row whose variable is no longer listed never holds, the rows considered,
// and a cancel that leaves no partial result.
#include "ProbabilidadeSed.h"

#include <gtest/gtest.h>

namespace {

const QStringList kLegendas{QStringLiteral("van Rijn (2007)"), QStringLiteral("van Rijn (1984)")};

// Two formulas, one node: Δh of the second formula at each time.
TResultadoEspacialMS resultado(double dh2, double q2 = 0)
{
    TResultadoEspacialMS r;
    r.dh = {9.0, dh2};
    r.qx = {9.0, q2};
    r.qy = {9.0, 0.0};
    return r;
}

TEST(ProbabilidadeSed, RowsResolvedFromTheirTexts)
{
    TClausulaSed c = ClausulaSed(QStringLiteral("V.Sólida van Rijn (1984)"), QStringLiteral(">="), 2.5,
                                 QStringLiteral("E"), kLegendas);
    EXPECT_EQ(c.formula, 1);
    EXPECT_TRUE(c.vazao && c.e);
    EXPECT_EQ(c.operador, 3);
    c = ClausulaSed(QStringLiteral("Delta-h Yalin"), QStringLiteral(">"), 0, QString(), kLegendas);
    EXPECT_EQ(c.formula, -1); // no longer listed: never holds
    TResultadoEspacialMS r = resultado(1.0);
    EXPECT_FALSE(ClausulasValemSed({c}, r, 0, 1, true, 0));
}

TEST(ProbabilidadeSed, PercentOfTimesAndNoRow)
{
    const std::vector<double> dh{0.1, -0.2, 0.3, 0.0};
    const auto le = [&](int l) { return resultado(dh[static_cast<std::size_t>(l)]); };
    const TClausulaSed maior =
        ClausulaSed(QStringLiteral("Delta-h van Rijn (1984)"), QStringLiteral(">"), 0, QString(), kLegendas);
    std::vector<double> p;
    ASSERT_TRUE(ProbabilidadeSed(1, {0, 1, 2, 3}, le, nullptr, {maior}, true, 0, p));
    EXPECT_DOUBLE_EQ(p[0], 50.0);
    ASSERT_TRUE(ProbabilidadeSed(1, {0, 1, 2, 3}, le, nullptr, {}, true, 0, p));
    EXPECT_DOUBLE_EQ(p[0], 0.0);
}

TEST(ProbabilidadeSed, RowsChainLeftToRight)
{
    // a: Δh > 0 (true), b: Δh > 5 (false), c: Δh < 1 (true).
    TClausulaSed a{1, false, 1, 0, false}, b{1, false, 1, 5, false}, c{1, false, 2, 1, false};
    const TResultadoEspacialMS r = resultado(0.5);
    const auto vale = [&](std::vector<TClausulaSed> cl) { return ClausulasValemSed(cl, r, 0, 1, true, 0); };
    a.e = true;
    EXPECT_FALSE(vale({a, b})); // a E b
    b.e = false;
    EXPECT_TRUE(vale({a, b, c})); // (a E b) ou c
    TClausulaSed a2 = a, b2 = b;
    a2.e = false;
    b2.e = true;
    TClausulaSed c2 = c;
    c2.valor = 0;                     // false
    EXPECT_FALSE(vale({a2, b2, c2})); // (a ou b) E c, not a ou (b E c)
}

TEST(ProbabilidadeSed, DischargeModulusPerFormulaAndTotalOverClasses)
{
    const TClausulaSed q{1, true, 1, 4.0, false};
    EXPECT_TRUE(ClausulasValemSed({q}, resultado(0, 5.0), 0, 1, true, 0));
    EXPECT_FALSE(ClausulasValemSed({q}, resultado(0, 3.0), 0, 1, true, 0));
    // Two classes at one node: 3 + 0 along x, 0 + 4 along y: the total's modulus 5.
    TResultadoEspacialMS r;
    r.dh = {0.1};
    r.qx = {3.0, 0.0};
    r.qy = {0.0, 4.0};
    const TClausulaSed total{0, true, 1, 4.5, false};
    EXPECT_TRUE(ClausulasValemSed({total}, r, 0, 1, false, 2));
}

TEST(ProbabilidadeSed, RowsConsideredAndCancel)
{
    EXPECT_EQ(LinhasProbabilidadeSed({4}, 6), (std::vector<int>{0, 1, 2, 3, 4, 5})); // one row means all
    EXPECT_EQ(LinhasProbabilidadeSed({3, 4, 5}, 8), (std::vector<int>{3, 4, 5}));    // M = 3
    EXPECT_EQ(LinhasProbabilidadeSed({5, 2}, 8), (std::vector<int>{2, 3}));
    int lidas = 0;
    const auto le = [&](int) {
        ++lidas;
        return resultado(1.0);
    };
    std::vector<double> p;
    const TClausulaSed c{1, false, 1, 0, false};
    EXPECT_FALSE(ProbabilidadeSed(
        1, {0, 1, 2}, le, [](int l) { return l < 1; }, {c}, true, 0, p));
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(lidas, 2);
}

} // namespace
