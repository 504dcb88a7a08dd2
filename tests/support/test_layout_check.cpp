// The layout check itself, at the screen size the test runs at (CTest runs
// it at 1366x768 and 1920x1080): a window whose frame reaches past the
// screen's bottom or right edge is reported, and no longer once the program
// has fitted it; controls laid over one another are reported, whatever
// their kind, and the same controls in a layout, or pages of a stack, are
// not.
#include "LayoutCheck.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QStringList frameProblems(QWidget* w)
{
    return testsupport::layoutProblems(w).filter(QStringLiteral("window"));
}

TEST(LayoutCheck, AWindowWhoseFrameReachesPastTheScreenUntilItIsFitted)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog janela;
    const int borda = janela.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int barra = janela.style()->pixelMetric(QStyle::PM_TitleBarHeight) + borda;
    // As tall as the screen with its frame, its title bar on the screen but
    // 3 px low: its bottom border hangs below.
    janela.resize(400, tela.height() - barra - borda);
    janela.show();
    janela.move(tela.left() + 100, tela.top() + 3 + barra - (janela.geometry().top() - janela.y()));
    settle();
    QStringList p = frameProblems(&janela);
    ASSERT_EQ(p.filter(QStringLiteral("below the screen's bottom")).size(), 1) << p.join('\n').toStdString();
    corvane::fitToScreen(&janela);
    settle();
    p = frameProblems(&janela);
    EXPECT_TRUE(p.isEmpty()) << p.join('\n').toStdString();

    // Its right border past the screen's right edge.
    janela.resize(300, 200);
    janela.move(tela.right() + 1 - 300 - (janela.geometry().left() - janela.x()), tela.top() + 100);
    settle();
    p = frameProblems(&janela);
    EXPECT_EQ(p.filter(QStringLiteral("past the screen's right edge")).size(), 1) << p.join('\n').toStdString();
    corvane::fitToScreen(&janela);
    settle();
    p = frameProblems(&janela);
    EXPECT_TRUE(p.isEmpty()) << p.join('\n').toStdString();
}

TEST(LayoutCheck, ControlsPaintedOverOneAnother)
{
    const auto sobre = [](QWidget* w) { return testsupport::layoutProblems(w).filter(QStringLiteral("overlaps")); };
    {
        // A group placed by its pixels over a list's panel.
        QDialog janela;
        auto* lay = new QVBoxLayout(&janela);
        auto* painel = new QWidget(&janela);
        painel->setObjectName(QStringLiteral("painel"));
        auto* linha = new QHBoxLayout(painel);
        linha->addWidget(new QTableWidget(20, 1, painel));
        lay->addWidget(painel);
        auto* grupo = new QGroupBox(QStringLiteral("Mapas"), &janela);
        new QVBoxLayout(grupo);
        grupo->layout()->addWidget(new QPushButton(QStringLiteral("Mapa..."), grupo));
        janela.resize(500, 300);
        janela.show();
        settle();
        grupo->setGeometry(100, 10, 180, 100);
        settle();
        const QStringList p = sobre(&janela);
        ASSERT_EQ(p.size(), 1) << p.join('\n').toStdString();
        EXPECT_TRUE(p[0].contains(QStringLiteral("painel")) && p[0].contains(QStringLiteral("Mapas")))
            << p[0].toStdString();
        // The same group in the layout, beside the panel.
        lay->addWidget(grupo);
        settle();
        EXPECT_TRUE(sobre(&janela).isEmpty()) << sobre(&janela).join('\n').toStdString();
    }
    {
        // Pages of a stack share their place, one shown at a time.
        QDialog janela;
        auto* lay = new QVBoxLayout(&janela);
        auto* pilha = new QStackedWidget(&janela);
        pilha->addWidget(new QLabel(QStringLiteral("primeira"), pilha));
        pilha->addWidget(new QTableWidget(3, 3, pilha));
        lay->addWidget(pilha);
        janela.show();
        settle();
        EXPECT_TRUE(sobre(&janela).isEmpty()) << sobre(&janela).join('\n').toStdString();
    }
}

// A field that takes no typing painted white (as a window that sets its own
// colours paints it) is reported, focused or not; the same field with the
// read-only look, and a writable white one, are not.
TEST(LayoutCheck, AReadOnlyFieldThatLooksWritable)
{
    QDialog janela;
    auto* l = new QVBoxLayout(&janela);
    auto* soLeitura = new QLineEdit(QStringLiteral("12.5"), &janela);
    auto* escrita = new QLineEdit(QStringLiteral("3"), &janela);
    l->addWidget(soLeitura);
    l->addWidget(escrita);
    soLeitura->setReadOnly(true);
    QPalette branca = soLeitura->palette();
    branca.setColor(QPalette::Base, Qt::white);
    soLeitura->setPalette(branca);
    escrita->setPalette(branca);
    janela.show();
    settle();
    const auto problemas = [&] {
        return testsupport::layoutProblems(&janela).filter(QStringLiteral("takes no typing"));
    };
    EXPECT_EQ(problemas().size(), 1) << problemas().join('\n').toStdString();
    soLeitura->setFocus();
    settle();
    EXPECT_EQ(problemas().size(), 1) << "focused: " << problemas().join('\n').toStdString();
    QPalette face = soLeitura->palette();
    face.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    soLeitura->setPalette(face);
    EXPECT_TRUE(problemas().isEmpty()) << problemas().join('\n').toStdString();
}

// A window shown while a modal window is open is reported unless it is a
// part of the modal window (opened over it as its child).
TEST(LayoutCheck, AWindowLeftBehindAModalOne)
{
    QDialog editor;
    editor.setWindowModality(Qt::ApplicationModal);
    editor.resize(300, 200);
    editor.show();
    settle();
    ASSERT_EQ(QApplication::activeModalWidget(), &editor);
    QWidget atras;
    atras.resize(200, 100);
    atras.show();
    QWidget filha(&editor, Qt::Window);
    filha.resize(200, 100);
    filha.show();
    settle();
    const auto problemas = [](QWidget* w) {
        return testsupport::layoutProblems(w).filter(QStringLiteral("behind the modal window"));
    };
    EXPECT_EQ(problemas(&atras).size(), 1) << problemas(&atras).join('\n').toStdString();
    EXPECT_TRUE(problemas(&filha).isEmpty()) << problemas(&filha).join('\n').toStdString();
    EXPECT_TRUE(problemas(&editor).isEmpty()) << problemas(&editor).join('\n').toStdString();
    editor.hide();
    settle();
    EXPECT_TRUE(problemas(&atras).isEmpty()) << problemas(&atras).join('\n').toStdString();
}

} // namespace
