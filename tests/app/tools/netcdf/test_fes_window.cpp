// The tidal-atlas window: the library handle at creation and close, the
// checks and the closing messages.
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"
#include "TfrmExtraiDadosFES.h"

#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::ramp;

namespace {

// Picks `folder` in the next folder dialog once it is open.
void answerFolderDialogWith(const QString& folder)
{
    // The timer must be queued before the click that opens the dialog, because that click blocks
    // in the modal loop until the dialog ends. The zero delay lets this run on the first turn of
    // that loop, when the dialog is the active modal widget. The folder is captured by value,
    // since this function has returned by then.
    QTimer::singleShot(0, [folder] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The folder may not exist yet, as with "out" below, and the dialog has to be able to
        // enter it. For an existing folder mkpath changes nothing.
        QDir().mkpath(folder);
        d->setDirectory(folder);
        // QFileDialog declares accept as protected, so it is reached by name through the
        // meta-object system. The direct connection runs it before this lambda returns.
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
}

// Builds a 2 x 2 atlas grid whose variables have a fixed order: lat and lon at 0 and 1, "a" to "d"
// at 2 to 5, phase at 6, amplitude at 7. A test that cuts the list by position depends on it.
// `amplitude` needs four values, one per grid point; 1e12 among them stands for a point with no
// data.
FixtureFile atlas(const std::vector<double>& amplitude)
{
    FixtureFile f{{{"lat", 2}, {"lon", 2}},
                  {{"lat", NC_FLOAT, {"lat"}, {-23, -22.5}, {}, {}}, {"lon", NC_FLOAT, {"lon"}, {316, 316.5}, {}, {}}}};
    for (const char* o : {"a", "b", "c", "d"})
        f.vars.push_back({o, NC_FLOAT, {"lat", "lon"}, ramp(4), {}, {}});
    // Phases 10, 20, 30 and 40: the ramp's arguments are count, first value and step.
    f.vars.push_back({"phase", NC_FLOAT, {"lat", "lon"}, ramp(4, 10, 10), {}, {}});
    f.vars.push_back({"amplitude", NC_FLOAT, {"lat", "lon"}, amplitude, {}, {}});
    return f;
}

// Every test runs against the real netCDF library through a loader that counts library loads and
// releases, and with message boxes that are recorded and answered Yes. The hooks hold a pointer to
// this fixture, so TearDown has to take them out again before it is destroyed.
class FesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion("11.2.0");
        // Both formats are shared by the whole process. Default ones keep the decimal point that
        // expected texts such as "-44.0000" and "55.6 km" rely on, whatever ran before.
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return mrYes;
        });
        // The default loader is copied first and captured by value, so the counting functions can
        // forward to it after SetUp has returned.
        const NetcdfLoader real = defaultNetcdfLoader();
        setNetcdfLoader({[this, real](const std::string& n) {
                             ++opens;
                             return real.open(n);
                         },
                         real.symbol,
                         [this, real](void* h) {
                             ++closes;
                             real.close(h);
                         }});
        QDir().mkpath(dir.filePath("atlas"));
    }
    void TearDown() override
    {
        // The library is released while the counting loader is still set and its counters still
        // exist; only then is the loader put back.
        LiberaNetcdf();
        setNetcdfLoader({});
        corvane::setMessageBoxHook({});
        QCoreApplication::setApplicationVersion(QString());
    }

    QTemporaryDir dir;
    QStringList messages;
    // Loads and releases of the library itself, not of atlas files.
    int opens = 0, closes = 0;
};

// CarregaNetcdf makes the first load. The window's constructor then empties the handle without
// releasing the library, so abreDiretorio has to load it a second time. Closing the window leaves
// that second handle bound.
TEST_F(FesWindowTest, CreationEmptiesTheHandleAndClosingKeepsTheLibrary)
{
    // Without this load the check after the constructor would hold even if the constructor left
    // the handle alone.
    CarregaNetcdf();
    {
        TfrmExtraiDadosFES w;
        EXPECT_FALSE(netcdfCarregada());
        corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 50, 50, 50}));
        w.abreDiretorio(dir.filePath("atlas"));
        EXPECT_EQ(opens, 2); // bound anew after the handle was emptied
        w.close();
    }
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(netcdfCarregada());
}

// Three clicks walk through the checks in order: no atlas folder, no output folder, then a run
// that succeeds. Each failed click must add exactly one message, so the final list also proves
// that the first missing item ends the attempt.
TEST_F(FesWindowTest, ChecksThenSuccessOrNoData)
{
    TfrmExtraiDadosFES w;
    w.periodoConstante = [](const QString& n) -> std::optional<double> {
        return n == "M2" ? std::optional<double>(44714.16) : std::nullopt;
    };
    w.btnGeraArquivoClick();
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 1e12, 50, 50}));
    w.abreDiretorio(dir.filePath("atlas"));
    // The atlas stores 316 degrees east, listed as 316 - 360 = -44.
    EXPECT_EQ(w.cmbLongitudeLeste->currentText(), "-44.0000");
    EXPECT_EQ(w.cmbLatitudeSul->currentText(), "-22.5000");
    // The two latitudes lie 0.5 degree apart, at about 111.3 km a degree.
    EXPECT_EQ(w.lblDistanciaLatitude->text(), "Cerca de 55.6 km");
    w.btnGeraArquivoClick();
    w.txtNomeDiretorio->setText(dir.filePath("out"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages,
              (QStringList{"Selecione o diretório com os arquivos FES",
                           "Selecione o diretório onde escritos os valores extraídos", "Arquivo gerado com sucesso."}));
    // One file per point of the 2 x 2 grid: the point whose amplitude is 1e12 still gets its file.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), 4);

    messages.clear();
    // The atlas is replaced on disk under the same name while the window keeps its folder, so the
    // next click has to read the file again. Now all four points lack data and the success message
    // is withheld.
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({1e12, 1e12, 1e12, 1e12}));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Na região demarcada há coordenadas sem dados"});
}

// The folder and file fields take no typing and keep the read-only look,
// focused or not; their "..." dialogs fill them.
TEST_F(FesWindowTest, FolderAndFileFieldsAreFilledByTheirDialogsOnly)
{
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 50, 50, 50}));
    TfrmExtraiDadosFES w;
    w.periodoConstante = [](const QString&) -> std::optional<double> { return 44714.16; };
    w.show();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (TEditZv* e : {w.txtDiretorioFES, w.txtArquivoGerado, w.txtNomeDiretorio}) {
        SCOPED_TRACE(e->objectName().toStdString());
        // The output is either one file or one file per point, and the check box decides which of
        // the two fields is visible. It is set for each field so that the one under test is shown
        // and can take the focus.
        w.chkGeraArquivoParaCadaEstacao->setChecked(e != w.txtArquivoGerado);
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(e->isReadOnly());
        e->setFocus();
        // The typed text is a valid atlas folder. Had a field or the Return key accepted it, the
        // latitude list would be filled, which the count after the loop rules out.
        QTest::keyClicks(e, dir.filePath("atlas"));
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), face);
        EXPECT_EQ(e->palette().color(QPalette::Inactive, QPalette::Base), face);
    }
    EXPECT_EQ(w.cmbLatitudeSul->count(), 0);

    answerFolderDialogWith(dir.filePath("atlas"));
    w.btnAbreDirFES->click();
    // Canonical paths are compared because the dialog may spell the temporary folder differently,
    // for instance through a symbolic link.
    EXPECT_EQ(QDir(w.txtDiretorioFES->text()).canonicalPath(), QDir(dir.filePath("atlas")).canonicalPath());
    EXPECT_EQ(w.cmbLatitudeSul->currentText(), "-22.5000");
    const QString out = dir.filePath("out");
    answerFolderDialogWith(out);
    // The loop's last round left the check box set, so this button opens a folder dialog. Once the
    // box is cleared, the same button asks for a file, which the hook below answers.
    w.btnDefineArquivo->click();
    EXPECT_EQ(QDir(w.txtNomeDiretorio->text()).canonicalPath(), QDir(out).canonicalPath());
    w.chkGeraArquivoParaCadaEstacao->setChecked(false);
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(dir.filePath("fes.txt"));
        return true;
    });
    w.btnDefineArquivo->click();
    TFileDialogZv::setHook({});
    EXPECT_EQ(w.txtArquivoGerado->text(), dir.filePath("fes.txt"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Arquivo gerado com sucesso."});
    // A header and one record for each of the four points, all in the single file.
    EXPECT_EQ(corvane::test::linesOf(dir.filePath("fes.txt")).size(), 1 + 4);
}

// A folder without atlas files is refused when chosen, naming it; nothing of
// it is shown, so "Gera Arquivo" asks for the folder.
TEST_F(FesWindowTest, AFolderWithoutAtlasFilesIsRefusedWhenChosen)
{
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 50, 50, 50}));
    QDir().mkpath(dir.filePath("vazio"));
    TfrmExtraiDadosFES w;
    // A good folder is opened first, so that the refusal has a filled field and filled lists to
    // clear.
    w.abreDiretorio(dir.filePath("atlas"));
    w.abreDiretorio(dir.filePath("vazio"));
    EXPECT_EQ(messages, QStringList{"O diretório " + dir.filePath("vazio") + " não tem arquivos \".nc\"."});
    EXPECT_TRUE(w.txtDiretorioFES->text().isEmpty());
    EXPECT_EQ(w.cmbLatitudeNorte->count(), 0);
    messages.clear();
    // With the output folder given, the atlas folder is the only thing left to ask for.
    w.txtNomeDiretorio->setText(dir.filePath("out"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Selecione o diretório com os arquivos FES"});
}

// Records written are a success even when an atlas file was refused: its
// warning names it, then "Arquivo gerado com sucesso.".
TEST_F(FesWindowTest, ARefusedAtlasFileStillEndsWithSuccessWhenRecordsWereWritten)
{
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 50, 50, 50}));
    FixtureFile broken = atlas({50, 50, 50, 50});
    // Keeps lat, lon, "a", "b" and "c", and so drops both phase and amplitude.
    broken.vars.resize(5);
    corvane::test::writeFixture(dir.filePath("atlas/S2.nc").toStdString(), broken);
    TfrmExtraiDadosFES w;
    // A period is returned for any name, so S2 cannot fail for want of one; only its missing
    // variables can cause the warning.
    w.periodoConstante = [](const QString&) -> std::optional<double> { return 44714.16; };
    w.abreDiretorio(dir.filePath("atlas"));
    w.txtNomeDiretorio->setText(dir.filePath("out"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages,
              (QStringList{"Não foi possível ler as constantes do arquivo " + dir.filePath("atlas/S2.nc") + ".",
                           "Arquivo gerado com sucesso."}));
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), 4);
}

} // namespace
