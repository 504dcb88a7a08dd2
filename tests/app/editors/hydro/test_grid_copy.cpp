// The node grids' copy with coordinates, depth and roughness, and the first
// visible column of a view.
#include "HydroFixture.h"
#include "MenuCoordMalha.h"

#include "GridZv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using hydrotest::HydroProject;

class GridCopy : public HydroProject {};

TEST_F(GridCopy, ShownRowsWithTheNodesCoordinates)
{
    exec("UPDATE [NO] SET NORUGOSIDADE = 0.025 WHERE MALID = 1");
    QStandardItemModel model(3, 3);
    model.setHorizontalHeaderLabels({"Nó", "Tipo", "oculta"});
    const char* rows[][3] = {{"5", "AB", "x"}, {"99", "TE", "y"}, {"1", "TE", "z"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(rows[r][c]));
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(2, true);
    const QString text = TMenuComCoordMalhaEventHandler::TextoComXYRh(view, 1);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString::fromUtf8("Nó\tTipo\tCoordenada_X\tCoordenada_Y\tCoordenada_Z\tRugosidade"));
    EXPECT_EQ(lines[1], "5\tAB\t40.00000000\t0.00000000\t4.50\t0.03");
    // A node missing from the mesh repeats the last node located.
    EXPECT_EQ(lines[2], "99\tTE\t40.00000000\t0.00000000\t4.50\t0.03");
    EXPECT_EQ(lines[3], "1\tTE\t0.00000000\t0.00000000\t2.50\t0.03");
    EXPECT_EQ(lines[4], "");
}

TEST_F(GridCopy, PopupItemComesFirstAndCopiesTheShownRows)
{
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({"Nó"});
    model.setItem(0, 0, new QStandardItem("3"));
    TGridZv grade;
    grade.setModel(&model);
    auto* menu = new QMenu(&grade);
    menu->addAction("Copiar");
    grade.S()->setPopupMenu(menu);
    ASSERT_EQ(AdicionaExportaComXYRh(grade, [] { return 1; }), menu);
    QAction* item = menu->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), "popExportaComCoordMalha");
    EXPECT_EQ(item->text(), "Copiar tabela com &x,y,h,rh");
    item->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 1));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("20.00000000"));
}

TEST(PrimeiraColunaVisivel, FirstShownColumnOrZero)
{
    QStandardItemModel model(1, 4);
    QTableView view;
    view.setModel(&model);
    EXPECT_EQ(PrimeiraColunaVisivel(view), 0);
    view.setColumnHidden(0, true);
    view.setColumnHidden(1, true);
    EXPECT_EQ(PrimeiraColunaVisivel(view), 2);
    for (int c = 0; c < 4; ++c)
        view.setColumnHidden(c, true);
    EXPECT_EQ(PrimeiraColunaVisivel(view), 0);
}

} // namespace
