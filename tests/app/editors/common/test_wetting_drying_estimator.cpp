// The porous-layer estimator of the wetting-and-drying page.
#include "EstimadorAlagaSeca.h"

#include <gtest/gtest.h>

namespace {

AlagaSecaEntrada caso(double na)
{
    return {0.04, 2.0, 0.5, 1.0, 0.01, na};
}

TEST(AlagaSeca, WaterColumnPiecesAndWarning)
{
    const AlagaSecaResultado baixo = CalculaExemploAlagaSeca(caso(-2.0));
    EXPECT_NEAR(*baixo.Zc, 1.34375, 1e-12);
    EXPECT_NEAR(*baixo.HTotal, -0.03, 1e-12);
    EXPECT_TRUE(baixo.amarelo);
    const AlagaSecaResultado meio = CalculaExemploAlagaSeca(caso(1.2));
    EXPECT_NEAR(*meio.HTotal, 0.098 + 0.96 * 0.35625 * 0.35625, 1e-12);
    EXPECT_NEAR(*meio.HTotal, 0.2198, 5e-5);
    EXPECT_FALSE(meio.amarelo);
    // The pieces join continuously at Zc - ET and Zc.
    for (double na : {1.34375 - 0.5, 1.34375}) {
        const double below = *CalculaExemploAlagaSeca(caso(na - 1e-9)).HTotal;
        const double above = *CalculaExemploAlagaSeca(caso(na + 1e-9)).HTotal;
        EXPECT_NEAR(below, above, 1e-8) << na;
    }
}

TEST(AlagaSeca, LimitsAndTheValuesKeptWhenUndefined)
{
    const AlagaSecaResultado r = CalculaExemploAlagaSeca(caso(1.0));
    EXPECT_NEAR(*r.PermeabilidadeMaxima, 0.2 / 2.45, 1e-12);
    EXPECT_NEAR(*r.EMPMaxima, 4.55, 1e-12);
    EXPECT_NEAR(*r.ETMinima, 0.08 / 0.364, 1e-12);
    EXPECT_NEAR(*r.ETMaxima, 2.0 / 3, 1e-12);
    // 0.4 - 0.9 K = 0: the minimum transition keeps its last value.
    AlagaSecaEntrada e = caso(1.0);
    e.K = 0.4 / 0.9;
    const AlagaSecaResultado k = CalculaExemploAlagaSeca(e, r);
    EXPECT_EQ(k.ETMinima, r.ETMinima);
    // K = 0: the maximum layer thickness keeps its last value.
    e.K = 0;
    EXPECT_EQ(CalculaExemploAlagaSeca(e, r).EMPMaxima, r.EMPMaxima);
    // K >= 1: no column, settings marked.
    for (double kk : {1.0, 1.5}) {
        e.K = kk;
        const AlagaSecaResultado u = CalculaExemploAlagaSeca(e, r);
        EXPECT_FALSE(u.HTotal.has_value()) << kk;
        EXPECT_TRUE(u.amarelo) << kk;
    }
}

} // namespace
