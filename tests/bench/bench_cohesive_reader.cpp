// The cohesive bed-change reader on a 200,000-node model whose run stored
// its fields every 3600 s for a day: requests every 60 s across the stored
// intervals, in increasing order, the time per request (at a stored time,
// where the next field is read, and inside an interval) and the files read.
#include "ClientDataSet.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TResultMSCoesivo.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Writes 25 stored fields and a project database describing that run, then opens the module and
// asks one reader for the bed change every minute of the day. Each request is timed and sorted
// into one of three groups by its position in the hourly interval. The files and the database rows
// must exist before the module and the reader are created, and folder, start, end and interval
// must agree between them. The requests go forward in time, which is what lets the count of files
// read be judged against one per interval.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::ScratchDir scratch;
    const QString base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    const QString pasta = base + QStringLiteral("Resultados/MSC1");
    QDir().mkpath(pasta);
    const std::size_t n = 200000;
    const int intervalos = 24;
    // Runs to k = 24 inclusive: 24 intervals need 25 stored fields, at 0 to 86,400 s.
    for (int k = 0; k <= intervalos; ++k) {
        corvane::ClientDataSet ds;
        for (const char* c : {"CONCENTRACAO", "HCORR", "HLIM"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(n);
        for (std::size_t r = 0; r < n; ++r) {
            ds.setFloatAt(r, 0, 5);
            // HCORR grows linearly with k, so values between two stored times differ from both;
            // the remainder by 97 makes it vary from node to node.
            ds.setFloatAt(r, 1, -1e-4 * k * static_cast<double>(r % 97));
            ds.setFloatAt(r, 2, 2);
        }
        // The file name comes from the study's own naming function, so it matches the stored time
        // in seconds.
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), 3600.0 * k)));
    }
    const QString arquivo = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(arquivo);
    shelltest::execRaw(arquivo,
                       QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
    // The times 0, 86400 and 3600 describe the same 24 intervals as the files, and 'MSC1' is the
    // folder created under Resultados. The study row it refers to by ESTID 1 is inserted first.
    shelltest::execRaw(arquivo, QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2TIPOMODELO, "
                                               "MT2DIRETORIO, MT2TEMPOINICIALSIMULACAOTRANSP, "
                                               "MT2TEMPOFINALSIMULACAOTRANSP, MT2INTTEMPORESULTESP) VALUES (1, 1, "
                                               "20, 'MSC1', 0, 86400, 3600)"));
    shelltest::Recorder recorder;
    // Kept in a variable so that the module stays open for as long as the reader is used.
    auto modulo = shelltest::openModule(arquivo, recorder);

    TResultMSCoesivo leitor(1);
    std::vector<double> dz;
    std::vector<double> noTempo, comLeitura, dentro;
    double soma = 0;
    QElapsedTimer relogio;
    // Stops at 86,340 s, giving 1440 requests: 24 at stored times, 24 at 60 s past them and 1392
    // in the rest of the intervals.
    for (double t = 0; t < 3600.0 * intervalos; t += 60) {
        relogio.start();
        leitor.NoTempo(t, dz);
        const double us = static_cast<double>(relogio.nsecsElapsed()) / 1000;
        // Times are whole seconds held exactly in a double, so the remainder can be compared with
        // == below.
        const double fase = std::fmod(t, 3600);
        (fase == 0 ? noTempo : fase == 60 ? comLeitura : dentro).push_back(us);
        // Node 100,000 has remainder 90 by 97, so its bed change is not zero and the printed check
        // depends on the interpolation.
        soma += dz[n / 2];
    }
    const auto media = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v)
            s += x;
        // An empty group gives 0 instead of a division by zero.
        return v.empty() ? 0.0 : s / static_cast<double>(v.size());
    };
    const auto maximo = [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    const std::size_t pedidos = noTempo.size() + comLeitura.size() + dentro.size();
    std::printf("%zu nodes, %zu requests every 60 s over %d intervals of 3600 s (check %.6f)\n", n, pedidos, intervalos,
                soma);
    std::printf("at a stored time: %.0f us mean (%zu requests)\n", media(noTempo), noTempo.size());
    std::printf("first inside an interval (reads the next field): %.0f us mean, %.0f us max\n", media(comLeitura),
                maximo(comLeitura));
    std::printf("inside an interval afterwards: %.0f us mean, %.0f us max (target 2000 us)\n", media(dentro),
                maximo(dentro));
    std::printf("files read: %lld for %d intervals (target one per interval)\n",
                static_cast<long long>(leitor.ArquivosLidos()), intervalos);
    return 0;
}
