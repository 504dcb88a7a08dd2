// The bed change of a cohesive run read at the requests of a consumer: a
// 200,000-node model with results every 3600 s, requests every 60 s across
// the stored period. Prints the microseconds per request (those that read a
// file and those inside an interval apart) and the files read per interval.
// Usage: bench_cohesive_reader [nodes] [intervals]
#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TResultMSCoesivo.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kIntervalo = 3600;
constexpr double kPasso = 60;

void escreve(const QString& pasta, int nos, int r)
{
    corvane::ClientDataSet ds;
    for (const auto& f : CamposConcentracaoCoesivo())
        ds.addFieldDef(f.name, f.type, f.size);
    ds.createDataSet();
    ds.appendRows(static_cast<std::size_t>(nos));
    for (int i = 0; i < nos; ++i) {
        ds.setFloatAt(static_cast<std::size_t>(i), 0, 1.0);
        ds.setFloatAt(static_cast<std::size_t>(i), 1, 1e-6 * i * (r + 1));
        ds.setFloatAt(static_cast<std::size_t>(i), 2, 0.0);
    }
    ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Concentracao, r * kIntervalo)));
}

} // namespace

int main(int argc, char** argv)
{
    const int nos = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int intervalos = argc > 2 ? std::atoi(argv[2]) : 10;
    QTemporaryDir dir;
    TLinhaFonte linha;
    linha.diretorioBase = dir.path();
    linha.diretorioModelo = QStringLiteral("msc");
    linha.intResultEspacial = kIntervalo;
    linha.tempoFinal = intervalos * kIntervalo;
    linha.numNos = nos;
    const QString pasta = DiretorioResultadosFonte(linha.diretorioBase, linha.diretorioModelo);
    QDir().mkpath(pasta);
    for (int r = 0; r <= intervalos; ++r)
        escreve(pasta, nos, r);

    TResultMSCoesivo leitor(1, linha);
    std::vector<double> alt;
    double comLeitura = 0, semLeitura = 0, maxSem = 0, soma = 0;
    long nCom = 0, nSem = 0;
    for (double t = 0; t < intervalos * kIntervalo; t += kPasso) {
        const auto antes = leitor.ArquivosLidos();
        const auto t0 = std::chrono::steady_clock::now();
        leitor.noTempo(t, alt);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        soma += alt[static_cast<std::size_t>(nos - 1)];
        if (leitor.ArquivosLidos() != antes)
            comLeitura += us, ++nCom;
        else
            semLeitura += us, ++nSem, maxSem = std::max(maxSem, us);
    }
    std::printf("%d nodes, %d intervals of %.0f s, a request every %.0f s\n", nos, intervalos, kIntervalo, kPasso);
    std::printf("requests reading a file   %6ld  %10.1f us each\n", nCom, nCom ? comLeitura / nCom : 0.0);
    std::printf("requests inside interval  %6ld  %10.1f us each (max %.1f us)\n", nSem, nSem ? semLeitura / nSem : 0.0,
                maxSem);
    std::printf("files read %lld, per interval %.2f   (check %g)\n", static_cast<long long>(leitor.ArquivosLidos()),
                double(leitor.ArquivosLidos()) / intervalos, soma);
    return 0;
}
