// The occurrence pass of the hydrodynamic result pages: two clauses over the
// spatial result files of a 200,000-node mesh, against a plain read of the
// same columns. Usage: bench_hydro_results [times] (default 20).
#include "ClientDataSet.h"
#include "OcorrenciaResultados.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "bench_result_files.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows per result file, and also the length of the h and eps vectors that main passes in the
// context.
constexpr int numNos = 200000;

// The baseline: opens a fresh dataset for each time and adds up three columns of every row. The
// sum is returned so that the reads have a use.
double leituraSimples(const QString& pasta, const std::vector<double>& tempos)
{
    double soma = 0;
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        ds.open();
        for (std::size_t k = 0; k < ds.rowCount(); ++k)
            soma += ds.floatAt(k, 0) + ds.floatAt(k, 1) + ds.floatAt(k, 2);
    }
    return soma;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number makes atoi return 0, which is raised to 1 so that the divisions by
    // n stay valid.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir pasta;
    ContextoOcorrencia ctx;
    ctx.pastaResultados = pasta.path();
    for (int j = 0; j < n; ++j)
        ctx.tempos.push_back(600.0 * (j + 1));
    // The files must exist before either measurement; writing them is not timed.
    bench::gravaTemposM(pasta.path(), ctx.tempos, numNos);
    const std::vector<double> h(numNos, 5.0), eps(numNos, 0.05);
    const std::vector<ClausulaOcorrencia> filtros{{"Mod-Vel", ">", 0.5, TextoE()}, {"Elev.", "<", 0, ""}};
    // Storing into a volatile keeps the compiler from dropping the baseline's reads as unused.
    volatile double soma = 0;
    const double plain = bench::bestOf(3, [&] { soma = leituraSimples(pasta.path(), ctx.tempos); });
    ResultadoOcorrencia r;
    const double pass = bench::bestOf(3, [&] { CalculaProbabilidadeOcorrencia(filtros, h, eps, ctx, r); });
    std::printf("occurrence pass: %d times x %d nodes in %.3f s, %.4f s per time (plain read %.4f s per time, %.2fx)\n",
                n, numNos, pass, pass / n, plain / n, pass / plain);
    return 0;
}
