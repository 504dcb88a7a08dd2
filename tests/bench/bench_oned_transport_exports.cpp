// The result exports of a 1D water-quality model (kind 1, every substance):
// the section series of 500 sections over 1,000 spatial result files, and
// the station series of 50 stations of 10,000 records each, as the text
// tables the graph program reads. Each file is read once; a file's sections
// are found through a map of its rows by name. The spatial rows are written
// in reverse order so that no scan in file order finds them early.
// Usage: bench_oned_transport_exports [times] [records] (default 1000 10000).
#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ExportaResultadosTransp1D.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "SubstanceList.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTipo = 1;
constexpr int numSecoes = 500;
constexpr int numEstacoes = 50;

std::vector<int> codigos()
{
    int n = 0;
    std::vector<int> c, p;
    MontaListaSubstancias(kTipo, 1, 1, n, c, p);
    c.resize(static_cast<std::size_t>(n));
    return c;
}

QStringList nomesSecoes()
{
    QStringList nomes;
    for (int s = 0; s < numSecoes; ++s)
        nomes << QStringLiteral("S%1").arg(s + 1);
    return nomes;
}

void gravaEspaciais(const QString& pasta, const std::vector<double>& tempos)
{
    const QStringList nomes = nomesSecoes();
    corvane::ClientDataSet ds;
    CriaArquivoResultado(ds, CamposQualidade1D(true, codigos()));
    ds.appendRows(numSecoes);
    for (int s = 0; s < numSecoes; ++s)
        ds.setStringAt(static_cast<std::size_t>(s), 0, nomes[numSecoes - 1 - s]);
    for (double t : tempos) {
        for (int s = 0; s < numSecoes; ++s)
            for (int c = 1; c < ds.fieldCount(); ++c)
                ds.setFloatAt(static_cast<std::size_t>(s), c, 1 + 0.001 * s + 0.01 * c + t * 1e-6);
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Qualidade1D, t)));
    }
}

void gravaEstacoes(const QString& pasta, int registros)
{
    corvane::ClientDataSet ds;
    for (const auto& f : CamposEstacaoMT1D(kTipo, codigos()))
        ds.addFieldDef(f.name, f.type, f.size);
    ds.createDataSet();
    ds.appendRows(static_cast<std::size_t>(registros));
    const int ct = ds.fieldCount() - 1;
    for (int e = 1; e <= numEstacoes; ++e) {
        for (int r = 0; r < registros; ++r) {
            for (int c = 0; c < ct; ++c)
                ds.setFloatAt(static_cast<std::size_t>(r), c, 0.5 + 0.01 * c + 1e-5 * r + 0.001 * e);
            ds.setFloatAt(static_cast<std::size_t>(r), ct, 60000.0 * r);
        }
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoSerieEstacao(QStringLiteral("E1Q"), e)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int numTempos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int registros = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    QTemporaryDir pasta;
    TModeloExporta1D m;
    m.tipo = kTipo;
    m.calcSalinidade = m.calcTemperatura = 1;
    m.pasta = pasta.path();
    m.T90 = 3600;
    m.dataInicial = 46023;

    std::vector<double> tempos;
    for (int k = 0; k < numTempos; ++k)
        tempos.push_back(180.0 * k);
    gravaEspaciais(pasta.path(), tempos);
    gravaEstacoes(pasta.path(), registros);

    const QString secoes = QDir(pasta.path()).filePath(QStringLiteral("SECTIONSERIES.TXT"));
    const double tSecoes =
        bench::bestOf(1, [&] { ExportaSerieSecoes(m, secoes, nomesSecoes(), tempos, true, oeConcentracao); });
    std::printf("section series: %d sections x %d files: %.2f s (%.1f MB)\n", numSecoes, numTempos, tSecoes,
                QFileInfo(secoes).size() / 1e6);

    TEstacao1DArray estacoes;
    for (int e = 1; e <= numEstacoes; ++e)
        estacoes.push_back({QStringLiteral("Estação %1").arg(e), e});
    const QString texto = QDir(pasta.path()).filePath(QStringLiteral("ESTACOES1D.TXT"));
    const double tEstacoes =
        bench::bestOf(1, [&] { ExportaResultadoEstacoes(m, texto, estacoes, true, oeConcentracao); });
    std::printf("station series: %d stations x %d records: %.2f s (%.1f MB)\n", numEstacoes, registros, tEstacoes,
                QFileInfo(texto).size() / 1e6);
    return 0;
}
