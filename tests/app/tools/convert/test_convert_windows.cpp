// The converter windows: their registration with the tools menu, the
// column lists and labels of the wind window, the segment group's level and
// the runs through the buttons with their messages.
#include "ClientDataSet.h"
#include "ConvertFiles.h"
#include "ConvertTools.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EntryPoints.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TfrmCds2Txt.h"
#include "TfrmCombinaResultadoEstacoes.h"
#include "TfrmConverteDadosVento.h"
#include "TfrmExtraiValFrontDeResult.h"
#include "TfrmFiltroDeThompson.h"
#include "TfrmReduzBLN.h"
#include "TimeGaug.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using convert_test::readFile;
using convert_test::writeFile;

namespace {

// Records every message box and answers it with `answer`.
class Boxes {
public:
    // Every box gets the one answer chosen here. A test that needs two answers has to make two
    // Boxes in turn, each in its own scope.
    explicit Boxes(int answer = mrYes)
    {
        // The hook keeps a pointer to this object and its own copy of `answer`, so the object must
        // stay in place and alive for as long as windows may open boxes.
        corvane::setMessageBoxHook([this, answer](const corvane::MessageRequest& r) {
            texts << r.text;
            return answer;
        });
    }
    // The empty hook goes in before `texts` is destroyed, so a later box cannot write into a dead
    // list.
    ~Boxes() { corvane::setMessageBoxHook({}); }
    // The texts stay in the order the boxes came up. Tests read them by index or with last(), and
    // comparing the whole list also proves that no further box appeared.
    QStringList texts;
};

// Answers the next file dialogs with `file`.
struct PickFile {
    // The hook outlives the constructor and captures a copy of `file`. Setting the name and
    // returning true stands for a user who picked that file and accepted the dialog.
    explicit PickFile(const QString& file)
    {
        TFileDialogZv::setHook([file](TFileDialogZv& d) {
            d.setFileName(file);
            return true;
        });
    }
    // Tests wrap a PickFile in braces around a single click, so that the prepared file answers
    // that dialog and not one opened later.
    ~PickFile() { TFileDialogZv::setHook({}); }
};

// The entry points are shared by the whole process. They are emptied first, so that a name found
// can only come from registerConvertTools, and emptied again so that later tests start without
// them.
TEST(ConvertWindows, RegisteredAsOneUseWindowsOfTheToolsMenu)
{
    corvane::clearEntryPoints();
    corvane::registerConvertTools();
    // EXPECT does not stop the loop, so one run reports every name that is absent, each with its
    // own text.
    for (const char* name : {"TfrmCds2Txt", "TfrmCombinaResultadoEstacoes", "TfrmConverteDadosVento",
                             "TfrmExtraiValFrontDeResult", "TfrmFiltroDeThompson", "TfrmReduzBLN"})
        EXPECT_TRUE(corvane::hasOneUseWindow(QString::fromLatin1(name))) << name;
    corvane::clearEntryPoints();
}

TEST(ConvertWindows, WindColumnListsAndLabels)
{
    // The setting is global and decides how numbers are read and written. The output is compared
    // as text further down, so it must not depend on the locale of the machine.
    FormatSettings().DecimalSeparator = '.';
    QTemporaryDir dir;
    const QString in = dir.filePath("vento.txt");
    // The first line holds titles, but the titles box is still unchecked when the file is opened,
    // which is why the list first offers numbered columns.
    writeFile(in, "data\tu\tv\n1\t0\t-5\n2\t3\t0\n");
    TfrmConverteDadosVento w;
    // The labels follow the input form. U and V is the form selected at the start, and picking the
    // angle form must rename both labels at once.
    EXPECT_EQ(w.lblPrimeiroDado->text(), "U");
    w.rgrDeAnguloX->setChecked(true);
    EXPECT_EQ(w.lblPrimeiroDado->text(), "Modulo da Velocidade");
    EXPECT_EQ(w.lblSegundoDado->text(), "Ângulo X");
    {
        PickFile pick(in);
        w.btnAbreArquivoSurferClick();
    }
    // The count has to be asserted before the items are read. The two lists start on the second
    // and third columns, indexes 1 and 2, which leaves column 0 for the date.
    ASSERT_EQ(w.cmbPrimeiraInfo->count(), 3);
    EXPECT_EQ(w.cmbPrimeiraInfo->itemText(0), "1° coluna");
    EXPECT_EQ(w.cmbPrimeiraInfo->currentIndex(), 1);
    EXPECT_EQ(w.cmbSegundaInfo->currentIndex(), 2);
    // Ticking the box fills the lists again from the title line without reopening the file, so
    // item 2 changes from a number to "v".
    w.chkComTitulos->setChecked(true);
    EXPECT_EQ(w.cmbSegundaInfo->itemText(2), "v");

    // U e V to azimuth, over an existing output: replaced on Yes, with the
    // dominant wind reported after the conversion.
    w.rgrDeUV->setChecked(true);
    const QString out = dir.filePath("saida.txt");
    // The output must exist beforehand, or the replacement question would not come up and the
    // conversion message would be the first box.
    writeFile(out, "old");
    w.txtArquivoSaida->setText(out);
    Boxes boxes(mrYes);
    w.btnAceitaProjeto->click();
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join("|").toStdString();
    EXPECT_EQ(boxes.texts[0], "O arquivo " + out + " já existe. Deseja sobrescreve-lo?");
    // The row (0, -5) has azimuth 360, hence N, and the row (3, 0) has azimuth 270, hence O for
    // oeste.
    EXPECT_EQ(boxes.texts[1], "Vento Dominante N. Vento Reinante O.");
    // The speed is the length of (0, -5), which is 5. Each field, the last included, is followed
    // by a TAB, so header and rows end in "\t\n".
    EXPECT_TRUE(readFile(out).startsWith("data\tModulo da Velocidade\tAzimute\t\n1\t5.00000000E+00\t360.00\t\n"));
}

// The file fields take no typing and keep the read-only look, focused or
// not: the open and save dialogs fill them, and the conversion reads and
// writes what they show.
TEST(ConvertWindows, WindFileFieldsAreFilledByTheirDialogsOnly)
{
    FormatSettings().DecimalSeparator = '.';
    QTemporaryDir dir;
    const QString in = dir.filePath("vento.txt"), out = dir.filePath("saida.txt");
    writeFile(in, "1\t0\t-5\n2\t3\t0\n");
    TfrmConverteDadosVento w;
    w.show();
    // The application's button colour serves as the read-only look, and the edit's base colour is
    // compared with it below.
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (TEditZv* e : {w.txtArquivoReanalise, w.txtArquivoSaida}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_TRUE(e->isReadOnly());
        e->setFocus();
        // The text typed is a valid path, and Return follows it. An edit that accepted typing
        // would show the path and could load the file, which the empty column list after the loop
        // rules out.
        QTest::keyClicks(e, in);
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), face);
        // Qt keeps separate colours for active and inactive windows, so both groups are checked.
        // Otherwise the look could change as the window gains or loses activation.
        EXPECT_EQ(e->palette().color(QPalette::Inactive, QPalette::Base), face);
    }
    EXPECT_EQ(w.cmbPrimeiraInfo->count(), 0);
    {
        PickFile pick(in);
        w.btnAbreArquivoSurfer->click();
    }
    EXPECT_EQ(w.txtArquivoReanalise->text(), in);
    EXPECT_EQ(w.cmbPrimeiraInfo->count(), 3);
    {
        PickFile pick(out);
        w.btnEscolheArqASerGerado->click();
    }
    EXPECT_EQ(w.txtArquivoSaida->text(), out);
    Boxes boxes(mrYes);
    w.btnAceitaProjeto->click();
    // Here the output does not exist yet, so no replacement question comes up and the wind message
    // is the only box.
    EXPECT_EQ(boxes.texts, QStringList{"Vento Dominante N. Vento Reinante O."});
    EXPECT_TRUE(readFile(out).contains("1\t5.00000000E+00\t360.00")) << readFile(out).toStdString();
}

TEST(ConvertWindows, WindRefusalsAndNoToReplacementKeepTheOutput)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("vento.txt"), out = dir.filePath("saida.txt");
    writeFile(in, "3\t10\n");
    writeFile(out, "old");
    TfrmConverteDadosVento w;
    {
        PickFile pick(in);
        w.btnAbreArquivoSurferClick();
    }
    w.txtArquivoSaida->setText(out);
    // The output form is left as the window starts, on azimuth. Choosing azimuth for the input
    // makes the two equal and brings the refusal.
    w.rgrDeAzimute->setChecked(true);
    {
        Boxes boxes(mrNo);
        w.btnAceitaProjeto->click();
        EXPECT_EQ(boxes.texts, QStringList{"Nada a fazer. Selecione tipos de entrada e saída de dados diferentes."});
        // With different forms the same click gets past the first check and reaches the question
        // about the existing file. The same Boxes keeps recording, so the count rises from one to
        // two.
        w.rgrConverteParaUV->setChecked(true);
        w.btnAceitaProjeto->click();
        EXPECT_EQ(boxes.texts.size(), 2); // the replacement question, answered No
    }
    EXPECT_EQ(readFile(out), "old");
}

TEST(ConvertWindows, WindFileWithTitlesAndNoDataRowsSaysSo)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("vento.txt"), out = dir.filePath("saida.txt");
    // The title line is tried with and without a line end, because a final line end must not be
    // taken for a data row.
    for (const char* texto : {"data\tu\tv\n", "data\tu\tv"}) {
        SCOPED_TRACE(texto);
        writeFile(in, texto);
        // Without an output file no replacement question can come up, so the list holds nothing
        // but the message about the missing data, on both passes.
        QFile::remove(out);
        TfrmConverteDadosVento w;
        {
            PickFile pick(in);
            w.btnAbreArquivoSurferClick();
        }
        w.chkComTitulos->setChecked(true);
        w.txtArquivoSaida->setText(out);
        Boxes boxes(mrYes);
        w.btnAceitaProjeto->click();
        EXPECT_EQ(boxes.texts, QStringList{"O arquivo não contém dados de vento."});
    }
}

TEST(ConvertWindows, OutlineGroupLevelAndRun)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("c.bln"), out = dir.filePath("r.bln");
    // The header gives five points, all on one line at x = 0, 5, 12, 13 and 30. Their distances
    // are chosen around the minimum distance of 10 that the window starts with.
    writeFile(in, "5 1\n0 0\n5 0\n12 0\n13 0\n30 0\n");
    TfrmReduzBLN w;
    // The group is read-only until its check box is ticked, and has to follow the box in both
    // directions. The box is cleared again so that the run below works without separate segments.
    EXPECT_EQ(w.grpSeparaSegmentos->S()->InterfaceLevel(), alReadOnly);
    w.chkSEparaSegmentos->setChecked(true);
    EXPECT_EQ(w.grpSeparaSegmentos->S()->InterfaceLevel(), alFull);
    w.chkSEparaSegmentos->setChecked(false);
    EXPECT_EQ(w.txtDistMinima->Value(), 10);
    EXPECT_EQ(w.txtDistMinIlha->Value(), 500);
    EXPECT_EQ(w.opcoes().numPontos, 4);
    {
        PickFile pick(in);
        w.btnAbreArquivoClick();
    }
    w.txtArqSai->setText(out);
    w.txtNumPontos->setValue(3);
    // The wait text shows while the reduction runs, not before nor after.
    w.show();
    // Pending events are handled first so that the window is really shown. isVisible() is false
    // for a child of a hidden window, which would make the next check pass for the wrong reason.
    QApplication::processEvents();
    EXPECT_FALSE(w.lblAguarde->isVisible()) << "nothing runs yet";
    bool aguardeDuranteReducao = false;
    QTimer durante;
    durante.setInterval(0);
    // click() returns only when the run is over, so the label must be watched from inside it. A
    // timer with interval 0 fires whenever events are handled, and |= keeps a single sighting.
    QObject::connect(&durante, &QTimer::timeout, [&] { aguardeDuranteReducao |= w.lblAguarde->isVisible(); });
    durante.start();
    Boxes boxes;
    w.btnComeca->click();
    durante.stop();
    // This also proves that the reduction handles events while it works, since the timer could not
    // fire otherwise.
    EXPECT_TRUE(aguardeDuranteReducao);
    EXPECT_FALSE(w.lblAguarde->isVisible());
    EXPECT_EQ(boxes.texts, QStringList{"Foram lidos 5 pares de pontos, foram gravados 3 pares de pontos satisfazendo "
                                       "ao critério especificado."});
    // From x = 0 the point at 5 is nearer than 10 and goes, 12 stays, 13 is only 1 further and
    // goes, 30 stays. The header count follows the points kept, and lines end in CR LF.
    EXPECT_EQ(readFile(out), "3 0 \"0\"\r\n0 0\r\n12 0\r\n30 0\r\n");
    EXPECT_EQ(w.tmgAguarde->value(), w.tmgAguarde->maximum());
    // An unreadable input: the message, and the output left as it was.
    w.txtArqEnt->setText(dir.filePath("nenhum.bln"));
    w.btnComeca->click();
    EXPECT_EQ(boxes.texts.last(),
              "Não foi possível ler o arquivo. Verifique se este não esta sendo utilizado por outro aplicativo.");
    EXPECT_EQ(readFile(out), "3 0 \"0\"\r\n0 0\r\n12 0\r\n30 0\r\n");
    EXPECT_FALSE(w.lblAguarde->isVisible()) << "a refused run leaves no wait text";
}

// A station series of two rows: TEMPO in milliseconds and one level.
void writeStation(const QString& path)
{
    // The fields must be defined before createDataSet(), and the rows added before values are set
    // by row and field index.
    corvane::ClientDataSet ds;
    ds.addFieldDef("TEMPO", corvane::FieldType::Integer);
    ds.addFieldDef("ELEVACAO", corvane::FieldType::Double);
    ds.createDataSet();
    ds.appendRows(2);
    for (int r = 0; r < 2; ++r) {
        // The times are 1000 and 2000 ms. The exported text shows them as 1 and 2, so these values
        // also test the change to seconds.
        ds.setIntegerAt(r, 0, 1000 * (r + 1));
        ds.setFloatAt(r, 1, 0.5 * r);
    }
    ds.saveToFile(path);
}

// GoogleTest builds a new fixture for each test, so each one gets its own temporary directory and
// the texts of one run cannot be met by the next.
class ResultExportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1"));
        FormatSettings().DecimalSeparator = '.';
        QDir(dir.path()).mkdir("txt");
        target = dir.filePath("txt");
        writeStation(dir.filePath("E2D00001.CDS"));
        // The lower-case name makes the station filter prove that it ignores case. The M file
        // below must be left out of that list, and its content is not a dataset.
        writeStation(dir.filePath("e2d00002.cds"));
        writeFile(dir.filePath("M0000001.CDS"), "x");
    }
    QTemporaryDir dir;
    QString target;
};

TEST_F(ResultExportWindow, ListsMarksAndConverts)
{
    TfrmCds2Txt w;
    // An empty parameter list means there is nothing to convert from the command line, so the
    // window stays open for the user.
    w.setParametros({});
    w.setDiretorio(dir.path());
    w.filtro->setCurrentIndex(1); // "Estações (E*.CDS)", without regard to case
    ASSERT_EQ(w.fileList->count(), 2);
    // All boxes are answered No. That matters only for the replacement question later on, as the
    // other boxes merely inform.
    Boxes boxes(mrNo);
    w.btnOK->click();
    EXPECT_EQ(boxes.texts.last(), "Não foi selecionado nenhum arquivo CDS (*.CDS) no diretório especificado.");
    w.fileList->item(0)->setSelected(true);
    w.fileList->item(1)->setSelected(true);
    // The field repeats the marked names in list order, each followed by "; ", the last one too.
    EXPECT_EQ(w.txtDirOrigem->text(), "E2D00001.CDS; e2d00002.cds; ");
    w.txtDirDestino->setText(dir.filePath("nenhuma"));
    w.btnOK->click();
    EXPECT_EQ(boxes.texts.last(), "O diretório que irá conter os arquivos texto não existe.");
    w.txtDirDestino->setText(target);
    // Each refused click leaves the marks in place, so the test goes on to the next check by
    // changing one field at a time.
    w.txtLarguraReal->setValue(4);
    w.btnOK->click();
    EXPECT_EQ(boxes.texts.last(), "A largura dos números reais deve ser maior que a precisão.");
    w.txtLarguraReal->setValue(12);

    // The first text exists and the answer is No: it stays marked and is
    // not counted.
    writeFile(target + "/E2D00001.TXT", "old");
    w.btnOK->click();
    EXPECT_EQ(boxes.texts.last(), "Conversão Concluída. Foram convertidos 1 arquivos.");
    EXPECT_EQ(readFile(target + "/E2D00001.TXT"), "old");
    // The name keeps its case and only the extension changes. Numbers are padded to the width of
    // 12: "1.000E+000" has 10 characters and gets two blanks in front.
    EXPECT_EQ(readFile(target + "/e2d00002.TXT"),
              "NO\tTEMPO\tELEVACAO\r\n    1\t  1.000E+000\t  0.000E+000\r\n    2\t  2.000E+000\t  5.000E-001\r\n");
    // The marks show what is left to do: the file whose text was not replaced stays marked, the
    // converted one does not.
    EXPECT_TRUE(w.fileList->item(0)->isSelected());
    EXPECT_FALSE(w.fileList->item(1)->isSelected());
    // After the run the first button page is back and the list takes clicks again, so another
    // conversion can start.
    EXPECT_EQ(w.bokBotoes->currentIndex(), 0);
    EXPECT_TRUE(w.fileList->isEnabled());
}

TEST_F(ResultExportWindow, CommandLineConvertsOnlyAResultFile)
{
    const QString base = dir.filePath("base.mdb");
    writeFile(base, "base");
    {
        TfrmCds2Txt w;
        // A switch followed by a base file is no result file, so the window opens as usual, the
        // base keeps its content and no text is written next to it.
        w.setParametros({"/B", base});
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(readFile(base), "base");
        EXPECT_TRUE(QDir(dir.path()).entryList({"*.TXT"}, QDir::Files).isEmpty());
    }
    TfrmCds2Txt w;
    w.setParametros({dir.filePath("E2D00001.CDS")});
    w.show();
    // The conversion and the hiding of the window have taken place once the pending events are
    // handled, so the checks must come after this call.
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    // This text differs from that of the window's run: it goes beside the source file, separates
    // fields by commas and has no NO column.
    EXPECT_EQ(readFile(dir.filePath("E2D00001.TXT")),
              "TEMPO,ELEVACAO\r\n  1.000E+000,  0.000E+000\r\n  2.000E+000,  5.000E-001\r\n");
}

// Escape closes each tool window as its close box does, wherever the focus
// is as the window opens (a number edit keeps Escape for itself only while
// an edit of a grid or a window without a way out would need it).
TEST(ConvertWindows, EscapeClosesEveryToolWindowFromWhereTheFocusLands)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1"));
    // The hook must be in place before the first window is made, since a window may open a box
    // while it starts and a real box would wait for a user.
    Boxes boxes(mrOk);
    // The table holds functions, not windows, so that each window is built within its own pass and
    // is gone before the next one takes the focus.
    const std::pair<const char*, std::function<QWidget*()>> janelas[] = {
        {"TfrmCds2Txt",
         [] {
             auto* w = new TfrmCds2Txt();
             w->setParametros({});
             return w;
         }},
        {"TfrmCombinaResultadoEstacoes", [] { return new TfrmCombinaResultadoEstacoes(); }},
        {"TfrmConverteDadosVento", [] { return new TfrmConverteDadosVento(); }},
        {"TfrmExtraiValFrontDeResult", [] { return new TfrmExtraiValFrontDeResult(); }},
        {"TfrmFiltroDeThompson", [] { return new TfrmFiltroDeThompson(); }},
        {"TfrmReduzBLN", [] { return new TfrmReduzBLN(); }},
    };
    for (const auto& [nome, cria] : janelas) {
        SCOPED_TRACE(nome);
        std::unique_ptr<QWidget> w(cria());
        w->show();
        w->activateWindow();
        // Focus is settled only when the window is active and its events are handled, so
        // focusWidget() is read after both steps.
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        // A window may open with no child in focus. The key then goes to the window itself.
        QWidget* foco = w->focusWidget() ? w->focusWidget() : w.get();
        QTest::keyClick(foco, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible()) << "focus on " << foco->metaObject()->className() << " "
                                     << foco->objectName().toStdString();
    }
    QCoreApplication::setApplicationVersion(QString());
}

} // namespace
