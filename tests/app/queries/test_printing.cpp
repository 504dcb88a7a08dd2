// Printing from the run window: the program's printer as the set-up leaves
// it, the grouped report of a result and a chart in the query's paper
// orientation, each read back from the PDF file printed.
#include "PdfText.h"
#include "ProgramPrinter.h"
#include "QueriesTestSupport.h"
#include "TMenuConsulta.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"
#include "TfrmFormatoCampos.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using querytest::QueryTest;
using querytest::readPdfPages;

namespace {

class PrintingTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CAMPOS"));
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        // The totals expected later come from these flows: Alto has 2 + 8 = 10, Baixo has 13,
        // together 23. The names of Alto are not in alphabetical order, so the report shows
        // whether the query's ORDER BY is kept.
        db->ExecuteNative(QStringLiteral("CREATE TABLE TRECHO (RIO VARCHAR(10), NOME VARCHAR(10), Q REAL)"));
        db->ExecuteNative(QStringLiteral(
            "INSERT INTO TRECHO VALUES ('Alto', 'Nascente', 2), ('Alto', 'Meio', 8), ('Baixo', 'Foz', 13)"));
        pdf = path(QStringLiteral("impressao.pdf"));
    }
    void TearDown() override
    {
        // The next tests find the program's printer as the program starts it.
        QPrinter& p = corvane::programPrinter();
        // The printer is shared by the whole program. An empty file name makes Qt stop printing to
        // a file, and without it later tests would write into this test's PDF.
        p.setOutputFileName(QString());
        p.setPageOrientation(QPageLayout::Portrait);
        QueryTest::TearDown();
    }
    // The set-up, answered through its controls: a PDF file, A4, portrait.
    void setUpPdf(TfrmCT_MostraCons& w)
    {
        // The handler is registered first because the click at the end opens the set-up as a modal
        // dialog and returns only when the dialog is closed.
        onModal([this](QWidget* d) {
            auto* s = qobject_cast<TdlgConfiguraImpressora*>(d);
            ASSERT_TRUE(s);
            // The entry is looked up by its text, since the printers listed before it differ from
            // machine to machine.
            s->cmbDestino()->setCurrentIndex(s->cmbDestino()->findText(TdlgConfiguraImpressora::pdfEntry()));
            s->txtArquivoPdf()->setText(pdf);
            s->cmbPapel()->setCurrentIndex(s->cmbPapel()->findText(QPageSize::name(QPageSize::A4)));
            s->rbRetrato()->setChecked(true);
            s->margem(0)->setValue(12);
            s->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        w.findChild<QPushButton*>(QStringLiteral("btnSetupPrintGrid"))->click();
    }
    QString pdf;
};

TEST_F(PrintingTest, TheSetUpChangesTheProgramsPrinter)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Trechos"), 1, QStringLiteral("SELECT RIO, Q FROM TRECHO"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    // A PDF output without its file is refused and the dialog stays.
    bool noPrinterShown = false;
    onModal([&](QWidget* d) {
        auto* s = qobject_cast<TdlgConfiguraImpressora*>(d);
        ASSERT_TRUE(s);
        noPrinterShown = !s->lblSemImpressora()->isHidden();
        // The PDF entry is the last of the list, after whatever printers the machine has.
        s->cmbDestino()->setCurrentIndex(s->cmbDestino()->count() - 1);
        s->txtArquivoPdf()->clear();
        s->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(s->isVisible());
        // The refused OK leaves the dialog open, so it has to be rejected for the click that
        // opened it to return.
        s->reject();
    });
    w->findChild<QPushButton*>(QStringLiteral("btnSetupPrintGrid"))->click();
    // The notice is compared with the machine's real list of printers, so the test holds with and
    // without one.
    EXPECT_EQ(noPrinterShown, QPrinterInfo::availablePrinterNames().isEmpty());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Indique o arquivo PDF que receberá a impressão.")});

    setUpPdf(*w);
    const QPrinter& p = corvane::programPrinter();
    EXPECT_EQ(p.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(p.outputFileName(), pdf);
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_DOUBLE_EQ(p.pageLayout().margins(QPageLayout::Millimeter).left(), 12);
    // Besides the printer, the set-up changes the query: the portrait choice is stored as "R" in
    // its row.
    EXPECT_EQ(one(QStringLiteral("SELECT ORIENTACAOPAPEL FROM CT_CONSULTAS WHERE CONSULTAID = 1")),
              QStringLiteral("R"));

    // "Imprime" prints the grid there.
    w->findChild<QPushButton*>(QStringLiteral("btnPrintGrid"))->click();
    const auto pages = readPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
    EXPECT_TRUE(pages[0].texts.contains(QStringLiteral("Trechos")));
    EXPECT_TRUE(pages[0].texts.contains(QStringLiteral("Baixo")));
}

TEST_F(PrintingTest, TheReportGroupsTheRowsAndTotalsThemInItsOrientation)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Vazões por rio"), 1 | 2048,
             QStringLiteral("SELECT RIO, NOME, Q FROM TRECHO ORDER BY RIO, NOME"));
    // The report takes its orientation from TIPORELATORIO. The set-up below chooses portrait, so a
    // landscape page can only come from this column.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET TIPORELATORIO = 'P'"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, true, true);
    ASSERT_TRUE(w);
    // The rivers group the rows; names and flows are values, flows totalled.
    onModal([](QWidget* d) {
        auto* f = qobject_cast<TfrmFormatoCampos*>(d);
        ASSERT_TRUE(f);
        // goTo counts the result's columns from zero: 1 is NOME and 2 is Q. RIO, column 0, is left
        // as it opens and becomes the grouping column.
        f->goTo(1);
        f->rbValor->setChecked(true);
        f->goTo(2);
        f->rbValor->setChecked(true);
        f->chkTotalizar->setChecked(true);
        f->btnFormatExitClick();
    });
    w->btnFormatoClick();
    setUpPdf(*w);
    // Bit 11 of the type mask, 2048, stands for the report, hence button 11.
    w->kindButton(11)->click();

    const auto pages = readPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, pages[0].height); // TIPORELATORIO "P"
    const QStringList& texts = pages[0].texts;
    EXPECT_EQ(texts.value(0), QStringLiteral("Vazões por rio"));
    EXPECT_EQ(texts.mid(1, 3), (QStringList{"RIO", "NOME", "Q"}));
    // Text 0 is the title and 1 to 3 are the headings, so the body starts at 4. A river is printed
    // once, on the first of its rows, and a total of 10 closes Alto after 8 and 2. Baixo has the
    // one row of 13, and the grand total is 23.
    const QStringList body = texts.mid(4, 14);
    EXPECT_EQ(body, (QStringList{"Alto", "Meio", "8", "Nascente", "2", "Total", "10", "Baixo", "Foz", "13", "Total",
                                 "13", "Total geral", "23"}))
        << body.join(QStringLiteral(" | ")).toStdString();
    // The landscape page holds for this one print only; the program's printer is back in portrait
    // afterwards.
    EXPECT_EQ(corvane::programPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PrintingTest, AChartPrintsInTheQuerysOrientation)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Vazões"), 1 | 4, QStringLiteral("SELECT NOME, Q FROM TRECHO"));
    auto w = TfrmCT_MostraCons::prepare(1, 2, false, true);
    ASSERT_TRUE(w);
    setUpPdf(*w);
    // The set-up has just stored "R" for the query, so "P" is written after it, and the window is
    // prepared again to read the new value. In the other order the set-up would overwrite it.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET ORIENTACAOPAPEL = 'P'"));
    w = TfrmCT_MostraCons::prepare(1, 2, false, true);
    ASSERT_TRUE(w);
    w->findChild<QPushButton*>(QStringLiteral("btnPrintGraf"))->click();
    const auto pages = readPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, pages[0].height);
    EXPECT_TRUE(pages[0].texts.contains(QStringLiteral("Vazões")));
    EXPECT_EQ(corvane::programPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PrintingTest, AReportOnlyQueryOpensItsReportFromTheMenu)
{
    addQuery(1, QStringLiteral("Relatórios\\Trechos"), QStringLiteral("Trechos"), 2048,
             QStringLiteral("SELECT RIO, Q FROM TRECHO ORDER BY RIO"));
    // No run window is at hand to open the set-up from, so the printer is sent to the file
    // directly.
    QPrinter& p = corvane::programPrinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    QMenu menu;
    MetaConsulta().MontaMenu(menu);
    ASSERT_EQ(menu.actions().size(), 1);
    // The backslash in the query's name splits it into a folder and an entry: "Relatórios" becomes
    // a submenu that holds "Trechos".
    QMenu* folder = menu.actions()[0]->menu();
    ASSERT_TRUE(folder);
    ASSERT_EQ(folder->actions().size(), 1);
    bool printed = false;
    onModal([&](QWidget* d) {
        // The file may be written only after the window has opened, so events are run until it
        // exists. The limit of 20 rounds makes a missing file a failed check instead of an endless
        // wait.
        for (int i = 0; i < 20 && !QFile::exists(pdf); ++i)
            QApplication::processEvents();
        printed = QFile::exists(pdf);
        d->close();
    });
    folder->actions()[0]->trigger();
    EXPECT_TRUE(printed);
    const auto pages = readPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].texts.contains(QStringLiteral("Alto")));
    EXPECT_TRUE(pages[0].texts.contains(QStringLiteral("Baixo")));
}

} // namespace
