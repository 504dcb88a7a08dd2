// Windows kept on the screen they open on: moved inside it, trimmed to it,
// never below their own minimum; a window that fits stays where it is.
#include "ScreenFit.h"

#include "OutsideWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ScreenFit, WindowsAreMovedAndTrimmedOntoTheScreen)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char* nome;
        QRect antes;
        QSize minimo;
    };
    const Caso casos[] = {
        {"left of the screen", {tela.left() - 109, tela.top() + 40, 136, 139}, {}},
        {"below the screen", {tela.left() + 10, tela.bottom() - 50, 300, 200}, {}},
        {"taller than the screen", {tela.left(), tela.top(), 400, tela.height() + 300}, {}},
        {"wider and higher", {tela.left() - 50, tela.top() - 50, tela.width() + 100, tela.height() + 100}, {}},
        {"minimum wider than room", {tela.left(), tela.top(), tela.width() + 100, 200}, {tela.width() + 100, 0}},
        {"already inside", {tela.left() + 20, tela.top() + 30, 200, 100}, {}},
    };
    for (const Caso& c : casos) {
        QWidget w;
        w.setMinimumSize(c.minimo);
        w.setGeometry(c.antes);
        corvane::fitToScreen(&w);
        const QRect depois = w.geometry();
        // Not yet framed: the style's frame is kept on the screen with it.
        const int borda = w.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const QRect moldura =
            depois.marginsAdded({borda, w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + borda, borda, borda});
        EXPECT_GE(depois.width(), c.minimo.width()) << c.nome;
        if (c.minimo.width() <= tela.width()) {
            EXPECT_TRUE(tela.contains(moldura)) << c.nome;
        } else {
            EXPECT_EQ(moldura.left(), tela.left()) << c.nome << ": as much of it on the screen as can be";
        }
        if (tela.contains(c.antes)) {
            EXPECT_EQ(depois, c.antes) << c.nome;
        } else if (c.antes.width() <= tela.width() && c.antes.height() <= tela.height()) {
            EXPECT_EQ(depois.size(), c.antes.size()) << c.nome << ": only moved";
        }
    }
}

// Where the platform reports no title bar (before the window manager frames
// the window, and offscreen) the style's is kept on the screen: a window
// placed at the screen's top is moved down below it, and a window sized to
// its content is fitted again each time it shows, wherever it was left.
TEST(ScreenFit, TheTitleBarStaysOnTheScreen)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog janela;
    const int barra = janela.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    janela.resize(200, 100);
    janela.show();
    janela.move(tela.topLeft());
    QCoreApplication::processEvents();
    corvane::fitToScreen(&janela);
    EXPECT_GE(janela.geometry().top() - barra, tela.top());
    janela.hide();

    QDialog ajustada;
    auto* l = new QVBoxLayout(&ajustada);
    l->addWidget(new QLabel(QStringLiteral("conteúdo"), &ajustada));
    ajustada.resize(200, 3 * tela.height());
    corvane::sizeToContent(&ajustada);
    for (const QPoint canto : {tela.topLeft() + QPoint(10, 10), tela.topLeft() - QPoint(50, 300)}) {
        ajustada.move(canto);
        ajustada.show();
        QCoreApplication::processEvents();
        const QRect g = ajustada.geometry();
        EXPECT_GE(g.top() - barra, tela.top()) << canto.x() << "," << canto.y();
        EXPECT_LE(g.bottom(), tela.bottom());
        EXPECT_GE(g.left(), tela.left());
        ajustada.hide();
    }
}

// A shown window whose content comes to ask for more room than it opened
// with (a record's fields filled after it opened) is widened by its layout
// from where it stands: it is moved back inside the screen, right edge
// included, rather than left hanging off it.
TEST(ScreenFit, AWindowWidenedByItsContentStaysOnTheScreen)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog janela;
    auto* l = new QVBoxLayout(&janela);
    auto* conteudo = new QLabel(QStringLiteral("conteúdo"), &janela);
    l->addWidget(conteudo);
    corvane::sizeToContent(&janela);
    janela.show();
    QCoreApplication::processEvents();
    janela.move(tela.right() - janela.frameGeometry().width() - 10, tela.top() + 60);
    QCoreApplication::processEvents();
    conteudo->setMinimumWidth(tela.width() / 2);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_GE(janela.width(), tela.width() / 2) << "the layout gave the content its room";
    EXPECT_TRUE(tela.contains(janela.frameGeometry()))
        << janela.frameGeometry().x() << "," << janela.frameGeometry().y() << " " << janela.frameGeometry().width();
}

// The frame a window manager reports is the one kept on the screen, even
// where its title bar is thinner and its lower edge thicker than the
// style's: a window as tall as the room allows ends on the screen's last
// row, its title bar on the screen, never a pixel below.
TEST(ScreenFit, TheFrameTheWindowManagerReportsIsKeptWholeOnTheScreen)
{
    const QRect tela(0, 0, 1366, 768);
    const QMargins estilo(4, 28, 4, 4), gerenciador(1, 20, 1, 5);
    struct Caso {
        const char* nome;
        QRect janela;
        QMargins moldura;
        QSize minimo;
    };
    const Caso casos[] = {
        {"framed, as tall as the room", {132, 28, 1230, 736}, gerenciador, {0, 736}},
        {"framed, taller than the room", {10, 10, 600, 900}, gerenciador, {}},
        {"framed, below the screen", {100, 700, 400, 300}, gerenciador, {}},
        {"framed, at the screen's top", {100, 0, 400, 300}, gerenciador, {}},
        {"not framed yet", {100, 0, 400, 300}, {}, {}},
        {"not framed, taller than the room", {0, 0, 400, 2000}, {}, {}},
        {"a thin frame without a title bar", {100, 0, 400, 300}, {2, 2, 2, 2}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QRect r = corvane::fitOnScreen(c.janela, c.moldura, estilo, c.minimo, tela);
        const QMargins m = corvane::frameToKeep(c.moldura, estilo);
        // The style's title bar where none is reported.
        EXPECT_EQ(m.top(), c.moldura.top() > c.moldura.bottom() ? c.moldura.top() : estilo.top());
        const QRect fora = r.marginsAdded(m);
        EXPECT_TRUE(tela.contains(fora)) << fora.x() << ',' << fora.y() << ' ' << fora.width() << 'x' << fora.height();
        EXPECT_GE(r.height(), c.minimo.height());
        if (tela.contains(c.janela.marginsAdded(m))) {
            EXPECT_EQ(r, c.janela) << "a window that fits stays";
        }
    }
}

// A dialog the toolkit centred on its parent by its frame, at its first
// show, while its own frame is not known yet: its client goes by its
// parent's frame, where it goes at every later show; once its frame is
// known, or without a framed parent, the toolkit's place holds.
TEST(ScreenFit, ANewDialogOpensWhereItOpensAgain)
{
    const QRect cliente(579, 339, 334, 72);
    const QMargins gerenciador(1, 20, 1, 5);
    EXPECT_EQ(corvane::framedPlaceOfNewDialog(cliente, {}, gerenciador), QRect(580, 359, 334, 72));
    EXPECT_EQ(corvane::framedPlaceOfNewDialog(cliente, gerenciador, gerenciador), std::nullopt);
    EXPECT_EQ(corvane::framedPlaceOfNewDialog(cliente, {}, {}), std::nullopt);
}
