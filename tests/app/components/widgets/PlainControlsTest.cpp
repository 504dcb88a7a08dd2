// Details of the plain and lookup wrappers.
#include <algorithm>
#include <vector>

#include "CheckComboBox.h"
#include "DBLookupCombo.h"
#include "DataTestSupport.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TADOTableZV.h"
#include "WidgetTestSupport.h"
#include "globalzv.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

TEST(PlainControls, SetCheckRunsNoClickHandler)
{
    TCheckBoxZv box;
    int clicks = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
    box.SetCheck(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks, 0);
    box.setChecked(false);
    EXPECT_EQ(clicks, 1);
}

TEST(PlainControls, ButtonSecondLanguageCaptionFocusAndGlyphFile)
{
    struct Case {
        bool secondLanguage;
        QString caption2;
        QString expected;
    };
    const Case cases[] = {
        {true, "", "Extrai"}, // an empty second caption keeps the caption
        {true, "Extract", "Extract"},
        {false, "Extract", "Extrai"},
    };
    const bool saved = SecondLanguage;
    for (const Case& c : cases) {
        SecondLanguage = c.secondLanguage;
        TButtonZv b;
        b.setText("Extrai");
        b.setCaptionSecondLanguage(c.caption2);
        b.Loaded();
        EXPECT_EQ(b.text(), c.expected) << c.caption2.toStdString();
        EXPECT_EQ(b.ActionType(), atChange);
        ASSERT_NE(b.S(), nullptr);
    }
    SecondLanguage = saved;

    QWidget window;
    auto* hidden = new TButtonZv(&window);
    auto* disabled = new TButtonZv(&window);
    disabled->setEnabled(false);
    hidden->hide();
    window.show();
    hidden->SetFocus();
    disabled->SetFocus();
    EXPECT_FALSE(hidden->hasFocus());
    EXPECT_FALSE(disabled->hasFocus());

    TButtonZv glyph;
    const QIcon before = glyph.icon();
    glyph.setGlyphFile("/no/such/glyph.bmp");
    EXPECT_EQ(glyph.GlyphFile(), "/no/such/glyph.bmp");
    EXPECT_TRUE(glyph.icon().isNull());
    EXPECT_EQ(before.isNull(), glyph.icon().isNull());
}

TEST(PlainControls, CheckComboKeepsTickedPositionsBeyond32AndFullNames)
{
    TcxCheckComboBox c;
    for (int i = 0; i < 40; ++i)
        c.AddItem(QString("Variable %1").arg(i), QString("a_rather_long_variable_name_%1").arg(i), 100 + i);
    c.setValue({33, 39});
    EXPECT_EQ(c.Value(), (std::set<int>{33, 39}));
    EXPECT_FALSE(c.Checked(33 - 32)); // no wrap onto a 32-bit mask
    EXPECT_FALSE(c.Checked(39 - 32));
    c.setChecked(1, true);
    EXPECT_EQ(c.ShortDescription(39), "a_rather_long_variable_name_39");
    EXPECT_EQ(c.Tag(33), 133);
    c.setChecked(33, false);
    EXPECT_EQ(c.Value(), (std::set<int>{1, 39}));
    c.ClearItems();
    EXPECT_TRUE(c.Value().empty());
}

// The open list takes the mouse as it takes Space: a click on an item's box
// or on its text ticks it once, a second click unticks it, and the list
// stays open for the next item.
TEST(PlainControls, CheckComboTicksByMouseAndBySpace)
{
    TcxCheckComboBox c;
    for (const char* v : {"u10", "v10", "t2m"})
        c.AddItem(QString::fromLatin1(v), QString::fromLatin1(v));
    c.show();
    c.showPopup();
    QAbstractItemView* list = c.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect first = list->visualRect(c.model()->index(0, 0));
    const QRect second = list->visualRect(c.model()->index(1, 0));
    const struct {
        QPoint at;
        std::set<int> ticked;
    } clicks[] = {
        {first.center(), {0}},                              // the text
        {QPoint(first.left() + 8, first.center().y()), {}}, // the box
        {QPoint(second.left() + 8, second.center().y()), {1}},
    };
    for (const auto& k : clicks) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, k.at);
        EXPECT_EQ(c.Value(), k.ticked) << k.at.x() << "," << k.at.y();
        EXPECT_TRUE(list->isVisible());
    }
    list->setCurrentIndex(c.model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(c.Value(), (std::set<int>{1, 2}));
    c.hidePopup();
}

TEST(PlainControls, RadioGroupFillsItsColumnsOneAfterTheOther)
{
    // Items, columns, and the column and row each item must land in.
    struct Case {
        int items, columns;
        std::vector<std::pair<int, int>> at;
    };
    const Case cases[] = {
        {4, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {6, 3, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {5, 2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
        {3, 1, {{0, 0}, {0, 1}, {0, 2}}},
        {2, 4, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        TRadioGroupZv group;
        group.resize(600, 160);
        QStringList items;
        for (int i = 0; i < c.items; ++i)
            items << QStringLiteral("Item %1").arg(i);
        group.setItems(items);
        group.setColumns(c.columns);
        group.setItemIndex(1);
        group.show();
        QApplication::processEvents();
        const auto buttons = group.findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), c.items);
        // Distinct x and y positions in ascending order give each button's column and row.
        std::vector<int> xs, ys;
        for (const QRadioButton* b : buttons) {
            xs.push_back(b->x());
            ys.push_back(b->y());
        }
        auto rank = [](std::vector<int> v, int value) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return int(std::find(v.begin(), v.end(), value) - v.begin());
        };
        for (const QRadioButton* b : buttons) {
            const int i = int(items.indexOf(b->text()));
            EXPECT_EQ(rank(xs, b->x()), c.at[size_t(i)].first) << c.items << " in " << c.columns << ", item " << i;
            EXPECT_EQ(rank(ys, b->y()), c.at[size_t(i)].second) << c.items << " in " << c.columns << ", item " << i;
        }
        if (c.columns > 1 && c.items >= c.columns) {
            // Equal column widths: the second column starts half or a third of the way in.
            const int x1 = *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
            EXPECT_NEAR(x1, 600.0 * (c.columns - 1) / c.columns, 30.0) << c.items << " in " << c.columns;
        }
        EXPECT_EQ(group.ItemIndex(), 1);
    }
    // New items keep the column count.
    TRadioGroupZv group;
    group.setColumns(3);
    group.setItems({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(group.Columns(), 3);
    auto* grid = static_cast<QGridLayout*>(group.layout());
    int row, column, rs, cs;
    grid->getItemPosition(grid->indexOf(group.findChildren<QRadioButton*>().at(4)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 2);
    group.setColumns(0); // at least one column
    EXPECT_EQ(group.Columns(), 1);
}

TEST(PlainControls, NotebookMovesItsTabSetAndPageControlHidesTabs)
{
    TNotebookZv book;
    for (int i = 0; i < 3; ++i)
        book.addWidget(new QWidget);
    QTabBar tabs;
    for (int i = 0; i < 3; ++i)
        tabs.addTab(QString::number(i));
    book.setSynchroTabSet(&tabs);
    book.setPageIndex(2);
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(book.PageIndex(), 2);

    TPageControlZV pages;
    pages.addTab(new QWidget, "a");
    pages.setAsNotebook(true);
    pages.show();
    EXPECT_FALSE(pages.tabBar()->isVisible());
}

// A page control on a page of another one, inside a scrolling box: both ask
// for the room of the page they show, so a window opens at its short first
// page without scroll bars, and a tall inner page shown later is given its
// whole height at the next turn of the event loop (the box scrolls).
TEST(PlainControls, NestedPageControlsFollowTheirCurrentPage)
{
    // A page whose layout asks for `altura` pixels.
    const auto pagina = [](int altura) {
        auto* w = new QWidget;
        auto* conteudo = new QWidget(w);
        conteudo->setMinimumHeight(altura);
        (new QVBoxLayout(w))->addWidget(conteudo);
        return w;
    };
    TScrollBoxZv box;
    box.setWidgetResizable(true);
    auto* outer = new TPageControlZV;
    // The inner control a few boxes deep in the outer page, as on a window.
    auto* inner = new TPageControlZV;
    QWidget* holder = inner;
    for (int i = 0; i < 4; ++i) {
        auto* caixa = new QWidget;
        (new QVBoxLayout(caixa))->addWidget(holder);
        holder = caixa;
    }
    inner->addTab(pagina(60), "curta");
    inner->addTab(pagina(900), "alta");
    outer->addTab(holder, "externa");
    outer->addTab(pagina(700), "outra");
    inner->setSizeFollowsCurrentPage(true);
    outer->setSizeFollowsCurrentPage(true);
    box.setWidget(outer);
    box.resize(400, 400);
    box.show();
    QApplication::processEvents();
    EXPECT_FALSE(box.verticalScrollBar()->isVisible());
    EXPECT_LT(outer->minimumSizeHint().height(), 300);

    inner->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_GE(inner->currentWidget()->height(), 900);
    EXPECT_TRUE(box.verticalScrollBar()->isVisible());

    inner->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_FALSE(box.verticalScrollBar()->isVisible());
}

TEST(PlainControls, EnterMovesTheFocusWithoutText)
{
    QWidget w;
    auto* a = new TEditZv(&w);
    auto* b = new TEditZv(&w);
    a->setChangeFocusEnter(true);
    w.show();
    a->setFocus();
    QApplication::processEvents();
    QTest::keyClick(a, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(a->text().isEmpty());
}

class LookupComboTest : public DatabaseTest {};

TEST_F(LookupComboTest, TwinRulesAndOpeningByLevel)
{
    exec("CREATE TABLE TIPO (ID INTEGER PRIMARY KEY, DESCR TEXT)");
    exec("INSERT INTO TIPO VALUES (1, 'Maré')");
    TADOTableZV tipos(conn.get(), "TIPO");
    TDataSource list(nullptr, &tipos);
    TDBLookupComboBoxZv combo, other;
    try {
        combo.setTwinCombo(&combo);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "It cannot be yourself");
    }
    QComboBox plain;
    EXPECT_THROW(combo.setTwinCombo(&plain), std::exception);
    combo.setTwinCombo(&other);
    EXPECT_EQ(combo.TwinCombo(), &other);

    try {
        combo.open();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QUELLAN: Tentativa de abrir uma combo de lookup sem Dataset");
    }
    combo.setListSource(&list);
    combo.setKeyField("ID");
    combo.setListField("DESCR");
    combo.S()->setInterfaceLevel(alReadOnly);
    combo.open(); // nothing below the full level
    EXPECT_FALSE(tipos.Active());
    combo.S()->setInterfaceLevel(alFull);
    combo.open();
    EXPECT_TRUE(tipos.Active());
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), "Maré");
}

// Pages that ask for the minimum room of the page shown: a tall page not
// chosen, or kept out of the bar (another kind's page), makes no shorter page
// scroll; the tall page shown asks for its room and gives it back when left.
TEST(PlainControls, APageNotChosenOrOutOfTheBarAsksForNoRoom)
{
    const auto pagina = [](int altura) {
        auto* p = new QWidget;
        (new QVBoxLayout(p))->addSpacing(altura);
        return p;
    };
    TPageControlZV abas;
    abas.addTab(pagina(100), QStringLiteral("curta"));
    abas.addTab(pagina(900), QStringLiteral("alta"));
    abas.addTab(pagina(700), QStringLiteral("de outro tipo"));
    abas.setTabVisible(2, false);
    const int tudo = abas.minimumSizeHint().height();
    abas.setSizeFollowsCurrentPage(true);
    const int curta = abas.minimumSizeHint().height();
    EXPECT_LT(curta, 400);
    EXPECT_GT(tudo, 900);

    abas.setCurrentIndex(1);
    EXPECT_GT(abas.minimumSizeHint().height(), 900);
    abas.setCurrentIndex(0);
    EXPECT_EQ(abas.minimumSizeHint().height(), curta);
}

// A window whose pages follow the page shown opens with room for its tallest
// page, within the screen, and keeps its size and place while its pages
// change (the next click lands where the user aims it): a page scrolls only
// when the screen is too small for it, and only while it is shown.
TEST(PlainControls, AWindowKeepsItsSizeAndPlaceWhileItsPagesChange)
{
    const auto pagina = [](int altura) {
        auto* p = new QWidget;
        auto* conteudo = new QWidget(p);
        conteudo->setMinimumHeight(altura);
        (new QVBoxLayout(p))->addWidget(conteudo);
        return p;
    };
    struct Caso {
        int alta;  // the tallest page
        bool rola; // taller than the screen
    };
    for (const Caso c : {Caso{350, false}, Caso{5000, true}}) {
        SCOPED_TRACE(c.alta);
        QWidget janela;
        auto* box = new TScrollBoxZv;
        box->setWidgetResizable(true);
        auto* abas = new TPageControlZV;
        abas->addTab(pagina(100), "curta");
        abas->addTab(pagina(c.alta), "alta");
        abas->addTab(pagina(60), "mais curta");
        abas->setSizeFollowsCurrentPage(true);
        box->setWidget(abas);
        (new QVBoxLayout(&janela))->addWidget(box);
        janela.show();
        QApplication::processEvents();
        const QRect aberta = janela.geometry();
        EXPECT_TRUE(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
        EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << "the first page is shown whole";
        for (int i : {1, 2, 0, 1}) {
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(janela.geometry(), aberta) << abas->tabText(i).toStdString();
            EXPECT_EQ(box->verticalScrollBar()->isVisible(), i == 1 && c.rola) << abas->tabText(i).toStdString();
        }
    }
}

// A dialog whose settings lie in a scrolling box opens at the size they ask
// for (Qt's first size stops at two thirds of the screen), within the
// screen: whole when the screen has room, scrolling only when it has not.
TEST(PlainControls, ADialogWithAScrollingBoxOpensAtItsContentsSize)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        double parteDaTela;
        bool rola;
    };
    for (const Caso c : {Caso{0.8, false}, Caso{1.5, true}}) {
        SCOPED_TRACE(c.parteDaTela);
        QDialog dialogo;
        auto* box = new TScrollBoxZv;
        box->setWidgetResizable(true);
        auto* conteudo = new QWidget;
        auto* ajustes = new QWidget(conteudo);
        ajustes->setMinimumSize(tela.width() / 2, static_cast<int>(tela.height() * c.parteDaTela));
        (new QVBoxLayout(conteudo))->addWidget(ajustes);
        box->setWidget(conteudo);
        (new QVBoxLayout(&dialogo))->addWidget(box);
        dialogo.show();
        QApplication::processEvents();
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), c.rola) << dialogo.height();
        EXPECT_LE(dialogo.height(), tela.height());
        EXPECT_TRUE(tela.contains(dialogo.geometry())) << dialogo.geometry().y() << " " << dialogo.height();
    }
}
