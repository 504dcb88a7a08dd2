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
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using convert_test::readFile;
using convert_test::writeFile;

namespace {

class ThompsonWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1"));
        FormatSettings().DecimalSeparator = '.';
        setDiretorioRascunho(dir.path());
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes << r.text;
            return answer;
        });
        QString text = "t\th1\th2\n";
        for (int r = 0; r < 100; ++r)
            text += QStringLiteral("%1\t%2\t%3\n").arg(r).arg(r).arg(100 + r);
        file = dir.filePath("serie.txt");
        writeFile(file, text.toUtf8());
    }
    void TearDown() override
    {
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
    w.dlgImportaArquivo->txtNomeArquivo->setText(file);
    ASSERT_EQ(w.dlgImportaArquivo->cmbColunasFiltrar->count(), 3);
    EXPECT_EQ(w.dlgImportaArquivo->colunasMarcadas(), std::vector<int>{1});
    ASSERT_TRUE(w.importaSerie(file, true, {1, 2}, {"h1", "h2"}));
    EXPECT_EQ(w.grdSerieFinal->rowCount(), 100);
    // No to the replacement question keeps the series.
    answer = mrNo;
    w.dlgImportaArquivo->cmbColunasFiltrar->clear();
    w.dlgImportaArquivo->cmbColunasFiltrar->addItems({"a", "b"});
    EXPECT_FALSE(w.importaSerie(file, true, {1}, {"h1"}));
    EXPECT_EQ(boxes.last(), "Remove a série existente?");
    EXPECT_EQ(w.serie().valores.size(), 2u);

    answer = mrYes;
    writeFile(dir.filePath("cinco.txt"), "1\n2\n3\n4\n5\n");
    w.dlgImportaArquivo->cmbColunasFiltrar->clear();
    ASSERT_TRUE(w.importaSerie(dir.filePath("cinco.txt"), false, {0}, {"v"}));
    w.grdSerieFinal->setCurrentCell(1, 0);
    w.BitBtnZv2->click();
    EXPECT_EQ(boxes.last(), "Confirma a remoção do valor?");
    EXPECT_EQ(w.serie().valores[0], (std::vector<double>{1, 3, 4, 5}));

    w.txtIntAquisicaoDados->setValue(3600);
    w.txtDataInicResult->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    w.rgrDataHoraResult->setChecked(true);
    EXPECT_TRUE(w.grdSerieFinal->item(0, 0)->text().endsWith("00:00"));
    EXPECT_TRUE(w.grdSerieFinal->item(1, 0)->text().endsWith("01:00"));
    EXPECT_TRUE(w.grdSerieFinal->item(1, 0)->text().contains("2020"));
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
    w.btnGrapherPerfil->setEnabled(true);
    w.btnGrapherPerfil->click();
    EXPECT_EQ(boxes.last(), "Execute o filtro primeiro.");
    for (int run = 0; run < 2; ++run)
        w.btnCalculaCurvaMare->click();
    EXPECT_EQ(w.GridZv1->rowCount(), 40);
    EXPECT_EQ(w.dlgGrafico->cmbTempoInicial->count(), 40); // the second run's times only
    EXPECT_EQ(w.dlgGrafico->cmbTempoFinal->itemText(39), "4140.00");
    EXPECT_EQ(w.grdResultado->rowCount(), 1000);

    // End before start is refused by the dialog.
    w.dlgGrafico->cmbTempoInicial->setCurrentIndex(5);
    w.dlgGrafico->cmbTempoFinal->setCurrentIndex(4);
    w.dlgGrafico->btnChamaGrapher->click();
    EXPECT_EQ(boxes.last(), "O tempo inicial deve ser menor que o tempo final.");

    w.executaDialogoGrafico = [](TdlgGrafico& d) {
        d.rgrTipoTempo->setItemIndex(1);
        d.cmbTempoInicial->setCurrentIndex(0);
        d.cmbTempoFinal->setCurrentIndex(9);
        return int(QDialog::Accepted);
    };
    w.btnGraficoSerieFiltrada->click();
    const QStringList lines = QString::fromUtf8(readFile(dir.filePath("valorFiltrado.txt"))).split("\r\n");
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Segundos\tHoras\tDias\tData/Hora\th1\th1_Filtrado\th2\th2_Filtrado");
    EXPECT_TRUE(lines[1].startsWith("1800.00\t0.5000\t")) << lines[1].toStdString();
    const QString calls = app.grapher->callTexts().join('\n');
    for (const char* expected : {"AddLinePlotGraph", "255", "16711680", "600", "200", "Séries"})
        EXPECT_TRUE(calls.contains(QString::fromUtf8(expected))) << expected;

    w.btnGrapherPerfil->click();
    EXPECT_EQ(readFile(dir.filePath("RL.txt")).count("\r\n"), 1001);
}

} // namespace
