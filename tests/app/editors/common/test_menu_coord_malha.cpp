// The node grids' copy with coordinates, depth and roughness when the node
// number is not the grid's first shown column.
#include "EditorFixture.h"
#include "MenuCoordMalha.h"

#include "GridZv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QStandardItemModel>

namespace {

class CopiaComCoordenadas : public editortest::ProjetoComMalha {};

// Rows of "Ordem" (a position along the boundary, also a node number of the
// mesh) and "Nó": the coordinates must be those of the node column.
TEST_F(CopiaComCoordenadas, NodeTakenFromTheNamedColumn)
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"Ordem", "Nó"});
    const char* linhas[][2] = {{"1", "5"}, {"2", "11"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            model.setItem(r, c, new QStandardItem(linhas[r][c]));
    TGridZv grade;
    grade.setModel(&model);
    // Node 5 is (40, 0), depth 4.5; node 11 is (0, 20), depth 7.5; node 1 is (0, 0).
    const QStringList porNo = TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 1, 1).split("\r\n");
    ASSERT_EQ(porNo.size(), 4);
    EXPECT_EQ(porNo[0], QString::fromUtf8("Ordem\tNó\tCoordenada_X\tCoordenada_Y\tCoordenada_Z\tRugosidade"));
    EXPECT_EQ(porNo[1], "1\t5\t40.00000000\t0.00000000\t4.50\t0.00");
    EXPECT_EQ(porNo[2], "2\t11\t0.00000000\t20.00000000\t7.50\t0.00");
    // Without a column (or one outside the view) the first shown column serves.
    EXPECT_EQ(TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 1, 7),
              TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 1));
    EXPECT_TRUE(TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 1).contains("1\t5\t0.00000000\t0.00000000\t2.50"));

    // The popup item reads its column at each click.
    int coluna = 1;
    QMenu* menu = AdicionaExportaComXYRh(
        grade, [] { return 1; }, [&coluna] { return coluna; });
    QAction* item = menu->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), "popExportaComCoordMalha");
    item->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), porNo.join("\r\n"));
    coluna = 0;
    item->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("1\t5\t0.00000000\t0.00000000\t2.50"));
}

// A mesh numbered with a gap: each node by its stored number, a number the
// mesh lacks repeating the last node located.
TEST_F(CopiaComCoordenadas, StoredNumbersWithAGap)
{
    exec(
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) VALUES "
        "(2, 1, 1, 1, 1, 0.01), (2, 4, 30, 3, 6, 0.04)");
    QStandardItemModel model(3, 1);
    model.setHorizontalHeaderLabels({"Nó"});
    for (int r = 0; r < 3; ++r)
        model.setItem(r, 0, new QStandardItem(QString::number(4 - r)));
    TGridZv grade;
    grade.setModel(&model);
    const QStringList linhas = TMenuComCoordMalhaEventHandler::TextoComXYRh(grade, 2).split("\r\n");
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[1], "4\t30.00000000\t3.00000000\t6.00\t0.04");
    EXPECT_EQ(linhas[2], "3\t30.00000000\t3.00000000\t6.00\t0.04");
    EXPECT_EQ(linhas[3], "2\t30.00000000\t3.00000000\t6.00\t0.04");
}

} // namespace
