// The 2DH side of 2DH-1D attachments: the side length of a central node in
// triangles and quadrilaterals, the refusal of attachments that cannot carry
// a discharge, the discharge spread into the land-boundary values, and the
// step rule.
#include "AcoplamentoGeometria.h"

#include <gtest/gtest.h>

namespace {

// Column-major connectivity of 11 columns from element rows.
std::vector<int32_t> conectividade(const std::vector<std::vector<int32_t>>& elementos)
{
    const size_t n = elementos.size();
    std::vector<int32_t> nod(11 * n, 0);
    for (size_t e = 0; e < n; ++e)
        for (size_t k = 0; k < elementos[e].size(); ++k)
            nod[k * n + e] = elementos[e][k];
    return nod;
}

TEST(Coupling1D, SideLengthOfTheCentralNode)
{
    // A 6-node triangle (1, 2, 3; sides 4, 5, 6) and a 9-node quadrilateral
    // (2, 7, 8, 3; sides 9, 10, 11, 12; centre 13).
    const std::vector<double> X{0, 4, 0, 2, 2, 0, 4, 0, 4, 4, 2, 2, 2};
    const std::vector<double> Y{0, 0, 3, 0, 1.5, 1.5, 6, 3, 3, 4.5, 4.5, 1.5, 3};
    // Node 8 sits at (0, 3) too; its corner role is what matters.
    const auto nod = conectividade({{1, 2, 3, 4, 5, 6}, {2, 7, 8, 3, 9, 10, 11, 12, 13}});
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(4, 2, nod, X, Y), 4);  // triangle side 1-2
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(5, 2, nod, X, Y), 5);  // side 2-3
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(6, 2, nod, X, Y), 3);  // side 3-1
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(9, 2, nod, X, Y), 6);  // quadrilateral side 2-7
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(12, 2, nod, X, Y), 5); // side 3-2, closing on corner 1
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(13, 2, nod, X, Y), 0) << "a centre node is no side's";
    EXPECT_DOUBLE_EQ(ComprimentoLadoCentral(1, 2, nod, X, Y), 0) << "a corner is no side's";
}

TEST(Coupling1D, AttachmentsThatCannotCarryADischargeAreNamed)
{
    EXPECT_EQ(VerificaPosicaoAcoplamento(3, 8, 10), FalhaAcoplamento::Nenhuma);
    EXPECT_EQ(VerificaPosicaoAcoplamento(-1, 8, 10), FalhaAcoplamento::ForaDaFronteira);
    EXPECT_EQ(VerificaPosicaoAcoplamento(0, 8, 10), FalhaAcoplamento::ExtremoDaLista);
    EXPECT_EQ(VerificaPosicaoAcoplamento(7, 8, 10), FalhaAcoplamento::ExtremoDaLista);
    EXPECT_EQ(VerificaPosicaoAcoplamento(3, 8, 0), FalhaAcoplamento::SemLado);
    EXPECT_EQ(
        TextoFalhaAcoplamento(FalhaAcoplamento::SemLado, 42),
        QStringLiteral("O nó 42, acoplado a uma seção de um modelo 1D, não é nó central de um lado de elemento."));
    EXPECT_TRUE(TextoFalhaAcoplamento(FalhaAcoplamento::Nenhuma, 42).isEmpty());
}

struct VazaoCase {
    std::vector<int32_t> tipos; // node types of the five land-boundary nodes
    std::vector<double> BV2;    // after the transfer at position 2
};

class DischargeTransfer : public ::testing::TestWithParam<VazaoCase> {};

TEST_P(DischargeTransfer, SpreadOverThreeType6NodesElseOneAndAHalfAtTheNode)
{
    const VazaoCase& c = GetParam();
    std::vector<int32_t> NBV2{11, 12, 13, 14, 15};
    NBV2.insert(NBV2.end(), c.tipos.begin(), c.tipos.end());
    std::vector<double> BV2(5, -1);
    TransfereVazaoPar(BV2, NBV2, 5, 2, 4.0, 12.0);
    EXPECT_EQ(BV2, c.BV2);
}

INSTANTIATE_TEST_SUITE_P(Types, DischargeTransfer,
                         ::testing::Values(VazaoCase{{0, 6, 6, 6, 0}, {-1, 3, 3, 3, -1}},
                                           VazaoCase{{6, 3, 6, 6, 6}, {-1, -1, 4.5, -1, -1}},
                                           VazaoCase{{6, 6, 6, 2, 6}, {-1, -1, 4.5, -1, -1}},
                                           VazaoCase{{0, 0, 3, 0, 0}, {-1, -1, 4.5, -1, -1}}));

TEST(Coupling1D, StepOfThe1DModelIsAMultipleOfThe2DHStep)
{
    EXPECT_TRUE(PassoMultiplo1D(600, 300));
    EXPECT_TRUE(PassoMultiplo1D(300, 300));
    EXPECT_FALSE(PassoMultiplo1D(450, 300));
    EXPECT_TRUE(PassoMultiplo1D(0.3, 0.1));
    EXPECT_FALSE(PassoMultiplo1D(600, 0)) << "no 2DH step: never a multiple, never a division by 0";
}

} // namespace
