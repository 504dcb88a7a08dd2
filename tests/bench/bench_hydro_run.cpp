// The hydrodynamic run on a ~20,000-node tidal channel (800 × 6 nine-node
// quadrilaterals of 500 m, 20,813 nodes, the shape of the engine's step
// benchmark), 200 steps of 60 s with the real engine and the iterative solver:
// wall time per step, the share spent inside PASSOMH, the iterative solver's
// products per step, the cost of one M file,
// and the allocations made in each step after the first (global operator new
// counted between consecutive engine calls; the steps that write results or
// report progress are listed apart).
//
// Run by hand: bench_hydro_run [elements along] [elements across] [solver: 1 direct, 2 iterative].
#include "ChannelFixture.h"
#include "ClientDataSet.h"
#include "ResultadosHidro.h"
#include "RunSupport.h"
#include "allocation_counter.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Relogio = std::chrono::steady_clock;
double passomhSeg = 0;
long long produtos = 0;                         // the iterative solver's products over the run
Relogio::time_point primeiroPasso, ultimoPasso; // entry of the first and exit of the last engine step
std::vector<long long> alocacoesNaEntrada;      // allocation count at each PASSOMH entry
std::vector<size_t> mensagensNaEntrada;         // messages received by then
const modeltest::RecordingWindow* janela = nullptr;

void passomhCronometrado(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    alocacoesNaEntrada.push_back(hydro_test::allocationCount());
    mensagensNaEntrada.push_back(janela ? janela->received.size() : 0);
    const auto t0 = Relogio::now();
    if (alocacoesNaEntrada.size() == 1)
        primeiroPasso = t0;
    ::PASSOMH(CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS));
    ultimoPasso = Relogio::now();
    produtos += *NumIteracoes;
    passomhSeg += std::chrono::duration<double>(ultimoPasso - t0).count();
}

class Bancada : public hidrotest::ChannelFixture {
public:
    void TestBody() override {}
    void roda(int along, int across, int solver)
    {
        janela = &window;
        alocacoesNaEntrada.reserve(1000); // the bench's own records allocate nothing in the run
        mensagensNaEntrada.reserve(1000);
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
        TParamExecucaoMH p = hidrotest::ParametrosSolverDireto();
        p.ISOLVER = solver;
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
        const double passosSeg = std::chrono::duration<double>(ultimoPasso - primeiroPasso).count();
        std::printf("whole run: %.2f s (set-up and end %.2f s)\n", total, total - passosSeg);
        std::printf("steps: %.1f ms per step, of which PASSOMH %.1f ms (%.1f %%); %.1f products per step\n",
                    1000 * passosSeg / passos, 1000 * passomhSeg / passos, 100 * passomhSeg / passosSeg,
                    static_cast<double>(produtos) / passos);
        // Steps 2.. that sent no message (no result, no progress report).
        long long maximo = 0;
        int quietos = 0, comAlocacao = 0;
        for (size_t k = 1; k + 1 < passos; ++k) {
            if (mensagensNaEntrada[k + 1] != mensagensNaEntrada[k])
                continue;
            ++quietos;
            const long long n = alocacoesNaEntrada[k + 1] - alocacoesNaEntrada[k];
            if (n > 0) {
                ++comAlocacao;
                maximo = std::max(maximo, n);
                std::printf("  step %zu (t = %g s): %lld allocations\n", k + 1, 60.0 * (k + 1), n);
            }
        }
        std::printf("steps without messages: %d, of which %d allocate (at most %lld each)\n", quietos, comAlocacao,
                    maximo);
        for (const auto& r : window.received)
            if (r.number == 1026 || r.number == 1027)
                std::printf("message %d: %s\n", r.number, r.status.msg.toUtf8().constData());
        std::printf("messages: %zu, last %d\n", window.received.size(),
                    window.received.empty() ? 0 : window.received.back().number);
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
        ctx.profundidade = &H;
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int along = argc > 1 ? std::atoi(argv[1]) : 800;
    const int across = argc > 2 ? std::atoi(argv[2]) : 6;
    const int solver = argc > 3 ? std::atoi(argv[3]) : 2; // 1 direct, else iterative
    Bancada b;
    b.roda(along, across, solver);
    return 0;
}
