// The near-field results of one outfall: the result window's table and the
// graph program's text file from a CAMPOPROXIMO.CDS written by the test,
// with times, calendar dates, radiation units, jet velocity and weather.
#include "DriftanFixture.h"
#include "GraficosResultado.h"

#include "ClientDataSet.h"
#include "DateTimeDays.h"
#include "ResultadoCampoProximo.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <numbers>

namespace drifttest {
namespace {

// Fixture for one outfall's near-field results. SetUp prepares the input record dados for model
// 101 and the folder dir, a test then calls escreve to put CAMPOPROXIMO.CDS there, and
// LeResultadoCampoProximo turns that file into a text file or a table that the test reads back.
class CampoProximo : public DriftanTest {
protected:
    // Two cloud cover steps with different values, 10 and 30, so that a test can tell from the
    // number written which step was picked.
    void modelos() override
    {
        modelo(101, QStringLiteral("OK"));
        exec(
            QStringLiteral("INSERT INTO EMISSARIOCOBNEBULOSA (MTLID, ECNPASSOTEMPO, ECNCOBERTNEBULOSA) VALUES "
                           "(101, 1, 10), (101, 2, 30)"));
    }
    void SetUp() override
    {
        // The base SetUp runs first; the folder and the model's records used below build on it.
        DriftanTest::SetUp();
        dir = pasta(QStringLiteral("ML101"));
        QDir().mkpath(dir);
        dados.mtlid = 101;
        dados.dataInicial = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        // The initial instant is 3600 s and not 0, so a date computed without subtracting it would
        // come out an hour late: 7200 s must give 01:00, not 02:00.
        dados.instanteInicial = 3600;
        dados.tipoPontoOrvalho = 1;
        dados.pontoOrvalho = 18.5;
        dados.tipoCobNebulosa = 2;
        dados.intCobNebulosa = 3600;
        dados.difusores = 2;
        // Two diffusers with two orifices each make four jets, each of 0.1 m diameter, which the
        // jet velocity is divided over.
        dados.orificiosPorDifusor = 2;
        dados.diametroOrificio = 0.1;
    }
    // Rows (outfall, time in s) with QTOTAL 0.5, VX 3, VY 4, RADSUP 2, RADTOPO 1.
    void escreve(const std::vector<std::pair<int, double>>& linhas)
    {
        // The order of the names below fixes the column numbers used further down: EMIID is 0,
        // TEMPO 1, QTOTAL 2, RADSUP 12, RADTOPO 13 and SAL 15.
        corvane::ClientDataSet ds;
        for (const char* n : {"EMIID", "TEMPO", "QTOTAL", "VX", "VY", "ZE", "PSUB", "HE", "HF", "XI", "DM", "T90",
                              "RADSUP", "RADTOPO", "TEMP", "SAL"})
            ds.addFieldDef(QString::fromLatin1(n),
                           std::string_view(n) == "EMIID" ? corvane::FieldType::Integer : corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(linhas.size());
        for (std::size_t r = 0; r < linhas.size(); ++r) {
            ds.setIntegerAt(r, 0, linhas[r].first);
            // The file holds the time in thousandths of a second: 7200 s is stored as 7200000, and
            // the reader has to give back 7200.
            ds.setFloatAt(r, 1, linhas[r].second * 1000);
            // Each column first gets its own number as value, so a column read from the wrong
            // place shows up as a different number; the ones the tests calculate with are set
            // after it.
            for (int c = 2; c < 16; ++c)
                ds.setFloatAt(r, c, c);
            ds.setFloatAt(r, 2, 0.5);
            ds.setFloatAt(r, 3, 3);
            ds.setFloatAt(r, 4, 4);
            ds.setFloatAt(r, 12, 2);
            ds.setFloatAt(r, 13, 1);
        }
        ds.saveToFile(dir + QStringLiteral("/CAMPOPROXIMO.CDS"));
    }
    // Reads the text file back as lines and checks that it ends with a newline and has no carriage
    // returns. The checks are EXPECT because ASSERT needs a function that returns void.
    QStringList texto(const QString& arquivo)
    {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString t = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(t.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(t.contains(QLatin1Char('\r')));
        // Trimming drops the final newline, which would otherwise add an empty last line and spoil
        // the line counts.
        return t.trimmed().split(QLatin1Char('\n'));
    }
    QString dir;
    TDadosCampoProximo dados;
};

TEST_F(CampoProximo, TextFileColumnsTimesAndRadiationInWm2)
{
    // Three rows, two of them for outfall 7; the row of outfall 8 must be left out, which gives a
    // result of 2 and three lines with the header.
    escreve({{7, 7200}, {8, 7200}, {7, 10800}});
    const QString arquivo = scratch.path(QStringLiteral("CAMPOPROXIMO.TXT"));
    ASSERT_EQ(LeResultadoCampoProximo(dir, arquivo, 7, true, dados), 2);
    const QStringList l = texto(arquivo);
    ASSERT_EQ(l.size(), 3);
    const QStringList h = l[0].split(QLatin1Char('\t'));
    ASSERT_EQ(h.size(), 22);
    EXPECT_EQ(h[0], QStringLiteral("Tempo_Seg"));
    EXPECT_EQ(h[13], QStringLiteral("Diluicao_Minima")) << "the column the minimum dilution plots (tag 12 + 2)";
    EXPECT_EQ(h[14], QStringLiteral("T90"));
    EXPECT_EQ(h[21], QStringLiteral("Vel_Jato"));
    const QStringList c = l[1].split(QLatin1Char('\t'));
    ASSERT_EQ(c.size(), 22);
    EXPECT_EQ(c[0], QStringLiteral("7.200000000E+03"));
    // The same time in hours: 7200 / 3600 = 2.
    EXPECT_EQ(c[1].toDouble(), 2.0);
    // 7200 s less the initial instant of 3600 s is one hour after the initial date, hence 01:00 on
    // 1 January 2020.
    const double dia = corvane::daysFromDateTime(QDateTime(QDate(2020, 1, 1), QTime(1, 0), Qt::UTC));
    EXPECT_NEAR(c[3].toDouble(), dia, 5e-5) << "the initial date plus the time after the initial instant (ten digits)";
    // The length of the vector (3, 4): the root of 9 + 16 is 5.
    EXPECT_EQ(c[5].toDouble(), 5.0) << "current speed";
    EXPECT_NEAR(c[15].toDouble(), 2 * 11.622, 1e-8) << "radiation labelled W/m2 is written in W/m2";
    EXPECT_NEAR(c[16].toDouble(), 11.622, 1e-8);
    // (7200 - 3600) / 3600 = 1 interval passed, so the step is 2 and its cover 30; step 1 would
    // give 10.
    EXPECT_NEAR(c[19].toDouble(), 30, 1e-8) << "cloud cover of step 2, one interval after the initial instant";
    EXPECT_NEAR(c[20].toDouble(), 18.5, 1e-8);
    // Flow over the total orifice area: four orifices of 0.1² π / 4 make about 0.0314 m², so 0.5 /
    // 0.0314 gives about 15.9 m/s.
    EXPECT_NEAR(c[21].toDouble(), 0.5 / (4 * 0.01 * std::numbers::pi / 4), 1e-6);
}

// With the fourth argument false the same reader saves a data set instead of text, so columns are
// looked up by name and the values keep full precision.
TEST_F(CampoProximo, TableForTheResultWindow)
{
    escreve({{7, 7200}});
    const QString arquivo = scratch.path(QStringLiteral("result.cds"));
    ASSERT_EQ(LeResultadoCampoProximo(dir, arquivo, 7, false, dados), 1);
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivo);
    ASSERT_EQ(ds.rowCount(), 1u);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("TEMPO")), 7200);
    EXPECT_NEAR(ds.floatAt(0, ds.fieldIndex("RADSUP")), 2 * 11.622, 1e-12);
    EXPECT_NEAR(ds.floatAt(0, ds.fieldIndex("RADTOPO")), 11.622, 1e-12);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("MODVEL")), 5);
    // Looks for the hour and the year separately, so the test does not depend on the order or
    // separators of the date.
    EXPECT_TRUE(ds.stringAt(0, ds.fieldIndex("DT")).contains(QStringLiteral("01:00")));
    EXPECT_TRUE(ds.stringAt(0, ds.fieldIndex("DT")).contains(QStringLiteral("2020")));
}

TEST_F(CampoProximo, OutfallWithoutRowsAndMissingFile)
{
    const QString arquivo = scratch.path(QStringLiteral("CAMPOPROXIMO.TXT"));
    // The folder exists but escreve has not run yet, so the reader must throw with the full path
    // in its message.
    try {
        LeResultadoCampoProximo(dir, arquivo, 7, true, dados);
        ADD_FAILURE() << "no file, no table";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O arquivo %1/CAMPOPROXIMO.CDS não foi encontrado").arg(dir));
    }
    // The refusal must come before the output is opened, or an empty text file would be left
    // behind.
    EXPECT_FALSE(QFile::exists(arquivo));
    // Now the file exists but has rows of outfall 8 only: that is no error, the result is 0 and
    // the text file still gets its header.
    escreve({{8, 7200}});
    ASSERT_EQ(LeResultadoCampoProximo(dir, arquivo, 7, true, dados), 0);
    EXPECT_EQ(texto(arquivo).size(), 1) << "only the header";
    // The symbol interval is 1 even for 0, stays 1 at 31 and becomes 2 at 62.
    EXPECT_EQ(FrequenciaSimbolo(0), 1);
    EXPECT_EQ(FrequenciaSimbolo(62), 2);
    EXPECT_EQ(FrequenciaSimbolo(31), 1);
}

} // namespace
} // namespace drifttest
