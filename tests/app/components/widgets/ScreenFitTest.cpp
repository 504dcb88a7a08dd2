// Windows kept on the screen they open on: moved inside it, trimmed to it,
// never below their own minimum; a window that fits stays where it is.
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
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
        EXPECT_GE(depois.width(), c.minimo.width()) << c.nome;
        if (c.minimo.width() <= tela.width()) {
            EXPECT_TRUE(tela.contains(depois)) << c.nome;
        } else {
            EXPECT_EQ(depois.left(), tela.left()) << c.nome << ": as much of it on the screen as can be";
        }
        if (tela.contains(c.antes)) {
            EXPECT_EQ(depois, c.antes) << c.nome;
        } else if (c.antes.width() <= tela.width() && c.antes.height() <= tela.height()) {
            EXPECT_EQ(depois.size(), c.antes.size()) << c.nome << ": only moved";
        }
    }
}
