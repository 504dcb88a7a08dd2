// The readers of stored results and outside datasets, for the importers'
// fuzzing (see ImporterFuzzing.h): the ocean-model extraction from a local
// copy of a dataset, the boundary values from a larger model's results, the
// sediment continuation from a run's bed state, the particle clouds read
// back, and the graph documents.
#include "ImporterFuzzing.h"

#include "CatalogoHycom.h"
#include "ContinuacaoSed.h"
#include "DatabaseError.h"
#include "ExtracaoHycom.h"
#include "GraphObject.h"
#include "GraphProgram.h"
#include "GraphRenderer.h"
#include "LeitorHycom.h"
#include "NuvemML.h"
#include "ShellState.h"
#include "SqliteStatement.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "ValoresFronteira.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace corvane::fuzz {

namespace {

// A fresh folder beside the scratch file.
QString freshFolder(const QString& file, const char* suffix)
{
    const QString folder = file + QString::fromLatin1(suffix);
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        throw std::logic_error("cannot make the folder " + folder.toStdString());
    return folder;
}

void copyAs(const QString& file, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    if (!QFile::copy(file, to))
        throw std::logic_error("cannot copy the input to " + to.toStdString());
}

// The dataset of a period not published year by year, without sub-datasets.
constexpr int kEntradaHycom = 4;

} // namespace

// The input as the dataset of a local data server: described, then a box of
// at most 4 x 4 points and 3 depths over its first days extracted with every
// variable (a whole mutated grid could ask for gigabytes of output).
void extractHycom(const QString& file)
{
    struct Address {
        QString before = netcdf::enderecoBaseHycom();
        ~Address() { netcdf::defineEnderecoBaseHycom(before); }
    } address;
    netcdf::defineEnderecoBaseHycom(freshFolder(file, ".hycom"));
    const QString base = netcdf::enderecoBaseHycom();
    copyAs(file, netcdf::enderecoHycom(kEntradaHycom, 0, QString()));
    try {
        netcdf::LeitorHycom l;
        l.descreve(kEntradaHycom, 0);
        if (l.tempos().empty() || l.latitudes().empty() || l.longitudes().empty())
            return;
        netcdf::PedidoHycom p;
        p.latitude2 = static_cast<int>(std::min<std::size_t>(l.latitudes().size(), 4)) - 1;
        p.longitude2 = static_cast<int>(std::min<std::size_t>(l.longitudes().size(), 4)) - 1;
        p.profundidade2 = static_cast<int>(std::min<std::size_t>(l.profundidades().size(), 3)) - 1;
        p.profundidade2 = std::max(p.profundidade2, 0);
        p.inicial = l.tempos().front().date();
        p.final = p.inicial.addDays(1);
        if (!netcdf::verificaPeriodoHycom(kEntradaHycom, p.inicial, p.final, l.tempos().back()).isEmpty())
            return;
        p.variaveis = l.variaveis();
        p.arquivo = base + QStringLiteral("/saida.txt");
        netcdf::extraiHycom(l, p, {});
    } catch (const ComponentError&) {
    }
}

// The larger mesh: the fixture's 15 nodes on a 10 m grid of 5 x 3, in 16
// triangles.
convert::MalhaFronteira boundaryMesh()
{
    convert::MalhaFronteira m;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            meshview::TNo n;
            n.x = 10 * i;
            n.y = 10 * j;
            m.nos.push_back(n);
        }
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            const int a = 5 * j + i, b = a + 1, c = a + 5, d = a + 6;
            for (const std::array<int, 3>& t : {std::array<int, 3>{a, b, d}, std::array<int, 3>{a, d, c}}) {
                meshview::TElemento e;
                std::copy(t.begin(), t.end(), e.vertice.begin());
                m.elementos.push_back(e);
            }
        }
    return m;
}

// The input as the larger model's result file of every output time (levels
// and concentrations), and the boundary of a nested model taken from it: the
// open nodes 1, 6 and 11, a node inside an element and one outside the mesh.
void buildBoundaryValues(const QString& file)
{
    const QString pasta = freshFolder(file, ".fronteira");
    for (double t : {0.0, 3600.0, 7200.0})
        for (const char* prefixo : {"M", "CON"})
            copyAs(file, QDir(pasta).filePath(NomeArquivoResultado(QString::fromLatin1(prefixo), t)));
    convert::PedidoFronteira p;
    p.maior = {1, QStringLiteral("maior"), 1, QStringLiteral("maior"), 0, 7200, 3600, 45000, 12};
    p.menor = {2, QStringLiteral("menor"), 1, QStringLiteral("menor"), 0, 7200, 3600, 45000, 12};
    p.pastaResultados = pasta;
    p.arquivo = pasta + QStringLiteral("/fronteira.txt");
    p.log = [](const QString&) {};
    p.continua = [](const QString&) { return true; };
    const convert::MalhaFronteira malha = boundaryMesh();
    const std::vector<convert::NoFronteira> nos = {
        {1, 0, 0, -1}, {6, 0, 10, -1}, {11, 0, 20, -1}, {99, 15, 4, -1}, {100, 100, 100, -1}};
    for (convert::TipoModeloFronteira tipo :
         {convert::TipoModeloFronteira::Hidrodinamico, convert::TipoModeloFronteira::Euleriano}) {
        p.tipo = tipo;
        try {
            (void)convert::GeraFronteira(p, malha, nos);
        } catch (const ComponentError&) {
        }
    }
}

// The input as the bed state of the sediment model's run at 3600 s, taken
// as the model's continuation condition as one sediment and as several
// classes, from one run and extrapolated from three.
void continueSediment(const QString& file)
{
    struct Base {
        QString before = DiretorioBase();
        ~Base() { setDiretorioBase(before); }
    } base;
    setDiretorioBase(freshFolder(file, ".sedimentos"));
    copyAs(file, DiretorioResultados(QStringLiteral("sed")) + NomeArquivoResultado(QStringLiteral("MSD"), 3600));
    TADOConnectionZV& c = ProjectConnection();
    for (int tipo : {1, 2}) {
        SqliteStatement(c.handle(),
                        QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDDIRETORIO = 'sed', MSDTIPOMODELO = %1 WHERE "
                                       "MSDID = %2")
                            .arg(tipo)
                            .arg(kSedimentModel))
            .step();
        try {
            (void)TemposContinuacaoSed(QStringLiteral("sed"), 0, 7200, 3600);
            const auto rodada = RodadaContinuacaoSed(c, kSedimentModel);
            if (!rodada)
                throw std::logic_error("the sediment model is not in the project");
            for (bool tres : {false, true}) {
                TImportacaoContinuacaoSed p;
                p.rodada = *rodada;
                if (tres)
                    p.ano2 = p.ano3 = *rodada;
                p.tempo = 3600;
                p.fator = 1.5;
                ImportaContinuacaoSed(c, kSedimentModel, 1, p);
            }
        } catch (const ComponentError&) {
        }
    }
}

// The input as the cloud, the settled cells and the absorbed particles of
// the particle model's time 3600 s, each value and source, written as the
// map files, and the accumulation grid of the points read.
void readParticleClouds(const QString& file)
{
    const QString pasta = freshFolder(file, ".nuvens");
    for (const char* prefixo : {"NUV", "SED"})
        copyAs(file, QDir(pasta).filePath(NomeArquivoResultado(QString::fromLatin1(prefixo), 3600)));
    copyAs(file, QDir(pasta).filePath(QStringLiteral("FORA.CDS")));
    TNuvemML n;
    n.resultados = pasta;
    n.rascunho = pasta;
    n.mtlid = kParticleModel;
    n.malid = 1;
    n.fonteEscolhida = QStringLiteral("1");
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error&) {
            // the dataset's refusal and a column the file lacks
        }
    };
    for (TValorNuvem tipo : {TValorNuvem::Massa, TValorNuvem::TempoVida})
        for (bool porFonte : {false, true})
            run([&] {
                int contagem = 0;
                QStringList legenda;
                TExtensaoNuvem e;
                n.LeNuvem(tipo, porFonte, 3600, pasta + QStringLiteral("/NUVEM.TXT"), contagem, legenda, e, true);
                double vmin = e.vmin, vmax = e.vmax;
                n.EscreveGradeAcumulacao(pasta + QStringLiteral("/ACUMULA.TXT"), contagem, 1, 2650, 0, 40, 0, 20, vmin,
                                         vmax, 10, 10, tipo == TValorNuvem::TempoVida);
            });
    run([&] {
        int contagem = 0;
        TExtensaoNuvem e;
        n.LeSedimentacao(3600, pasta, pasta + QStringLiteral("/SED.TXT"), 0, 40, 0, 20, 10, 10, contagem, e);
    });
    run([&] { n.LeLimitesMalha(); });
}

// The input as a graph document: opened, drawn, saved and opened again.
void openGraphDocument(const QString& file)
{
    auto app = std::make_shared<GraphApplication>();
    try {
        GraphDocument& doc = app->openDocument(file);
        (void)GraphRenderer::image(doc, 400);
        doc.save(file + QStringLiteral(".grf"));
        (void)app->openDocument(file + QStringLiteral(".grf"));
    } catch (const GraphError&) {
    }
}

} // namespace corvane::fuzz
