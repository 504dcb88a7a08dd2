// The node series of the hydrodynamic result pages: 10 nodes over the spatial
// result files of a 200,000-node mesh, against a plain client-dataset read of
// the same rows. Usage: bench_hydro_series [files] (default 1000; the files
// take 4.8 MB each in a scratch folder).
#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "SeriesNodais.h"
#include "StudyFolders.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int numNos = 200000;
// One-based node numbers, in no order and spread over the mesh. Each must lie between 1 and
// numNos, because the plain read turns node 17 into row 16 without a check.
const std::vector<int> nos{17, 150000, 3, 99999, 42000, 180001, 7, 123456, 65000, 199999};

// Writes one M file per time with three value columns, where row k belongs to node k + 1. The time
// shifts the phase of each wave, so the files differ from one another.
void gravaTempos(const QString& pasta, const std::vector<double>& tempos)
{
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        // All rows are added first, since the loop then sets values by row index.
        ds.appendRows(numNos);
        for (int k = 0; k < numNos; ++k) {
            ds.setFloatAt(k, 0, std::sin(k * 1e-3 + t));
            ds.setFloatAt(k, 1, std::cos(k * 2e-3 - t));
            ds.setFloatAt(k, 2, std::sin(k * 3e-3 + 2 * t));
        }
        ds.close();
    }
}

// Opens every file and reads the three columns of the ten nodes.
double leituraSimples(const QString& pasta, const std::vector<double>& tempos)
{
    // Takes only 30 values from each file, but pays for opening every one of them.
    double soma = 0;
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        ds.open();
        for (int no : nos)
            soma += ds.floatAt(no - 1, 0) + ds.floatAt(no - 1, 1) + ds.floatAt(no - 1, 2);
    }
    return soma;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    QTemporaryDir pasta;
    SelecaoSeriesNodais selecao;
    // Times run 600, 1200, 1800 and so on. The same list names the files written and the ones read
    // back, so the two stay in step.
    for (int j = 0; j < n; ++j)
        selecao.tempos.push_back(600.0 * (j + 1));
    for (int no : nos)
        selecao.nos << QString::number(no);
    // Writing is timed once and reported apart; it enters neither side of the ratio.
    const auto inicio = std::chrono::steady_clock::now();
    gravaTempos(pasta.path(), selecao.tempos);
    const double escrita = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    // Uniform values for every node, with the one zero vector filling two of the mesh fields.
    const std::vector<double> h(numNos, 5.0), eps(numNos, 0.05), x(numNos, 0.0);
    ContextoSeries ctx;
    ctx.pastaResultados = pasta.path();
    ctx.malha = MalhaSeries{h, eps, x, x, {}, 0};
    ArgumentosSeriesNodais args;
    args.modoSaida = ModoSaidaSerie::Planilha;
    // The output goes into the scratch folder, and each repetition is given the same path.
    const QString saida = QDir(pasta.path()).filePath("serie.txt");

    volatile double soma = 0;
    const double plain = bench::bestOf(3, [&] { soma = leituraSimples(pasta.path(), selecao.tempos); });
    const double serie = bench::bestOf(3, [&] { ReconstituiSeriesNodais(saida, selecao, args, ctx); });
    std::printf("node series: %zu nodes over %d files of %d nodes in %.3f s (plain read %.3f s, %.2fx; "
                "files written in %.1f s)\n",
                nos.size(), n, numNos, serie, plain, serie / plain, escrita);
    return 0;
}
