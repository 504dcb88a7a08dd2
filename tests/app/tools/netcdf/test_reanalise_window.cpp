// The reanalysis import window: messages, output and the library's life
// with the window.
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"
#include "TfrmImportaReanaliseVento.h"

#include "CheckComboBox.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corvane::netcdf;
using corvane::test::ramp;

namespace {

// Picks `folder` in the next folder dialog once it is open.
void answerFolderDialogWith(const QString& folder)
{
    // The zero timer is queued before the dialog exists and fires inside the dialog's own event
    // loop. The folder is captured by value because this function has returned by then.
    QTimer::singleShot(0, [folder] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, not the test that queued it.
        ASSERT_NE(d, nullptr);
        QDir().mkpath(folder);
        d->setDirectory(folder);
        // accept is protected in QFileDialog, so it is invoked by name; the direct connection runs
        // it before the lambda ends.
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
}

// Counts the opens and closes that pass through to the real loader and leaves symbol lookup
// untouched. The functions it returns point back to it, so it must live as long as they are
// installed; as a fixture member it outlasts TearDown.
struct Recorder {
    int opens = 0, closes = 0;
    NetcdfLoader loader()
    {
        const NetcdfLoader real = defaultNetcdfLoader();
        return {[this, real](const std::string& n) {
                    ++opens;
                    return real.open(n);
                },
                real.symbol,
                [this, real](void* h) {
                    ++closes;
                    real.close(h);
                }};
    }
};

class ReanaliseWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both settings are shared by the whole process. Resetting them keeps the expected texts,
        // such as "-22.0000" and "01/03/2020 06:00:00", independent of earlier tests.
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        // Message texts are collected in order. The reply is read at the moment of each request,
        // so a test can change answer between two clicks.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return answer;
        });
        setNetcdfLoader(rec.loader());
        path = dir.filePath("era5.nc");
        // Two times, two latitudes and three longitudes: 12 values, in the dimension order of v10.
        const size_t n = 2 * 2 * 3;
        corvane::test::writeFixture(
            path.toStdString(),
            {{{"longitude", 3}, {"latitude", 2}, {"time", 2}},
             {{"longitude", NC_FLOAT, {"longitude"}, {0, 0.25, 0.5}, {}, {}},
              {"latitude", NC_FLOAT, {"latitude"}, {-22, -22.25}, {}, {}},
              {"time", NC_INT, {"time"}, {0, 6}, {{"units", "hours since 2020-03-01"}, {"calendar", "gregorian"}}, {}},
              {"v10", NC_FLOAT, {"time", "latitude", "longitude"}, ramp(n), {{"long_name", "10 metre V"}}, {}}}});
    }
    void TearDown() override
    {
        // The library is released while the recorder's functions are still installed, and they are
        // replaced before rec is destroyed.
        LiberaNetcdf();
        setNetcdfLoader({});
        corvane::setMessageBoxHook({});
    }

    QTemporaryDir dir;
    QString path;
    QStringList messages;
    int answer = mrOk;
    Recorder rec;
};

TEST_F(ReanaliseWindowTest, WritesTheChosenVariablesAndReportsSuccess)
{
    TfrmImportaReanaliseVento w;
    // Five clicks, each one step further, yield the five messages compared below, so the order in
    // which the window checks its inputs is part of the test.
    w.btnGeraArquivoClick();
    w.abreArquivo(path);
    ASSERT_EQ(w.cmbAtributos->Count(), 1);
    EXPECT_EQ(w.cmbAtributos->Description(0), "10 metre V");
    EXPECT_EQ(w.cmbLatitudeNorte->currentText(), "-22.0000");
    // The last time is offset 6 from "hours since 2020-03-01", shown day first.
    EXPECT_EQ(w.cmbTempoFinal->currentText(), "01/03/2020 06:00:00");
    EXPECT_EQ(w.txtFuso->Value(), -3);
    w.btnGeraArquivoClick(); // no output file yet
    const QString out = dir.filePath("out.txt");
    w.txtArquivoGerado->setText(out);
    w.btnGeraArquivoClick(); // nothing ticked
    w.cmbAtributos->setChecked(0, true);
    w.btnGeraArquivoClick();
    // The output now exists, so the next click asks before overwriting; mrNo must end it without a
    // further message.
    answer = mrNo;
    w.btnGeraArquivoClick(); // the file exists: No ends silently
    EXPECT_EQ(messages, (QStringList{"Defina um arquivo de reanalise de vento para ser lido",
                                     "Selecione um arquivo onde serão escritos os valores extraídos",
                                     "Escolha pelo menos um variável a ser extraída", "Arquivo gerado com sucesso.",
                                     "O arquivo " + out + " já existe. Deseja sobrescreve-lo?"}));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line beyond the 12 grid values, which are 2 times by 2 latitudes by 3 longitudes.
    EXPECT_EQ(f.readAll().count('\n'), 1 + 2 * 2 * 3);
}

TEST_F(ReanaliseWindowTest, AnUnreadableFileIsNamedAndLeavesTheListsEmpty)
{
    TfrmImportaReanaliseVento w;
    // A good file is loaded first, so the empty lists below prove that the failed open cleared
    // them rather than that they were never filled.
    w.abreArquivo(path);
    const QString bad = dir.filePath("missing.nc");
    w.abreArquivo(bad);
    EXPECT_EQ(messages, QStringList{"Não foi possível abrir o arquivo " + bad + "."});
    EXPECT_EQ(w.cmbAtributos->Count(), 0);
    EXPECT_EQ(w.cmbLatitudeNorte->count(), 0);
    EXPECT_TRUE(w.txtArquivoReanalise->text().isEmpty());
    EXPECT_FALSE(w.leitor().aberto());
}

// The file and folder fields take no typing and keep the read-only look,
// focused or not; their "..." dialogs fill them, and the output goes where
// they show.
TEST_F(ReanaliseWindowTest, FileAndFolderFieldsAreFilledByTheirDialogsOnly)
{
    TfrmImportaReanaliseVento w;
    w.show();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (TEditZv* e : {w.txtArquivoReanalise, w.txtArquivoGerado, w.txtNomeDiretorio}) {
        SCOPED_TRACE(e->objectName().toStdString());
        // The output file and the folder fields are visible in opposite modes, so the box is
        // ticked only for the folder. The loop ends with it ticked, which is why it is cleared
        // again before the output file is chosen.
        w.chkGeraArquivoParaCadaEstacao->setChecked(e == w.txtNomeDiretorio);
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(e->isReadOnly());
        e->setFocus();
        QTest::keyClicks(e, path);
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), face);
        EXPECT_EQ(e->palette().color(QPalette::Inactive, QPalette::Base), face);
    }
    // Typing a path and pressing Return must not have started a load, so the library was never
    // opened.
    EXPECT_EQ(rec.opens, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const QString out = dir.filePath("out.txt");
    // Stands in for the file dialogs: an Open dialog gets the fixture's path, any other kind gets
    // the output file, and true accepts it. The folder dialog is a QFileDialog and is answered
    // separately.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(d.kind() == TFileDialogZv::Open ? path : out);
        return true;
    });
    w.btnAbreArquivoSurfer->click();
    EXPECT_EQ(w.txtArquivoReanalise->text(), path);
    ASSERT_EQ(w.cmbAtributos->Count(), 1);
    w.chkGeraArquivoParaCadaEstacao->setChecked(false);
    w.BitBtnZv1->click();
    TFileDialogZv::setHook({});
    EXPECT_EQ(w.txtArquivoGerado->text(), out);
    w.chkGeraArquivoParaCadaEstacao->setChecked(true);
    const QString folder = dir.filePath("estacoes");
    // Has to be queued before the click, because the click does not return until the modal dialog
    // closes.
    answerFolderDialogWith(folder);
    w.BitBtnZv1->click();
    EXPECT_EQ(QDir(w.txtNomeDiretorio->text()).canonicalPath(), QDir(folder).canonicalPath());
    // Switching modes keeps the earlier file name, yet the ticked box sends the output to the
    // folder.
    EXPECT_TRUE(w.txtArquivoGerado->text() == out);

    w.cmbAtributos->setChecked(0, true);
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Arquivo gerado com sucesso."});
    // One file per grid point, 2 latitudes by 3 longitudes, so 6; the two times add no files.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2 * 3);
}

// A file the import cannot use is refused when it is chosen, named with what
// it lacks; the field and the lists stay empty, so "Gera Arquivo" asks for a
// file.
TEST_F(ReanaliseWindowTest, AFileWithoutALongitudeIsRefusedWhenChosen)
{
    const QString bad = dir.filePath("sem-longitude.nc");
    // The longitude dimension is present and v10 uses it, but there is no longitude variable to
    // give the coordinates. A dimension alone is not accepted as an axis.
    corvane::test::writeFixture(
        bad.toStdString(),
        {{{"longitude", 3}, {"latitude", 2}, {"time", 2}},
         {{"latitude", NC_FLOAT, {"latitude"}, {-22, -22.25}, {}, {}},
          {"time", NC_INT, {"time"}, {0, 6}, {{"units", "hours since 2020-03-01"}, {"calendar", "gregorian"}}, {}},
          {"v10", NC_FLOAT, {"time", "latitude", "longitude"}, ramp(12), {{"long_name", "10 metre V"}}, {}}}});
    TfrmImportaReanaliseVento w;
    w.abreArquivo(path);
    w.abreArquivo(bad);
    EXPECT_EQ(messages, QStringList{"O arquivo " + bad + " não tem o eixo longitude."});
    EXPECT_TRUE(w.txtArquivoReanalise->text().isEmpty());
    EXPECT_EQ(w.cmbAtributos->Count(), 0);
    EXPECT_EQ(w.cmbTempoInicial->count(), 0);
    // Dropping the refusal leaves only the message of the click below to compare.
    messages.clear();
    w.txtArquivoGerado->setText(dir.filePath("out.txt"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Defina um arquivo de reanalise de vento para ser lido"});
}

TEST_F(ReanaliseWindowTest, ClosingReleasesTheLibraryAndReopeningBindsAgain)
{
    {
        TfrmImportaReanaliseVento w;
        w.abreArquivo(path);
        EXPECT_TRUE(netcdfCarregada());
        w.close();
        // Checked while the window object still exists, so it is closing, not destruction, that
        // releases the library.
        EXPECT_FALSE(netcdfCarregada());
    }
    TfrmImportaReanaliseVento again;
    again.abreArquivo(path);
    EXPECT_EQ(rec.opens, 2);
    // The second window is still open here, so its binding has not been closed: two opens, one
    // close.
    EXPECT_EQ(rec.closes, 1);
    EXPECT_EQ(again.cmbAtributos->Count(), 1);
}

TEST_F(ReanaliseWindowTest, PerStationModeShowsTheFolderInsteadOfTheFile)
{
    TfrmImportaReanaliseVento w;
    // isVisible is true only once the parent window is shown, so without this the checks on
    // visible fields would fail.
    w.show();
    EXPECT_TRUE(w.txtArquivoGerado->isVisible());
    EXPECT_FALSE(w.txtNomeDiretorio->isVisible());
    w.chkGeraArquivoParaCadaEstacao->setChecked(true);
    EXPECT_FALSE(w.txtArquivoGerado->isVisible());
    EXPECT_TRUE(w.txtNomeDiretorio->isVisible());
}

} // namespace
