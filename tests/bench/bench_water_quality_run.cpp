// The water-quality run of kind 1 (salinity, temperature and nine
// constituents) on a channel of about 20,000 nodes, 100 steps of 60 s on a
// stored steady run: the time per step spent outside Tarvex's ADTMMQ
// (velocity read, boundaries, sources, the step's snapshot) against the
// time inside it, and the snapshot's own share of a step.
//
//   bench_water_quality_run [steps]
#include "QualityModel.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double adtmmqSeconds = 0;

void timedAdtmmq(CORVANE_PARAMS(TARVEX_ADTMMQ_ARGS))
{
    const auto t0 = std::chrono::steady_clock::now();
    ::ADTMMQ(CORVANE_ARG_NAMES(TARVEX_ADTMMQ_ARGS));
    adtmmqSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

class Canal : public bench::CanalBench<transporttest::QualityFixture> {
public:
    using QualityFixture::escreveCanal;
    using QualityFixture::escreveEstacoes;
    using QualityFixture::escreveFronteirasQualidade;
    using QualityFixture::escreveInicialQualidade;
    using QualityFixture::escreveQualidade;
    using QualityFixture::window;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 100;
    Canal c;
    c.dimensiona(200, 24);
    c.SetUp();
    c.escreveCanal(60.0 * steps + 7200);
    c.escreveQualidade(
        1, {{"MT2TEMPOFINALSIMULACAOTRANSP", QString::number(60.0 * steps)}, {"MT2INTTEMPORESULTESP", "3000"}});
    c.escreveFronteirasQualidade();
    std::array<double, 11> v;
    v.fill(5);
    v[0] = 30;
    v[1] = 20;
    c.escreveInicialQualidade(v);
    c.escreveEstacoes();
    c.open();
    corvane::EngineBindings e = transporttest::realEngines();
    e.tarvex.ADTMMQ = &timedAdtmmq;
    e.tarvex.LIBERAMQA = &::LIBERAMQA;
    setModelEngines(&e);

    transporttest::Qualidade m(&c.window, nullptr, 1, true, false, 0, 0, std::nullopt, std::nullopt, 0);
    if (m.codErro() != 0) {
        std::printf("build failed: %s\n", m.msgErro().toUtf8().constData());
        return 1;
    }
    m.ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    m.Inicializa();

    using Clock = std::chrono::steady_clock;
    double fora = 0, dentro = 0, total = 0;
    int passos = 0;
    for (int k = 0; k < steps; ++k) {
        const double antes = adtmmqSeconds;
        const bool resultado = std::fmod(m.fTempo, 3000.0) < 1e-6;
        const auto t0 = Clock::now();
        m.ExecutaUmPassoTempo(nullptr);
        const double passo = std::chrono::duration<double>(Clock::now() - t0).count();
        if (k == 0 || resultado)
            continue; // the first step builds the engine's tables; results are timed elsewhere
        dentro += adtmmqSeconds - antes;
        fora += passo - (adtmmqSeconds - antes);
        total += passo;
        ++passos;
    }
    const double instantaneo = bench::bestOf(20, [&] { m.fInstantaneo.Guarda(); });
    const double porPasso = total / passos;
    std::printf("channel of %d nodes, kind 1 with %d constituents, %d steps of 60 s\n", c.nos(), m.fNSubAtivas, steps);
    std::printf("ADTMMQ: %.2f ms per step (all constituents)\n", 1e3 * dentro / passos);
    std::printf("outside ADTMMQ: %.3f ms per step (%.4f x ADTMMQ)\n", 1e3 * fora / passos, fora / dentro);
    std::printf("snapshot: %.3f ms (%zu doubles), %.2f %% of a step\n", 1e3 * instantaneo, m.fInstantaneo.tamanho(),
                100 * instantaneo / porPasso);
    m.Finaliza();
    c.TearDown();
    return 0;
}
