// The Thompson filter window: imports and the question before replacing a
// series, row removal, date and time columns, a run with its time lists,
// the graph dialog's check and the two graphs in the graph program.
#include "ConvertFiles.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "Marquel.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "ShellState.h"
#include "TfrmFiltroDeThompson.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include "GridZv.h"

using convert_test::readFile;
using convert_test::writeFile;

namespace {

// Each test drives a real TfrmFiltroDeThompson through its controls and reads the effect from its
// grids, its data and the files it writes. The fixture supplies a series of 100 rows and a scratch
// folder, and it replaces message boxes by a hook that records the text and returns a preset
// answer. Tests change that answer between steps to play Yes and No. In the last test the filter
// must run before the graphs, because they use its results.
class ThompsonWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1"));
        FormatSettings().DecimalSeparator = '.';
        // The graph texts valorFiltrado.txt and RL.txt are written to this folder, where the last
        // test reads them back.
        setDiretorioRascunho(dir.path());
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes << r.text;
            // The member is read when a box appears, not when the hook is installed, so a test can
            // assign a new answer at any step.
            return answer;
        });
        // In row r the time and h1 are both r and h2 is 100 + r, so a cell's expected value
        // follows from its row number.
        QString text = "t\th1\th2\n";
        for (int r = 0; r < 100; ++r)
            text += QStringLiteral("%1\t%2\t%3\n").arg(r).arg(r).arg(100 + r);
        file = dir.filePath("serie.txt");
        writeFile(file, text.toUtf8());
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be removed before the fixture is destroyed.
        corvane::setMessageBoxHook({});
        setDiretorioRascunho(QString());
    }
    QTemporaryDir dir;
    QString file;
    QStringList boxes;
    int answer = mrYes;
};

TEST_F(ThompsonWindow, ImportRemoveAndDates)
{
    TfrmFiltroDeThompson w;
    // Setting the name makes the dialog read the file's columns. Column 1 is marked beforehand,
    // which leaves out the time in column 0.
    w.dlgImportaArquivo->txtNomeArquivo->setText(file);
    ASSERT_EQ(w.dlgImportaArquivo->cmbColunasFiltrar->count(), 3);
    EXPECT_EQ(w.dlgImportaArquivo->colunasMarcadas(), std::vector<int>{1});
    ASSERT_TRUE(w.importaSerie(file, true, {1, 2}, {"h1", "h2"}));
    EXPECT_EQ(w.grdSerieFinal->model()->rowCount(), 100);
    // No to the replacement question keeps the series.
    answer = mrNo;
    w.dlgImportaArquivo->cmbColunasFiltrar->clear();
    w.dlgImportaArquivo->cmbColunasFiltrar->addItems({"a", "b"});
    // A refused replacement makes the import return false, and both columns of the earlier series
    // are still there.
    EXPECT_FALSE(w.importaSerie(file, true, {1}, {"h1"}));
    EXPECT_EQ(boxes.last(), "Remove a série existente?");
    EXPECT_EQ(w.serie().valores.size(), 2u);

    answer = mrYes;
    writeFile(dir.filePath("cinco.txt"), "1\n2\n3\n4\n5\n");
    w.dlgImportaArquivo->cmbColunasFiltrar->clear();
    ASSERT_TRUE(w.importaSerie(dir.filePath("cinco.txt"), false, {0}, {"v"}));
    // The button removes the current row. Index 1 holds the value 2, so 1, 3, 4 and 5 remain.
    w.grdSerieFinal->setCurrentIndex(w.grdSerieFinal->model()->index(1, 0));
    w.BitBtnZv2->click();
    EXPECT_EQ(boxes.last(), "Confirma a remoção do valor?");
    EXPECT_EQ(w.serie().valores[0], (std::vector<double>{1, 3, 4, 5}));

    w.txtIntAquisicaoDados->setValue(3600);
    w.txtDataInicResult->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    w.rgrDataHoraResult->setChecked(true);
    const auto cell = [&w](int r, int c) { return w.grdSerieFinal->model()->index(r, c).data().toString(); };
    // With 3600 s between values, row 0 falls on the start time and row 1 an hour later. Checking
    // the ending and the year leaves the order of the date parts open.
    EXPECT_TRUE(cell(0, 0).endsWith("00:00")) << cell(0, 0).toStdString();
    EXPECT_TRUE(cell(1, 0).endsWith("01:00")) << cell(1, 0).toStdString();
    EXPECT_TRUE(cell(1, 0).contains("2020"));
}

TEST_F(ThompsonWindow, GridsShowTheDatasetsAndThePeriodsGridEditsAndPastes)
{
    TfrmFiltroDeThompson w;
    ASSERT_TRUE(w.importaSerie(file, true, {1, 2}, {"h1", "h2"}));
    QAbstractItemModel* serie = w.grdSerieFinal->model();
    ASSERT_EQ(serie->columnCount(), 3);
    EXPECT_EQ(serie->headerData(0, Qt::Horizontal).toString(), "Tempo");
    EXPECT_EQ(serie->headerData(2, Qt::Horizontal).toString(), "h2");
    EXPECT_EQ(serie->index(3, 1).data().toString(), "3.0000");
    EXPECT_EQ(serie->index(3, 2).data().toString(), "103.0000");
    w.txtIntAquisicaoDados->setValue(1800);
    w.rgrHorasResult->setChecked(true);
    // Row 3 lies 3 * 1800 = 5400 s after the start, which is 1.5 hours.
    EXPECT_EQ(w.grdSerieFinal->model()->index(3, 0).data().toString(), "1.5000");
    // The condition is met if either the model refuses edits or the grid has no edit triggers.
    EXPECT_FALSE(w.grdSerieFinal->model()->flags(w.grdSerieFinal->model()->index(3, 1)) & Qt::ItemIsEditable &&
                 w.grdSerieFinal->editTriggers() != QAbstractItemView::NoEditTriggers);

    // Periods: a new row typed in, rows pasted ("Colar tabela"), one removed.
    QAbstractItemModel* periodos = w.grdPeriodosaZerar->model();
    EXPECT_EQ(periodos->headerData(0, Qt::Horizontal).toString(), "Período");
    w.show();
    // Keyboard focus needs a shown and active window; without these two steps the focus check and
    // the posting on leaving the grid could not work.
    QApplication::setActiveWindow(&w);
    w.btnInsereNosFundo->click();
    EXPECT_EQ(w.dados().periodos().State(), dsInsert);
    EXPECT_TRUE(w.grdPeriodosaZerar->hasFocus());
    w.txtNumPesos->setFocus(); // leaving the grid posts the new row
    EXPECT_EQ(w.dados().periodos().State(), dsBrowse);
    EXPECT_EQ(periodos->rowCount(), 1);
    ASSERT_TRUE(periodos->setData(periodos->index(0, 0), "3600", Qt::EditRole));
    EXPECT_EQ(w.periodos(), (std::vector<double>{3600}));
    answer = mrNo; // the paste keeps the rows there are
    QGuiApplication::clipboard()->setText("7200\r\n10800\r\n");
    w.grdPeriodosaZerar->PasteFromClipboard();
    EXPECT_EQ(w.periodos(), (std::vector<double>{3600, 7200, 10800}));
    EXPECT_EQ(periodos->index(1, 0).data().toString(), "7200.0000");
    w.grdPeriodosaZerar->setCurrentIndex(periodos->index(1, 0));
    // The preset answer is still No, yet the row goes, so this removal does not depend on a
    // confirmation as the removal of a series value does.
    w.btnremoveNoDaRegiao->click();
    EXPECT_EQ(w.periodos(), (std::vector<double>{3600, 10800}));

    // An import keeps the rows on No and replaces them on Yes; "#" and
    // empty lines are skipped.
    writeFile(dir.filePath("periodos.txt"), "# horas\n\n100\n200\n");
    w.importaPeriodos(dir.filePath("periodos.txt"));
    EXPECT_EQ(boxes.last(), "Remove os períodos existentes?");
    EXPECT_EQ(w.periodos(), (std::vector<double>{3600, 10800, 100, 200}));
    answer = mrYes;
    w.importaPeriodos(dir.filePath("periodos.txt"));
    EXPECT_EQ(w.periodos(), (std::vector<double>{100, 200}));
}

TEST_F(ThompsonWindow, RunTimeListsAndGraphs)
{
    TfrmFiltroDeThompson w;
    w.setFiltro(&FILTHOMPSON);
    TGrapher app;
    w.setGrapher(&app);
    ASSERT_TRUE(w.importaSerie(file, true, {1, 2}, {"h1", "h2"}));
    w.txtIntAquisicaoDados->setValue(60);
    w.txtNumPesos->setValue(30);
    // The button is enabled by hand so that the click reaches the handler's own check for results.
    w.btnGrapherPerfil->setEnabled(true);
    w.btnGrapherPerfil->click();
    EXPECT_EQ(boxes.last(), "Execute o filtro primeiro.");
    // Running twice shows that the time lists are refilled and not extended; otherwise they would
    // hold 80 entries.
    for (int run = 0; run < 2; ++run)
        w.btnCalculaCurvaMare->click();
    // With 30 weights the filter loses 30 values at each end, so 100 - 2 * 30 = 40 remain. Their
    // times run from 30 * 60 = 1800 s to 69 * 60 = 4140 s.
    EXPECT_EQ(w.GridZv1->model()->rowCount(), 40);
    EXPECT_EQ(w.dlgGrafico->cmbTempoInicial->count(), 40); // the second run's times only
    EXPECT_EQ(w.dlgGrafico->cmbTempoFinal->itemText(39), "4140.00");
    EXPECT_EQ(w.grdResultado->model()->rowCount(), 1000);

    // End before start is refused by the dialog.
    w.dlgGrafico->cmbTempoInicial->setCurrentIndex(5);
    w.dlgGrafico->cmbTempoFinal->setCurrentIndex(4);
    w.dlgGrafico->btnChamaGrapher->click();
    EXPECT_EQ(boxes.last(), "O tempo inicial deve ser menor que o tempo final.");

    // This stands in for the modal dialog, which would wait for a user. It picks entries 0 to 9
    // and accepts, so ten rows are exported.
    w.executaDialogoGrafico = [](TdlgGrafico& d) {
        d.rgrTipoTempo->setItemIndex(1);
        d.cmbTempoInicial->setCurrentIndex(0);
        d.cmbTempoFinal->setCurrentIndex(9);
        return int(QDialog::Accepted);
    };
    w.btnGraficoSerieFiltrada->click();
    const QStringList lines = QString::fromUtf8(readFile(dir.filePath("valorFiltrado.txt"))).split("\r\n");
    // The twelve parts are the header, ten rows and the empty rest after the last CR LF.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Segundos\tHoras\tDias\tData/Hora\th1\th1_Filtrado\th2\th2_Filtrado");
    EXPECT_TRUE(lines[1].startsWith("1800.00\t0.5000\t")) << lines[1].toStdString();
    const QString calls = app.grapher->callTexts().join('\n');
    // The search looks for substrings in the joined call texts, so neither the order of the calls
    // nor the argument a number belongs to is checked.
    for (const char* expected : {"AddLinePlotGraph", "255", "16711680", "600", "200", "Séries"})
        EXPECT_TRUE(calls.contains(QString::fromUtf8(expected))) << expected;

    // The button that was refused before the run now writes its file: 1001 line ends, one more
    // than the 1000 rows of grdResultado.
    w.btnGrapherPerfil->click();
    EXPECT_EQ(readFile(dir.filePath("RL.txt")).count("\r\n"), 1001);
}

} // namespace
