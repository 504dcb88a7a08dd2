// The ocean-model extraction window over a local tree of datasets: the
// description, the extents, the checks, running mode and cancelling.
#include "CatalogoHycom.h"
#include "DapFixtureServer.h"
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"
#include "TfrmExtraiElevHycom.h"

#include "CheckComboBox.h"
#include "DBControls.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::ramp;

namespace {

// Makes a dataset of `steps` instants from midnight UTC of `first` on a grid of 5 latitudes by 4
// longitudes. The raw surf_el at step t, row r, column c is t x 20 + r x 4 + c, so a test can tell
// from a value which cell was read. The values are stored as 16-bit integers, which limits a
// dataset to 1638 steps before the ramp passes 32767.
FixtureFile dataset(const QDate& first, int steps, int hoursApart)
{
    // Longitudes run from 0 to 360 here; the window lists 316 as -44.
    const std::vector<double> lat = {-24, -23.5, -23, -22.5, -22}, lon = {316, 316.5, 317, 317.5};
    const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // Both instants are UTC, so no daylight-saving change can shift the count. For 1 January 2025
    // it is 9132 days x 24 = 219168 hours.
    const double h0 = origin.secsTo(QDateTime(first, QTime(0, 0), Qt::UTC)) / 3600.0;
    const size_t nt = static_cast<size_t>(steps);
    return {{{"time", nt}, {"lat", lat.size()}, {"lon", lon.size()}},
            {{"time",
              NC_DOUBLE,
              {"time"},
              ramp(nt, h0, hoursApart),
              {{"units", "hours since 2000-01-01 00:00:00"},
               {"calendar", "gregorian"},
               {"time_origin", "2000-01-01 00:00:00"}},
              {}},
             {"lat", NC_DOUBLE, {"lat"}, lat, {}, {}},
             {"lon", NC_DOUBLE, {"lon"}, lon, {}, {}},
             {"surf_el",
              NC_SHORT,
              {"time", "lat", "lon"},
              ramp(nt * 20),
              {{"long_name", "Water Surface Elevation"}},
              {{"scale_factor", 0.001}, {"add_offset", 0.0}, {"missing_value", -30000}}}}};
}

// The base address is a temporary folder, so each dataset address becomes the path of a local file
// and no network is needed. SetUp publishes one dataset there, and the tests add or remove others.
// Messages are recorded in order and answered with `answer`.
class HycomWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion("11.2.0");
        // User-scope settings in the native format are redirected to a temporary folder where that
        // format is kept in files, so a run neither depends on the user's own settings nor changes
        // them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        defineEnderecoBaseHycom(root.path());
        // The hook reads `answer` when a message appears, so a test can change the reply halfway
        // through.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return answer;
        });
        // The last part of the address, "2025", is the file's own name, without an extension. Only
        // its parent folders are created.
        const QString path = root.filePath("thredds/dodsC/ESPC-D-V02/ssh/2025");
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Eight steps a day for 20 days: the axis runs from 1 January 00h to 20 January 21h.
        corvane::test::writeFixture(path.toStdString(), dataset(QDate(2025, 1, 1), 8 * 20, 3));
    }
    void TearDown() override
    {
        LiberaNetcdf();
        corvane::setMessageBoxHook({});
        QCoreApplication::setApplicationVersion(QString());
    }

    // Entry 0 described (the dataset of 2025), the latitude box -24 to -22.
    void describe(TfrmExtraiElevHycom& w)
    {
        // The entry has to be selected first, since the click describes whichever entry is
        // current.
        w.rgrDataFile->setItemIndex(0);
        w.btnLeInformacoesClick();
    }

    QTemporaryDir settings, root, out;
    QStringList messages;
    int answer = mrYes;
};

// Only surf_el is offered for extraction; the axis variables are not. Its entry joins the long
// name and the variable name, while the short form has the name alone.
TEST_F(HycomWindowTest, DescriptionFillsTheListsFromTheDatasetsOf2025)
{
    TfrmExtraiElevHycom w;
    describe(w);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    ASSERT_EQ(w.cmbAtributos->Count(), 1);
    EXPECT_EQ(w.cmbAtributos->Description(0), "Water Surface Elevation - surf_el");
    EXPECT_EQ(w.cmbAtributos->ShortDescription(0), "surf_el");
    EXPECT_EQ(w.cmbLatitudeSul->currentText(), "-24.0000");
    EXPECT_EQ(w.cmbLatitudeNorte->currentText(), "-22.0000");
    EXPECT_EQ(w.cmbLongitudeLeste->currentText(), "-44.0000");
    // Two degrees of latitude at 111.3 km each. The extent is above 200 km, so the label turns
    // red.
    EXPECT_EQ(w.lblDistanciaLatitude->text(), "Cerca de 222.6 km");
    EXPECT_EQ(w.lblDistanciaLatitude->palette().color(QPalette::WindowText), QColor(Qt::red));
    w.cmbLatitudeNorte->setCurrentIndex(2);
    // The handlers are called directly because no focus leaves a list here. The south is still at
    // -24 and the north is now at -23, which leaves one degree and takes the red away.
    w.cmbLatitudeSulExit();
    EXPECT_EQ(w.lblDistanciaLatitude->text(), "Cerca de 111.3 km");
    EXPECT_NE(w.lblDistanciaLatitude->palette().color(QPalette::WindowText), QColor(Qt::red));
    // This handler copies the north's position to the south, from 0 to 2, so the extent falls to
    // zero. The south's handler above left the north as it was.
    w.cmbLatitudeNorteExit();
    EXPECT_EQ(w.cmbLatitudeSul->currentIndex(), 2);
    EXPECT_EQ(w.lblDistanciaLatitude->text(), "Cerca de 0 km");

    // Entries 0 to 2 are described by the datasets of 2025 whatever the
    // clock or "Inicial" say: without it the address of 2025 is named.
    w.txtDataInicial->setDate(QDate(2031, 6, 1));
    // With the file gone, opening it must fail, and the error text shows which address was tried.
    QFile::remove(root.filePath("thredds/dodsC/ESPC-D-V02/ssh/2025"));
    for (int entry : {0, 1}) {
        messages.clear();
        w.rgrDataFile->setItemIndex(entry);
        w.btnLeInformacoesClick();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], "Não foi possível abrir o arquivo " + enderecoHycom(entry, 2025, "") + ".");
    }
}

TEST_F(HycomWindowTest, ADatasetWithoutDepthsKeepsTheDepthLists)
{
    // Only a depth axis is added; surf_el keeps its three dimensions. Entry 4 reads its dataset
    // from the address below.
    FixtureFile withDepth = dataset(QDate(2018, 1, 1), 4, 3);
    withDepth.dims.push_back({"depth", 3});
    withDepth.vars.push_back({"depth", NC_DOUBLE, {"depth"}, {0, 2.5, 10}, {}, {}});
    const QString path = root.filePath("thredds/dodsC/GLBv0.08/expt_93.0");
    QDir().mkpath(QFileInfo(path).absolutePath());
    corvane::test::writeFixture(path.toStdString(), withDepth);
    TfrmExtraiElevHycom w;
    w.rgrDataFile->setItemIndex(4);
    w.btnLeInformacoesClick();
    ASSERT_EQ(w.cmbProfInicial->count(), 3);
    EXPECT_EQ(w.cmbProfFinal->currentText(), "10.0");
    describe(w); // entry 0 has no depth
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // The second description replaces the other lists, but the three depths of the first remain.
    EXPECT_EQ(w.cmbProfInicial->count(), 3);
    EXPECT_EQ(w.cmbProfInicial->itemText(1), "2.5");
}

// Each click gets one step further than the one before: variable, output file, order of the dates,
// dates within the axis. The question about large extents comes after all of these, which is why
// it is absent from the first four messages although the extent is 222.6 km throughout.
TEST_F(HycomWindowTest, ChecksComeInOrderBeforeAnythingIsWritten)
{
    TfrmExtraiElevHycom w;
    describe(w);
    const QString file = out.filePath("hycom.txt");
    w.btnExtraiClick();
    w.cmbAtributos->setChecked(0, true);
    w.btnExtraiClick();
    w.txtArquivoGerado->setText(file);
    w.txtDataInicial->setDate(QDate(2025, 1, 5));
    w.txtDataFinal->setDate(QDate(2025, 1, 4));
    w.btnExtraiClick();
    w.txtDataFinal->setDate(QDate(2025, 3, 1)); // after the axis' last day
    w.btnExtraiClick();
    EXPECT_EQ(messages, (QStringList{"Escolha pelo menos um variável a ser extraída",
                                     "Selecione um arquivo onde serão escritos os valores extraídos",
                                     "A data inicial deve ser menor que a data final",
                                     "Data Inicial ou final fora do intervalo do arquivo selecionado."}));
    EXPECT_FALSE(QFile::exists(file));
    messages.clear();
    answer = mrNo; // the extent is over 200 km: No ends silently
    // Both dates are now valid, so the question is the only thing between the click and the
    // extraction.
    w.txtDataFinal->setDate(QDate(2025, 1, 6));
    w.btnExtraiClick();
    EXPECT_EQ(messages, QStringList{"A extração de dados pode demorar, pois cobre distâncias com mais de 200 km. "
                                    "Confirma?"});
    EXPECT_FALSE(QFile::exists(file));
}

// A name typed in the output field stays as typed; Return there opens no
// file dialog and runs nothing.
TEST_F(HycomWindowTest, ReturnInTheTypedOutputFieldPressesNoButton)
{
    // Counts the file dialogs asked for and dismisses each one. The hook is static and refers to
    // this local variable, so it is cleared before the test ends.
    int dialogos = 0;
    TFileDialogZv::setHook([&dialogos](TFileDialogZv&) {
        ++dialogos;
        return false;
    });
    TfrmExtraiElevHycom w;
    // The field must be visible to take the focus, and Return must reach it as it would in use,
    // with the window's buttons present.
    w.show();
    const QString file = out.filePath("digitado.txt");
    w.txtArquivoGerado->setFocus();
    QTest::keyClicks(w.txtArquivoGerado, file);
    QTest::keyClick(w.txtArquivoGerado, Qt::Key_Return);
    TFileDialogZv::setHook({});
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(w.txtArquivoGerado->text(), file);
    w.close();
}

// Cancelling is cooperative. The extraction calls processaMensagens between requests, and a cancel
// made there lets the finished request's records stand and starts no other. The run still ends
// with the usual closing message.
TEST_F(HycomWindowTest, RunningModeAndCancelStopAfterTheRequestInProgress)
{
    TfrmExtraiElevHycom w;
    describe(w);
    w.show();
    w.cmbAtributos->setChecked(0, true);
    w.txtArquivoGerado->setText(out.filePath("hycom.txt"));
    w.txtDataInicial->setDate(QDate(2025, 1, 1));
    w.txtDataFinal->setDate(QDate(2025, 1, 20)); // 160 steps of 20 cells: 61 per request, 3 requests
    // All four longitudes are needed for the 20 cells a step. The 160 steps then split into
    // requests of 61, 61 and 38.
    w.cmbLongitudeOeste->setCurrentIndex(3);
    int calls = 0;
    bool runningSeen = false;
    w.processaMensagens = [&] {
        if (++calls == 2) { // after the first request
            // The running state exists only while btnExtraiClick is at work, so it is sampled here
            // and checked after it returns.
            runningSeen =
                w.gauAguarde->isVisible() && w.btnCancela->isVisible() && !w.btnExtrai->isVisible() && w.executando();
            w.btnCancelaClick();
        }
    };
    w.btnExtraiClick();
    EXPECT_TRUE(runningSeen);
    EXPECT_EQ(w.gauAguarde->maximum(), 3);
    EXPECT_FALSE(w.gauAguarde->isVisible());
    EXPECT_TRUE(w.btnExtrai->isVisible());
    EXPECT_FALSE(w.btnCancela->isVisible());
    // The last message is the one checked, because the question about the extent over 200 km came
    // before it and was answered Yes.
    EXPECT_EQ(messages.back(), "Arquivo Gerado");
    QFile f(out.filePath("hycom.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The header and the first request's 61 steps of 20 cells: 1221 lines.
    EXPECT_EQ(f.readAll().count('\n'), 1 + 61 * 20);
}

// The datasets as the data server publishes them: the same extraction from
// a local DAP server started by the test and from the local copy of the
// dataset gives the same file.
TEST_F(HycomWindowTest, ExtractionFromTheDataServerReadsTheChosenBoxAndPeriod)
{
    corvane::test::DapFixtureServer server;
    // The same dataset that SetUp wrote under the local root, so the two extractions can be
    // compared line by line.
    server.publish("/thredds/dodsC/ESPC-D-V02/ssh/2025", dataset(QDate(2025, 1, 1), 8 * 20, 3));
    auto extract = [&](const QString& base, const QString& file) {
        // The base address is set before the window exists and stays set afterwards; the next
        // SetUp points it at its own root again.
        defineEnderecoBaseHycom(base);
        TfrmExtraiElevHycom w;
        describe(w);
        w.cmbAtributos->setChecked(0, true);
        w.txtArquivoGerado->setText(file);
        w.txtDataInicial->setDate(QDate(2025, 1, 2));
        w.txtDataFinal->setDate(QDate(2025, 1, 3));
        // Both ends of a box count: positions 1 to 3 are three latitudes, and 1 to 2 below are two
        // longitudes.
        w.cmbLatitudeSul->setCurrentIndex(1); // -23.5 to -22.5
        w.cmbLatitudeNorte->setCurrentIndex(3);
        w.cmbLongitudeLeste->setCurrentIndex(1); // 316.5 to 317
        w.cmbLongitudeOeste->setCurrentIndex(2);
        w.btnExtraiClick();
        // value() gives an empty string when there is no message, so a silent run fails this check
        // instead of stopping the program.
        EXPECT_EQ(messages.value(messages.size() - 1), "Arquivo Gerado") << messages.join("\n").toStdString();
        messages.clear();
        return corvane::test::linesOf(file);
    };
    const QStringList remote = extract(server.baseUrl(), out.filePath("remoto.txt"));
    const QStringList local = extract(root.path(), out.filePath("local.txt"));
    // Equal files alone would not show that the server was used. Its log must hold a request for
    // the dataset's structure and one that names the variable.
    EXPECT_FALSE(server.requests().filter(".dds").isEmpty());
    EXPECT_FALSE(server.requests().filter("surf_el").isEmpty()) << server.requests().join("\n").toStdString();
    // 2 January 00h to 3 January 21h every 3 hours, 3 latitudes by 2 longitudes.
    ASSERT_EQ(remote.size(), 1 + 16 * 3 * 2) << remote.join("\n").toStdString();
    EXPECT_EQ(remote, local);
    // Step 8 (2 January 00h) of cells (1, 1), (1, 2) and (2, 1): the ramp's
    // 165, 166 and 169, times the scale factor.
    EXPECT_TRUE(remote[1].startsWith("02/01/2025 00:00:00\t01/01/2025 21:00:00\t"));
    QStringList values;
    // Longitude varies fastest, then latitude, then time: the third record is already on the next
    // row. The value is the last column.
    for (int i = 1; i <= 3; ++i)
        values << remote[i].section('\t', -1);
    EXPECT_EQ(values, (QStringList{"1.65000000E-01", "1.66000000E-01", "1.69000000E-01"}));
    EXPECT_EQ(remote.last().section('\t', -1), "4.74000000E-01"); // step 23, cell (3, 2): 23 x 20 + 14
}

} // namespace
