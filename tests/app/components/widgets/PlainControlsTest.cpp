// Details of the plain and lookup wrappers.
#include "DBLookupCombo.h"
#include "DataTestSupport.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TADOTableZV.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QTest>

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
