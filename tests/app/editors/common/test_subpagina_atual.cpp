// Sub-tabs that ask for the room of the page shown: a tall page kept out of
// the bar, or not chosen, no longer makes the window open taller.
#include "AbasModelo.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QWidget* pagina(int altura)
{
    auto* p = new QWidget;
    (new QVBoxLayout(p))->addSpacing(altura);
    return p;
}

TEST(SubpaginaAtual, TheTabsAskForThePageShown)
{
    QTabWidget abas;
    abas.addTab(pagina(100), QStringLiteral("curta"));
    abas.addTab(pagina(900), QStringLiteral("alta"));
    abas.addTab(pagina(700), QStringLiteral("de outro tipo"));
    abas.setTabVisible(2, false);
    const int tudo = abas.minimumSizeHint().height();
    SegueSubpaginaAtual(&abas);
    const int curta = abas.minimumSizeHint().height();
    EXPECT_LT(curta, 400);
    EXPECT_GT(tudo, 900);

    // The tall page shown asks for its room, and gives it back when left.
    abas.setCurrentIndex(1);
    EXPECT_GT(abas.minimumSizeHint().height(), 900);
    abas.setCurrentIndex(0);
    EXPECT_EQ(abas.minimumSizeHint().height(), curta);
}

} // namespace
