// A whole hydrodynamic run with the real engine through its worker thread: a
// 20 km frictionless channel closed at its far end, forced at the mouth by
// one undated M2 constituent of 0.5 m and started from the analytic crest of
// its standing wave. In the second tidal period the closed-end level and the
// mouth current follow the linear standing wave; the result files read with
// any netCDF tool; a run continued from half way keeps its earlier rows and
// reaches the same levels.
#include "ChannelFixture.h"
#include "ClientDataSet.h"
#include "RunSupport.h"
#include "TADOQueryZv.h"
#include "TExecMH.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hidrotest {
namespace {

constexpr double kPeriodoM2 = 44714.16; // s
constexpr double kAmplitudeBoca = 0.5;  // m

// The linear standing wave of a channel of length L and depth h closed at
// x = L: level and current at x, time t.
struct OndaEstacionaria {
    double L, h, g = 9.81;
    double omega() const { return 2 * std::numbers::pi / kPeriodoM2; }
    double k() const { return omega() / std::sqrt(g * h); }
    double nivel(double x, double t) const
    {
        return kAmplitudeBoca * std::cos(k() * (L - x)) / std::cos(k() * L) * std::cos(omega() * t);
    }
    double amplitudeFechada() const { return kAmplitudeBoca / std::cos(k() * L); }
    double amplitudeVelocidadeBoca() const { return kAmplitudeBoca * std::sqrt(g * h) / h * std::tan(k() * L); }
};

class HydroChannelRun : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        RegistraModeloHidro();
        canal();
        const OndaEstacionaria onda{nx * lado, profundidade};
        exec(QStringLiteral("DELETE FROM CONDICAOINICIAL"));
        QStringList iniciais;
        for (int n = 1; n <= numNos(); ++n)
            iniciais << QStringLiteral("(1,1,%1,%2,0,0)").arg(n).arg(onda.nivel(x(n), 0), 0, 'g', 17);
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID,MALID,NONUMERO,CDIELEVACAO,CDIU,CDIV) VALUES ") +
             iniciais.join(QLatin1Char(',')));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='2'"));
        estacaoMare(0, lado, 1, kPeriodoM2, kAmplitudeBoca, 0);
        estacaoModelo(1, no(2 * nx, ny));        // the closed end
        estacaoModelo(2, no(nx + 1, 1), nx + 1); // mid-channel, inside element nx + 1
        estacaoModelo(3, no(0, ny));             // the mouth
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Rascunho")));
        // The model's result folder exists, as its editor leaves it: the run empties it (1029).
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Canal")));
        open();
    }

    // Builds, verifies and runs model 1 in its worker thread; waits for 1025.
    void executa(bool continua, std::optional<double> inicio)
    {
        TExecMH thread;
        window.received.clear();
        ASSERT_TRUE(thread.CriaMH({.windowHnd = &window,
                                   .mdhid = 1,
                                   .iraExecutar = true,
                                   .Continua = continua,
                                   .TIMINIC = inicio,
                                   .fazVerificacao = true}));
        const TParamExecucaoMH p = ParametrosSolverDireto();
        thread.Configura(continua, p);
        thread.start();
        ASSERT_TRUE(modeltest::waitFor([&] { return thread.isFinished(); }, 240000));
        QCoreApplication::processEvents();
        for (const auto& r : window.received)
            if (r.number == 1026 || r.number == 1027 || r.number == 1028 || r.number == 1035)
                ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
    }
    QString resultados() const { return scratch.path(QStringLiteral("estudo/Resultados/Canal")); }
    int conta(int numero) const
    {
        int c = 0;
        for (const auto& r : window.received)
            c += r.number == numero;
        return c;
    }
    // The rows of a station file: time (ms) and the column.
    std::vector<std::pair<double, double>> serie(int estacao, const char* coluna) const
    {
        corvane::ClientDataSet ds(resultados() + QStringLiteral("/E2D%1.CDS").arg(estacao, 5, 10, QLatin1Char('0')));
        ds.open();
        const int c = ds.fieldIndex(QString::fromLatin1(coluna));
        std::vector<std::pair<double, double>> r;
        for (size_t i = 0; i < ds.rowCount(); ++i)
            r.emplace_back(ds.floatAt(i, 0), ds.floatAt(i, c));
        return r;
    }
    // The closed-end level against the standing wave over the second period.
    void confereSegundoPeriodo() const
    {
        const OndaEstacionaria onda{nx * lado, profundidade};
        EXPECT_NEAR(onda.amplitudeFechada(), 0.5208, 1e-4);
        EXPECT_NEAR(onda.amplitudeVelocidadeBoca(), 0.1444, 1e-4);
        int comparados = 0;
        for (const auto& [ms, eta] : serie(1, "ELEVACAO")) {
            const double t = ms / 1000;
            if (t < kPeriodoM2 || t > 2 * kPeriodoM2)
                continue;
            ++comparados;
            ASSERT_LT(std::abs(eta - onda.nivel(nx * lado, t)), 0.02 * onda.amplitudeFechada()) << "t = " << t;
        }
        EXPECT_GT(comparados, 70);
        double maximo = 0;
        for (const auto& [ms, u] : serie(3, "U"))
            if (ms / 1000 >= kPeriodoM2 && ms / 1000 <= 2 * kPeriodoM2)
                maximo = std::max(maximo, std::abs(u));
        EXPECT_NEAR(maximo, onda.amplitudeVelocidadeBoca(), 0.02 * onda.amplitudeVelocidadeBoca());
    }
    QString ncdumpH(const QString& arquivo) const
    {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
        if (programa.isEmpty())
            return {};
        QProcess p;
        p.start(programa, {QStringLiteral("-h"), arquivo});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(HydroChannelRun, TidalChannelFollowsTheStandingWave)
{
    executa(false, std::nullopt);
    // The messages of building, verifying and running, in order.
    const std::vector<int> ordem{1038, 1037, 1034, 1029, 1036, 1073, 1030, 1031, 1032, 1033};
    size_t k = 0;
    for (const auto& r : window.received)
        if (k < ordem.size() && r.number == ordem[k]) {
            if (r.number == 1034) {
                EXPECT_EQ(r.wParam, 0);
                EXPECT_EQ(r.lParam, 0);
            }
            ++k;
        }
    EXPECT_EQ(k, ordem.size()) << "stopped before message " << (k < ordem.size() ? ordem[k] : 0);
    EXPECT_EQ(conta(1030), 26);
    EXPECT_EQ(conta(1046), 150);
    EXPECT_EQ(conta(1025), 1);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(conta(1027), 0);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, 1025);
    confereSegundoPeriodo();

    // The inner mouth nodes face −x.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT CFRANGNORMALX FROM CONDICOESFRONTEIRA WHERE "
                                                       "CFRTIPOFRONTEIRA='AG'"));
    q.Open();
    int bocas = 0;
    for (; !q.Eof(); q.Next(), ++bocas)
        EXPECT_NEAR(std::remainder(q.Fields(0).AsFloat() - 180.0, 360.0), 0.0, 1e-6) << q.Fields(0).AsFloat();
    EXPECT_EQ(bocas, 2 * ny - 1);

    const QString m = ncdumpH(resultados() + QStringLiteral("/M00003600m000.CDS"));
    if (!m.isEmpty()) {
        EXPECT_TRUE(m.contains(QStringLiteral("row = UNLIMITED ; // (405 currently)"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("ELEVACAO(row)")) && m.contains(QStringLiteral(" U(row)")) &&
                    m.contains(QStringLiteral(" V(row)")));
        EXPECT_EQ(m.count(QStringLiteral("(row) ;")), 3) << "only ELEVACAO, U and V";
        const QString e = ncdumpH(resultados() + QStringLiteral("/E2D00001.CDS"));
        EXPECT_TRUE(e.contains(QStringLiteral("(151 currently)"))) << e.toStdString();
        EXPECT_EQ(e.count(QStringLiteral("(row) ;")), 4) << "TEMPO, ELEVACAO, U, V";
    }
    const auto tempos = serie(1, "TEMPO");
    ASSERT_EQ(tempos.size(), 151u);
    EXPECT_EQ(tempos.back().first, 90000000.0);
    QFile courant(scratch.path(QStringLiteral("estudo/Rascunho/#Courant.txt")));
    ASSERT_TRUE(courant.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(courant.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 81);
    EXPECT_EQ(linhas[0], QStringLiteral("Elemento X Y #Courant"));
}

TEST_F(HydroChannelRun, ContinuedRunKeepsItsRowsAndTheSameLevels)
{
    executa(false, std::nullopt);
    executa(true, 43200.0);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(conta(1036), 0) << "a continued run does not write the angles again";
    EXPECT_EQ(conta(1031), 0) << "nor initial results";
    const auto rows = serie(1, "TEMPO");
    ASSERT_EQ(rows.size(), 151u) << "rows to 43200 s kept, then the continued run's";
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].first, 600000.0 * static_cast<double>(i));
    confereSegundoPeriodo();
}

// The real step, counting its calls; at the 100th the window's request to
// raise the step reaches the model.
THidro* modeloPedido = nullptr;
int passosReais = 0;
std::vector<double> passosUsados;
void PassomhComPedido(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    ::PASSOMH(CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS));
    passosUsados.push_back(DT);
    if (++passosReais == 100 && modeloPedido)
        modeloPedido->ParamGMRES().mudancaPassoTempo = +1;
}

// A request to raise the step after 100 steps of 60 s: the run re-grids its
// levels onto 75 s, goes on at 75 s and still follows the standing wave.
TEST_F(HydroChannelRun, RaiseOfTheStepRegridsAndStaysOnTheStandingWave)
{
    auto h = std::make_unique<HidroAberto>(argumentos(true, true));
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    const std::vector<double>& tabela = h->fPassosTempo;
    const auto acima = std::upper_bound(tabela.begin(), tabela.end(), 60.0);
    ASSERT_NE(acima, tabela.end());
    EXPECT_EQ(*acima, 75.0);
    h->ConfiguraExecucao(false, ParametrosSolverDireto());
    corvane::EngineBindings e = engines;
    e.kelvra.PASSOMH = &PassomhComPedido;
    modeloPedido = h.get();
    passosReais = 0;
    passosUsados.clear();
    window.received.clear();
    setModelEngines(&e);
    h->Executa();
    setModelEngines(&engines);
    modeloPedido = nullptr;
    for (const auto& r : window.received)
        if (r.number == 1026 || r.number == 1027 || r.number == 1035)
            ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
    ASSERT_GT(passosUsados.size(), 100u);
    EXPECT_TRUE(std::all_of(passosUsados.begin(), passosUsados.begin() + 100, [](double d) { return d == 60; }));
    EXPECT_TRUE(std::all_of(passosUsados.begin() + 100, passosUsados.end(), [](double d) { return d == 75; }));
    EXPECT_EQ(passosUsados.size(), 100u + (90000 - 5925) / 75);
    const auto tempos = serie(1, "TEMPO");
    ASSERT_EQ(tempos.size(), 151u) << "every station time still reached";
    confereSegundoPeriodo();
}

} // namespace
} // namespace hidrotest
