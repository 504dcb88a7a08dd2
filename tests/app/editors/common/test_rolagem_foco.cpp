// A page that scrolls inside a model window: a grid taken by the mouse keeps
// the page where it is; the keyboard's focus brings a control out of sight
// into view, and a grid already partly in sight stays put.
#include "EditorFixture.h"
#include "GridZv.h"
#include "JanelaExemplo.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

using editortest::Caixas;
using editortest::JanelaExemplo;

// Whether the control lies whole inside the scrolling box's view.
bool inteiroNaVista(QScrollArea& area, QWidget& w)
{
    const QRect r(w.mapTo(area.viewport(), QPoint(0, 0)), w.size());
    return area.viewport()->rect().contains(r);
}

class RolagemFoco : public editortest::ProjetoComMalha {
protected:
    void SetUp() override
    {
        ProjetoComMalha::SetUp();
        w = std::make_unique<JanelaExemplo>();
        // The stations page, taller than the window: a field, a tall block,
        // a grid and a field below it.
        QWidget* aba = w->findChild<QWidget*>(QStringLiteral("tabEstacoes"));
        ASSERT_NE(aba, nullptr);
        auto* l = static_cast<QVBoxLayout*>(aba->layout());
        acima = new QLineEdit(aba);
        auto* bloco = new QWidget(aba);
        bloco->setFixedHeight(600);
        bloco->setFocusPolicy(Qt::NoFocus);
        grade = new TGridZv(aba);
        grade->setFixedHeight(400);
        abaixo = new QLineEdit(aba);
        for (QWidget* c :
             {static_cast<QWidget*>(acima), bloco, static_cast<QWidget*>(grade), static_cast<QWidget*>(abaixo)})
            l->addWidget(c);
        w->resize(700, 560);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->bokModelo->setCurrentWidget(aba);
        QApplication::processEvents();
        QApplication::processEvents();
        // The window grew to show the taller page as far as the screen
        // allows; the user makes it small again, so that the page scrolls.
        w->resize(700, 560);
        QApplication::processEvents();
        area = w->findChild<QScrollArea*>(QStringLiteral("rolModelo"));
        ASSERT_NE(area, nullptr);
        barra = area->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0) << "the page scrolls";
    }
    void TearDown() override
    {
        w.reset();
        ProjetoComMalha::TearDown();
    }
    // Scrolls the page so that the grid's top shows near the view's bottom.
    void gradeMeioAVista()
    {
        barra->setValue(grade->mapTo(area->widget(), QPoint(0, 0)).y() - area->viewport()->height() + 120);
        QApplication::processEvents();
        ASSERT_FALSE(inteiroNaVista(*area, *grade));
        ASSERT_TRUE(
            area->viewport()->rect().intersects(QRect(grade->mapTo(area->viewport(), QPoint(0, 0)), grade->size())));
    }
    Caixas caixas;
    std::unique_ptr<JanelaExemplo> w;
    QLineEdit* acima = nullptr;
    QLineEdit* abaixo = nullptr;
    TGridZv* grade = nullptr;
    QScrollArea* area = nullptr;
    QScrollBar* barra = nullptr;
};

// Something that answers the grid's focus by scrolling the page (rows
// reloading a page below, a control showing itself).
class RolaAoFocar : public QObject {
public:
    explicit RolaAoFocar(QScrollBar* b) : barra(b) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            barra->setValue(barra->value() + 150);
        return false;
    }
    QScrollBar* barra;
};

TEST_F(RolagemFoco, AGridTakenByTheMouseDoesNotMoveItsPage)
{
    gradeMeioAVista();
    RolaAoFocar rola(barra);
    grade->installEventFilter(&rola);
    const int antes = barra->value();
    const QPoint ponto = grade->viewport()->mapFrom(area->viewport(), QPoint(40, area->viewport()->height() - 40));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(barra->value(), antes);
}

TEST_F(RolagemFoco, KeyboardFocusShowsAControlOutOfSightAndLeavesAGridInSight)
{
    gradeMeioAVista();
    const int antes = barra->value();
    acima->setFocus(Qt::OtherFocusReason);
    // Tab from the field out of sight above onto the grid partly in sight.
    grade->setTabKeyNavigation(false);
    QTest::keyClick(acima, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(barra->value(), antes) << "the grid is already in sight";
    // On to the field below, out of sight: it comes into view.
    ASSERT_FALSE(inteiroNaVista(*area, *abaixo));
    QTest::keyClick(grade, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), abaixo);
    EXPECT_TRUE(inteiroNaVista(*area, *abaixo));
    // Back with Shift+Tab through the grid to the field at the top.
    for (QWidget* de : {static_cast<QWidget*>(abaixo), static_cast<QWidget*>(grade)})
        QTest::keyClick(de, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), acima);
    EXPECT_TRUE(inteiroNaVista(*area, *acima));
}

} // namespace
