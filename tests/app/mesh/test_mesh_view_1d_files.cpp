// The exchange files of a 1D mesh and its layers in a plot document.
#include "Mesh1DFiles.h"

#include <gtest/gtest.h>

using namespace meshview;

namespace {

// Sections 0..n-1 along x, 100 m apart, 20 m wide, linked by `ligacoes`.
void rede(TMesh1D& m, int n, std::initializer_list<std::pair<int, int>> ligacoes, std::vector<int> iniciais = {0})
{
    for (int i = 0; i < n; ++i) {
        // Each section runs from y = 10 on the left to y = -10 on the right, so its centre is (100
        // * i, 0) and the direction from left to right is -90 degrees.
        auto s = std::make_unique<TSecao1D>(&m);
        s->XEsquerda = 100.0 * i;
        s->YEsquerda = 10;
        s->XDireita = 100.0 * i;
        s->YDireita = -10;
        s->Angulo = -90;
        s->nome = QStringLiteral("S%1").arg(i);
        m.secao.push_back(std::move(s));
    }
    // Links are indexes into the section list, so they are added once all sections exist.
    for (auto [a, b] : ligacoes)
        m.secao[a]->Para.push_back({b, -1});
    m.fsecoesIniciais = std::move(iniciais);
}

TEST(Mesh1DFiles, PropertyFileWithoutProfilesIsTheHeader)
{
    TMesh1D m;
    rede(m, 2, {{0, 1}});
    EXPECT_EQ(LinhasArqProp(m, 0), QStringList{"X\tY\tBatimetria\tRugosidade\tCotaFundo"});
    // The numbers agree with a point 5 m from the left end, at y = 10 - 5 = 5, and with a depth
    // reduced by the second argument: 3.5 - 1 = 2.5, with -2.5 as the bed level.
    m.secao[1]->perfil = {{5, 3.5, 0.02}};
    const QStringList l = LinhasArqProp(m, 1);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1], "100\t5\t2.5\t0.02\t-2.5");
}

TEST(Mesh1DFiles, OneSectionIsOneThreePointLine)
{
    TMesh1D m;
    rede(m, 1, {});
    // The header's 3 counts the points that follow: left end, centre and right end.
    EXPECT_EQ(LinhasSecoesBLN(m), (QStringList{"3  1", "0\t10", "0\t0", "0\t-10"}));
    EXPECT_EQ(LinhasNomesSecoes(m), QStringList{"0\t0\tS0"});
}

TEST(Mesh1DFiles, EveryLinkOnceOnBraidedAndCyclicNetworks)
{
    // Two branches from 0 meet at 3, which runs on to 4: 0-1-3, 0-2-3, 3-4.
    TMesh1D m;
    rede(m, 5, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}});
    const auto l = LigacoesDaRede(m);
    // The walk goes down one branch to the end before it takes the other. Section 3 is reached
    // again through 2, but 3-4 is not listed a second time.
    EXPECT_EQ(l, (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}, {3, 4}, {0, 2}, {2, 3}}));
    // Each link is a two-point line of its own, told from the sections by their "3  1" header.
    EXPECT_EQ(LinhasSecoesBLN(m).count("2  1"), 5);
    // A cycle 0-1-2-0 ends.
    TMesh1D c;
    rede(c, 3, {{0, 1}, {1, 2}, {2, 0}});
    EXPECT_EQ(LigacoesDaRede(c).size(), 3u);
    // A braided river of 40 islands stays linear in its links.
    TMesh1D b;
    // Each island doubles the number of routes, so following every route would mean 2^40 of them;
    // by links there are 4 * 40 = 160.
    const int ilhas = 40;
    rede(b, 3 * ilhas + 1, {});
    for (int k = 0; k < ilhas; ++k) {
        // Section 3k splits into 3k + 1 and 3k + 2, which meet again at 3k + 3, the head of the
        // next island: 0 goes to 1 and 2, and both go to 3.
        b.secao[3 * k]->Para = {{3 * k + 1, -1}, {3 * k + 2, -1}};
        b.secao[3 * k + 1]->Para = {{3 * k + 3, -1}};
        b.secao[3 * k + 2]->Para = {{3 * k + 3, -1}};
    }
    EXPECT_EQ(LigacoesDaRede(b).size(), size_t(4 * ilhas));
}

TEST(Mesh1DFiles, LabelLayersAreOffsetFromOneAnother)
{
    const auto todas = CamadasRotulo1D(true, true, true);
    ASSERT_EQ(todas.size(), 3u);
    EXPECT_EQ(todas[0].nome, "NomeSeções");
    EXPECT_EQ(todas[0].LabelPos, 6);
    EXPECT_DOUBLE_EQ(todas[0].xOffset, -500);
    EXPECT_DOUBLE_EQ(todas[1].xOffset, 500);
    EXPECT_EQ(todas[1].coluna, 3);
    EXPECT_DOUBLE_EQ(todas[2].yOffset, 400);
    EXPECT_EQ(todas[2].coluna, 4);
    // A layer shown alone needs no room for others: its offset drops from 500 to 0.
    const auto so = CamadasRotulo1D(false, true, false);
    ASSERT_EQ(so.size(), 1u);
    EXPECT_EQ(so[0].LabelPos, 1);
    EXPECT_DOUBLE_EQ(so[0].xOffset, 0);
}

} // namespace
