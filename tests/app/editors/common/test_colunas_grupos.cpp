// Group boxes laid in columns: the split keeps the order and makes the
// tallest column as short as it can be, and the groups of a page laid that way
// stand side by side, each column from the top.
#include "ColunasGrupos.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Divisao {
    const char* caso;
    std::vector<int> alturas;
    int colunas;
    int espaco;
    std::vector<int> inicios;
};

TEST(ColunasGrupos, SplitMakesTheTallestColumnShortest)
{
    const Divisao casos[] = {
        {"nothing to lay", {}, 2, 6, {}},
        {"one group stays alone", {300}, 2, 6, {0}},
        {"two equal groups, one each", {100, 100}, 2, 6, {0, 1}},
        {"a tall first group alone", {400, 100, 100, 100}, 2, 6, {0, 1}},
        {"a tall last group alone", {100, 100, 100, 400}, 2, 6, {0, 3}},
        {"the spacing counts", {100, 100, 205}, 2, 6, {0, 2}},
        {"three columns of a long page", {120, 80, 200, 90, 60, 150, 100}, 3, 6, {0, 2, 4}},
        {"more columns than groups", {100, 50}, 3, 6, {0, 1}},
        {"a column more that shortens nothing", {500, 10, 10}, 3, 6, {0, 1}},
        {"no column asked", {100}, 0, 6, {}},
    };
    for (const Divisao& c : casos)
        EXPECT_EQ(InicioColunas(c.alturas, c.colunas, c.espaco), c.inicios) << c.caso;
}

TEST(ColunasGrupos, GroupsStandSideBySideInTheirOrder)
{
    QWidget pagina;
    auto* lay = new QVBoxLayout(&pagina);
    std::vector<QWidget*> grupos;
    for (int altura : {150, 150, 150, 150}) {
        auto* g = new QGroupBox(QStringLiteral("g%1").arg(grupos.size()), &pagina);
        (new QVBoxLayout(g))->addSpacing(altura);
        grupos.push_back(g);
    }
    lay->addLayout(EmColunas(grupos, 2));
    pagina.resize(600, 400);
    pagina.show();
    lay->activate();

    // Down the first column, then down the second, both from the top.
    EXPECT_EQ(grupos[0]->x(), grupos[1]->x());
    EXPECT_LT(grupos[0]->y(), grupos[1]->y());
    EXPECT_EQ(grupos[2]->x(), grupos[3]->x());
    EXPECT_GT(grupos[2]->x(), grupos[0]->x() + grupos[0]->width() - 1);
    EXPECT_EQ(grupos[0]->y(), grupos[2]->y());
    // The page needs the height of two groups, not four.
    EXPECT_LT(pagina.sizeHint().height(), 3 * 150);
    // The columns share the width.
    EXPECT_NEAR(grupos[0]->width(), grupos[2]->width(), 1);
}

} // namespace
