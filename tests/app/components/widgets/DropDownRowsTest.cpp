#include "DropDownRows.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

namespace {

// The rows of `combo`'s open list that show whole.
int wholeRows(const QComboBox& combo)
{
    const QAbstractItemView* v = combo.view();
    int n = 0;
    for (int r = 0; r < combo.count(); ++r)
        if (v->viewport()->rect().contains(v->visualRect(combo.model()->index(r, 0))))
            ++n;
    return n;
}

// A list given its rows drops down that many, fewer when it holds fewer,
// and scrolls to the chosen item; one without keeps the style's way.
TEST(DropDownRows, TheListShowsTheRowsItWasGiven)
{
    struct Case {
        int items, rows, shown;
    };
    for (const Case c : {Case{10, 4, 4}, Case{5, 4, 4}, Case{3, 4, 3}, Case{12, 8, 8}}) {
        SCOPED_TRACE(testing::Message() << c.items << " items, " << c.rows << " rows");
        QComboBox combo;
        for (int i = 0; i < c.items; ++i)
            combo.addItem(QStringLiteral("Estudo %1").arg(i));
        corvane::setDropDownRows(&combo, c.rows);
        combo.setCurrentIndex(c.items - 1);
        combo.show();
        combo.showPopup();
        QApplication::processEvents();
        EXPECT_EQ(wholeRows(combo), c.shown);
        const QModelIndex escolhido = combo.model()->index(c.items - 1, 0);
        EXPECT_TRUE(combo.view()->viewport()->rect().contains(combo.view()->visualRect(escolhido)));
        combo.hidePopup();
    }
}

} // namespace
