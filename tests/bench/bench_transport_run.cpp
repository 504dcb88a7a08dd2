// The generic-transport run on a channel of about 20,000 nodes, 200 steps of
// 60 s on a stored steady run: the time per step spent outside the engine
// step ADTM (velocity read, boundaries, sources, results) against the time
// inside it, the allocations per step after the first, and the cost of one
// "CON" file.
//
//   bench_transport_run [steps]
#include "ChannelFixture.h"
#include "ModelBuilder.h"
#include "TMalha.h"
#include "allocation_counter.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Splits the time of a transport run into the part inside the engine routine ADTM and the part
// around it. A wrapper with ADTM's own parameters is put into the engine table and adds its
// elapsed time to this running total. The main loop reads the total before and after each step and
// subtracts the difference from the step's whole time. Steps that write a spatial result are kept
// apart from the others, and the first step is left out of all figures.
double adtmSeconds = 0;

// The parameter and argument lists come from the same macro, so the wrapper keeps the signature of
// ADTM and can take its place in the table.
void timedAdtm(CORVANE_PARAMS(BRISOL_ADTM_ARGS))
{
    const auto t0 = std::chrono::steady_clock::now();
    ::ADTM(CORVANE_ARG_NAMES(BRISOL_ADTM_ARGS));
    adtmSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The using declarations make the fixture's writers public, so that main can call them without a
// test body.
class Canal : public bench::CanalBench<transporttest::ChannelFixture> {
public:
    using ChannelFixture::escreveCanal;
    using ChannelFixture::escreveCondicaoInicial;
    using ChannelFixture::escreveEstacoes;
    using ChannelFixture::escreveFronteirasTransporte;
    using ChannelFixture::escreveModelo;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    Canal c;
    c.dimensiona(200, 24);
    c.SetUp();
    // The stored flow outlasts the simulated time by two hours: 200 steps simulate 12,000 s and
    // the flow covers 19,200 s.
    c.escreveCanal(60.0 * steps + 7200);
    c.escreveModelo(
        {{"MT2TEMPOFINALSIMULACAOTRANSP", QString::number(60.0 * steps)}, {"MT2INTTEMPORESULTESP", "3000"}});
    c.escreveFronteirasTransporte();
    c.escreveCondicaoInicial(0);
    c.escreveEstacoes();
    c.open();
    corvane::EngineBindings e = transporttest::realEngines();
    // Replaced before the table is registered and the model built. The table is passed by address,
    // so it must stay alive while the model runs.
    e.brisol.ADTM = &timedAdtm;
    setModelEngines(&e);

    transporttest::Modelo m(nullptr, nullptr, 1, true, false, 0, 0, std::nullopt, std::nullopt, 0);
    if (m.codErro() != 0) {
        std::printf("build failed: %s\n", m.msgErro().toUtf8().constData());
        return 1;
    }
    m.ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    m.Inicializa();
    m.kelvra()->IniciaFluxos(m, *m.cv, m.fTempo);

    using Clock = std::chrono::steady_clock;
    double fora = 0, dentro = 0, comResultado = 0;
    long alocacoes = 0;
    int passosSemAlocacao = 0;
    int passosSemResultado = 0, passosComResultado = 0;
    for (int k = 0; k < steps; ++k) {
        bool executando = true;
        const double antesAdtm = adtmSeconds;
        const long antesAloc = hydro_test::allocationCount();
        // Evaluated before the step, from the time at which the step starts. The 3000 has to match
        // the result interval written to the model above; with steps of 60 s it is met every
        // fiftieth step.
        const bool resultado = std::fmod(m.fTempo, 3000.0) < 1e-6;
        const auto t0 = Clock::now();
        m.ExecutaUmPassoTempo(executando, nullptr);
        const double total = std::chrono::duration<double>(Clock::now() - t0).count();
        // The total only grows, so the difference is the engine's time in this step, even if ADTM
        // was called more than once.
        const double adtm = adtmSeconds - antesAdtm;
        if (k == 0)
            continue; // the first step also builds the engine's tables
        // Engine time is summed over both kinds of step, which is why it is divided by steps - 1
        // below, while the outside times have their own counters.
        dentro += adtm;
        if (resultado) {
            comResultado += total - adtm;
            ++passosComResultado;
        } else {
            fora += total - adtm;
            // Allocations are counted over the whole step, engine included, and only for steps
            // without a spatial result.
            alocacoes += hydro_test::allocationCount() - antesAloc;
            passosSemAlocacao += hydro_test::allocationCount() == antesAloc ? 1 : 0;
            // With BENCH_ALLOC set in the environment, each such step that allocated is listed
            // with its count.
            if (std::getenv("BENCH_ALLOC") && hydro_test::allocationCount() != antesAloc)
                std::printf("step %d at %g s: %ld allocations\n", k + 1, m.fTempo,
                            hydro_test::allocationCount() - antesAloc);
            ++passosSemResultado;
        }
    }
    const TMalha& malha = m.Malha();
    // Writes the result file five times after the loop, so that this cost does not enter the step
    // times.
    const double con = bench::bestOf(5, [&] { m.GuardaResultadoEspacial(malha.numNos, 99999); });
    const int n = steps - 1;
    std::printf("channel of %d nodes, %d steps of 60 s\n", c.nos(), steps);
    std::printf("ADTM: %.2f ms per step\n", 1e3 * dentro / n);
    std::printf("outside ADTM: %.3f ms per step (%.3f x ADTM), %.1f allocations per step\n",
                1e3 * fora / passosSemResultado, (fora / passosSemResultado) / (dentro / n),
                static_cast<double>(alocacoes) / passosSemResultado);
    std::printf(
        "%d of %d steps without a spatial result allocate nothing; the others append station rows or "
        "read a stored record\n",
        passosSemAlocacao, passosSemResultado);
    if (passosComResultado > 0)
        std::printf("steps with a spatial result: %.2f ms outside ADTM\n", 1e3 * comResultado / passosComResultado);
    std::printf("one CON file: %.2f ms\n", 1e3 * con);
    m.Finaliza();
    c.TearDown();
    return 0;
}
