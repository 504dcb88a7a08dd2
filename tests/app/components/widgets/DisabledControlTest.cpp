// A control that is not enabled takes nothing, through the program's
// application object: a click on it (a button, a grid and what they hold)
// leaves the focus where it was, and a key sent to it reaches no control
// around it (Return no default button); an enabled control works as before.
#include "ProgramApplication.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class ControleDesabilitado : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dynamic_cast<corvane::ProgramApplication*>(QCoreApplication::instance()), nullptr);
        auto* l = new QVBoxLayout(&janela);
        campo = new QLineEdit(&janela);
        ok = new QPushButton(QStringLiteral("OK"), &janela);
        ok->setDefault(true);
        // The page's controls in a scroll area, which takes the focus on a
        // click: the grid holds a cell editor of its own.
        auto* area = new QScrollArea(&janela);
        auto* pagina = new QWidget;
        auto* lp = new QVBoxLayout(pagina);
        remove = new QPushButton(QStringLiteral("&Remove"), pagina);
        grade = new QTableWidget(2, 2, pagina);
        lp->addWidget(remove);
        lp->addWidget(grade);
        area->setWidget(pagina);
        area->setWidgetResizable(true);
        l->addWidget(campo);
        l->addWidget(ok);
        l->addWidget(area);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(remove, &QPushButton::clicked, [this] { ++removes; });
        QObject::connect(remove, &QPushButton::pressed, [this] { ++removes; });
        janela.resize(300, 300);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        campo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo);
    }

    QDialog janela;
    QLineEdit* campo = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* remove = nullptr;
    QTableWidget* grade = nullptr;
    int oks = 0, removes = 0;
};

TEST_F(ControleDesabilitado, TakesNoClickNoKeyAndNoShortcutAndMovesNoFocus)
{
    remove->setEnabled(false);
    grade->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(remove), grade->viewport()}) {
        SCOPED_TRACE(w->metaObject()->className());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(QApplication::focusWidget(), campo) << "the click gave the focus to a control around it";
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(w, k);
        EXPECT_TRUE(janela.isVisible()) << "a key reached the window";
    }
    QTest::keyClick(&janela, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(removes, 0);
    EXPECT_EQ(oks, 0) << "a key reached the default button";
    EXPECT_FALSE(grade->isPersistentEditorOpen(grade->currentIndex()));
}

TEST_F(ControleDesabilitado, AnEnabledControlTakesItsClickAndKeys)
{
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(removes, 2) << "pressed and clicked";
    EXPECT_EQ(QApplication::focusWidget(), remove);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), grade);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(oks, 1) << "Return in the field presses the default button";
}

} // namespace
