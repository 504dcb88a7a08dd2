// The tidal-atlas window: the library handle at creation and close, the
// checks and the closing messages.
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"
#include "TfrmExtraiDadosFES.h"

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::ramp;

namespace {

FixtureFile atlas(const std::vector<double>& amplitude)
{
    FixtureFile f{{{"lat", 2}, {"lon", 2}},
                  {{"lat", NC_FLOAT, {"lat"}, {-23, -22.5}, {}, {}}, {"lon", NC_FLOAT, {"lon"}, {316, 316.5}, {}, {}}}};
    for (const char* o : {"a", "b", "c", "d"})
        f.vars.push_back({o, NC_FLOAT, {"lat", "lon"}, ramp(4), {}, {}});
    f.vars.push_back({"phase", NC_FLOAT, {"lat", "lon"}, ramp(4, 10, 10), {}, {}});
    f.vars.push_back({"amplitude", NC_FLOAT, {"lat", "lon"}, amplitude, {}, {}});
    return f;
}

class FesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion("11.2.0");
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return mrYes;
        });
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
        LiberaNetcdf();
        setNetcdfLoader({});
        corvane::setMessageBoxHook({});
        QCoreApplication::setApplicationVersion(QString());
    }

    QTemporaryDir dir;
    QStringList messages;
    int opens = 0, closes = 0;
};

TEST_F(FesWindowTest, CreationEmptiesTheHandleAndClosingKeepsTheLibrary)
{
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

TEST_F(FesWindowTest, ChecksThenSuccessOrNoData)
{
    TfrmExtraiDadosFES w;
    w.periodoConstante = [](const QString& n) -> std::optional<double> {
        return n == "M2" ? std::optional<double>(44714.16) : std::nullopt;
    };
    w.btnGeraArquivoClick();
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 1e12, 50, 50}));
    w.abreDiretorio(dir.filePath("atlas"));
    EXPECT_EQ(w.cmbLongitudeLeste->currentText(), "-44.0000");
    EXPECT_EQ(w.cmbLatitudeSul->currentText(), "-22.5000");
    EXPECT_EQ(w.lblDistanciaLatitude->text(), "Cerca de 55.6 km");
    w.btnGeraArquivoClick();
    w.txtNomeDiretorio->setText(dir.filePath("out"));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages,
              (QStringList{"Selecione o diretório com os arquivos FES",
                           "Selecione o diretório onde escritos os valores extraídos", "Arquivo gerado com sucesso."}));
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), 4);

    messages.clear();
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({1e12, 1e12, 1e12, 1e12}));
    w.btnGeraArquivoClick();
    EXPECT_EQ(messages, QStringList{"Na região demarcada há coordenadas sem dados"});
}

// The folder fields take what is typed there: the atlas folder is read when
// its field is left (or at "Gera Arquivo" when it was not), and the
// constants are written in the folder typed.
TEST_F(FesWindowTest, TypedFolderNamesAreReadAndWrittenAsTyped)
{
    corvane::test::writeFixture(dir.filePath("atlas/M2.nc").toStdString(), atlas({50, 50, 50, 50}));
    for (const bool deixaCampo : {true, false}) {
        SCOPED_TRACE(deixaCampo);
        messages.clear();
        TfrmExtraiDadosFES w;
        w.periodoConstante = [](const QString&) -> std::optional<double> { return 44714.16; };
        w.show();
        w.txtDiretorioFES->setFocus();
        QTest::keyClicks(w.txtDiretorioFES, dir.filePath("atlas"));
        EXPECT_EQ(w.txtDiretorioFES->text(), dir.filePath("atlas"));
        if (deixaCampo) {
            QTest::keyClick(w.txtDiretorioFES, Qt::Key_Return);
            EXPECT_EQ(w.cmbLatitudeSul->currentText(), "-22.5000");
        }
        const QString out = dir.filePath(deixaCampo ? "typed" : "unread");
        w.txtNomeDiretorio->setFocus();
        QTest::keyClicks(w.txtNomeDiretorio, out);
        EXPECT_EQ(w.txtNomeDiretorio->text(), out);
        w.btnGeraArquivoClick();
        EXPECT_EQ(messages, QStringList{"Arquivo gerado com sucesso."});
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 4);
        w.close();
    }
}

} // namespace
