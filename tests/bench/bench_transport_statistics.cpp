// The occurrence count of the transport editor's statistics over 100 result
// times of a 200,000-node model (two clauses on the concentration), against
// reading the same files alone by stored row, as bench_client_dataset reads
// them. Prints both times and their ratio (target: at most 1.5).
// Usage: bench_transport_statistics [nodes] [times]
#include "CampoEstatistico.h"
#include "ClientDataSet.h"
#include "StudyFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

using corvane::ClientDataSet;

namespace {

// Compares the statistics' occurrence count with a bare read of the same result files. The program
// first writes one file per result time into a temporary folder, then passes two pieces of work to
// this timer: a loop that loads the files and sums their values, and the full calculation, which
// also writes its table. Both find the files by the name built from the prefix and the time, so
// writer, reader and calculation must use the same time step.
double seconds(const std::function<void()>& work)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::size_t nos = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const int tempos = argc > 2 ? std::atoi(argv[2]) : 100;
    QTemporaryDir dir;
    const QString pasta = dir.path();
    const double dt = 3600;
    for (int j = 0; j < tempos; ++j) {
        ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("CONCENTRACAO"), corvane::FieldType::Double);
        ds.addFieldDef(QStringLiteral("HCORR"), corvane::FieldType::Double);
        ds.createDataSet();
        // The rows must exist before the loop below sets values by row index.
        ds.appendRows(nos);
        for (std::size_t i = 0; i < nos; ++i) {
            // Values run from 0.0 to 9.9 in steps of 0.1 and shift with each time: node index 3 at
            // time index 2 gives (21 + 26) % 100 = 47, so 4.7. Since 7 and 100 share no factor,
            // any 100 consecutive nodes take each value once.
            ds.setFloatAt(i, 0, static_cast<double>((i * 7 + static_cast<std::size_t>(j) * 13) % 100) * 0.1);
            ds.setFloatAt(i, 1, 0);
        }
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), j * dt)));
    }
    TNosEstatistico malha;
    for (std::size_t i = 0; i < nos; ++i) {
        malha.x.push_back(static_cast<double>(i));
        malha.y.push_back(0.5 * static_cast<double>(i));
        malha.z.push_back(10);
    }
    // Summing every value and printing the sum at the end keeps the compiler from dropping the
    // reads.
    double check = 0;
    const double leitura = seconds([&] {
        for (int j = 0; j < tempos; ++j) {
            ClientDataSet ds;
            ds.loadFromFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), j * dt)));
            for (std::size_t i = 0; i < ds.rowCount(); ++i)
                check += ds.floatAt(i, 0) + ds.floatAt(i, 1);
        }
    });
    TEntradaCampoEstatistico e;
    e.tipoModelo = 0;
    e.tInicial = 0;
    // Times start at 0, so the last of 100 is 99 x 3600 = 356,400 s; one more step would point to
    // a time with no file.
    e.tFinal = (tempos - 1) * dt;
    e.dt = dt;
    e.ocorrencia = true;
    e.pasta = pasta;
    e.saida = QDir(pasta).filePath(QStringLiteral("result.cds"));
    // Values from 1.1 to 4.9 meet both clauses, which is 39 of the 100 different ones; 1.0 and 5.0
    // themselves are outside.
    e.clausulas = {{QStringLiteral("Concentração"), QStringLiteral(">"), 1, QStringLiteral("E")},
                   {QStringLiteral("Concentração"), QStringLiteral("<"), 5, QString()}};
    TExtremosEstatistico r;
    const double ocorrencia = seconds([&] { r = CalculaCampoEstatistico(e, malha, {}); });
    std::printf("read %zu nodes x %d times alone      %8.3f s\n", nos, tempos, leitura);
    std::printf("occurrence count, table written         %8.3f s\n", ocorrencia);
    // The calculation's time includes its own reading, so the part above 1 is what evaluating the
    // clauses and writing the table add.
    std::printf("ratio                                   %8.2f (target <= 1.5)\n", ocorrencia / leitura);
    std::printf("(checksum %.6g, largest %.4g)\n", check, r.maximo);
    return 0;
}
