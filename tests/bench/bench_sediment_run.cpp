// The non-cohesive sediment run on a channel of about 20,000 nodes, a
// layered bed of 3 classes, on a stored steady run, with an engine that
// returns at once: the model's own work per step (boundary, velocity
// preparation, progress, results due), the velocity read apart, the
// allocations per step, and the cost of one "MSD" file against the
// client-dataset write rate of 3-column rows.
//
//   bench_sediment_run [steps]
#include "FakeTolvik.h"
#include "SedimentFixture.h"
#include "TMalha.h"
#include "allocation_counter.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include "ClientDataSet.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class Canal : public bench::CanalBench<sedtest::SedimentFixture> {
public:
    using SedimentFixture::escreveCanalSed;
    using SedimentFixture::escreveClasses;
    using SedimentFixture::escreveFronteiraSed;
    using SedimentFixture::escreveFundo;
    using SedimentFixture::escreveLimite;
    using SedimentFixture::escreveModeloSed;
    using SedimentFixture::todosNos;
    sedtest::FakeTolvik& fake() { return tolvik; }
};

// Rows per second of a 3-column file written by stored row, as the
// client-dataset benchmark writes it.
double taxaReferencia(std::size_t linhas)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("M00003600m000.CDS");
    const double s = bench::bestOf(3, [&] {
        corvane::ClientDataSet ds;
        for (const char* n : {"ELEVACAO", "U", "V"})
            ds.addFieldDef(n, corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(linhas);
        for (std::size_t i = 0; i < linhas; ++i) {
            ds.setFloatAt(i, 0, 0.001 * i);
            ds.setFloatAt(i, 1, 0.5);
            ds.setFloatAt(i, 2, -0.25);
        }
        ds.saveToFile(file);
    });
    return 3.0 * linhas / s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    Canal c;
    c.SetUp();
    c.dimensiona(200, 24); // after SetUp, which sizes the sediment channel
    c.escreveCanalSed(60.0 * steps + 7200);
    c.escreveModeloSed({{"MSDTIPOMODELO", "0"},
                        {"MSDTEMPOFINAL", QString::number(60.0 * steps)},
                        {"MSDINTTEMPORESULTESP", QString::number(60.0 * steps)},
                        {"MSDINTTEMPORESULTTEMP", "0"}});
    c.escreveClasses(3);
    c.escreveLimite([](int) { return 0.5; });
    c.escreveFundo(c.todosNos(), {20, 30, 50});
    c.escreveFronteiraSed({c.noCanal(0, 0), c.noCanal(0, 1), c.noCanal(0, 2)}, 2, 10, 3);
    c.open();
    c.fake().guardaPosicoes = false;
    c.fake().chamadas.reserve(steps + 8); // the fake's own records allocate nothing either
    c.fake().tempos.reserve(steps + 8);

    TModSed m(nullptr, nullptr, nullptr, 1, true, std::nullopt, std::nullopt, 0, false, -1);
    if (m.codErro() != 0) {
        std::printf("build failed: %s\n", m.msgErro().toUtf8().constData());
        return 1;
    }
    m.ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m.Inicializa();

    using Clock = std::chrono::steady_clock;
    const TMalha& malha = m.malha();
    double leitura = 0, proprio = 0;
    long alocacoes = 0;
    int passosSemAlocacao = 0;
    for (int k = 0; k < steps - 1; ++k) {
        const auto t0 = Clock::now();
        QString msg;
        m.cv->RecuperaCV(m, m.Tempo(), m.passoTempoExecucaoModelo(), false, false, malha.nos.Profundidade,
                         malha.nos.Rugosidade, msg);
        const auto t1 = Clock::now();
        const long antes = hydro_test::allocationCount();
        m.ExecutaUmPassoTempo(m.cv->IncluiEfeitoOndas(), m.fIndArreb, m.cv->UBM(), m.cv->DPO(), m.cv->tp(),
                              m.cv->arrebentou());
        const auto t2 = Clock::now();
        if (k == 0)
            continue; // the first step writes the start's results
        leitura += std::chrono::duration<double>(t1 - t0).count();
        proprio += std::chrono::duration<double>(t2 - t1).count();
        alocacoes += hydro_test::allocationCount() - antes;
        if (std::getenv("BENCH_ALLOC") && hydro_test::allocationCount() != antes)
            std::printf("step %d at %g s: %ld allocations\n", k + 1, m.Tempo(), hydro_test::allocationCount() - antes);
        passosSemAlocacao += hydro_test::allocationCount() == antes ? 1 : 0;
    }
    const double msd = bench::bestOf(5, [&] { m.GuardaResultadoEspacial(99960); });
    const std::size_t valores = static_cast<std::size_t>(malha.numNos) * 12;
    const double referencia = taxaReferencia(malha.numNos);
    const int n = steps - 2;
    std::printf("channel of %d nodes, layered bed of 3 classes, %d steps of 60 s, engine returning at once\n", c.nos(),
                steps);
    std::printf("own work: %.3f ms per step (%d of %d steps allocate nothing, %.1f allocations per step)\n",
                1e3 * proprio / n, passosSemAlocacao, n, static_cast<double>(alocacoes) / n);
    std::printf("velocity read (apart): %.3f ms per step\n", 1e3 * leitura / n);
    std::printf("one MSD file (%d rows x 12 doubles): %.2f ms, %.0f values/s\n", malha.numNos, 1e3 * msd,
                valores / msd);
    std::printf("client-dataset write rate (3-column rows by stored row): %.0f values/s; MSD at %.0f %%\n", referencia,
                100.0 * (valores / msd) / referencia);
    m.Finaliza();
    c.TearDown();
    return 0;
}
