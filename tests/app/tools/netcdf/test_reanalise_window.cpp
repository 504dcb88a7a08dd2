// The reanalysis import window: messages, output and the library's life
// with the window.
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"
#include "TfrmImportaReanaliseVento.h"

#include "CheckComboBox.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::netcdf;
using corvane::test::ramp;

namespace {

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
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return answer;
        });
        setNetcdfLoader(rec.loader());
        path = dir.filePath("era5.nc");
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
    w.btnGeraArquivoClick();
    w.abreArquivo(path);
    ASSERT_EQ(w.cmbAtributos->Count(), 1);
    EXPECT_EQ(w.cmbAtributos->Description(0), "10 metre V");
    EXPECT_EQ(w.cmbLatitudeNorte->currentText(), "-22.0000");
    EXPECT_EQ(w.cmbTempoFinal->currentText(), "01/03/2020 06:00:00");
    EXPECT_EQ(w.txtFuso->Value(), -3);
    w.btnGeraArquivoClick(); // no output file yet
    const QString out = dir.filePath("out.txt");
    w.txtArquivoGerado->setText(out);
    w.btnGeraArquivoClick(); // nothing ticked
    w.cmbAtributos->setChecked(0, true);
    w.btnGeraArquivoClick();
    answer = mrNo;
    w.btnGeraArquivoClick(); // the file exists: No ends silently
    EXPECT_EQ(messages, (QStringList{"Defina um arquivo de reanalise de vento para ser lido",
                                     "Selecione um arquivo onde serão escritos os valores extraídos",
                                     "Escolha pelo menos um variável a ser extraída", "Arquivo gerado com sucesso.",
                                     "O arquivo " + out + " já existe. Deseja sobrescreve-lo?"}));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 1 + 2 * 2 * 3);
}

TEST_F(ReanaliseWindowTest, AnUnreadableFileIsNamedAndLeavesTheListsEmpty)
{
    TfrmImportaReanaliseVento w;
    w.abreArquivo(path);
    const QString bad = dir.filePath("missing.nc");
    w.abreArquivo(bad);
    EXPECT_EQ(messages, QStringList{"Não foi possível abrir o arquivo " + bad + "."});
    EXPECT_EQ(w.cmbAtributos->Count(), 0);
    EXPECT_EQ(w.cmbLatitudeNorte->count(), 0);
    EXPECT_FALSE(w.leitor().aberto());
}

// The file fields take what is typed there: the input file is read when its
// field is left (or at "Gera Arquivo" when it was not), and the extraction
// writes where the output field says.
TEST_F(ReanaliseWindowTest, TypedFileNamesAreReadAndWrittenAsTyped)
{
    for (const bool deixaCampo : {true, false}) {
        SCOPED_TRACE(deixaCampo);
        messages.clear();
        TfrmImportaReanaliseVento w;
        w.show();
        w.txtArquivoReanalise->setFocus();
        QTest::keyClicks(w.txtArquivoReanalise, path);
        EXPECT_EQ(w.txtArquivoReanalise->text(), path);
        if (deixaCampo) {
            QTest::keyClick(w.txtArquivoReanalise, Qt::Key_Return);
            EXPECT_EQ(w.cmbAtributos->Count(), 1);
        }
        const QString out = dir.filePath(deixaCampo ? "typed.txt" : "unread.txt");
        w.txtArquivoGerado->setFocus();
        QTest::keyClicks(w.txtArquivoGerado, out);
        EXPECT_EQ(w.txtArquivoGerado->text(), out);
        if (!deixaCampo) {
            w.btnGeraArquivoClick(); // reads the file; nothing ticked yet
            ASSERT_EQ(w.cmbAtributos->Count(), 1);
        }
        w.cmbAtributos->setChecked(0, true);
        w.btnGeraArquivoClick();
        EXPECT_EQ(messages.last(), "Arquivo gerado com sucesso.") << messages.join('\n').toStdString();
        EXPECT_EQ(rec.opens, 1); // one file read once, whichever way
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().count('\n'), 1 + 2 * 2 * 3);
        w.close();
        rec.opens = 0;
    }
}

TEST_F(ReanaliseWindowTest, ATypedNameThatCannotBeReadStaysToBeMended)
{
    TfrmImportaReanaliseVento w;
    w.show();
    const QString bad = dir.filePath("era5.n");
    w.txtArquivoReanalise->setFocus();
    QTest::keyClicks(w.txtArquivoReanalise, bad);
    QTest::keyClick(w.txtArquivoReanalise, Qt::Key_Return);
    w.txtArquivoGerado->setFocus(); // leaving the field reads nothing again
    EXPECT_EQ(messages, QStringList{"Não foi possível abrir o arquivo " + bad + "."});
    EXPECT_EQ(w.txtArquivoReanalise->text(), bad);
    w.txtArquivoReanalise->setFocus();
    QTest::keyClick(w.txtArquivoReanalise, Qt::Key_C);
    QTest::keyClick(w.txtArquivoReanalise, Qt::Key_Return);
    EXPECT_EQ(w.txtArquivoReanalise->text(), path);
    EXPECT_EQ(w.cmbAtributos->Count(), 1);
}

TEST_F(ReanaliseWindowTest, ClosingReleasesTheLibraryAndReopeningBindsAgain)
{
    {
        TfrmImportaReanaliseVento w;
        w.abreArquivo(path);
        EXPECT_TRUE(netcdfCarregada());
        w.close();
        EXPECT_FALSE(netcdfCarregada());
    }
    TfrmImportaReanaliseVento again;
    again.abreArquivo(path);
    EXPECT_EQ(rec.opens, 2);
    EXPECT_EQ(rec.closes, 1);
    EXPECT_EQ(again.cmbAtributos->Count(), 1);
}

TEST_F(ReanaliseWindowTest, PerStationModeShowsTheFolderInsteadOfTheFile)
{
    TfrmImportaReanaliseVento w;
    w.show();
    EXPECT_TRUE(w.txtArquivoGerado->isVisible());
    EXPECT_FALSE(w.txtNomeDiretorio->isVisible());
    w.chkGeraArquivoParaCadaEstacao->setChecked(true);
    EXPECT_FALSE(w.txtArquivoGerado->isVisible());
    EXPECT_TRUE(w.txtNomeDiretorio->isVisible());
}

} // namespace
