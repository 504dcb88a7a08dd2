// The tide analysis window on a template base: the levels of its controls as
// the analyses, measurements and results move (an empty study, one result
// row, two, and "Edita"), the renumbering of removed measurements, the
// checks of the inference and shallow-water rows, the two graph files; and
// the constituent list with its period, phase correction and check column.
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DateTextEdit.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "GraphProgram.h"
#include "LayoutCheck.h"
#include "MessageDlg.h"
#include "ScreenFit.h"
#include "TfrmAnaliseMare.h"
#include "TfrmConstantesHarmonicas.h"
#include "TideFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace tidetest;

namespace {

// Fixture shared by the window tests. Each one fills the template base by SQL, opens the window
// with abre(), acts on its controls or datasets, then compares the controls, the message boxes
// gathered in caixas and the rows read back with valor(). Rows go in before abre(), since the
// window takes up its data as it is shown; a change made later by SQL needs a Requery or a new
// window to be seen.
class JanelaAnalise : public TideBase {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName("Corvane");
        QCoreApplication::setApplicationVersion("5.0.0");
        TideBase::SetUp();
        // Stands in for the message boxes, which would otherwise wait for a user. A box that
        // offers Yes gets the answer held in resposta, another gets OK, and the text is kept in
        // either case. The lambda holds this fixture, so TearDown has to take it out again.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return r.buttons & mbYes ? int(resposta) : int(mrOk);
        });
    }
    void TearDown() override
    {
        // The window goes first: its datasets still need the base that TideBase::TearDown gives
        // up, and a box shown while it is destroyed still reaches the hook.
        w.reset();
        corvane::setMessageBoxHook({});
        TideBase::TearDown();
    }
    void abre()
    {
        w = std::make_unique<TfrmAnaliseMare>();
        w->show();
        QApplication::processEvents();
    }
    // Reads the level in force on the control, which is what a user meets, through the extension
    // object tied to it.
    static TAccessLevel nivel(QWidget* c) { return TExtensions::GetExtensions(c)->ActualLevel(); }
    void resultados(int n)
    {
        // The numbers differ, so each result row has its own constituent. There are four of them:
        // n must stay between 0 and 4, or the loop reads past the array.
        const int numeros[] = {42, 49, 37, 18};
        for (int i = 0; i < n; ++i)
            exec(QStringLiteral("INSERT INTO RESULANALISEMARE VALUES (10, %1, 0.1, 10)").arg(numeros[i]));
    }
    // Posts the pending row and gives the message of the refusal, or an empty string when the row
    // was stored. An exception of another type passes through and fails the test.
    QString erroPost(corvane::SqlDataset& ds)
    {
        try {
            ds.Post();
        } catch (const corvane::ComponentError& e) {
            // A refused row stays pending in the dataset; cancelling it lets the caller begin the
            // next Append or Edit from a clean state.
            ds.Cancel();
            return e.message();
        }
        return QString();
    }
    std::unique_ptr<TfrmAnaliseMare> w;
    // Texts of the boxes in the order shown. They pile up during a test, so a check of the whole
    // list clears it first, while others look at last().
    QStringList caixas;
    // Answer for the boxes that offer Yes. This member hides the function tidetest::resposta()
    // inside the tests, which is why that one is called with its namespace.
    int resposta = mrYes;
};

TEST_F(JanelaAnalise, EmptyStudyHidesObservedDataAndDeniesTheRun)
{
    abre();
    // A page that was taken out of the tab control has index -1; one that is merely disabled would
    // keep its place.
    EXPECT_LT(w->pgcPrincipal->indexOf(w->tabDadosObservados), 0);
    EXPECT_EQ(nivel(w->btnAnalisa), alDenied);
    EXPECT_EQ(nivel(w->btnImportaDadosMedidos), alDenied);
    EXPECT_FALSE(w->grdMedicoes->AllowPaste());
    EXPECT_EQ(w->pgcAnalise->currentWidget(), w->tabParametros);
    const QStringList p = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(p.isEmpty()) << p.join("\n").toStdString();
}

TEST_F(JanelaAnalise, ResultRowsMakeTheAnalysisReadOnlyUntilEdita)
{
    // The step lies between one result row and two: with a single row the analysis still counts as
    // open to changes, with two it is locked and the "Edita" button comes alive.
    const struct {
        int linhas;
        TAccessLevel nivel;
        bool edita;
    } cases[] = {{0, alFull, false}, {1, alFull, false}, {2, alReadOnly, true}, {4, alReadOnly, true}};
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    for (const auto& c : cases) {
        exec("DELETE FROM RESULANALISEMARE");
        resultados(c.linhas);
        // Destroyed before abre(), because the assignment there builds the new window before it
        // lets go of the old one, and two windows would be open on the same analysis.
        w.reset();
        abre();
        EXPECT_EQ(w->pgcPrincipal->indexOf(w->tabDadosObservados), 0);
        EXPECT_EQ(nivel(w->btnAnalisa), alFull);
        EXPECT_EQ(nivel(w->tabParametros), c.nivel) << c.linhas;
        EXPECT_EQ(nivel(w->txtLatitude), c.nivel) << c.linhas;
        EXPECT_EQ(nivel(w->tabDadosObservados), c.nivel) << c.linhas;
        EXPECT_EQ(w->navAnaliseMare->UserButton(1)->Enabled(), c.edita) << c.linhas;
        // Graphs only read: usable on a read-only analysis.
        EXPECT_TRUE(w->btnGeraGraficoNoIntervalo->isEnabled()) << c.linhas;
        EXPECT_EQ(w->txtIntervalo->isReadOnly(), c.nivel != alFull) << c.linhas;
        EXPECT_EQ(w->lblTotal->text(), QStringLiteral("Total: %1").arg(c.linhas));
    }
    // Goes on from the last case of the table, whose four result rows are still stored. Answering
    // No must leave all four; answering Yes deletes them and so gives the controls back their full
    // level without reopening the window.
    resposta = mrNo;
    w->navAnaliseMareButtonClick(abUsr1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESULANALISEMARE"), "4");
    resposta = mrYes;
    w->navAnaliseMareButtonClick(abUsr1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESULANALISEMARE"), "0");
    EXPECT_EQ(nivel(w->tabParametros), alFull);
    EXPECT_FALSE(w->navAnaliseMare->UserButton(1)->Enabled());
}

TEST_F(JanelaAnalise, RemovedMeasurementLeavesConsecutivePositions)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    // Five rows an hour apart, 00:00 to 04:00, at positions 1 to 5. Record 3 is the one of 02:00,
    // so after its removal 03:00 and 04:00 must move from positions 4 and 5 to 3 and 4.
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 5, 60);
    abre();
    EXPECT_EQ(nivel(w->btnRemoveDadoMedido), alFull);
    w->qryMedicoes.setRecNo(3);
    w->btnRemoveDadoMedidoClick();
    EXPECT_EQ(caixas.last(), "Confirma a remoção do dado?");
    TADOQueryZv q(&module_->bdKqzADO, "SELECT MDMPOSICAO, MDMDATA FROM MEDICOES_MARE WHERE ANMID=10 ORDER BY 1");
    q.Open();
    QStringList l;
    // Characters 11 to 15 of a stored time such as "2021-03-05 03:00:00" are its hour and minute,
    // "03:00".
    for (; !q.Eof(); q.Next())
        l << q.Fields(0).AsString() + " " + q.Fields(1).AsString().mid(11, 5);
    EXPECT_EQ(l, QStringList({"1 00:00", "2 01:00", "3 03:00", "4 04:00"}));
    // A new row follows the last position.
    w->btnInsereDadoMedidoClick();
    EXPECT_EQ(w->qryMedicoes.FieldByName("MDMPOSICAO").AsInteger(), 5);
    // The new row was read for its position and is dropped here, so that the window isn't
    // destroyed with an insertion pending.
    w->qryMedicoes.Cancel();
}

TEST_F(JanelaAnalise, PastedMeasurementsFollowTheStoredOnes)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 2, 60);
    // The pasted text is read with these process-wide settings, so they are fixed here and don't
    // depend on the desktop the test runs on.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().DateSeparator = QLatin1Char('/');
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    abre();
    ASSERT_TRUE(w->grdMedicoes->AllowPaste());
    resposta = mrNo; // keep the stored rows
    // Three lines, date and level parted by a tab. The middle one has day 32 and is left out; the
    // other two take positions 3 and 4 after the two stored rows, so a refused line leaves no gap
    // in the numbering.
    QApplication::clipboard()->setText("05/03/2021 13:30\t1.25\n32/03/2021 14:00\t9\n05/03/2021 14:30\t1.5\n");
    w->grdMedicoes->PasteFromClipboard();
    EXPECT_EQ(caixas.last(), "1 linha(s) não puderam ser coladas.");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(MDMPOSICAO||'='||MDMDATA||'='||MDMNIVEL, ';') FROM (SELECT * FROM "
                    "MEDICOES_MARE WHERE ANMID=10 ORDER BY MDMPOSICAO)"),
              "1=2021-03-05 00:00:00=1.0;2=2021-03-05 01:00:00=1.001;3=2021-03-05 13:30:00=1.25;"
              "4=2021-03-05 14:30:00=1.5");
    // A date typed in the date editor is stored as the database keeps dates.
    w->tblAnaliseMare.Edit();
    w->dtpDataInicial->setText(QStringLiteral("04/03/2021"));
    // Text set by code doesn't count as typed in a Qt line edit. The flag is set by hand so that
    // Post takes the box's text into the record, here at midnight since no time was given.
    w->dtpDataInicial->setModified(true);
    w->tblAnaliseMare.Post();
    EXPECT_EQ(valor("SELECT ANMDATAINICIAL FROM ANALISEMARE WHERE ANMID=10"), "2021-03-04 00:00:00");
}

// The start and end are typed as a day and a time in the program's date
// style, the same on a Brazilian desktop and on one without regional
// settings: the box is a mask of that style, so the digits typed fill it,
// with or without the separators; what is no date is refused by name and
// keeps the focus in its box.
TEST_F(JanelaAnalise, StartAndEndAreTypedAsADayAndATime)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    for (const QLocale& local : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        SCOPED_TRACE(local.name().toStdString());
        // The style has to be rebuilt before the window is made, since the date boxes take their
        // mask from it.
        rebuildFormatoPrograma(local);
        w.reset();
        abre();
        w->activateWindow();
        // Focus moves between controls only in an active window, and the date is taken or refused
        // when the focus leaves its box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_EQ(w->dtpDataInicial->text(), QStringLiteral("05/03/2021 00:00"));
        // Digits alone and digits with separators give the same date; a day without a time means
        // midnight; one-digit days and hours are taken as typed. Two entries are refused: 31
        // February, which fills the mask but is no date, and a year of three digits.
        const struct {
            const char* typed;
            const char* shown;  // what the box holds once typed
            const char* stored; // empty: refused
        } cases[] = {{"010120260630", "01/01/2026 06:30", "2026-01-01 06:30:00"},
                     {"01/01/2026 06:30", "01/01/2026 06:30", "2026-01-01 06:30:00"},
                     {"30012026", "30/01/2026", "2026-01-30 00:00:00"},
                     {"5/2/2026 7:05", "5/2/2026 7:05", "2026-02-05 07:05:00"},
                     {"31022026", "31/02/2026", ""},
                     {"0101202", "01/01/202", ""}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Cleared for each entry, so that the refusal must be exactly one box and an accepted
            // date must show none.
            caixas.clear();
            w->dtpDataInicial->setFocus();
            w->dtpDataInicial->selectAll();
            QTest::keyClicks(w->dtpDataInicial, QString::fromUtf8(c.typed));
            EXPECT_EQ(w->dtpDataInicial->textoDigitado(), QString::fromUtf8(c.shown));
            w->txtIntervalo->setFocus(); // leaving the box takes the date
            QApplication::processEvents();
            if (!*c.stored) {
                EXPECT_EQ(caixas, QStringList{QStringLiteral("'%1' não é um valor válido para o campo 'Data Inicial'")
                                                  .arg(QString::fromUtf8(c.shown))});
                EXPECT_EQ(w->dtpDataInicial->textoDigitado(), QString::fromUtf8(c.shown));
                EXPECT_EQ(QApplication::focusWidget(), w->dtpDataInicial) << "the refused box keeps the focus";
                // With the refused text still in the box the run must not start on the old date.
                // Called directly, the handler throws instead of showing a box.
                EXPECT_THROW(w->btnAnalisaClick(), std::exception);
                // Takes the typed mark off the refused text, so that it isn't checked again while
                // the next entry is set up.
                w->dtpDataInicial->setModified(false);
                continue;
            }
            EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
            EXPECT_EQ(QApplication::focusWidget(), w->txtIntervalo);
            // Posted before the base is read: leaving the box puts the date in the record being
            // edited, not yet in the table.
            w->tblAnaliseMare.Post();
            EXPECT_EQ(valor("SELECT ANMDATAINICIAL FROM ANALISEMARE WHERE ANMID=10"), c.stored);
            // Once stored, the box shows the date in full form again: "30/01/2026" typed without a
            // time comes back with its 00:00.
            EXPECT_EQ(w->dtpDataInicial->text(),
                      TextoDataPrograma(QDateTime::fromString(c.stored, "yyyy-MM-dd HH:mm:ss"), true));
        }
        // The day of the middle of the period in the same style.
        w->tblAnaliseMare.Cancel();
        exec("UPDATE ANALISEMARE SET ANMDATAINICIAL='2021-03-05 00:00:00', ANMDATAFINAL='2021-03-07 00:00:00'");
        w.reset();
        abre();
        EXPECT_EQ(w->txtDataMedia->text(), QStringLiteral("06/03/2021"));
    }
}

TEST_F(JanelaAnalise, InferenceAndShallowWaterRowsAreChecked)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    // Constituent 76 is stored beforehand, so that adding it again, even with another Rayleigh
    // pair (49 in place of 42), must be refused as a duplicate.
    exec("INSERT INTO CONSTAGUARASA_ANALISEMARE VALUES (10, 76, 42)");
    abre();
    EXPECT_EQ(nivel(w->btnRemoveConstAguaRasa), alFull);
    EXPECT_EQ(nivel(w->btnRemoveInferencia), alDenied);
    auto& ar = w->qryAguasRasas;
    ar.Append();
    ar.FieldByName("CARCONSTITUINTE").setValue(76);
    ar.FieldByName("CARPARRAYLEIGH").setValue(49);
    EXPECT_EQ(erroPost(ar), "Esta constituinte já foi inserida");
    ar.Append();
    ar.FieldByName("CARCONSTITUINTE").setValue(51);
    EXPECT_EQ(erroPost(ar), "O par de Rayleigh é de preenchimento obrigatório");

    auto& inf = w->qryInferencias;
    // Each case fills one field more than the case before, which fixes the order of the checks:
    // analysed constituent, inferred constituent, amplitude ratio, phase difference. The message
    // names the first field left empty.
    const struct {
        std::vector<const char*> campos;
        const char* message;
    } cases[] = {
        {{}, "O nome da constante analisada é de preenchimento obrigatório"},
        {{"IAMCONSTANALISADA"}, "O nome da constante inferida é de preenchimento obrigatório"},
        {{"IAMCONSTANALISADA", "IAMCONSTINFERIDA"}, "A relação de amplitude é de preenchimento obrigatório"},
        {{"IAMCONSTANALISADA", "IAMCONSTINFERIDA", "IAMRELAMPLITUDE"},
         "A diferença de fase é de preenchimento obrigatório"},
    };
    const std::map<std::string, QVariant> valores = {
        {"IAMCONSTANALISADA", 49}, {"IAMCONSTINFERIDA", 51}, {"IAMRELAMPLITUDE", 0.27}};
    for (const auto& c : cases) {
        inf.Append();
        for (const char* f : c.campos)
            inf.FieldByName(f).setValue(valores.at(f));
        EXPECT_EQ(erroPost(inf), QString::fromUtf8(c.message));
    }
    inf.Append();
    // The map gives its keys in alphabetical order, so the analysed constituent is set before the
    // inferred one. The other way round the inferred one would be lost, as a new analysed
    // constituent clears it.
    for (const auto& [f, v] : valores)
        inf.FieldByName(QString::fromStdString(f)).setValue(v);
    inf.FieldByName("IAMDIFFASE").setValue(12.5);
    EXPECT_EQ(erroPost(inf), "");
    EXPECT_EQ(nivel(w->btnRemoveInferencia), alFull);
    // The frequency comes out in cycles per hour: 30.082137264 degrees per hour divided by 360 is
    // about 0.08356.
    EXPECT_NEAR(inf.FieldByName("FREQINFERIDA").AsFloat(), 30.082137264 / 360, 1e-12);
}

TEST_F(JanelaAnalise, RunFocusesTheFailingEditThenStoresAndLocksTheAnalysis)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    // 289 rows five minutes apart span 288 x 5 = 1440 minutes, so they cover the analysed day with
    // both of its ends.
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 289, 5);
    // Two gaps for two checks: the study is filled in as the window opens, while the latitude
    // stays empty and must stop the run.
    exec("UPDATE ANALISEMARE SET ANMLATITUDE=NULL, ESTID=NULL");
    abre();
    // Showing the window adopted the analysis without a study.
    EXPECT_EQ(valor("SELECT ESTID FROM ANALISEMARE WHERE ANMID=10"), "1");
    w->btnAnalisa->click();
    EXPECT_EQ(caixas.last(), "A latitude é de preenchimento obrigatório");
    EXPECT_EQ(w->focusWidget(), w->txtLatitude);
    // The missing latitude is found before the analysis routine is called, so no call was
    // recorded.
    EXPECT_TRUE(chamadas().empty());

    exec("UPDATE ANALISEMARE SET ANMLATITUDE=-22.9");
    // The latitude was written past the dataset, which would go on holding the empty value without
    // this.
    w->tblAnaliseMare.Requery();
    // The answer the analysis will get: number, amplitude and phase of three constituents, matched
    // by position. The first, 216, isn't listed as a result: its amplitude 0.7 becomes the mean
    // level, which leaves two result rows, enough to lock the analysis.
    tidetest::resposta().konResult = {216, 42, 49};
    tidetest::resposta().amp = {0.7, 0.5, 0.2};
    tidetest::resposta().fase = {0, 90, 100};
    w->btnAnalisa->click();
    EXPECT_EQ(caixas.last(), "Analise concluída. ");
    EXPECT_EQ(w->qryResultados.RecordCount(), 2);
    EXPECT_EQ(w->txtNivelMedio->text(), "0.7000");
    // The mean level found is shown, not typed: it looks read only.
    EXPECT_TRUE(w->txtNivelMedio->isReadOnly());
    EXPECT_EQ(w->txtNivelMedio->palette().color(QPalette::Active, QPalette::Base),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(nivel(w->tabParametros), alReadOnly);
    EXPECT_TRUE(w->navAnaliseMare->UserButton(1)->Enabled());
}

TEST_F(JanelaAnalise, ImportThroughTheWindowKeepsTheMeasurementsOnAFailingLine)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 3, 60);
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    const QString arquivo = dir_.path("medido.txt");
    // The third line is cut short, so the import fails after two good lines.
    shelltest::writeFile(arquivo, "05 03 2021 4 1.1\r\n05 03 2021 5 1.2\r\n5\r\n");
    // Takes the place of the file dialog: it names the file and returns true, as if the user had
    // accepted. The hook is static and outlives the window, hence its removal at the end of the
    // test.
    TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
        d.setFileName(arquivo);
        return true;
    });
    abre();
    for (int r : {int(mrYes), int(mrNo)}) {
        resposta = r;
        caixas.clear();
        w->btnImportaDadosMedidos->click();
        EXPECT_EQ(caixas, QStringList({"Remove os dados já existentes?",
                                       "Arquivo com formato incorreto. Erro encontrado na linha 3."}));
        EXPECT_EQ(w->qryMedicoes.RecordCount(), 3);
    }
    shelltest::writeFile(arquivo, "05 03 2021 4 1.1\n");
    // The answer is still No from the last pass of the loop, so the single good line joins the
    // three stored rows and takes position 4. This file ends its line with a bare line feed, which
    // is read as well.
    w->btnImportaDadosMedidos->click();
    EXPECT_EQ(w->qryMedicoes.RecordCount(), 4);
    EXPECT_EQ(valor("SELECT MAX(MDMPOSICAO) FROM MEDICOES_MARE WHERE ANMID=10"), "4");
    TFileDialogZv::setHook({});
}

TEST_F(JanelaAnalise, NewAnalysedConstituentClearsTheInferredOne)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    exec("INSERT INTO INFEREANALISEMARE VALUES (10, 49, 51, 0.27, 12.5)");
    abre();
    auto& inf = w->qryInferencias;
    inf.Edit();
    // A change to another field of the row leaves the inferred constituent alone; it is the new
    // analysed one that empties it, as the old choice may not be paired with it.
    inf.FieldByName("IAMRELAMPLITUDE").setValue(0.3);
    EXPECT_FALSE(inf.FieldByName("IAMCONSTINFERIDA").IsNull());
    inf.FieldByName("IAMCONSTANALISADA").setValue(18);
    EXPECT_TRUE(inf.FieldByName("IAMCONSTINFERIDA").IsNull());
    inf.Cancel();
}

TEST_F(JanelaAnalise, InferredConstituentsArePairedWithTheAnalysedOne)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    exec("INSERT INTO INFEREANALISEMARE VALUES (10, 49, 51, 0.27, 12.5)");
    abre();
    // The list of the cell offers the constituents whose Rayleigh pair is S2.
    TGridZv* grade = w->grdInferencia;
    // Column 2 holds the inferred constituent, stored as 51 and shown by its name. The analysed
    // one of this row is 49, S2, and it decides what the list may offer.
    const QModelIndex celula = grade->model()->index(0, 2);
    EXPECT_EQ(celula.data().toString(), "K2");
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    // The editor exists only while the cell is being edited, so it is looked up after edit() and
    // by its object name.
    auto* lista = grade->findChild<QComboBox*>("cmbLookup");
    ASSERT_TRUE(lista);
    QStringList oferecidas;
    for (int i = 0; i < lista->count(); ++i)
        oferecidas << lista->itemText(i);
    EXPECT_EQ(oferecidas, (QStringList{"K2", "L2", "R2", "T2"}));
    // The list also takes free text, so a name it doesn't offer can still reach the row. The
    // delegate writes it to the model as a finished edit would, and the refusal comes when the row
    // is posted, with 51 still in the table.
    lista->setEditText("N2"); // paired with M2, not S2
    grade->itemDelegateForIndex(celula)->setModelData(lista, grade->model(), celula);
    EXPECT_FALSE(grade->postRow()); // the user leaves the row
    EXPECT_EQ(caixas.value(0), "A constituinte a inferir deve ter a constituinte analisada como seu par de Rayleigh");
    EXPECT_EQ(valor("SELECT IAMCONSTINFERIDA FROM INFEREANALISEMARE WHERE ANMID=10"), "51");

    auto& inf = w->qryInferencias;
    inf.Edit();
    inf.FieldByName("IAMCONSTINFERIDA").setValue(48); // T2
    EXPECT_EQ(erroPost(inf), "");
    EXPECT_EQ(valor("SELECT IAMCONSTINFERIDA FROM INFEREANALISEMARE WHERE ANMID=10"), "48");
}

// The measured list shows its stored times in the program's one date style
// (the base keeps them as text), also under a program format whose own
// short date has month names; a time typed in that style is stored.
TEST_F(JanelaAnalise, ObservedDataListsTheTimesInTheProgramsStyle)
{
    rebuildFormatoPrograma(QLocale::c());
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    // Two rows 90 minutes apart, so that the second time, 01:30, has minutes to show.
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 2, 90);
    abre();
    const QAbstractItemModel* m = w->grdMedicoes->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), "05/03/2021 00:00");
    EXPECT_EQ(m->index(1, 0).data().toString(), "05/03/2021 01:30");
    // The cell's editor starts from this text; it must be in the same style, or a time left
    // unchanged would not be read back.
    EXPECT_EQ(m->index(1, 0).data(Qt::EditRole).toString(), "05/03/2021 01:30");
    // On one line: the column is as wide as the time it shows.
    EXPECT_GE(w->grdMedicoes->columnWidth(0), w->grdMedicoes->sizeHintForIndex(m->index(1, 0)).width());
    EXPECT_TRUE(w->grdMedicoes->model()->setData(m->index(1, 0), "05/03/2021 02:00"));
    w->qryMedicoes.Post();
    EXPECT_EQ(valor("SELECT MDMDATA FROM MEDICOES_MARE WHERE MDMPOSICAO=2"), "2021-03-05 02:00:00");
}

TEST_F(JanelaAnalise, MeanDateIsTheMiddleOfTheAnalysedPeriod)
{
    FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatoPrograma().DateSeparator = QLatin1Char('/');
    // Half the period is added to the start, 1 January at 0 h. To day 4 at 0 h there are 72 h, and
    // 36 h later is day 2 at 12 h. To day 4 at 23 h there are 95 h, and the half, 47.5 h, gives
    // 23:30, shown as hour 23 with the minutes dropped. To day 5 at 0 h there are 96 h: day 3 at 0
    // h.
    const struct {
        int diaFinal, horaFinal;
        const char *data, *hora;
    } casos[] = {{4, 0, "02/01/2021", "12"}, {4, 23, "02/01/2021", "23"}, {5, 0, "03/01/2021", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data);
        w.reset();
        exec("DELETE FROM ANALISEMARE");
        novaAnalise(10, QDate(2021, 1, 1), 0, QDate(2021, 1, c.diaFinal), c.horaFinal);
        abre();
        EXPECT_EQ(w->txtDataMedia->text(), c.data);
        EXPECT_EQ(w->txtHoraMedia->text(), c.hora);
    }
}

TEST_F(JanelaAnalise, DeletedAnalysisTakesItsDetailRowsAlong)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    novaAnalise(11, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    // Both analyses get rows in the same four detail tables, so the test tells a deletion that
    // left rows behind from one that took the neighbour's too.
    for (int id : {10, 11}) {
        medicoes(id, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 3, 60);
        exec(QStringLiteral("INSERT INTO RESULANALISEMARE VALUES (%1, 42, 0.1, 10)").arg(id));
        exec(QStringLiteral("INSERT INTO INFEREANALISEMARE VALUES (%1, 49, 51, 0.27, 12.5)").arg(id));
        exec(QStringLiteral("INSERT INTO CONSTAGUARASA_ANALISEMARE VALUES (%1, 76, 42)").arg(id));
    }
    abre();
    ASSERT_TRUE(w->tblAnaliseMare.Locate("ANMID", {10}));
    w->tblAnaliseMare.Delete();
    for (const char* t : {"MEDICOES_MARE", "RESULANALISEMARE", "INFEREANALISEMARE", "CONSTAGUARASA_ANALISEMARE"})
        EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT ANMID) FROM %1").arg(t)), "11") << t;
}

TEST_F(JanelaAnalise, GraphButtonsWriteTheSeriesFiles)
{
    // The analysed period runs from 01:00 to 02:00 while the measurements run from 00:00 to 03:00.
    // The first button writes all four rows, the second just the two within the period, both ends
    // included.
    novaAnalise(10, QDate(2021, 3, 5), 1, QDate(2021, 3, 5), 2);
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 4, 60, 1.5);
    abre();
    w->btnGeraGraficoClick();
    w->btnGeraGraficoNoIntervaloClick();
    auto ler = [this](const char* nome) {
        QFile f(dir_.path(QStringLiteral("estudo/Rascunho/") + QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        return QString::fromUtf8(f.readAll());
    };
    // Times are written as days since 30 December 1899, the Delphi date count: 5 March 2021 is
    // 44260, and one hour adds 1/24, or 0.041667.
    EXPECT_EQ(ler("DADOSOBSERVADOS.TXT"),
              "44260.000000,1.500000\n44260.041667,1.501000\n44260.083333,1.502000\n"
              "44260.125000,1.503000\n");
    EXPECT_EQ(ler("DADOSOBSERVADOSPORDATA.TXT"), "44260.041667,1.501000\n44260.083333,1.502000\n");
}

TEST_F(JanelaAnalise, ConstituentListShowsPeriodsPhaseCorrectionsAndUse)
{
    // A constituent with values easy to follow: 360 / 28.984104 degrees per hour gives a period of
    // 12.4206013 hours, and the phase correction of -0.25 cycle is shown as -90 degrees. Its type
    // '0' leaves the check column clear.
    exec(
        "INSERT INTO NOMECONSTANTEMARE (NCMNUMERO, NCMNOME, NCMFREQUENCIA, NCMTIPO, NCMCORRECAOFASE) VALUES "
        "(901, 'TESTE', 28.984104, '0', -0.25)");
    TfrmConstantesHarmonicas j;
    j.show();
    QApplication::processEvents();
    QTableWidget* g = j.grdConstantes;
    // One row fewer than the table, because Z0 is left out of the list.
    EXPECT_EQ(g->rowCount(), valor("SELECT COUNT(*) FROM NOMECONSTANTEMARE").toInt() - 1);
    // The list goes by name, not by number, so the rows are found through their names.
    std::map<QString, int> linha;
    for (int r = 0; r < g->rowCount(); ++r)
        linha[g->item(r, 0)->text()] = r;
    EXPECT_EQ(linha.count("Z0"), 0u);
    EXPECT_EQ(g->item(0, 0)->text() <= g->item(1, 0)->text(), true);
    const int t = linha.at("TESTE");
    EXPECT_EQ(g->item(t, 1)->text(), "28.9841040");
    EXPECT_EQ(g->item(t, 2)->text(), "12.4206013");
    EXPECT_EQ(g->item(t, 4)->text(), "-90.000");
    EXPECT_EQ(g->item(t, 5)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g->item(linha.at("M2"), 5)->checkState(), Qt::Checked);   // type '1'
    EXPECT_EQ(g->item(linha.at("2SK5"), 5)->checkState(), Qt::Checked); // type '2'
    EXPECT_TRUE(testsupport::showAndCheckLayout(&j).isEmpty())
        << testsupport::showAndCheckLayout(&j).join("\n").toStdString();
}

// Also the pictures "tide_analysis_parameters.png" and "tide_analysis_results.png"
// in the test's folder (offscreen, or under Xvfb).
TEST_F(JanelaAnalise, LayoutWithResultsOnEveryPage)
{
    // Fills each page that has something to show: a day of measurements, an inference row, a mean
    // level and four results, which also lock the controls, so the layout is checked in the
    // read-only state.
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    medicoes(10, QDateTime(QDate(2021, 3, 5), QTime(0, 0), Qt::UTC), 289, 5);
    exec("INSERT INTO INFEREANALISEMARE VALUES (10, 49, 51, 0.27, 12.5)");
    exec("UPDATE ANALISEMARE SET ANMNIVELMEDIO=0.812");
    resultados(4);
    FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatoPrograma().DateSeparator = QLatin1Char('/');
    abre();
    // The middle of the period, shown only.
    EXPECT_EQ(w->txtDataMedia->text(), "05/03/2021");
    EXPECT_EQ(w->txtHoraMedia->text(), "12");
    const QStringList p = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(p.isEmpty()) << p.join("\n").toStdString();
    // Picks the outer page before the inner one and lets Qt lay it out, since a grab taken at once
    // could show the page before. The picture goes to the current folder.
    const auto foto = [this](QWidget* pagina, const char* nome) {
        w->pgcPrincipal->setCurrentWidget(w->tabAnalise);
        w->pgcAnalise->setCurrentWidget(pagina);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().toImage().save(QString::fromLatin1(nome))) << nome;
    };
    foto(w->tabParametros, "tide_analysis_parameters.png");
    foto(w->tabResultados, "tide_analysis_results.png");
}

// An inference row being typed when the window closes, its last cell still
// in the cell's editor (close box) or the row not yet left (Escape): the row
// is stored with the analysis.
TEST_F(JanelaAnalise, ClosingStoresTheInferenceRowBeingTyped)
{
    novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        exec("DELETE FROM INFEREANALISEMARE");
        w.reset();
        abre();
        w->btnInsereInferencia->click();
        ASSERT_EQ(w->qryInferencias.State(), dsInsert);
        TGridZv* grade = w->grdInferencia;
        QAbstractItemModel* m = grade->model();
        // The analysed constituent goes in before the inferred one, which a later change of the
        // analysed one would clear.
        EXPECT_TRUE(m->setData(m->index(0, 0), "S2"));
        EXPECT_TRUE(m->setData(m->index(0, 2), "K2"));
        EXPECT_TRUE(m->setData(m->index(0, 4), "0.27"));
        const QModelIndex fase = m->index(0, 5);
        if (escape) {
            // The row waits for the user to leave it; the window's Escape
            // closes it with the row.
            EXPECT_TRUE(m->setData(fase, "12.5"));
            w->txtLatitude->setFocus();
            QTest::keyClick(w->txtLatitude, Qt::Key_Escape);
        } else {
            // Here the phase is typed in the cell's open editor and not yet handed to the model
            // when the window closes. Closing must first take the text from the editor and then
            // post the row; posting alone would find the phase empty and refuse it.
            grade->setCurrentIndex(fase);
            grade->edit(fase);
            auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(fase));
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, "12.5");
            w->close();
        }
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(valor("SELECT GROUP_CONCAT(IAMCONSTANALISADA||' '||IAMCONSTINFERIDA||' '||IAMRELAMPLITUDE||' '||"
                        "IAMDIFFASE) FROM INFEREANALISEMARE WHERE ANMID=10"),
                  "49 51 0.27 12.5");
        // The row is stored without asking and without a refusal.
        EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
    }
}

} // namespace

namespace {

// The layout check itself: a window that with a title bar above it is taller
// than the screen, and one the program placed with its title bar above the
// screen's top, are reported; a window sized to its content within the
// screen and left where Qt places it is not.
TEST(LayoutCheckRules, AWindowWhoseTitleBarLeavesTheScreen)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // Keeps the title bar findings apart, so that another layout problem of these bare dialogs
    // doesn't change the counts.
    const auto titulo = [](const QStringList& p) { return p.filter(QStringLiteral("title bar")); };
    {
        QDialog alta;
        // Eight pixels less than the screen: the content alone would fit, but not with a title bar
        // on top of it.
        alta.resize(300, tela.height() - 8);
        alta.show();
        QApplication::processEvents();
        const QStringList p = titulo(testsupport::layoutProblems(&alta));
        EXPECT_EQ(p.filter(QStringLiteral("taller than the screen")).size(), 1) << p.join('\n').toStdString();
    }
    {
        QDialog noTopo;
        noTopo.resize(300, 200);
        noTopo.show();
        // Moved once shown, so the place is one the program chose and not one Qt gave. Sixty
        // pixels further down there is room for the title bar, and the finding must go.
        noTopo.move(tela.topLeft());
        QApplication::processEvents();
        const QStringList p = titulo(testsupport::layoutProblems(&noTopo));
        EXPECT_EQ(p.filter(QStringLiteral("lies above the screen's top")).size(), 1) << p.join('\n').toStdString();
        noTopo.move(tela.topLeft() + QPoint(0, 60));
        QApplication::processEvents();
        EXPECT_TRUE(titulo(testsupport::layoutProblems(&noTopo)).isEmpty());
    }
    {
        // Content taller than the screen, in a scrolling box: the window
        // opens within the screen, title bar included.
        QDialog ajustada;
        auto* l = new QVBoxLayout(&ajustada);
        auto* rolagem = new QScrollArea(&ajustada);
        // Made without a parent, as setWidget hands it over to the scroll area. It is twice the
        // screen's height and the dialog asks for three times, so the fit has to come from
        // sizeToContent.
        auto* conteudo = new QWidget;
        conteudo->setMinimumSize(200, 2 * tela.height());
        rolagem->setWidget(conteudo);
        l->addWidget(rolagem);
        ajustada.resize(300, 3 * tela.height());
        corvane::sizeToContent(&ajustada);
        const QStringList p = titulo(testsupport::showAndCheckLayout(&ajustada));
        EXPECT_TRUE(p.isEmpty()) << p.join('\n').toStdString();
    }
}

// The layout check itself: a grid column narrower than one of its numbers
// is reported, and no longer once it is wide enough.
TEST(LayoutCheckRules, AGridColumnThatCutsANumber)
{
    QDialog janela;
    auto* l = new QVBoxLayout(&janela);
    auto* grade = new QTableWidget(2, 1, &janela);
    grade->setItem(0, 0, new QTableWidgetItem(QStringLiteral("5.0000E+00")));
    grade->setItem(1, 0, new QTableWidgetItem(QStringLiteral("-5.0000E+00")));
    l->addWidget(grade);
    janela.resize(300, 200);
    janela.show();
    QApplication::processEvents();
    // Wide enough for the positive number with 8 pixels to spare, but not for the same number with
    // its minus sign and the cell's margins. Exactly one of the two cells must be reported.
    grade->setColumnWidth(0, grade->fontMetrics().horizontalAdvance(QStringLiteral("5.0000E+00")) + 8);
    QStringList p = testsupport::layoutProblems(&janela);
    EXPECT_EQ(p.filter(QStringLiteral("shows \"-5.0000E+00\" cut")).size(), 1) << p.join('\n').toStdString();
    grade->resizeColumnsToContents();
    // A few pixels beyond Qt's own fit, so that the result doesn't hang on a rounding of the text
    // width.
    grade->setColumnWidth(0, grade->columnWidth(0) + 8);
    p = testsupport::layoutProblems(&janela);
    EXPECT_TRUE(p.filter(QStringLiteral("cut")).isEmpty()) << p.join('\n').toStdString();
}

// A date and time cut in a grid is found as a number is; a cut word is not.
TEST(LayoutCheckRules, AGridColumnThatCutsADate)
{
    QDialog janela;
    auto* l = new QVBoxLayout(&janela);
    auto* grade = new QTableWidget(1, 2, &janela);
    // Without this a text too long for its cell could wrap at a space instead of being cut.
    grade->setWordWrap(false);
    grade->setItem(0, 0, new QTableWidgetItem(QStringLiteral("05/03/2021 14:30")));
    grade->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Estação da barra")));
    l->addWidget(grade);
    janela.resize(300, 200);
    janela.show();
    QApplication::processEvents();
    // Both columns get the width of the date part alone. That cuts the time off the first cell and
    // the end off the words in the second, so the kind of text is what decides which of them is
    // reported.
    for (int c = 0; c < 2; ++c)
        grade->setColumnWidth(c, grade->fontMetrics().horizontalAdvance(QStringLiteral("05/03/2021")));
    QStringList p = testsupport::layoutProblems(&janela);
    EXPECT_EQ(p.filter(QStringLiteral("shows \"05/03/2021 14:30\" cut")).size(), 1) << p.join('\n').toStdString();
    EXPECT_TRUE(p.filter(QStringLiteral("Estação")).isEmpty()) << p.join('\n').toStdString();
}

} // namespace
