// The generic-transport model run end to end with the real Brisol, in its
// worker thread, on a stored steady channel run.
#include "ChannelFixture.h"
#include "ModelTestSupport.h"
#include "TBrisolSusp.h"
#include "TExecBrisol.h"
#include "TransportEngines.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>

using namespace transporttest;

namespace {

class EndToEnd : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        setModelEngines(&realEngines());
        RegistraTBrisolSusp();
        window.answerYes = true;
    }

    // Builds, verifies and runs model 1; true when the run ended (1025).
    bool roda(bool continua, std::optional<double> inicio = std::nullopt, bool verifica = true)
    {
        auto th = CriaExecTransporte(0);
        TCriaBrisol a;
        a.windowHnd = &window;
        a.mt2Id = 1;
        a.Verifica = verifica;
        a.iraExecutar = true;
        a.tempoInic = inicio;
        if (!th->CriaBrisol(a))
            return false;
        th->Configura(continua, tolConv, 1e-12, 10, 0);
        th->start();
        const bool fim = modeltest::waitFor(
            [&] {
                const auto n = window.numbers();
                return std::find(n.begin(), n.end(), ModelMessage::FimExecucao) != n.end();
            },
            120000);
        th->wait();
        return fim;
    }

    std::vector<double> concentracoes(double t)
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(resultados(QStringLiteral("transp")) + QLatin1Char('/') +
                        NomeArquivoResultado(QStringLiteral("CON"), t));
        std::vector<double> c;
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            c.push_back(ds.floatAt(r, 0));
        return c;
    }

    modeltest::RecordingWindow window;
    double tolConv = 1e-12; // the solves' convergence tolerance
};

TEST_F(EndToEnd, InflowFillsTheChannelAndTheMessagesComeInOrder)
{
    escreveTudo(0);
    open();
    ASSERT_TRUE(roda(false));
    const std::vector<int> n = window.numbers();
    EXPECT_EQ(std::count(n.begin(), n.end(), ModelMessage::Erro), 0)
        << window.received.front().status.msg.toStdString();
    // Build and verification, then the run.
    const std::vector<int> inicio(n.begin(), n.begin() + 3);
    EXPECT_EQ(inicio, (std::vector<int>{1038, 1037, 1034}));
    EXPECT_EQ(window.received[2].wParam, 0);
    EXPECT_EQ(window.received[2].lParam, 0);
    const std::vector<int> run(n.begin() + 3, n.begin() + 8);
    EXPECT_EQ(run, (std::vector<int>{1032, 1041, 1040, 1031, 1033}));
    EXPECT_EQ(std::count(n.begin(), n.end(), 1040), 7); // the start and six hours
    EXPECT_EQ(n.back(), ModelMessage::FimExecucao);

    // After an hour the front has passed 1800 m of the 5 km.
    const std::vector<double> umaHora = concentracoes(3600);
    EXPECT_NEAR(umaHora[no(0, 2) - 1], 10.0, 1e-6);
    EXPECT_LT(umaHora[no(ni() - 1, 2) - 1], 0.01);
    const std::vector<double> c = concentracoes(21600);
    ASSERT_EQ(c.size(), static_cast<std::size_t>(numNos()));
    for (std::size_t i = 0; i < c.size(); ++i)
        ASSERT_NEAR(c[i], 10.0, 0.1) << "node " << i + 1;
}

TEST_F(EndToEnd, UniformConcentrationStaysUniform)
{
    // Each solve stops once its residual is below the tolerance, and how
    // much of the allowed error a run collects depends on the rounding of
    // the preconditioner: at 1e-12 the concentrations drift by up to 4e-9
    // over the six hours, at 1e-13 by 2e-11 whatever the rounding.
    tolConv = 1e-13;
    escreveTudo(10);
    open();
    ASSERT_TRUE(roda(false));
    for (double t : {3600.0, 21600.0})
        for (double v : concentracoes(t))
            ASSERT_NEAR(v, 10.0, 1e-9);
}

TEST_F(EndToEnd, FilesCarryOnlyTheirColumns)
{
    escreveTudo(0, {{"MT2TEMPOFINALSIMULACAOTRANSP", "3600"}});
    open();
    ASSERT_TRUE(roda(false));
    const auto cabecalho = [](const QString& f) {
        QProcess p;
        p.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), f});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString con = cabecalho(resultados(QStringLiteral("transp")) + QStringLiteral("/CON00003600m000.CDS"));
    if (con.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    EXPECT_TRUE(con.contains(QStringLiteral("row = UNLIMITED ; // (205 currently)")));
    EXPECT_TRUE(con.contains(QStringLiteral("CONCENTRACAO")));
    EXPECT_EQ(con.count(QStringLiteral("cds_name")), 1);
    const QString est = cabecalho(resultados(QStringLiteral("transp")) + QStringLiteral("/EST00012.CDS"));
    EXPECT_TRUE(est.contains(QStringLiteral("CONCENTRACAO")));
    EXPECT_TRUE(est.contains(QStringLiteral("TEMPO")));
    EXPECT_EQ(est.count(QStringLiteral("cds_name")), 2);
}

TEST_F(EndToEnd, ContinuedRunKeepsTheStationRowsAndEndsAsTheUninterruptedOne)
{
    escreveTudo(0);
    open();
    ASSERT_TRUE(roda(false));
    const std::vector<double> inteira = concentracoes(21600);
    const QString est = resultados(QStringLiteral("transp")) + QStringLiteral("/EST00012.CDS");
    corvane::ClientDataSet antes;
    antes.loadFromFile(est);
    const std::size_t linhasInteira = antes.rowCount();

    window.received.clear();
    ASSERT_TRUE(roda(true, 10800.0));
    corvane::ClientDataSet depois;
    depois.loadFromFile(est);
    EXPECT_EQ(depois.rowCount(), linhasInteira);
    const int colTempo = depois.fieldIndex(QStringLiteral("TEMPO"));
    for (std::size_t r = 0; r < depois.rowCount(); ++r)
        EXPECT_EQ(depois.floatAt(r, colTempo), r * 600000.0);
    const std::vector<double> continuada = concentracoes(21600);
    ASSERT_EQ(continuada.size(), inteira.size());
    for (std::size_t i = 0; i < inteira.size(); ++i)
        EXPECT_NEAR(continuada[i], inteira[i], 1e-3) << "node " << i + 1;
}

TEST_F(EndToEnd, AVerifiedModelRunsItsWholeSpanWithoutANewCheck)
{
    escreveTudo(0);
    open();
    // Built without its checks, as a model verified earlier starts: the
    // run's worker reads nothing from the project.
    ASSERT_TRUE(roda(false, std::nullopt, false));
    const std::vector<int> n = window.numbers();
    EXPECT_EQ(std::count(n.begin(), n.end(), ModelMessage::Erro), 0);
    EXPECT_EQ(std::count(n.begin(), n.end(), 1040), 7);
    EXPECT_EQ(concentracoes(21600).size(), static_cast<std::size_t>(numNos()));
}

} // namespace
