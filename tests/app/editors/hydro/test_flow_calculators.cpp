// The duct and sill calculators and the absorption weights, alone.
#include "DutosSoleiras.h"
#include "GruposAbsorcao.h"

#include <gtest/gtest.h>

namespace {

// Radius 0.25, length 100 and roughness 0.01, the fields the tests below set to zero or raise one
// at a time.
const TDadosDuto kDuto{1.0, 0.25, 100.0, 0.01, 1.5};

TEST(DuctCalculator, DischargeOfTheReferenceDuctEitherWay)
{
    const auto q = VazaoDuto(kDuto, 9.81, 1.0, 0.0);
    ASSERT_TRUE(q);
    EXPECT_NEAR(*q, 1.7222, 1e-4);
    // Swapping the two levels gives the same positive number, so the result carries no flow
    // direction. Equal levels give a real 0, not an empty optional.
    EXPECT_DOUBLE_EQ(*VazaoDuto(kDuto, 9.81, 0.0, 1.0), *q);
    EXPECT_EQ(*VazaoDuto(kDuto, 9.81, 0.7, 0.7), 0.0);
    EXPECT_EQ(TextoVazaoDuto(q), QStringLiteral("1.7222"));
}

TEST(DuctCalculator, ZeroRoughnessLengthOrRadiusGiveZero)
{
    // Each case zeroes one field: roughness, length, then radius. The result is an engaged
    // optional holding 0, distinct from the empty one in the next test.
    for (TDadosDuto d :
         {TDadosDuto{1, 0.25, 100, 0, 1.5}, TDadosDuto{1, 0.25, 0, 0.01, 1.5}, TDadosDuto{1, 0, 100, 0.01, 1.5}}) {
        const auto q = VazaoDuto(d, 9.81, 1.0, 0.0);
        ASSERT_TRUE(q);
        EXPECT_EQ(*q, 0.0);
    }
}

TEST(DuctCalculator, NoChezyCoefficientShowsADash)
{
    // 6R/ε = 1 gives C = 0 (f infinite); below 1 C is negative.
    for (double eps : {1.5, 3.0}) {
        // With radius 0.25, 6R is 1.5, so the two roughnesses give ratios of 1 and 0.5.
        TDadosDuto d = kDuto;
        d.rugosidade = eps;
        const auto q = VazaoDuto(d, 9.81, 1.0, 0.0);
        EXPECT_FALSE(q) << eps;
        EXPECT_EQ(TextoVazaoDuto(q), QStringLiteral("—"));
    }
}

TEST(SillCalculator, SpecificDischargeFromTheHigherSide)
{
    // The head over the sill is 2.0 - 1.0 = 1, so the result is 0.4 * sqrt(2 * 9.81) = 1.7718.
    // Levels both below the sill, or equal above it, give 0.
    EXPECT_NEAR(VazaoSoleira(1.0, 0.4, 9.81, 2.0, 0.5), 1.7718, 1e-4);
    EXPECT_DOUBLE_EQ(VazaoSoleira(1.0, 0.4, 9.81, 0.5, 2.0), VazaoSoleira(1.0, 0.4, 9.81, 2.0, 0.5));
    EXPECT_EQ(VazaoSoleira(1.0, 0.4, 9.81, 0.8, 0.9), 0.0);
    EXPECT_EQ(VazaoSoleira(1.0, 0.4, 9.81, 1.5, 1.5), 0.0);
}

TEST(AbsorptionWeights, AutomaticRectangleOfTheReference)
{
    TRetanguloAbsorcao r;
    r.comprimento = 100;
    r.largura = 50;
    r.pesoMaximo = 1;
    r.alfa = 2;
    // Nodes 1..4: (25, 0) inside, (50, 0) on the edge, (0, 25) on the edge, (60, 0) outside.
    const std::vector<double> x{25, 50, 0, 60}, y{0, 0, 25, 0};
    // The result pairs 1-based node numbers with weights and leaves out nodes beyond the edge.
    // Node 1 lies halfway to the edge: 1 - (25/50)^2 = 0.75.
    auto nos = NosNoRetangulo(r, x, y);
    ASSERT_EQ(nos.size(), 3u);
    EXPECT_EQ(nos[0].first, 1);
    EXPECT_NEAR(nos[0].second, 0.75, 1e-12);
    EXPECT_NEAR(nos[1].second, 0.0, 1e-12);
    EXPECT_NEAR(nos[2].second, 0.0, 1e-12);
    // Type 2 gives the same node (1 - 25/50)^2 = 0.25.
    r.tipo = 2;
    nos = NosNoRetangulo(r, x, y);
    EXPECT_NEAR(nos[0].second, 0.25, 1e-12);
    EXPECT_NEAR(nos[1].second, 0.0, 1e-12);
}

TEST(AbsorptionWeights, RotatedRectangleCornersAndWeight)
{
    TRetanguloAbsorcao r;
    r.x0 = 10;
    r.y0 = 20;
    // Degrees, counterclockwise: the corner (-50, 25) turns to (-25, -50) before the centre is
    // added.
    r.angulo = 90;
    r.comprimento = 100;
    r.largura = 50;
    double xs[4], ys[4];
    CantosRetangulo(r, xs, ys);
    EXPECT_NEAR(xs[0], 10 - 25, 1e-9); // (−L/2, +W/2) turned a quarter
    EXPECT_NEAR(ys[0], 20 - 50, 1e-9);
    // 25 m along the length axis, which now points to +y.
    EXPECT_NEAR(PesoAbsorcao(r, 10, 45), 0.75, 1e-12);
}

TEST(AbsorptionWeights, PivotOnOneNodeGivesTheMaximum)
{
    // The only node sits on the pivot, so the largest distance is 0; the maximum must still come
    // out.
    EXPECT_EQ(CoeficientesPivot({3}, {4}, 3, 4, 0.8, 2, 1), std::vector<double>{0.8});
    const auto c = CoeficientesPivot({0, 10, 0}, {0, 0, 10}, 0, 0, 1, 2, 1);
    EXPECT_DOUBLE_EQ(c[0], 1);
    // The reach is 1.05 times the farthest distance: 1 - (10/10.5)^2 is about 0.093, so the
    // farthest node keeps a small weight.
    EXPECT_NEAR(c[1], 1 - 1 / (1.05 * 1.05), 1e-12);
}

} // namespace
