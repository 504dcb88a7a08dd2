// The transport editor's laws without a window: the weights of an absorption
// group's nodes, the settling-velocity tester, the node list of a bed-region
// file and the columns an absorption time series fills by kind.
#include "CoeficientesAbsorcao.h"
#include "ConcentracoesAbsorcao.h"
#include "NosRegiaoArquivo.h"
#include "SchemaColumns.h"
#include "VelocidadeSedimentacao.h"

#include "DatabaseError.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> textos(const std::vector<const char*>& v)
{
    return {v.begin(), v.end()};
}

std::string mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const corvane::ComponentError& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(LeisAbsorcao, TheTwoLawsAtTheDocumentedNodeAndAtThePivot)
{
    const double a = 1.0 / 2.1;
    for (const double p : {1.0, 0.4}) {
        EXPECT_NEAR(CoeficienteAbsorcao({p, 2.0, 1}, a, 0), 0.773 * p, 5e-4 * p);
        EXPECT_NEAR(CoeficienteAbsorcao({p, 2.0, 2}, a, 0), 0.274 * p, 5e-4 * p);
        EXPECT_DOUBLE_EQ(CoeficienteAbsorcao({p, 2.0, 1}, 0, 0), p);
        EXPECT_DOUBLE_EQ(CoeficienteAbsorcao({p, 2.0, 2}, 0, 0), p);
    }
    // Both distances count: the product of the two factors.
    EXPECT_NEAR(CoeficienteAbsorcao({1, 2, 1}, 0.5, 0.5), 0.75 * 0.75, 1e-12);
    EXPECT_NEAR(CoeficienteAbsorcao({1, 2, 2}, 0.5, 0.5), 0.25 * 0.25, 1e-12);
}

TEST(LeisAbsorcao, DistancesPastTheEdgeAreClampedSoNonIntegerExponentsStayNumbers)
{
    for (const int tipo : {1, 2}) {
        const TLeiAbsorcao lei{0.8, 1.5, tipo};
        for (const double fora : {1.0 + 1e-9, 1.3}) {
            const double c = CoeficienteAbsorcao(lei, fora, 0.2);
            EXPECT_FALSE(std::isnan(c)) << tipo;
            EXPECT_DOUBLE_EQ(c, CoeficienteAbsorcao(lei, 1.0, 0.2)) << tipo;
            EXPECT_GE(c, 0.0);
        }
        EXPECT_DOUBLE_EQ(CoeficienteAbsorcao(lei, -0.1, 0), lei.pesoMaximo);
    }
}

TEST(LeisAbsorcao, PivotWeightsScaleByTheGroupsLargestDistances)
{
    // Pivot at (0, 0); a node at half the largest x distance, on the pivot's y.
    const std::vector<double> x{0, 50, 100, 100};
    const std::vector<double> y{0, 0, 0, 40};
    const auto c = CoeficientesPivo({1, 2, 1}, x, y, 0, 0);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_DOUBLE_EQ(c[0], 1.0);
    EXPECT_NEAR(c[1], 1 - std::pow(1 / 2.1, 2), 1e-12);
    // The farthest node stays inside the group: 1/1.05 on each axis.
    EXPECT_NEAR(c[3], (1 - std::pow(1 / 1.05, 2)) * (1 - std::pow(1 / 1.05, 2)), 1e-12);

    // A group on one vertical line: every a is 0, with no division by zero.
    const std::vector<double> xv{10, 10, 10};
    const std::vector<double> yv{0, 5, 10};
    const auto v = CoeficientesPivo({1, 2, 2}, xv, yv, 10, 0);
    for (double k : v)
        EXPECT_FALSE(std::isnan(k));
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_NEAR(v[1], std::pow(1 - 5 / 10.5, 2), 1e-12);

    // A group of the pivot alone.
    const std::vector<double> um{3};
    EXPECT_DOUBLE_EQ(CoeficientesPivo({0.5, 2, 1}, um, um, 3, 3)[0], 0.5);
}

TEST(LeisAbsorcao, RotatedRectangleCornersMembershipAndWeights)
{
    TRetanguloAbsorcaoMT r{100, 200, 90, 40, 10};
    // Rotated a right angle: the length runs along y.
    const auto X = r.cantosX();
    const auto Y = r.cantosY();
    EXPECT_NEAR(X[0], 95, 1e-9);
    EXPECT_NEAR(Y[0], 180, 1e-9);
    EXPECT_NEAR(X[1], 95, 1e-9);
    EXPECT_NEAR(Y[1], 220, 1e-9);
    EXPECT_NEAR(X[2], 105, 1e-9);
    EXPECT_NEAR(Y[2], 220, 1e-9);
    EXPECT_TRUE(r.contem(100, 215));
    EXPECT_TRUE(r.contem(103, 190));
    EXPECT_FALSE(r.contem(110, 200));
    EXPECT_FALSE(r.contem(100, 230));

    const TLeiAbsorcao lei{1, 2, 1};
    EXPECT_DOUBLE_EQ(r.coeficiente(lei, 100, 200), 1.0);
    // Half way along the axis: u = 10 over L/2 = 20.
    EXPECT_NEAR(r.coeficiente(lei, 100, 210), 0.75, 1e-12);
    // A point on the edge or just past it weighs nothing, never a negative.
    EXPECT_NEAR(r.coeficiente(lei, 100, 220.0001), 0.0, 1e-12);
    EXPECT_NEAR(r.coeficiente({1, 1.5, 2}, 105.0001, 200), 0.0, 1e-12);
}

TEST(LeisSedimentacao, TesterShowsTheFlocculationLawOrItsMinimum)
{
    const TLeiSedimentacao lei{0.0015, 4.0 / 3.0, 1e-5};
    EXPECT_NEAR(VelocidadeSedimentacao(lei, 5000), 0.0015 * std::pow(5.0, 4.0 / 3.0), 1e-15);
    EXPECT_EQ(TextoVelocidadeSedimentacao(lei, 5000), QStringLiteral("1.2825E-02"));
    EXPECT_EQ(TextoVelocidadeSedimentacao(lei, 10), QStringLiteral("1.0000E-05"));
    EXPECT_DOUBLE_EQ(VelocidadeSedimentacao(lei, 0), 1e-5);
}

TEST(NosRegiaoArquivo, ReadsSortsAndRefusesNodesOutsideTheMesh)
{
    EXPECT_EQ(LeNosRegiao({"12", "  ", "3\t0.5", "", "7 x", "3"}, 12), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(mensagem([] {
                  LeNosRegiao({"4", "13"}, 12);
              }),
              "O Número do nó não pode ser maior que o total de nós da malha (12).");
    EXPECT_EQ(mensagem([] { LeNosRegiao({"4", "quatro"}, 12); }), "Formato de arquivo incorreto");
    for (const char* no : {"0", "-5"})
        EXPECT_EQ(mensagem([&] { LeNosRegiao({"3", no}, 12); }), "Número de nó inválido.") << no;
    EXPECT_TRUE(LeNosRegiao({" ", ""}, 12).empty());
}

TEST(NosRegiaoArquivo, OnlyNodesTheRegionLacksAreNew)
{
    EXPECT_TRUE(NosNovosRegiao({2, 5, 9}, {1, 2, 5, 9}).empty());
    EXPECT_EQ(NosNovosRegiao({1, 4, 9, 11}, {4, 5, 9}), (std::vector<int>{1, 11}));
    EXPECT_EQ(NosNovosRegiao({3}, {}), (std::vector<int>{3}));
}

TEST(ColunasAbsorcao, EachKindReadsItsSubstancesInFieldOrder)
{
    namespace c = col::CONCVARGRUPOABSMT;
    using V = std::vector<std::string>;
    struct Caso {
        int tipo;
        V colunas;
    };
    const V nitrogenio{c::CVGCONCAMONIA, c::CVGCONCNITRATO, c::CVGCONCZOOPLANCTON, c::CVGCONCCLOROFILA,
                       c::CVGCONCNITROGENIOORG};
    const V fosforo{c::CVGCONCFOSFORG, c::CVGCONCFOSFINORG};
    const V oxigenio{c::CVGCONCOD, c::CVGCONCDBO};
    auto junta = [](std::initializer_list<V> partes) {
        V r;
        for (const auto& p : partes)
            r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    const Caso casos[] = {
        {0, {}},
        {1, junta({{c::CVGCONCSALINIDADE, c::CVGCONCTEMPERATURA}, nitrogenio, fosforo, oxigenio})},
        {2, oxigenio},
        {3, nitrogenio},
        {4, {c::CVGCONCSALINIDADE}},
        {5, {c::CVGCONCSALINIDADE, c::CVGCONCTEMPERATURA}},
        {6, {c::CVGCONCTEMPERATURA}},
        {7, fosforo},
        {8, junta({nitrogenio, fosforo})},
        {9, oxigenio},
        {10, {}},
        {20, {}},
    };
    for (const auto& k : casos)
        EXPECT_EQ(textos(ColunasAbsorcaoVariavel(k.tipo)), k.colunas) << "kind " << k.tipo;
}
