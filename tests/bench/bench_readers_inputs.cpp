// The current-field reader on a 20,000-node run (file read per record, and
// a step with interpolation) and a 50-station wind over 20,000 nodes (a step
// inside the sample window, and a step that reads and spreads a new sample).
#include "ModelEngines.h"
#include "ModelTestSupport.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TCampoVelocidade.h"
#include "TInfEmNos.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kNos = 20000;
// One hour in seconds: the spacing of the current-field records and also the interval between wind
// samples.
constexpr double H = 3600;

double seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Writes the result files first, then times two separate readers over them: one that advances a
// whole record per call, and one that takes short steps between records.
void velocityField(const QString& base)
{
    TLinhaFonte l;
    l.diretorioBase = base;
    l.diretorioModelo = QStringLiteral("mh");
    l.intResultEspacial = H;
    l.tempoFinal = 20 * H;
    l.numNos = kNos;
    l.numColunas = 9;
    const QString dir = base + QStringLiteral("/Resultados/mh");
    std::vector<std::vector<double>> rows(kNos, std::vector<double>(3));
    // Records 0 to 20 make 21 files, the last at 20 * H, which matches tempoFinal. The first two
    // components change with k, so neighbouring records differ and interpolation between them has
    // something to do.
    for (int k = 0; k <= 20; ++k) {
        for (int i = 0; i < kNos; ++i)
            rows[i] = {std::sin(0.001 * i + k), 0.5 + 0.01 * k, -0.2};
        modeltest::writeResultFile(dir, QStringLiteral("M"), k * H, CamposHidro(false), rows);
    }
    TFonteCampoVelocidade f;
    f.linha = l;
    modeltest::FakeModel m;
    m.DefineTempos(0, 20 * H, H, 0, {}, {});
    const std::vector<double> h(kNos, 5.0), rh(kNos, 0.01);
    QString msg;
    {
        TCampoVelocidade cv(f, false, 0, 0, FaixaMedia, false);
        const auto t0 = std::chrono::steady_clock::now();
        // With a step of H each call moves on by one record, so the mean is the cost per file. The
        // last call starts at 19 * H and ends on the last record.
        for (int k = 0; k < 20; ++k)
            cv.RecuperaCV(m, k * H, H, false, false, h, rh, msg);
        std::printf("TCampoVelocidade, %d nodes: file read %.2f ms per record\n", kNos, 1e3 * seconds(t0) / 20);
    }
    // A new reader, so nothing loaded by the first one shortens this measurement.
    TCampoVelocidade cv(f, false, 0, 0, FaixaMedia, false);
    const double dt = 60;
    // 19 * 3600 / 60 = 1,140 steps, ending at 19 * H, inside the records written. The mean
    // includes the file reads, one for every 60 steps.
    const int steps = static_cast<int>(19 * H / dt);
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s)
        cv.RecuperaCV(m, s * dt, dt, false, false, h, rh, msg);
    std::printf("TCampoVelocidade, %d nodes, step %g s: %.3f ms per step (a file every %d steps)\n", kNos, dt,
                1e3 * seconds(t0) / steps, static_cast<int>(H / dt));
}

// Needs the project connection open, since the stations and their series are created in the
// project base. Setting up the tables and the mesh is not timed.
void stationWind()
{
    ProjectConnection().ExecuteNative(QStringLiteral("CREATE TABLE B_EST (CHAVE INTEGER, X REAL, Y REAL)"));
    ProjectConnection().ExecuteNative(
        QStringLiteral("CREATE TABLE B_SERIE (CHAVE INTEGER, PASSO INTEGER, W REAL, ANG REAL)"));
    ProjectConnection().BeginTrans();
    // Stations form a grid of 10 by 5, 1,000 apart: station 37 lies at X = 7,000, Y = 3,000.
    for (int e = 0; e < 50; ++e) {
        ProjectConnection().ExecuteNative(QStringLiteral("INSERT INTO B_EST VALUES (%1, %2, %3)")
                                              .arg(e)
                                              .arg(1000.0 * (e % 10))
                                              .arg(1000.0 * (e / 10)));
        // Samples are numbered from 1, as the PASSO = 1 query below expects, and 30 of them reach
        // past the 20 intervals simulated. Station 7 at sample 8 gets W = 5 + 15 % 7 = 6 and ANG =
        // 10 * (56 % 36) = 200.
        for (int k = 1; k <= 30; ++k)
            ProjectConnection().ExecuteNative(QStringLiteral("INSERT INTO B_SERIE VALUES (%1, %2, %3, %4)")
                                                  .arg(e)
                                                  .arg(k)
                                                  .arg(5 + (e + k) % 7)
                                                  .arg(10.0 * ((e * k) % 36)));
    }
    ProjectConnection().CommitTrans();
    std::vector<double> X(kNos), Y(kNos);
    // Twenty rows of 1,000 nodes, 10 apart along X and 250 along Y, which cover the station grid.
    // Node 12,345 lies at X = 3,450, Y = 3,000.
    for (int i = 0; i < kNos; ++i) {
        X[i] = 10.0 * (i % 1000);
        Y[i] = 10.0 * (i / 1000) * 25;
    }
    TNosMalha malha;
    malha.numNos = kNos;
    // The mesh holds pointers to these vectors, so they must outlive every use of malha and must
    // not be replaced while it is in use.
    malha.X = &X;
    malha.Y = &Y;
    TParamInfEmNos p;
    p.tipo = TipoDistribuicao::VariavelEstacoes;
    p.intervalo = H;
    p.potencia = 2;
    p.sqlPermanente = QStringLiteral(
        "SELECT E.X, E.Y, S.W, 0, S.ANG, E.CHAVE FROM B_EST E, B_SERIE S WHERE "
        "E.CHAVE = S.CHAVE AND S.PASSO = 1 ORDER BY E.CHAVE");
    p.sqlVariavelVariado = QStringLiteral(
        "SELECT E.X, E.Y, S.W, 0, S.ANG, E.CHAVE FROM B_EST E, B_SERIE S WHERE "
        "E.CHAVE = S.CHAVE AND S.PASSO = :PASSOTEMPO ORDER BY E.CHAVE");
    p.sqlTestVariavelVariado = QStringLiteral("SELECT CHAVE, '', COUNT(*) FROM B_SERIE GROUP BY CHAVE");
    TInfEmNos w(malha, p, true);
    const double dt = 60;
    // The call for time 0 is made outside the timing, so the start-up work does not weigh on
    // either mean; the loop therefore starts at step 1.
    w.Recupera(malha, 0, 0, 0, -1);
    const int steps = static_cast<int>(20 * H / dt);
    double inWindow = 0, withSample = 0;
    int nIn = 0, nSample = 0;
    for (int s = 1; s < steps; ++s) {
        const double t = s * dt;
        // A change in PassoTempo() across the call marks a step that took a new sample. The steps
        // are sorted by this rather than by their time, and the two kinds are averaged apart
        // because their costs differ.
        const int before = w.PassoTempo();
        const auto t0 = std::chrono::steady_clock::now();
        w.Recupera(malha, t, t, 0, -1);
        const double e = seconds(t0);
        if (w.PassoTempo() != before) {
            withSample += e;
            ++nSample;
        } else {
            inWindow += e;
            ++nIn;
        }
    }
    std::printf(
        "Wind at 50 stations, %d nodes: %.3f ms per step inside the window, %.1f ms per step reading and "
        "spreading a sample (%d samples)\n",
        kNos, 1e3 * inWindow / std::max(nIn, 1), 1e3 * withSample / std::max(nSample, 1), nSample);
}

} // namespace

// The current-field part needs only a scratch folder and runs first; the wind part needs the
// project module open and the engines set.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    velocityField(scratch.path(QStringLiteral("estudo")));
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    corvane::EngineBindings e;
    // The engine table is a local object handed over by address, so it has to stay alive until
    // setModelEngines(nullptr) at the end.
    e.marquel.ESTEMNOS = &::ESTEMNOS;
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    stationWind();
    // The module is closed before the engines are withdrawn, the reverse of the order in which
    // they were set up.
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
