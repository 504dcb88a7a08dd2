// Station series rebuilt for 10 stations over 500 spatial result files of
// 50,000 nodes (hydrodynamic layout, 600 s apart; station rows every 300 s,
// time step 30 s): the files are written once into a temporary folder, then
// the rebuild of the whole run is timed. Only each station's records are
// read from each file.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <QDir>

#include "ClientDataSet.h"
#include "ReconstroiEstacoes.h"
#include "StudyFolders.h"
#include "bench_timing.h"

int main()
{
    const int nodes = 50000, files = 500, stations = 10;
    const double de = 600;
    const auto dir = std::filesystem::temp_directory_path() / "corvane-bench-rebuild";
    std::filesystem::create_directories(dir);
    const QString folder = QString::fromStdString(dir.string());
    for (int k = 0; k < files; ++k) {
        const double t = k * de;
        corvane::ClientDataSet d;
        for (const char* n : {"ELEVACAO", "U", "V"})
            d.addFieldDef(n, corvane::FieldType::Double);
        d.createDataSet();
        d.appendRows(size_t(nodes));
        for (int n = 0; n < nodes; ++n) {
            d.setFloatAt(size_t(n), 0, 0.5 * std::sin(t / 44714.0 + n * 1e-4));
            d.setFloatAt(size_t(n), 1, 0.3 * std::cos(t / 44714.0));
            d.setFloatAt(size_t(n), 2, 0.1);
        }
        d.saveToFile(QDir(folder).filePath(NomeArquivoResultado("M", t)));
    }
    TModeloReconstrucao m;
    m.tipo = trHidrodinamico;
    m.pastaResultados = folder;
    m.intervaloEspacial = de;
    m.intervaloEstacao = 300;
    m.tempoInicial = 0;
    m.tempoFinal = (files - 1) * de;
    m.passoTempo = 30;
    std::vector<TEstacaoReconstrucao> list;
    for (int s = 0; s < stations; ++s) {
        TEstacaoReconstrucao e;
        e.nome = QString("E%1").arg(s);
        e.numero = s + 1;
        e.noNumero = 1 + s * (nodes / stations);
        list.push_back(e);
    }
    TServicosReconstrucao sv;
    sv.layoutEstacao = [](corvane::ClientDataSet& w, const TSedimentoReconstrucao*) {
        for (const char* n : {"TEMPO", "ELEVACAO", "U", "V"})
            w.addFieldDef(n, corvane::FieldType::Double);
    };
    sv.passo = [](const QString&) {};
    sv.erro = [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); };
    TResultadoReconstrucao r{};
    const double t = bench::bestOf(2, [&] { r = ReconstroiEstacoes(m, list, 0, m.tempoFinal, sv); });
    std::printf("Station rebuild, %d stations, %d files of %d nodes (%s): %.3f s\n", stations, files, nodes,
                r == TResultadoReconstrucao::Concluida ? "done" : "FAILED", t);
    std::filesystem::remove_all(dir);
    return r == TResultadoReconstrucao::Concluida ? 0 : 1;
}
