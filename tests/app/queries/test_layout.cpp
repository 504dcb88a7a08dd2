// Every window of the stored queries passes the layout check (run on a
// 1366x768 and a 1920x1080 screen) and is rendered to PNG files in the test
// folder for a look by eye (under xvfb-run with QT_QPA_PLATFORM=xcb they
// render with a real window system).
#include "LayoutCheck.h"
#include "ProgramPrinter.h"
#include "QueriesTestSupport.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"
#include "TfrmFormatoCampos.h"
#include "TfrmLookupTreeArray.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

using querytest::QueryTest;

namespace {

// A picture that cannot be written fails the test under its name but does not stop it, so the
// later checks still run.
void save(QWidget* w, const QString& name)
{
    const QString file = QDir::current().filePath(name);
    EXPECT_TRUE(w->grab().toImage().save(file)) << name.toStdString();
    std::printf("screenshot: %s\n", qPrintable(file));
}

// Handling one event can post others, such as a new layout after a resize, so several rounds are
// run before anything is measured.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

class LayoutTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        db->ExecuteNative(QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE TAX (ID INTEGER PRIMARY KEY, NOME TEXT, PAI INTEGER)"));
        db->ExecuteNative(
            QStringLiteral("INSERT INTO TAX VALUES (1, 'Peixes', NULL), (2, 'Atum', 1), "
                           "(3, 'Bagre', 1), (4, 'Aves', NULL)"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE VAZAO (NOME VARCHAR(12), Q REAL, NIVEL REAL, OBS MEMO)"));
        db->ExecuteNative(
            QStringLiteral("INSERT INTO VAZAO VALUES ('Foz', 12.5, 1.2, 'longa'), "
                           "('Meio', 8, 0.8, 'texto'), ('Nascente', 2, 0.1, NULL)"));
        // The condition keeps rows whatever the tree gives: the prompt below enters a date for E,
        // so the last part holds for each row, "Foz" included. The statement names its parameters
        // in the order T, X, E, while the prompt shows them in the stored order X, T, E.
        addQuery(1, QStringLiteral("Q"), QStringLiteral("Vazões e níveis"), 1 | 2 | 4 | 64,
                 QStringLiteral("SELECT NOME, Q, NIVEL, OBS FROM VAZAO WHERE NOME <> :T OR :X = 0 OR :E <> ''"));
        addQuery(2, QStringLiteral("G"), QStringLiteral("Vazões e níveis"), 1 | 2 | 4 | 64,
                 QStringLiteral("SELECT NOME, Q, NIVEL FROM VAZAO"));
        addParam(1, 1, QStringLiteral("X"), QStringLiteral("Táxon"), 2, true, QStringLiteral("TAX"),
                 QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("PAI"));
        addParam(1, 2, QStringLiteral("T"), QStringLiteral("Texto"), 1);
        addParam(1, 3, QStringLiteral("E"), QStringLiteral("Data"), 5);
    }
    // Opens the run window, checking the prompt on the way.
    std::unique_ptr<TfrmCT_MostraCons> open(int kind, bool shot)
    {
        // Both handlers are registered before prepare, which blocks while the prompt is open. They
        // are used in order: this one gets the prompt, and its last click opens the tree dialog,
        // which the second one gets while this one is still waiting for that click to return.
        onModal([shot](QWidget* d) {
            settle();
            EXPECT_EQ(testsupport::layoutProblems(d), QStringList()) << "prompt";
            if (shot)
                save(d, QStringLiteral("query_prompt.png"));
            // The number in the name counts the prompt's rows from zero. Row 0 is the tree
            // parameter X, so T is ParamInput1 and E is ParamInput2.
            d->findChild<QLineEdit*>(QStringLiteral("ParamInput1"))->setText(QStringLiteral("Foz"));
            d->findChild<QLineEdit*>(QStringLiteral("ParamInput2"))->setText(QStringLiteral("01/02/2024"));
            // The tree dialog of the tree parameter.
            d->findChild<QPushButton*>(QStringLiteral("btnLookUp"))->click();
        });
        onModal([shot](QWidget* t) {
            settle();
            EXPECT_EQ(testsupport::layoutProblems(t), QStringList()) << "tree dialog";
            if (shot)
                save(t, QStringLiteral("query_tree.png"));
            // Accepting the tree makes the prompt the active modal window again. Its OK click is
            // queued rather than made here, so that the tree dialog and the click that opened it
            // can finish first. With the prompt as context object, the call is dropped if the
            // prompt is destroyed before.
            TfrmLookupTreeArray::instance().btnAceitaClick();
            QWidget* prompt = QApplication::activeModalWidget();
            if (prompt)
                QMetaObject::invokeMethod(
                    prompt, [prompt] { prompt->findChild<QPushButton*>(QStringLiteral("btnOkParams"))->click(); },
                    Qt::QueuedConnection);
        });
        auto w = TfrmCT_MostraCons::prepare(1, kind, false, true);
        if (w)
            w->FormShow();
        return w;
    }
};

TEST_F(LayoutTest, RunWindowPromptAndTreeFitTheScreen)
{
    auto w = open(0, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(testsupport::showAndCheckLayout(w.get()), QStringList()) << "grid page";
    save(w.get(), QStringLiteral("query_grid.png"));
    // Column 3, counted from zero, is OBS, the memo column. The call returns with the zoom window
    // still open, so it needs no modal handler.
    QDialog* zoom = w->GridDblClick(3);
    ASSERT_TRUE(zoom);
    settle();
    EXPECT_EQ(testsupport::layoutProblems(zoom), QStringList()) << "zoom window";
    w.reset();
    TfrmFormatoCampos format(*db, 1, {false, false, false, true}, nullptr);
    EXPECT_EQ(testsupport::showAndCheckLayout(&format), QStringList()) << "format dialog";
    format.close();
    // The set-up works on a printer of its own here, so the program's printer keeps its settings
    // for the other tests. The printer is declared first because the dialog holds on to it.
    QPrinter printer(QPrinter::HighResolution);
    TdlgConfiguraImpressora setup(printer);
    EXPECT_EQ(testsupport::showAndCheckLayout(&setup), QStringList()) << "printer set-up";
    save(&setup, QStringLiteral("query_printer_setup.png"));
    setup.close();

    // Query 2 has no parameters, so no prompt opens and no handler is needed.
    auto charts = TfrmCT_MostraCons::prepare(2, 1, false, true);
    ASSERT_TRUE(charts);
    charts->FormShow();
    EXPECT_EQ(testsupport::showAndCheckLayout(charts.get()), QStringList()) << "chart page";
    // These numbers are bit positions in the query's type mask: 1 | 2 | 4 | 64 sets bits 0, 1, 2
    // and 6, where bit 0 is the grid and the other three are the charts clicked here.
    for (int kind : {1, 2, 6}) {
        charts->kindButton(kind)->click();
        settle();
        EXPECT_EQ(testsupport::layoutProblems(charts.get()), QStringList()) << "chart " << kind;
        save(charts.get(), QStringLiteral("query_chart_%1.png").arg(kind));
    }
    EXPECT_EQ(boxes, QStringList());
}

// A query of long column titles over short values, a long title and rows
// enough to scroll: the window opens with every column in sight beside the
// row numbers and the scroll bar, every title whole, on both screens.
TEST_F(LayoutTest, TheRunWindowShowsEveryColumnAndTitleWhole)
{
    db->ExecuteNative(QStringLiteral("CREATE TABLE SERIE (N INTEGER, V REAL)"));
    for (int i = 1; i <= 60; ++i)
        db->ExecuteNative(QStringLiteral("INSERT INTO SERIE VALUES (%1, %2)").arg(i).arg(i * 0.5));
    addQuery(3, QStringLiteral("S"),
             QStringLiteral("Série histórica de vazões médias mensais na estação fluviométrica da foz"), 1,
             QStringLiteral("SELECT N AS \"Número da medição na série\", V AS \"Vazão média mensal (m³/s)\", "
                            "V * 2 AS \"Nível médio da maré (m)\" FROM SERIE"));
    auto w = TfrmCT_MostraCons::prepare(3, 0, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(testsupport::showAndCheckLayout(w.get()), QStringList());
    w->FormShow();
    settle();
    QTableView* grid = w->grid();
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible()) << "the case needs rows to scroll";
    // A maximum of zero means there is nothing to scroll to sideways, so the columns fit together
    // in the viewport.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "a column hides behind the scroll bar";
    // The viewport leaves out the row numbers and the scroll bar. A column starting at 300 with a
    // width of 200 ends at 500 and needs a viewport of at least 500; a failure prints the column's
    // number.
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), grid->viewport()->width()) << c;
    EXPECT_EQ(testsupport::layoutProblems(w.get()), QStringList());
    save(w.get(), QStringLiteral("query_long_titles.png"));
}

} // namespace
