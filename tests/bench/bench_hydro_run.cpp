// The hydrodynamic run on a ~20,000-node tidal channel (250 × 19 nine-node
// quadrilaterals, 19,539 nodes), 200 steps of 60 s with the real engine:
// wall time per step, the share spent inside PASSOMH, the cost of one M file,
// and the allocations made in each step after the first (global operator new
// counted between consecutive engine calls; the steps that write results or
// report progress are listed apart).
//
// Run by hand: bench_hydro_run [elements along] [elements across].
#include "ChannelFixture.h"
#include "ClientDataSet.h"
#include "ResultadosHidro.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> alocacoes{0};

using Relogio = std::chrono::steady_clock;
double passomhSeg = 0;
std::vector<long long> alocacoesNaEntrada; // allocation count at each PASSOMH entry

void passomhCronometrado(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    alocacoesNaEntrada.push_back(alocacoes.load());
    const auto t0 = Relogio::now();
    ::PASSOMH(CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS));
    passomhSeg += std::chrono::duration<double>(Relogio::now() - t0).count();
}

class Bancada : public hidrotest::ChannelFixture {
public:
    void TestBody() override {}
    void roda(int along, int across)
    {
        nx = along;
        ny = across;
        SetUp();
        canal(0.1);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=12000, MDHINTTEMPORESULTESP=6000"));
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Canal")));
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Rascunho")));
        auto h = constroi(true, false);
        if (h->codErro() != 0) {
            std::printf("model not built: %d %s\n", h->codErro(), h->msgErro().toUtf8().constData());
            return;
        }
        TParamExecucaoMH p;
        p.TolConvergenciaMH = 1e-10;
        p.TolPermanenciaMH = 1e-8;
        p.ISOLVER = 1;
        p.ntermosMH = 30;
        p.NTMinimo = 10;
        h->ConfiguraExecucao(false, p);
        corvane::EngineBindings cronometrado = engines;
        cronometrado.kelvra.PASSOMH = &passomhCronometrado;
        setModelEngines(&cronometrado);
        window.received.clear();
        const auto t0 = Relogio::now();
        h->Executa();
        const double total = std::chrono::duration<double>(Relogio::now() - t0).count();
        setModelEngines(&engines);
        relata(total, *h);
        custoArquivoM(*h);
        TearDown();
    }

private:
    void relata(double total, const THidro& h)
    {
        const size_t passos = alocacoesNaEntrada.size();
        std::printf("channel %d x %d elements, %d nodes, %zu steps\n", nx, ny, numNos(), passos);
        std::printf("run (set-up, steps, results, end): %.1f ms per step\n", 1000 * total / passos);
        std::printf("inside PASSOMH: %.1f ms per step, %.1f %% of the run\n", 1000 * passomhSeg / passos,
                    100 * passomhSeg / total);
        long long maximo = 0;
        int comAlocacao = 0;
        for (size_t k = 1; k + 1 < passos; ++k) {
            const long long n = alocacoesNaEntrada[k + 1] - alocacoesNaEntrada[k];
            if (n > 0) {
                ++comAlocacao;
                maximo = std::max(maximo, n);
                std::printf("  step %zu (t = %g s): %lld allocations\n", k + 1, 60.0 * (k + 1), n);
            }
        }
        std::printf("steps 2..%zu with allocations: %d (at most %lld); messages sent: %zu\n", passos, comAlocacao,
                    maximo, window.received.size());
        (void)h;
    }
    // One M file of the whole mesh through the run's writer.
    void custoArquivoM(const THidro&)
    {
        const int n = numNos();
        std::vector<double> X(n), Y(n), H(n, profundidade), EUV(3 * n, 0.25), vazio;
        std::vector<int32_t> elementos(11, 0);
        std::vector<int16_t> iar;
        ContextoResultados ctx;
        ctx.numNos = n;
        ctx.X = &X;
        ctx.Y = &Y;
        ctx.Elementos = &elementos;
        ctx.H = &H;
        const CamposResultado r{EUV, vazio, vazio, vazio, vazio, vazio, vazio, iar};
        corvane::ClientDataSet tbl;
        const QString arquivo = scratch.path(QStringLiteral("M00003600m000.CDS"));
        const int vezes = 20;
        const auto t0 = Relogio::now();
        for (int k = 0; k < vezes; ++k)
            GravaArquivoHidro(tbl, arquivo, CamposHidro(false), ctx, r);
        const double s = std::chrono::duration<double>(Relogio::now() - t0).count() / vezes;
        std::printf("one M file of %d nodes: %.2f ms\n", n, 1000 * s);
    }
};

} // namespace

void* operator new(std::size_t n)
{
    ++alocacoes;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int along = argc > 1 ? std::atoi(argv[1]) : 250;
    const int across = argc > 2 ? std::atoi(argv[2]) : 19;
    Bancada b;
    b.roda(along, across);
    return 0;
}
