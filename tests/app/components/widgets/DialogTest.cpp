// The dialog kept inside its window.
#include "DialogZv.h"
#include "PlainEdits.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

TEST(Dialog, ExecuteMovesControlsAndBringsThemBackInTabOrder)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    dlg.setObjectName("dlgOpcoes");
    dlg.setCaption("Opções");
    auto* first = new TEditZv(&dlg);
    auto* second = new TEditZv(&dlg);
    first->setGeometry(10, 10, 80, 20);
    // Creation order gives the starting Tab order. It is asserted before the dialog runs so that
    // the same check after Execute proves the order was restored.
    ASSERT_EQ(first->nextInFocusChain(), second);

    // Starts at -1, a value the refused call does not give, so the 0 expected later shows that the
    // nested Execute ran and returned.
    int nested = -1;
    QString title;
    // Runs while Execute is still in progress, with f as the window that holds the controls for
    // the time being. The locals captured by reference outlive it because Execute returns only
    // after the close.
    dlg.OnShow = [&](TFormZv* f) {
        EXPECT_EQ(first->parentWidget(), f);
        title = f->windowTitle();
        EXPECT_EQ(f->objectName(), "dlgOpcoes_Dlg");
        nested = dlg.Execute(); // a second dialog window is refused
        first->setText("12.5");
        // The zero timer puts the close off until the event loop runs, after this handler has
        // returned. The text set just above must survive the move back to dlg.
        QTimer::singleShot(0, &dlg, [&] { dlg.Close(mrOk); });
    };
    EXPECT_EQ(dlg.Execute(), mrOk);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(title, "Opções");
    EXPECT_EQ(first->parentWidget(), &dlg);
    EXPECT_EQ(second->parentWidget(), &dlg);
    EXPECT_EQ(first->text(), "12.5");
    EXPECT_EQ(first->geometry(), QRect(10, 10, 80, 20));
    EXPECT_EQ(first->nextInFocusChain(), second);
    EXPECT_EQ(dlg.FormInstance(), nullptr);
}

// Escape and the close box end a dialog as its cancel button does, so a
// caller that tells cancel from accept never takes them for "no result".
TEST(Dialog, EscapeAndTheCloseBoxReturnCancel)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    auto* edit = new TEditZv(&dlg);
    // Each entry pairs a label for failure messages with one way of ending the open window. All
    // three must give mrCancel.
    const std::pair<const char*, std::function<void(TFormZv*)>> fins[] = {
        {"Escape", [edit](TFormZv*) { QTest::keyClick(edit, Qt::Key_Escape); }},
        {"close box", [](TFormZv* f) { f->close(); }},
        {"cancel", [&dlg](TFormZv*) { dlg.Close(mrCancel); }},
    };
    for (const auto& [nome, fim] : fins) {
        // The init capture gives the lambda its own copy of the structured binding, and the
        // timer's lambda copies it again because it runs after OnShow has returned.
        dlg.OnShow = [&, fim = fim](TFormZv* f) { QTimer::singleShot(0, f, [f, fim] { fim(f); }); };
        EXPECT_EQ(dlg.Execute(), mrCancel) << nome;
        EXPECT_EQ(edit->parentWidget(), &dlg) << nome;
    }
}

TEST(Dialog, DeniedDialogStillReturnsItsControls)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    auto* edit = new TEditZv(&dlg);
    dlg.S()->setAccessLevel(alDenied);
    // The refusal comes as an exception, so the checks after it make sure that the edit is back
    // under dlg and no window is left behind.
    EXPECT_THROW(dlg.Execute(), std::exception);
    EXPECT_EQ(edit->parentWidget(), &dlg);
    EXPECT_EQ(dlg.FormInstance(), nullptr);
    try {
        dlg.Show();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "This method cannot be called directly, use execute instead");
    }
}

TEST(Dialog, ModelessStaysUntilClosed)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    auto* edit = new TEditZv(&dlg);
    dlg.ExecuteModeless();
    ASSERT_TRUE(dlg.Visible());
    EXPECT_EQ(edit->window(), dlg.FormInstance());
    dlg.ExecuteModeless(); // nothing while one is open
    dlg.CloseModeless();
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(edit->parentWidget(), &dlg);
}

// A dialog built with a layout is laid out in its window on every opening:
// the controls never keep the size they had before any layout ran, and the
// Tab key still follows the layout's order.
TEST(Dialog, LaidOutControlsAreLaidOutInTheWindowEachTime)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    dlg.resize(300, 120);
    auto* coluna = new QVBoxLayout(&dlg);
    auto* nome = new TEditZv(&dlg);
    auto* valor = new TEditZv(&dlg);
    auto* ok = new QPushButton(QStringLiteral("Confirma a operação"), &dlg);
    for (QWidget* w : std::initializer_list<QWidget*>{nome, valor, ok})
        coluna->addWidget(w);
    // The second pass opens the same dialog again, to catch a layout that works only the first
    // time.
    for (int vez = 0; vez < 2; ++vez) {
        QList<QSize> tamanhos;
        bool ordem = false;
        dlg.OnShow = [&](TFormZv*) {
            // Sizes are read from the event loop, after pending events are processed, so that the
            // layout has run before they are measured.
            QTimer::singleShot(0, &dlg, [&] {
                QApplication::processEvents();
                for (QWidget* w : std::initializer_list<QWidget*>{nome, valor, ok})
                    tamanhos << w->size();
                ordem = nome->nextInFocusChain() == valor && valor->nextInFocusChain() == ok;
                dlg.Close(mrOk);
            });
        };
        EXPECT_EQ(dlg.Execute(), mrOk);
        // Stops here if the timer's lambda did not record the three sizes, since tamanhos[2] is
        // read below.
        ASSERT_EQ(tamanhos.size(), 3) << vez;
        for (const QSize& s : tamanhos)
            EXPECT_GT(s.width(), 200) << vez << ": the controls span the window";
        EXPECT_GE(tamanhos[2].width(), ok->sizeHint().width()) << vez;
        EXPECT_TRUE(ordem) << vez;
        EXPECT_EQ(nome->parentWidget(), &dlg);
    }
}
