// Tide curves of a prediction station (generic and dated, storm surge, the
// text file and the result table) and the tide series graph: the file the
// graph program reads and the document it records.
#include "PrevisaoFixture.h"

#include "ClientDataSet.h"
#include "CurvaPrevisaoMare.h"
#include "GraficoSerieMare.h"
#include "GraphProgram.h"
#include "TADOQueryZv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <numbers>

using tidetest::Boxes;
using tidetest::TideBase;
using tidetest::UserLocale;

namespace {

constexpr double kPi = std::numbers::pi;

// Request for an undated curve, in seconds. The defaults span 48 hours in half-hour steps: 172800
// / 1800 + 1 = 97 points, the count many checks below rely on.
TPedidoCurva generica(double t0 = 0, double tf = 172800, double dt = 1800)
{
    TPedidoCurva p;
    p.t0 = t0;
    p.tf = tf;
    p.dt = dt;
    return p;
}

QStringList linhas(const QString& arquivo)
{
    QFile f(arquivo);
    // A file that cannot be opened gives an empty list, so the caller's check on the number of
    // lines fails instead of the test stopping here.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The graph program made for one test, its calls read afterwards.
struct GraficoGravado {
    // Stays null until the code under test asks for the graph program, which lets confere tell
    // "never started" from "wrong calls". The last application made replaces an earlier one.
    std::shared_ptr<corvane::GraphApplication> app;
    GraficoGravado()
    {
        // The factory keeps the address of this object, so the object must stay where it was built
        // while the factory is installed.
        corvane::GraphProgram::setFactory([this] {
            app = std::make_shared<corvane::GraphApplication>();
            return app;
        });
    }
    // Removing the factory here keeps later tests from calling into a destroyed object.
    ~GraficoGravado() { corvane::GraphProgram::setFactory({}); }
    // Each expected call appears, in this order, as the tail of a recorded one.
    void confere(const QStringList& esperadas) const
    {
        ASSERT_TRUE(app);
        const QStringList calls = app->callTexts();
        // The position only moves forward. Calls between two expected ones are passed over, but an
        // expected call recorded too early is not found again, so the order is checked without
        // listing the whole recording.
        int at = 0;
        for (const QString& e : esperadas) {
            while (at < calls.size() && !calls[at].endsWith(e))
                ++at;
            ASSERT_LT(at, calls.size()) << "missing or out of order: " << e.toStdString() << "\n"
                                        << calls.join('\n').toStdString();
            // Stepping past the match keeps one recorded call from satisfying two expectations.
            ++at;
        }
    }
};

} // namespace

TEST(TideCurve, PointsAndTheGenericSum)
{
    EXPECT_EQ(PontosCurva(generica()), 97);
    // Equal start and end still give the one point at that instant.
    EXPECT_EQ(PontosCurva(generica(600, 600, 1800)), 1);
    // An incomplete last step is dropped: 0, 300, 600 and 900 fit before 1000, and 1200 does not.
    EXPECT_EQ(PontosCurva(generica(0, 1000, 300)), 4);
    // A zero or negative step could never reach the end, so it has to raise the error. ADD_FAILURE
    // covers the case where no exception comes.
    for (double dt : {0.0, -1800.0}) {
        try {
            PontosCurva(generica(0, 172800, dt));
            ADD_FAILURE() << "no error for " << dt;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "O incremento deve ser maior que 0.");
        }
    }
    // One term of period 43200 s, amplitude 1 and phase 0. The sum uses the sine, so the curve
    // peaks a quarter of the way through the period, at 10800 s, and is lowest at three quarters,
    // at 32400 s.
    const TCurva c = CalculaCurva({{43200, 1, 0, 0}}, generica(), nullptr);
    ASSERT_EQ(c.elev.size(), 97u);
    EXPECT_DOUBLE_EQ(c.horas.back(), 48);
    EXPECT_NEAR(c.elev[6], 1, 1e-12);   // 10800 s
    EXPECT_NEAR(c.elev[18], -1, 1e-12); // 32400 s
    EXPECT_EQ(c.dias[5], 0);
    // A term without a period adds nothing.
    const TCurva d = CalculaCurva({{43200, 1, 0, 0}, {0, 5, 30, 0}}, generica(), nullptr);
    // The vectors must be identical, not just near: the term with period 0 has to be skipped,
    // since its amplitude of 5 or a division by its period would change the heights.
    EXPECT_EQ(d.elev, c.elev);
}

// Fixture with one prediction station, number 1, to which each test adds its constants before
// opening the project.
class TideCurveStation : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        estacao(1, "Porto");
    }
    std::vector<TTermoCurva> termos(bool datada, bool usaMMet, const TMareMeteorologica& m, int tipoFase = 1)
    {
        // Warnings go to avisos, which is not emptied between calls, so a check on it covers the
        // calls made so far in the test.
        return LeConstantesCurva(1, datada, usaMMet, m, tipoFase, nullptr, [this](const QString& t) { avisos << t; });
    }
    QStringList avisos;
    Boxes boxes;
};

TEST_F(TideCurveStation, TermsStormSurgeAndPhaseUnits)
{
    // M2 (42) and NQ3 (57, never passed to the engine, without a substitute).
    constante(1, 42, 1, kPi / 2);
    constante(1, 57, 0.2, 0);
    open(0);
    // The fields are period, amplitude and phase. Without a period the storm surge gives no term,
    // so only the two stored constants are expected.
    const TMareMeteorologica semPeriodo{0, 0.3, 0};
    const TMareMeteorologica mmet{86400, 0.3, kPi / 4};
    EXPECT_EQ(termos(false, true, semPeriodo).size(), 2u);
    // Phase type 0 takes the phases as radians and the terms hold degrees: π/4 becomes 45 and π/2
    // becomes 90. The surge comes first, ahead of the station's constants.
    const std::vector<TTermoCurva> g = termos(false, true, mmet, 0);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_DOUBLE_EQ(g[0].periodo, 86400);
    EXPECT_NEAR(g[0].fase, 45, 1e-12);
    EXPECT_NEAR(g[1].fase, 90, 1e-12);
    EXPECT_TRUE(avisos.isEmpty());
    // The storm surge adds 0.3 sin(2πt/86400 + φ).
    const TCurva com = CalculaCurva(g, generica(), nullptr);
    // The same terms without the surge. The curve is a plain sum, so subtracting this one leaves
    // the surge alone.
    const TCurva sem = CalculaCurva(termos(false, false, mmet, 0), generica(), nullptr);
    // The instants are 0, 12600 and 108000 s. The first gives 0.3 sin 45° ≈ 0.212, which shows the
    // phase is applied, and the last lies beyond one full surge period.
    for (size_t k : {size_t(0), size_t(7), size_t(60)}) {
        const double t = 1800.0 * static_cast<double>(k);
        EXPECT_NEAR(com.elev[k] - sem.elev[k], 0.3 * std::sin(2 * kPi * t / 86400 + kPi / 4), 1e-12) << k;
    }
    // A dated curve ignores the storm surge and leaves NQ3 out with a warning.
    const std::vector<TTermoCurva> d = termos(true, true, mmet, 0);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].numero, 42);
    // Just one warning in all, so the generic calls above gave none although they included the
    // same constant.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("A constante de maré NQ3 será ignorada no cálculo da previsão.")});
}

TEST_F(TideCurveStation, FilesAndTheDatedCurveAcrossMidnight)
{
    constante(1, 42, 1, 0);
    open();
    // The point must stay the decimal mark whatever the user's locale is, because the comma
    // separates the two columns.
    UserLocale brasil(true);
    const TCurva c = CalculaCurva({{43200, 1, 0, 0}}, generica(), nullptr);
    const QString texto = scratch.path(QStringLiteral("CURVAMARE.TXT"));
    GravaCurvaTexto(texto, c, generica());
    const QStringList l = linhas(texto);
    // One heading and 97 points.
    ASSERT_EQ(l.size(), 98);
    EXPECT_EQ(l[0], QStringLiteral("Tempo (Seg), Elevação (m)"));
    EXPECT_EQ(l[7], QStringLiteral("10800.0000,1.0000"));
    TPedidoCurva horas = generica();
    // The axis choice changes only how the time is written: the same curve now shows 3 hours in
    // place of 10800 seconds.
    horas.eixo = 1;
    GravaCurvaTexto(texto, c, horas);
    EXPECT_EQ(linhas(texto).value(0), QStringLiteral("Tempo (Hora), Elevação (m)"));
    EXPECT_EQ(linhas(texto).value(7), QStringLiteral("3.0000,1.0000"));

    // The result table: only the time and ELEVACAO, one row per point.
    const QString tabela = scratch.path(QStringLiteral("result.cds"));
    struct Caso {
        int eixo;
        const char* campo;
    };
    // The axis decides both the name and the unit of the time column; the last row reads 172800
    // seconds or 48 hours.
    for (const Caso caso : {Caso{0, "TEMPO"}, Caso{1, "TEMPO_H"}}) {
        TPedidoCurva p = generica();
        p.eixo = caso.eixo;
        GravaCurvaTabela(tabela, c, p);
        corvane::ClientDataSet cds;
        cds.loadFromFile(tabela);
        ASSERT_EQ(cds.fieldCount(), 2);
        EXPECT_EQ(cds.field(0).fieldName(), QString::fromLatin1(caso.campo));
        EXPECT_EQ(cds.field(1).fieldName(), QStringLiteral("ELEVACAO"));
        EXPECT_EQ(cds.rowCount(), 97u);
        EXPECT_DOUBLE_EQ(cds.floatAt(96, 0), caso.eixo == 0 ? 172800 : 48);
    }

    // A dated curve of two days with "Segundos" through the real library.
    TPedidoCurva datada = generica();
    // A dated curve also needs a start date, a latitude and the constituent data set, which the
    // generic one does without.
    datada.datada = true;
    datada.data = QDate(2021, 3, 1);
    datada.latitude = -23;
    const TDadosMare conjunto;
    const TCurva dc = CalculaCurva(termos(true, false, {}), datada, &conjunto);
    ASSERT_EQ(dc.elev.size(), 97u);
    // Point 48 falls on the midnight that begins 2 March. A time built from the hour of day alone
    // would jump back there, so each step is checked to be exactly 1800 s.
    for (size_t k = 1; k < dc.elev.size(); ++k)
        ASSERT_DOUBLE_EQ(TempoCurva(dc, datada, k) - TempoCurva(dc, datada, k - 1), 1800) << k;
    // Axis 2 writes date and time as one serial day number, so the first row must equal the serial
    // of the start date.
    datada.eixo = 2;
    GravaCurvaTabela(tabela, dc, datada);
    corvane::ClientDataSet cds;
    cds.loadFromFile(tabela);
    EXPECT_EQ(cds.field(0).fieldName(), QStringLiteral("TEMPO_DT"));
    EXPECT_DOUBLE_EQ(cds.floatAt(0, 0), SerialData(QDate(2021, 3, 1)));
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    // The tool is optional: where it is installed it gives an independent reading of the table's
    // header, and elsewhere these checks are skipped.
    if (!ncdump.isEmpty()) {
        QProcess p;
        p.start(ncdump, {QStringLiteral("-h"), tabela});
        ASSERT_TRUE(p.waitForFinished());
        const QString cabecalho = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("TEMPO_DT")));
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("cds_type = \"datetime\"")));
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("ELEVACAO")));
    }
}

TEST_F(TideCurveStation, SeriesGraphFromTheSourceAndFromADataset)
{
    open();
    TMare m;
    m.setDim(96, 0);
    for (int k = 0; k < 96; ++k) {
        // Integer division gives the day, 48 half-hour rows to each: row 47 is still day 44256,
        // row 48 opens day 44257.
        m.VDate[k] = kDia1899Mare + 44256 + k / 48;
        m.VTime[k] = (k % 48) * 0.5;
        m.VValue[k] = 0.25 * k;
    }
    // The source is built on the address of this pointer, so both the pointer and m have to stay
    // in scope while it is used.
    TMare* dado = &m;
    TUserDataSource fonte(&dado);
    fonte.setDataMustChange(false);
    const QString arquivo = scratch.path(QStringLiteral("SERIETEMPORALVALORES.TXT"));
    {
        UserLocale brasil(true);
        // The recorder must exist before the graph is drawn, since the graph program is obtained
        // through the factory it installs.
        GraficoGravado grafico;
        GraficoSerieMare(nullptr, fonte, arquivo);
        const QStringList l = linhas(arquivo);
        ASSERT_EQ(l.size(), 96);
        EXPECT_EQ(l[0], QStringLiteral("44256.000000,0.000000"));
        // The date loses the tide library's own day offset and becomes a serial number. Row 48
        // holds 0.25 × 48 = 12, and the file has no heading, so line and row numbers agree.
        EXPECT_EQ(l[48], QStringLiteral("44257.000000,12.000000"));
        // Only the ends of the calls are compared, so the data file is recognised whatever folder
        // precedes its name.
        grafico.confere({"Visible = false",
                         "PageUnits = 1",
                         "Orientation = 1",
                         "pageSize = 9",
                         "SERIETEMPORALVALORES.TXT, 1, 2)",
                         "EditAxis(Graph 1:X Axis 1)",
                         "EditAxis(Graph 1:Y Axis 1)",
                         "TickLabels.MajorFormat.DateTimeFormat = 25",
                         "TickLabels.MinorFormat.DateTimeFormat = 11",
                         "TickLabels.MajorAngle = 90",
                         "Line.ForeColor = 16711680",
                         "Line.width = 0.05",
                         "clipping.yMaxMode = 1",
                         "Title.Text = Elevação (m)",
                         "Title.Text = Data",
                         "Title.Text = Curva de Maré ",
                         "Title.Line.Style = Invisible",
                         "Minimize()",
                         "Visible = true",
                         "Maximize()",
                         "WindowState = 1",
                         "ViewFitToWindow()"});
    }
    // A dataset on its fifth row is written from its first.
    exec("CREATE TABLE SERIE (N INTEGER, DATA DATETIME, VALOR DOUBLE);");
    // Eight hourly rows from 10:00 to 17:00, with values rising by 0.5.
    for (int k = 0; k < 8; ++k)
        exec(QStringLiteral("INSERT INTO SERIE VALUES (%1, '2021-03-01 %2:00:00', %3);")
                 .arg(k)
                 .arg(k + 10)
                 .arg(k * 0.5));
    module.reset();
    open();
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT N, DATA, VALOR FROM SERIE ORDER BY N"));
    q.Open();
    // Writing from the current row would give four lines, not eight.
    q.setRecNo(5);
    const QString dados = scratch.path(QStringLiteral("dados.txt"));
    GraficoGravado grafico;
    GraficoSerieMare(nullptr, q, dados);
    const QStringList l = linhas(dados);
    ASSERT_EQ(l.size(), 8);
    // Row 0 is at 10:00, hence 44256.416667 with level 0.
    EXPECT_EQ(l[0], QString::number(44256 + 10.0 / 24, 'f', 6) + QStringLiteral(",0.000000"));
}

TEST(TideSeriesGraph, WithoutTheGraphProgramNothingIsWritten)
{
    // A factory that returns null stands for a computer where the graph program cannot be started.
    corvane::GraphProgram::setFactory([] { return std::shared_ptr<corvane::GraphApplication>(); });
    TMare m;
    m.setDim(2, 0);
    TMare* dado = &m;
    TUserDataSource fonte(&dado);
    fonte.setDataMustChange(false);
    const QString arquivo = QDir::temp().filePath(QStringLiteral("tide_sem_grapher.txt"));
    // A file left by an earlier run would make the check at the end fail for the wrong reason.
    QFile::remove(arquivo);
    try {
        GraficoSerieMare(nullptr, fonte, arquivo);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O Programa Grapher não esta instalado.");
    }
    // The error has to come before the data file is created, so a refused graph leaves nothing
    // behind.
    EXPECT_FALSE(QFile::exists(arquivo));
    corvane::GraphProgram::setFactory({});
}
