// The isoline-type group of the result map dialog: four items in two
// columns, six (with waves) in three, filled column by column.
#include "dlgSurferMapa.h"

#include "PlainChoices.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

// Fills the isoline-type group of one dialog three times and compares the grid cell of each radio
// button with the expected text. The third case repeats the first on purpose: going from six items
// back to four must leave no button or column of the wave layout behind. The button count, two per
// column, would expose such leftovers.
TEST(ColunasIsolinhas, TwoColumnsOrThreeWithWaves)
{
    QWidget janela;
    TdlgSurferMapa d(&janela);
    struct Caso {
        bool ondas;
        int colunas;
        // Item texts by column, top to bottom.
        std::vector<std::vector<const char*>> porColuna;
    };
    const Caso casos[] = {
        {false, 2, {{"Elevação", "Módulo de Velocidade"}, {"Módulo de T. de Fundo", "Coluna de Água (H)"}}},
        {true,
         3,
         {{"Elevação", "Módulo de Velocidade"}, {"Módulo de T. de Fundo", "Coluna de Água (H)"}, {"Hs", "Ubmax"}}},
        {false, 2, {{"Elevação", "Módulo de Velocidade"}, {"Módulo de T. de Fundo", "Coluna de Água (H)"}}},
    };
    for (const Caso& c : casos) {
        d.PreencheTiposIsolinha2D(c.ondas);
        TRadioGroupZv& g = *d.rgrTipoISolinha2D;
        EXPECT_EQ(g.Columns(), c.colunas);
        auto* grade = static_cast<QGridLayout*>(g.layout());
        const auto botoes = g.findChildren<QRadioButton*>();
        ASSERT_EQ(botoes.size(), 2 * c.colunas);
        for (const QRadioButton* b : botoes) {
            int linha, coluna, nl, nc;
            grade->getItemPosition(grade->indexOf(b), &linha, &coluna, &nl, &nc);
            // The button's cell indexes porColuna below, so both bounds are asserted first; a
            // button outside the grid then ends the test instead of reading past the vectors.
            ASSERT_LT(coluna, c.colunas) << b->text().toStdString();
            ASSERT_LT(linha, 2) << b->text().toStdString();
            EXPECT_EQ(b->text(), QString::fromUtf8(c.porColuna[size_t(coluna)][size_t(linha)]))
                << "row " << linha << ", column " << coluna;
        }
    }
}
