// The data-tool dialogs offscreen, their message boxes answered by script:
// field checks that focus the field at fault, the replacement question, and
// the tools run from their accept buttons.
#include "Aguarde.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "EntryPoints.h"
#include "FileDialogs.h"
#include "MainWindowTestSupport.h"
#include "MessageDlg.h"
#include "ToolDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace corvane;

// Runs the accept handlers of the tool dialogs directly and checks what each leaves behind: a
// refusal and the focused field, an output file, a label or rows in the base. The text tools read
// small files written by the test, and the mesh tools work on a template base filled by SQL.
// Refusals thrown as ComponentError go through errorOf, while questions take the answers queued
// before the call and leave their text in boxes. A result() of 0 shows that a dialog was not
// accepted.
class ToolDialogs : public maintest::WindowTest {
protected:
    QString write(const QString& name, const QByteArray& text)
    {
        const QString p = path(name);
        shelltest::writeFile(p, text);
        return p;
    }
    // The error of a handler, with the widget that got the focus.
    template <class F>
    QString errorOf(QWidget* dlg, F handler, QWidget* focused)
    {
        try {
            handler();
        } catch (const corvane::ComponentError& e) {
            // focusWidget() gives the child that last took focus inside the dialog, even when the
            // window is not the active one, so the check also works offscreen.
            EXPECT_EQ(dlg->focusWidget(), focused) << e.what();
            return e.message();
        }
        // A handler that refuses nothing gives an empty text, which then fails the comparison with
        // the expected message. Exceptions of other types pass through to the test.
        return {};
    }
};

TEST_F(ToolDialogs, TimeInterval)
{
    TdlgConverteIntervaloTempo dlg;
    dlg.show();
    auto run = [&] { dlg.btnConverteClick(); };
    // The fields are checked in a fixed order: input file, interval, output file. Each refusal is
    // cured before the next call, so every run gets one check further.
    EXPECT_EQ(errorOf(&dlg, run, dlg.txtArqEntrada), "Especifique o nome do arquivo com os dados a serem convertidos");
    dlg.txtArqEntrada->setText(write("serie.txt", "0 0\n10 10\n20 20\n"));
    EXPECT_EQ(errorOf(&dlg, run, dlg.txtIntTempoSaida),
              "O intervalo de tempo dos dados de saida deve ser preechido com um valor maior que 0");
    dlg.txtIntTempoSaida->setValue(5);
    EXPECT_EQ(errorOf(&dlg, run, dlg.txtArqSaida),
              QString::fromUtf8("Especifique o nome do arquivo que irá conter os dados que serão convertidos"));
    // The output already exists, which is what brings up the replacement question.
    const QString out = write("saida.txt", "antigo");
    dlg.txtArqSaida->setText(out);
    answer({mrNo});
    run();
    // No keeps the old content and leaves the dialog unaccepted, so the same dialog can be run
    // again below.
    EXPECT_EQ(shelltest::readFile(out), "antigo");
    EXPECT_EQ(dlg.result(), 0);
    answer({mrYes});
    run();
    // With an interval of 5, the times 0, 10 and 20 become 0, 5, 10, 15 and 20. The new points lie
    // on the line between their neighbours: time 5, halfway from (0, 0) to (10, 10), gets 5. The
    // old text is replaced, not added to.
    EXPECT_EQ(shelltest::readFile(out), "0\t0\n5\t5\n10\t10\n15\t15\n20\t20\n");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The conversion runs on the window: a series whose times an interval step
// cannot change is refused naming the file (it never ended before, growing
// its output), and a long one shows its progress and closes the wait window.
TEST_F(ToolDialogs, TimeIntervalRefusesTimesItCannotTellApartAndShowsItsProgress)
{
    TdlgConverteIntervaloTempo dlg;
    dlg.show();
    // Near 1e308 neighbouring doubles are about 2e292 apart, so adding 5 gives back the same
    // number and the time would never advance.
    const QString in = write("serie-1e308.txt", "1e308 1\n0 2\n1e308 3\n");
    const QString out = path("saida.txt");
    dlg.txtArqEntrada->setText(in);
    dlg.txtArqSaida->setText(out);
    dlg.txtIntTempoSaida->setValue(5);
    // The expected widget is read before the handler runs, so this checks that the refusal leaves
    // the focus where it was.
    EXPECT_EQ(errorOf(
                  &dlg, [&] { dlg.btnConverteClick(); }, dlg.focusWidget()),
              QString::fromUtf8("Os tempos do arquivo %1 são grandes demais para o intervalo dado: dois tempos "
                                "seguidos da saída seriam iguais. Use um intervalo maior.")
                  .arg(in));
    EXPECT_FALSE(QFile::exists(out));
    // The dialog must be usable again after the refusal, not left disabled by the run.
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_EQ(dlg.result(), 0);

    // Installed on the application, the filter sees the events of every widget, so it can count
    // the wait window's showings without a pointer to it. Returning false lets each event go on to
    // its target.
    struct WaitShown : QObject {
        int shows = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmAguarde"))
                ++shows;
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    dlg.txtArqEntrada->setText(write("serie-longa.txt", "0 0\n50000 1\n100000 2\n"));
    dlg.txtIntTempoSaida->setValue(1);
    dlg.btnConverteClick();
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Times 0 to 100000 in steps of 1, both ends included, make 100001 lines.
    EXPECT_EQ(QString::fromUtf8(shelltest::readFile(out)).count('\n'), 100001);
    EXPECT_EQ(shown.shows, 1);
    // The wait window may have been destroyed or just hidden; both count as closed.
    EXPECT_TRUE(!frmAguarde || !frmAguarde->isVisible());
    EXPECT_FALSE(QApplication::overrideCursor());
}

// The wait window of a long conversion has a cancel button: confirmed, the
// conversion stops, its output is not written and the dialog stays open.
TEST_F(ToolDialogs, TimeIntervalStopsAtTheCancelOfItsWaitWindow)
{
    TdlgConverteIntervaloTempo dlg;
    dlg.show();
    const QString out = path("saida-cancelada.txt");
    // A million steps keep the conversion busy long enough for the queued click to reach it.
    dlg.txtArqEntrada->setText(write("serie-longa.txt", "0 0\n500000 1\n1000000 2\n"));
    dlg.txtArqSaida->setText(out);
    dlg.txtIntTempoSaida->setValue(1);
    // The cancel is clicked as soon as the wait window shows, its question
    // answered Yes.
    struct CancelOnShow : QObject {
        bool shown = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // The flag limits this to the first showing, so the button is clicked once. The cast
            // below relies on the object name having matched.
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmAguarde") && !shown) {
                shown = true;
                auto* wait = static_cast<TfrmAguarde*>(o);
                EXPECT_FALSE(wait->btnCancela()->isHidden());
                // The click is queued rather than made here, so it arrives when the conversion
                // next handles events and not in the middle of the window being shown.
                QMetaObject::invokeMethod(wait->btnCancela(), "click", Qt::QueuedConnection);
            }
            return false;
        }
    } cancel;
    // The output file does not exist yet, so no replacement question uses up this answer before
    // the cancel question.
    answer({mrYes});
    qApp->installEventFilter(&cancel);
    // A confirmed cancel leaves the handler as EAbort, which errorOf would not catch, so it is
    // expected here directly.
    EXPECT_THROW(dlg.btnConverteClick(), EAbort);
    qApp->removeEventFilter(&cancel);
    EXPECT_TRUE(cancel.shown);
    EXPECT_TRUE(boxes.join('\n').contains("Deseja realmente cancelar")) << boxes.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // The wildcard also finds a partial output left under a longer name with the same beginning.
    EXPECT_EQ(QDir(QFileInfo(out).path()).entryList({"saida-cancelada*"}, QDir::Files), QStringList());
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(!frmAguarde || !frmAguarde->isVisible());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ToolDialogs, KmlConversion)
{
    TdlgTransKml2Txt dlg;
    dlg.show();
    auto run = [&] { dlg.btnRealizaConversaoClick(); };
    dlg.txtArqKml->setText(path("nada.kml"));
    EXPECT_EQ(errorOf(&dlg, run, dlg.txtArqKml), "O arquivo especificado não existe");
    dlg.txtArqKml->setText(write("a.kml", "<coordinates>-45,0,0</coordinates>"));
    dlg.txtArqTXT->setText(path("a.txt"));
    dlg.txtZonaUtm->setValue(23);
    dlg.rgrNorte->setChecked(true);
    run();
    // Longitude -45 is the central meridian of UTM zone 23 (6 × 23 - 183 = -45), where the easting
    // is 500000 by definition. On the equator, counted from the north, the northing is 0.
    EXPECT_EQ(shelltest::readFile(path("a.txt")), "500000.0000\t0.0000\t23\t1\n");

    // Browsing offers the Google Earth type selected, for that use only.
    TFileDialogZv& open = dmResources().dlgAbreArquivo;
    // The dialog is shared through dmResources(), so its filters are copied now to prove that they
    // come back unchanged.
    const QStringList filters = open.Filters();
    QStringList seen;
    int seenIndex = 0;
    // The hook records the dialog's state at the moment of browsing, when the extra type is in
    // place.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        seen = d.Filters();
        seenIndex = d.FilterIndex();
        return false;
    });
    // This depends on the browse button being the first push button created directly on the
    // dialog.
    dlg.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).first()->click();
    // The hook is static and captures locals of this test by reference, so it must be removed
    // before they go out of scope.
    TFileDialogZv::setHook({});
    ASSERT_EQ(seen.size(), filters.size() + 1);
    EXPECT_EQ(seen.last(), "Arquivos do Google Earth (*.kml)");
    // Filter indexes count from 1, so the last filter's index equals the number of filters.
    EXPECT_EQ(seenIndex, seen.size());
    EXPECT_EQ(open.Filters(), filters);
    EXPECT_EQ(open.FilterIndex(), 1);
}

TEST_F(ToolDialogs, WindAt10m)
{
    TdlgTransformaVento10m dlg;
    dlg.show();
    // The sample has a title row, an empty line and a last line with no line break, all of which
    // the reader has to cope with.
    dlg.txtArquivo->setText(write("vento.txt", "vel\tdir\n10\t90\n\n5\t180"));
    dlg.chkTitulos->setChecked(true);
    EXPECT_EQ(dlg.cmbPrimeiraColuna->count(), 2);
    // With titles on, the column is offered under its name from the first row.
    EXPECT_EQ(dlg.cmbSegundaColuna->currentText(), "dir");
    dlg.rgrAzimute->setChecked(true);
    const QString out = path("vento10.txt");
    dlg.txtNomeArquivoVento10m->setText(out);
    // The height has not been filled in yet; it is refused before the output file is created.
    EXPECT_EQ(errorOf(
                  &dlg, [&] { dlg.brnConverteVentoa10mClick(); }, dlg.txtAlturaMedicao),
              QString::fromUtf8("A altura da medição deve ser maior que zero."));
    EXPECT_FALSE(QFile::exists(out));
    dlg.txtAlturaMedicao->setValue(10);
    dlg.brnConverteVentoa10mClick();
    const QStringList lines = QString::fromUtf8(shelltest::readFile(out)).split('\n', Qt::SkipEmptyParts);
    // Four input lines give two records: the title row and the empty line are skipped, and the
    // numbering runs 1, 2 without a gap.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("1      11.36957")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("      90.000000"));
    EXPECT_TRUE(lines[1].startsWith("2"));
}

TEST_F(ToolDialogs, DominantWind)
{
    TdlgTipoVento dlg;
    dlg.show();
    // U is 0 and V is -3, so the air moves south. A wind is named after where it comes from, hence
    // N.
    dlg.txtArquivo->setText(write("uv.txt", "0\t-3\n"));
    dlg.btnCalculaDominanciaVentoClick();
    EXPECT_EQ(dlg.lblVentoDominante->text(), "Vento Dominante N. Vento Reinante N.");
    // Columns separated by blanks: both offered and read (a wind from the east).
    dlg.txtArquivo->setText(write("uv-brancos.txt", "-3   0\n-2 0\n"));
    dlg.PreencheColunas();
    ASSERT_EQ(dlg.cmbSegundaColuna->count(), 2);
    dlg.btnCalculaDominanciaVentoClick();
    EXPECT_EQ(dlg.lblVentoDominante->text(), "Vento Dominante E. Vento Reinante E.");
    // Only titles: a message, no sector computation on an empty record.
    dlg.txtArquivo->setText(write("vazio.txt", "u\tv\n"));
    // The file's only line now counts as titles, which leaves no record to compute from.
    dlg.chkTitulos->setChecked(true);
    dlg.btnCalculaDominanciaVentoClick();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().contains(QString::fromUtf8("O arquivo não contém dados de vento.")))
        << boxes.last().toStdString();
    // The "E" of the previous run must be cleared, or it would pass for the result of this file.
    EXPECT_TRUE(dlg.lblVentoDominante->text().isEmpty());
}

TEST_F(ToolDialogs, WindTypeCaptionsNameTheSpeedColumnInThe10mToolOnly)
{
    TdlgTransformaVento10m a10m;
    TdlgTipoVento dominante;
    struct Caso {
        TWindFileDialog* dlg;
        QStringList tipos;
    };
    // Both dialogs are handled through their common base TWindFileDialog, so one loop compares the
    // captions that differ and the labels that do not.
    for (const Caso& c : {Caso{&a10m, {"U e V", "Vel e Azimute", "Vel e Angulo X"}},
                          Caso{&dominante, {"U e V", "Azimute", "Angulo X"}}}) {
        const std::string nome = c.dlg->objectName().toStdString();
        EXPECT_EQ((QStringList{c.dlg->rgrUV->text(), c.dlg->rgrAzimute->text(), c.dlg->rgrAnguloX->text()}), c.tipos)
            << nome;
        // The column labels follow the type alike in both dialogs.
        const std::pair<QRadioButton*, QStringList> rotulos[] = {
            {c.dlg->rgrAzimute, {"Intensidade", "Azimute"}},
            {c.dlg->rgrAnguloX, {"Intensidade", QString::fromUtf8("Ângulo X")}},
            {c.dlg->rgrUV, {"U", "V"}}};
        // U e V comes last so that checking it is a real change: a radio button that is already
        // checked emits no toggled signal, and the labels would not be tested.
        for (const auto& [tipo, esperados] : rotulos) {
            tipo->setChecked(true);
            EXPECT_EQ((QStringList{c.dlg->lblPrimeiraColuna->text(), c.dlg->lblSegundaColuna->text()}), esperados)
                << nome << " " << tipo->text().toStdString();
        }
    }
}

TEST_F(ToolDialogs, MeshScalingQuestions)
{
    const QString base = path("estudo.mdb");
    shelltest::copyTemplate(base);
    // One study with a mesh of two nodes, at X 100 and 300, and a model in state EX whose results
    // depend on that mesh.
    maintest::exec(base,
                   "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '/nada');"
                   "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'm1');"
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 1, 100, 10);"
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 2, 300, 30);"
                   "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHESTADOEXECUCAO) VALUES (5, 1, 1, 'EX');");
    openDataModule(base);
    module_->SetEstudoID(1);
    TdlgMalhaGeometria dlg(true);
    ASSERT_EQ(dlg.cmbMalha->count(), 1);
    dlg.txtX->setValue(1.5);
    dlg.txtFatorXExit();
    // Leaving the X field copies its factor to Y, so an even scaling needs one entry only.
    EXPECT_DOUBLE_EQ(dlg.txtY->Value(), 1.5);
    // Unequal factors, 1.5 and 2, bring up the distortion question before the one about results.
    dlg.txtY->setValue(2);
    boxes.clear();
    answer({mrYes, mrNo}); // distortion accepted, results kept: nothing changes
    EXPECT_FALSE(dlg.btnAceitaClick());
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(maintest::queryOne(base, "SELECT GROUP_CONCAT(NOCOORDENADAX) FROM [NO]"), "100.0,300.0");
    dlg.txtX->setValue(0);
    // A factor of 0 would collapse the mesh onto a line, and it is refused with an exception
    // rather than a question.
    EXPECT_THROW(dlg.btnAceitaClick(), corvane::ComponentError);
    dlg.txtX->setValue(2);
    dlg.txtY->setValue(2);
    // With equal factors there is no distortion to confirm, so a single Yes is enough.
    answer({mrYes});
    EXPECT_TRUE(dlg.btnAceitaClick());
    // The scaling keeps the centre in place: around X 200 a factor of 2 takes 100 to 200 - 200 = 0
    // and 300 to 200 + 200 = 400.
    EXPECT_EQ(maintest::queryOne(base, "SELECT GROUP_CONCAT(NOCOORDENADAX) FROM [NO]"), "0.0,400.0");
    // Accepting also takes the model out of state EX, since its results belong to the old
    // geometry.
    EXPECT_EQ(maintest::queryOne(base, "SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "NT");
}

// Both mesh dialogs group their values ("Translação" or "Escala por") and
// show the chosen mesh's node extents, read-only, in "Dimensões da Malha".
TEST_F(ToolDialogs, MeshDialogsGroupTheirValuesAndShowTheExtents)
{
    const QString base = path("estudo.mdb");
    shelltest::copyTemplate(base);
    maintest::exec(base,
                   "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '/nada');"
                   "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'm1');"
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 1, 100.5, -10);"
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 2, 300, 30.25);");
    openDataModule(base);
    module_->SetEstudoID(1);
    // One class serves both tools: the constructor's flag selects the group title and the object
    // names that txtX and txtY carry.
    const struct {
        bool escala;
        const char* grupo;
        const char* x;
        const char* y;
    } casos[] = {{false, "Translação", "txtorigemx", "txtOrigemY"}, {true, "Escala por", "txtFatorX", "txtFatorY"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        TdlgMalhaGeometria dlg(c.escala);
        dlg.show();
        EXPECT_EQ(dlg.grpValores->title(), QString::fromUtf8(c.grupo));
        EXPECT_EQ(dlg.txtX->objectName(), QString::fromLatin1(c.x));
        EXPECT_EQ(dlg.txtY->objectName(), QString::fromLatin1(c.y));
        EXPECT_TRUE(dlg.grpValores->isAncestorOf(dlg.txtX));
        EXPECT_TRUE(dlg.grpValores->isAncestorOf(dlg.txtY));
        EXPECT_EQ(dlg.grpDimensoes->title(), QString::fromUtf8("Dimensões da Malha"));
        QStringList textos;
        for (QLineEdit* e : dlg.extensoes()) {
            EXPECT_TRUE(dlg.grpDimensoes->isAncestorOf(e));
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_NE(e->palette().color(QPalette::Base), dlg.txtX->palette().color(QPalette::Base))
                << "a read-only field looks read-only";
            textos << e->text();
        }
        // The extents come as largest X, smallest X, largest Y, smallest Y, each with four
        // decimals.
        EXPECT_EQ(textos, (QStringList{"300.0000", "100.5000", "30.2500", "-10.0000"}));
    }
}

TEST_F(ToolDialogs, MenuEntriesRegistered)
{
    registerToolEntryPoints();
    for (const char* name : {"mnuFerramentasTransladaMalhaClick", "mnuFerramentasAlteraEscalaMalhaClick",
                             "ConversodeIntervalodeTempo1Click", "Conversordearquivoskmlparatxtr1Click",
                             "ransformaVentopara10m1Click", "CalculaDominancia1Click", "Convertepararadiano1Click",
                             "Recalculangulos1Click", "Removediretriosobsoletos1Click"})
        EXPECT_TRUE(hasEntryPoint(name)) << name;
    // The registered entries outlive this test, so they are cleared to leave none for the next
    // one.
    clearEntryPoints();
}

} // namespace
