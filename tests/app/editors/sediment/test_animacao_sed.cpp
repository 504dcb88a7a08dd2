// The sediment animation's own figures: the rows visited with a skip count
// and their image counter, the frame name of a time, the frame height in
// pixels and the gauge.
#include "AnimacaoSed.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

TEST(AnimacaoSed, RowsAndCounter)
{
    const std::vector<int> linhas = LinhasAnimacaoSed(0, 10, 4);
    EXPECT_EQ(linhas, (std::vector<int>{0, 5, 10}));
    QStringList contador;
    for (int l : linhas)
        contador << ContadorQuadroSed(l, 0, 4, 0);
    EXPECT_EQ(contador, QStringList({"0", "1", "2"}));
    EXPECT_EQ(ContadorQuadroSed(7, 3, 1, 10), "12");
    EXPECT_EQ(LinhasAnimacaoSed(2, 4, 0), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(LinhasAnimacaoSed(5, 4, 0).empty());
}

TEST(AnimacaoSed, FrameNameHeightAndGauge)
{
    EXPECT_EQ(NomeQuadroSed("3600.5"), "GIF3600_5.GIF");
    EXPECT_EQ(NomeQuadroSed("3600"), "GIF3600.GIF");
    EXPECT_EQ(NomeQuadroSed("1.5.2"), "GIF1_5.2.GIF"); // only the first point
    EXPECT_EQ(AlturaQuadroPixelsSed(20, 96, 50), 378);
    EXPECT_EQ(AlturaQuadroPixelsSed(20, 96, 100), 756);
    EXPECT_EQ(MaximoMedidorAnimacaoSed(0, 10, true), 23);
    EXPECT_EQ(MaximoMedidorAnimacaoSed(0, 10, false), 12);
}

} // namespace
