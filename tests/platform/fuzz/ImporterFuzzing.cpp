#include "ImporterFuzzing.h"

#include "ArgusReader.h"
#include "ArquivosSecoes1D.h"
#include "CamadaNuvemML.h"
#include "ClassesSed.h"
#include "CombinaEstacoes.h"
#include "CondicaoInicialHidro.h"
#include "CondicaoInternaSed.h"
#include "ConverteDadosVento.h"
#include "DatabaseError.h"
#include "DepthInterpolation.h"
#include "EntradasPradun.h"
#include "EstruturasHidro.h"
#include "ExtracaoFES.h"
#include "FiltroThompson.h"
#include "FronteiraSed.h"
#include "GmshReadBack.h"
#include "GruposAbsorcao.h"
#include "ImportaCondicoesInternas.h"
#include "ImportaFronteira.h"
#include "ImportaMedicoesMare.h"
#include "ImportaPontosMPO.h"
#include "ImportaTabelaFluxos.h"
#include "ImportacoesDriftan.h"
#include "KmlToUtm.h"
#include "LeitorLinhaSed.h"
#include "LeitorReanalise.h"
#include "MeshImport.h"
#include "MeshViewBaseMap.h"
#include "NivelMedio.h"
#include "NosAcoplados.h"
#include "NosRegiaoArquivo.h"
#include "PerfilTempSalML.h"
#include "ProbabilidadeML.h"
#include "ReducaoContorno.h"
#include "ResultadoParaTexto.h"
#include "RoteiroOndas.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "TempoResidenciaML.h"
#include "TextFileLines.h"
#include "TextImport.h"
#include "VentoImportacao.h"
#include "ViscosidadeHidro.h"

#include <QDir>
#include <QFile>

#include <fstream>
#include <functional>
#include <stdexcept>

namespace corvane::fuzz {

// In a file of its own: the transport window's import header and the
// hydrodynamic one each declare a result type of the same name.
void importTransportBoundaries(const QStringList& lines);
void importTransport1D(const QStringList& lines);
void importTransportSources(const QStringList& lines, const TImportacaoUi& ui);
void importTransportAbsorption(const QStringList& lines, const TImportacaoUi& ui);
void importInfiltration(const QStringList& lines, const TImportacaoUi& ui);
void readTransportStations(const QStringList& lines);
void importHydroStations(const QString& file);
void readErosionLimits(const QString& file, const QStringList& lines);
void readMeshContours(const QString& file);
void resampleSeries(const QString& file);
void readAnimation(const QString& file);
void runWindTools(const QString& file);
void importFilterTable(const QString& file);
void extractHycom(const QString& file);
void buildBoundaryValues(const QString& file);
void continueSediment(const QString& file);
void readParticleClouds(const QString& file);
void openGraphDocument(const QString& file);

namespace {

// The bytes being imported: a message that quotes them is no exception's text.
std::string& currentInput()
{
    static std::string bytes;
    return bytes;
}

} // namespace

// The text of a standard-library exception shown as if it were the
// importer's message: "std::bad_alloc", "vector::reserve", "basic_string::...",
// unless the input itself holds it (a message may quote a line).
bool escapedExceptionText(const QString& text)
{
    for (const char* marker : {"std::", "::_M_", "vector::", "basic_string", "max_size"})
        if (text.contains(QLatin1String(marker)) && currentInput().find(marker) == std::string::npos)
            return true;
    return false;
}

namespace {

void writeScratch(const std::string& bytes, const std::string& scratchFile)
{
    std::ofstream out(scratchFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::logic_error("cannot write the scratch file " + scratchFile);
}

// The window side of an import: every question answered Yes (so earlier
// inputs' rows are removed and the project stays small), every message and
// log line kept aside when it is an exception's text, and reported once the
// import has returned (a throw from here could be caught by the importer).
class Window {
public:
    TImportacaoUi ui;
    Window()
    {
        ui.confirm = [](const QString&) { return true; };
        ui.showError = [this](const QString& m) { note(m); };
        ui.addLog = [this](const QString& m) { note(m); };
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::function<void(const QString&)> noter()
    {
        return [this](const QString& m) { note(m); };
    }
    void check() const
    {
        if (!escaped_.isEmpty())
            throw std::logic_error("the importer showed an exception's text: " + escaped_.toStdString());
    }

private:
    void note(const QString& text)
    {
        if (escaped_.isEmpty() && escapedExceptionText(text))
            escaped_ = text;
    }
    QString escaped_;
};

QStringList linesOf(const QString& file)
{
    QStringList lines;
    if (!readUserTextLines(file, lines))
        throw std::logic_error("cannot read the scratch file back");
    return lines;
}

// The mesh of the fixture as the absorption import sees it: 15 nodes on a
// 10 m grid of 5 x 3.
const TMalhaAbsorcao& absorptionMesh()
{
    static const std::vector<double> x{0, 10, 20, 30, 40, 0, 10, 20, 30, 40, 0, 10, 20, 30, 40};
    static const std::vector<double> y{0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20};
    static const TMalhaAbsorcao malha = [] {
        TMalhaAbsorcao m;
        m.totalNos = 15;
        m.coordenadas = [](const std::vector<double>*& px, const std::vector<double>*& py) {
            px = &x;
            py = &y;
        };
        return m;
    }();
    return malha;
}

// The columns of the bottom-structure table, read by the generic importer.
std::vector<TCamposTabela> structureColumns()
{
    return {{QStringLiteral("ETRID"), tcIdField, 0, {}, false},
            {QStringLiteral("MALID"), tcInteiro, 0, 1, false},
            {QStringLiteral("NONUMERO"), tcInteiro, 1, {}, false},
            {QStringLiteral("ETRCOEFARRASTO"), tcReal, 2, {}, false},
            {QStringLiteral("ETRALTURA"), tcReal, 3, {}, false},
            {QStringLiteral("ETRLARGURA"), tcReal, 4, {}, false},
            {QStringLiteral("ETRQUANTIDADE"), tcInteiro, 5, {}, false},
            {QStringLiteral("ETRAREASECAO"), tcReal, 6, {}, false}};
}

void importTable(const QString& file, const Window& w)
{
    try {
        ImportaTabela(file, QStringLiteral("ESTRUTURASMH"), {QStringLiteral("MDHID")}, {12}, structureColumns(), 1, {},
                      {}, w.ui);
    } catch (const ComponentError&) {
    }
}

void importSeries(const QString& file, const Window& w)
{
    try {
        ImportaEstruturasFundo(file, 12, 1, 1, w.ui);
    } catch (const ComponentError&) {
    }
}

void importWind(const QStringList& lines, const Window& w)
{
    ImportaVentoUniforme(lines, 50, w.ui);
    ImportaEstacoesVentoPermanentes(lines, 50, w.ui);
    ImportaEstacaoVento(lines, 50, w.ui);
    ImportaNosVentoPermanentes(lines, 50, 1, w.ui);
    ImportaSerieNoVento(lines, 70, w.ui);
}

void importInternalConditions(const QStringList& lines, const Window& w)
{
    // The series first: a Yes to the conditions' question removes node 5's.
    ImportaCondInternaVarTempoMH(lines, 12, 5, 0, w.ui);
    ImportaCondicoesInternasMH(lines, 12, 0, w.ui);
    ImportaCondicoesInternas(lines, 21, TTipoSubstancia::Sal, w.ui);
}

void importCoupledNodes(const QStringList& lines, Window& w)
{
    const TAvisosNosAcoplados avisos{w.noter()};
    ImportaNosAcoplados(lines, 12, 1, NosOnda::Geracao, w.ui, avisos);
}

void readGmsh(const QString& file)
{
    try {
        const meshview::TMalhaGmsh m = meshview::LeMalhaGmsh(file);
        meshview::TNos nos;
        meshview::TElementos elementos;
        meshview::IncorporaMalhaGmsh(nos, elementos, m, {});
    } catch (const ComponentError&) {
    }
}

void readOutline(const QString& file, Window& w)
{
    meshview::TListaPoligono lista;
    meshview::TCorContorno cores;
    double xmax = -1e300, ymax = -1e300, xmin = 1e300, ymin = 1e300;
    if (!meshview::LeArquivoContorno(file, lista, xmax, ymax, xmin, ymin, cores, meshview::kCorTerra,
                                     meshview::kCorTerra, w.noter()))
        return;
    // Every point placed on a picture of the outline's own window.
    const meshview::TRetanguloMundo janela{xmin, ymax, xmax, ymin};
    for (const meshview::TPoligono& p : lista)
        for (const meshview::TPosicao& q : p) {
            int px = 0, py = 0;
            meshview::CoordenadaImagem(janela, q.x, q.y, px, py, 1000, 1000);
        }
}

void readPointCloud(const QString& file)
{
    TNuvemPontos nuvem;
    if (!LeNuvemPontos(file, nuvem) || nuvem.primLinha.isEmpty())
        return;
    try {
        FaixasColunasNuvem(nuvem);
        const int ultima = static_cast<int>(nuvem.primLinha.size()) - 1;
        for (bool titulos : {false, true})
            (void)AjustaGeometriaNuvem(nuvem, 0, std::min(1, ultima), titulos, 0, 0);
    } catch (const ENuvemInvalida&) {
    }
}

void convertKml(const QString& file)
{
    try {
        ConverteKmlParaUtm(file, file + QStringLiteral(".txt"), 23, true);
    } catch (const ComponentError&) {
    }
}

// The atlas folder holds the input as its one constituent file; every grid
// point is written, station by station and into one file.
void extractTidalAtlas(const QString& file)
{
    const QString folder = file + QStringLiteral(".atlas");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/M2.nc"));
    if (!QFile::copy(file, folder + QStringLiteral("/M2.nc")))
        throw std::logic_error("cannot copy the atlas file");
    try {
        netcdf::LeitorFES leitor;
        leitor.abreDiretorio(folder);
        netcdf::ServicosFES servicos;
        servicos.periodo = [](const QString&) { return std::optional<double>(44714.16); };
        servicos.aviso = [](const QString&) {};
        netcdf::PedidoFES p;
        p.latitude2 = static_cast<int>(leitor.latitudes().size()) - 1;
        p.longitude2 = static_cast<int>(leitor.longitudes().size()) - 1;
        p.diretorio = folder + QStringLiteral("/estacoes");
        p.arquivo = folder + QStringLiteral("/fes.txt");
        for (bool porEstacao : {false, true}) {
            p.porEstacao = porEstacao;
            leitor.escreve(p, servicos);
        }
    } catch (const ComponentError&) {
    }
}

// The whole file: every offered variable over every time and grid point.
void importReanalysis(const QString& file)
{
    try {
        netcdf::LeitorReanalise leitor;
        leitor.abre(file);
        netcdf::PedidoReanalise p;
        p.latitude2 = static_cast<int>(leitor.latitudes().size()) - 1;
        p.longitude2 = static_cast<int>(leitor.longitudes().size()) - 1;
        p.tempoFinal = static_cast<int>(leitor.tempos().size()) - 1;
        for (int i = 0; i < static_cast<int>(leitor.variaveis().size()); ++i)
            p.variaveis.insert(i);
        p.arquivo = file + QStringLiteral(".txt");
        leitor.escreve(p);
    } catch (const ComponentError&) {
    }
}

void importTideMeasurements(const QStringList& lines)
{
    try {
        ImportaMedicoesMare(kTideAnalysis, lines, true);
    } catch (const ComponentError&) {
    }
}

// The filter's run checks with what was read (the filter itself is an
// engine of its own, fuzzed apart).
void checkThompson(const convert::ParametrosThompson& p, std::size_t lines)
{
    try {
        convert::VerificaFiltro(p, lines);
    } catch (const ComponentError&) {
    }
}

void importThompsonSeries(const QString& file)
{
    for (bool titulos : {false, true}) {
        try {
            const convert::SerieThompson s = convert::ImportaSerie(file, titulos, {0, 1}, {"a", "b"});
            convert::ParametrosThompson p;
            p.dt = 60;
            checkThompson(p, s.linhas());
        } catch (const std::runtime_error&) {
            // the number reader's refusal (ComponentError among them)
        }
    }
}

void importThompsonPeriods(const QString& file)
{
    try {
        convert::ParametrosThompson p;
        p.dt = 60;
        p.periodos = convert::ImportaPeriodos(file);
        checkThompson(p, 10);
    } catch (const std::runtime_error&) {
    }
}

void reduceOutline(const QString& file)
{
    convert::OpcoesReducao o;
    o.numPontos = 2;
    o.separaSegmentos = true;
    for (bool longLat : {false, true}) {
        o.longLat = longLat;
        o.distMinima = longLat ? 100 : 0.5;
        try {
            convert::ReduzContorno(file, file + QStringLiteral(".reduzido"), o);
        } catch (const std::runtime_error&) {
        }
    }
}

void readRegionNodes(const QStringList& lines, bool sediment)
{
    try {
        const std::vector<int> nos = sediment ? LeNosRegiaoSed(lines, 15) : LeNosRegiao(lines, 15);
        for (int no : nos)
            if (no < 1 || no > 15)
                throw std::logic_error("a region node outside the mesh was read: " + std::to_string(no));
    } catch (const ComponentError&) {
    }
}

// The seven line imports of the hydrodynamic window on model 12 (mesh 1 of
// 15 nodes, open nodes 1, 6 and 11), each refusing in its own words.
void importHydroLines(const QStringList& lines, const Window& w)
{
    const auto confirm = [](const QString&) { return true; };
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ComponentError&) {
        }
    };
    run([&] { ImportaCondicaoInicialTexto(lines, 12, 1, 15, w.ui); });
    run([&] { ImportaViscosidade(lines, 12, 1, w.ui); });
    run([&] { ImportaCondicoesAbertas(12, lines); });
    run([&] { ImportaCondicoesTerra(12, lines); });
    run([&] { ImportaElevacoesAbertas(12, 1, {1, 6, 11}, lines); });
    run([&] { ImportaSeriesTerra(12, 1, lines); });
    run([&] { ImportaEstacoesNivel(12, lines, confirm); });
}

// The series first (its condition at node 5 may be there from an earlier
// input), then the conditions, replacing the model's.
void importSedimentConditions(const QStringList& lines)
{
    TADOConnectionZV& c = ProjectConnection();
    try {
        ImportaSerieCondInternaSed(c, kSedimentModel, 5, lines);
        ImportaCondInternaSed(c, kSedimentModel, true, lines);
    } catch (const ComponentError&) {
    }
}

// A result file as text in both number formats, and a station series merged
// with itself over every time.
void convertResult(const QString& file)
{
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error&) {
            // the client dataset's refusal and the converters' own
        }
    };
    for (bool exponencial : {true, false}) {
        convert::FormatoNumeros f;
        f.exponencial = exponencial;
        run([&] { convert::ConverteResultadoParaTexto(file, file + QStringLiteral(".TXT"), f); });
    }
    run([&] { convert::CombinaSerie(file, file, file + QStringLiteral(".combinado"), 0, 1e12); });
}

// The run's residence-time file (as the map's data file and as the table, in
// hours and days) and a boom's collection file, from the same bytes.
void readParticleResults(const QString& file)
{
    const QString folder = file + QStringLiteral(".resultados");
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/TEMPORESIDENCIA.CDS"));
    if (!QFile::copy(file, folder + QStringLiteral("/TEMPORESIDENCIA.CDS")))
        throw std::logic_error("cannot copy the residence file");
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error&) {
            // the client dataset's refusal and the readers' own
        }
    };
    for (bool texto : {true, false})
        run([&] {
            const TTempoResidencia r = LeTempoResidencia(folder, folder + QStringLiteral("/saida"), 3, texto, texto);
            (void)TopoEscalaResidencia(r.tempoMaximo, texto);
        });
    run([&] { (void)TabelaContencao(file, folder + QStringLiteral("/recolha.cds")); });
    // The probability of reach over the file as a cloud of every question,
    // on a grid 100 m wide of 10 m cells: a far point or a position that is
    // no number is refused, never counted.
    for (int q = 0; q < 8; ++q)
        run([&] {
            TEventosProbabilidade eventos{1, {1, 2}};
            TContagemProbabilidade c(TPerguntaProbabilidade(q), {0, 0, 100, 100, 10, 10, 10, 10}, eventos, 0.5, 10);
            c.MarcaCelulasArquivo(file);
            // A grown grid's file takes seconds to write: small ones only.
            if ((c.grade().nx + 1.0) * (c.grade().ny + 1.0) <= 1e4)
                c.EscreveArquivo(folder + QStringLiteral("/estatistica.txt"));
            else
                (void)c.Percentagens();
        });
}

// Every data line as the stations page reads it before its dataset checks
// the node against the mesh: a node read is at least 1.
void readSedimentStations(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        try {
            const TLinhaEstacaoSed e = LeLinhaEstacaoSed(line);
            if (e.no && *e.no < 1)
                throw std::logic_error("a station node below 1 was read: " + std::to_string(*e.no));
        } catch (const ComponentError&) {
        }
    }
}

// Permanent stations and node values, a station with its series, node rows
// with their series and one node row's series, of flux 301 of model 12.
void importAreaFluxes(const QStringList& lines, const Window& w)
{
    const TTabelaFluxos estacoes{QStringLiteral("ESTACAODEFLUXOS"), QStringLiteral("FLUID"),
                                 QStringLiteral("EFLID"),           QStringLiteral("EFLESTACAO"),
                                 QStringLiteral("EFLCOORDX"),       QStringLiteral("EFLCOORDY"),
                                 QStringLiteral("EFLTAXA")};
    const TTabelaFluxos nos{QStringLiteral("ESTACAOFLUXOSNOESP"),
                            QStringLiteral("FLUID"),
                            QStringLiteral("EFEID"),
                            {},
                            {},
                            {},
                            QStringLiteral("EFETAXA")};
    ImportaTabelaFluxosLinhas(lines, false, kAreaFlux, estacoes, true, 1, w.ui);
    ImportaTabelaFluxosLinhas(lines, true, kAreaFlux, nos, true, 1, w.ui);
    (void)ImportaEstacaoSerieFluxo(lines, kAreaFlux, w.ui);
    ImportaNosSerieFluxo(lines, kAreaFlux, 1, w.ui);
    ImportaSerieNoFluxo(lines, kAreaFluxNode, w.ui);
}

// The Argus file read: every element corner a position in the node list;
// then the mesh window's import of it, triangle pairs merged or not, and
// renumbered.
void readArgus(const QString& file, const QStringList& lines)
{
    int nElem = 0, nNos = 0;
    importacao::Tnos nos;
    importacao::Telem elementos;
    bool semProfundidade = false;
    QString mensagem;
    if (!importacao::LeLinhasExp(lines, nElem, nNos, nos, elementos, semProfundidade, mensagem))
        return;
    for (const auto& e : elementos)
        for (int no : e)
            if (no < 1 || no > static_cast<int>(nos.size()))
                throw std::logic_error("an element corner outside the node list was read: " + std::to_string(no));
    for (bool juntaTriangulos : {false, true}) {
        importacao::TMalhaLida m;
        (void)importacao::PreparaMalha(file, juntaTriangulos, m, mensagem);
    }
}

// The section file replacing mesh 50's sections, then the same lines as the
// profile of section 32.
void importSections1D(const QStringList& lines)
{
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error&) {
            // TErroImportacao1D and the component errors
        }
    };
    run([&] { ImportaSecoes1D(kSectionsMesh1D, lines, true); });
    run([&] { ImportaPerfil1D(kModel1D + 2, lines, true); });
}

// Permanent and time-varying discharges of the sediment class, on segment 1
// and on every segment; each refusal names its line.
void importSedimentBoundary(const QStringList& lines)
{
    TADOConnectionZV& c = ProjectConnection();
    for (int conid : {1, 0}) {
        try {
            (void)ImportaVazaoPermanenteSed(c, kSedimentModel, 1, conid, kSedimentClass, lines);
            (void)ImportaVazaoVariavelSed(c, kSedimentModel, 1, conid, kSedimentClass, lines);
        } catch (const ComponentError&) {
        }
    }
}

// Each wind form converted into the next (columns 2 and 3), the first line
// read as data and as titles.
void convertWind(const QString& file)
{
    const TipoVento formas[] = {TipoVento::UV, TipoVento::Azimute, TipoVento::AnguloX};
    for (int k = 0; k < 3; ++k) {
        convert::OpcoesConversaoVento o;
        o.entrada = formas[k];
        o.saida = formas[(k + 1) % 3];
        o.comTitulos = k == 1;
        o.primeira = 1;
        o.segunda = 2;
        try {
            (void)convert::ConverteDadosVento(file, file + QStringLiteral(".convertido"), o);
        } catch (const std::runtime_error&) {
            // the converter's refusal (ComponentError among them)
        }
    }
}

// The script read with its titles (the fixture's wave model is titled
// "fuzz"), then its steps stored; duplicate rows are warned about.
void importWaveScript(const QStringList& lines, Window& w)
{
    try {
        const TRoteiroLido r = LeRoteiro(lines, 1);
        GravaRoteiro(r, 12, w.ui, w.noter());
    } catch (const ComponentError&) {
    }
}

void import1D(const QStringList& lines)
{
    const auto run = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error&) {
            // TErroImportacao and the component errors
        }
    };
    run([&] { ImportaVazaoMontante(lines, kModel1D, 33); });
    run([&] { ImportaCondInicialArquivo(lines, kModel1D, kModel1D); });
    run([&] { ImportaEstacoes(lines, kModel1D, kModel1D); });
}

} // namespace

const char* corpusFolder(Importer importer)
{
    switch (importer) {
    case Importer::AbsorptionGroups:
        return "absorcao";
    case Importer::Table:
        return "tabela";
    case Importer::Series:
        return "serie";
    case Importer::Wind:
        return "vento";
    case Importer::InternalConditions:
        return "condicoes";
    case Importer::CoupledNodes:
        return "acoplados";
    case Importer::GmshMesh:
        return "gmsh";
    case Importer::Outline:
        return "contorno";
    case Importer::PointCloud:
        return "nuvem";
    case Importer::Kml:
        return "kml";
    case Importer::TidalAtlas:
        return "fes";
    case Importer::Reanalysis:
        return "reanalise";
    case Importer::TideMeasurements:
        return "mare";
    case Importer::ThompsonSeries:
        return "thompson-serie";
    case Importer::ThompsonPeriods:
        return "thompson-periodos";
    case Importer::OutlineReduction:
        return "reducao";
    case Importer::RegionNodes:
        return "regiao";
    case Importer::SedimentRegionNodes:
        return "regiao-sed";
    case Importer::HydroLines:
        return "linhas-hidro";
    case Importer::SedimentConditions:
        return "condicoes-sed";
    case Importer::CloudClasses:
        return "classes-nuvem";
    case Importer::OneDimensionalHydro:
        return "hidro-1d";
    case Importer::ResultConverters:
        return "resultado";
    case Importer::ParticleSources:
        return "fontes-particulas";
    case Importer::OneDimensionalTransport:
        return "transporte-1d";
    case Importer::ParticleResults:
        return "resultados-particulas";
    case Importer::TransportBoundaries:
        return "fronteiras-transporte";
    case Importer::TransportSources:
        return "fontes-transporte";
    case Importer::TransportAbsorption:
        return "absorcao-transporte";
    case Importer::Infiltration:
        return "infiltracao";
    case Importer::WavePoints:
        return "pontos-ondas";
    case Importer::SedimentStations:
        return "estacoes-sed";
    case Importer::AreaFluxes:
        return "fluxos";
    case Importer::OutfallProfile:
        return "perfil-emissario";
    case Importer::ArgusMesh:
        return "argus";
    case Importer::TransportStations:
        return "estacoes-transporte";
    case Importer::Sections1D:
        return "secoes-1d";
    case Importer::SedimentBoundary:
        return "fronteira-sed";
    case Importer::WindConversion:
        return "conversao-vento";
    case Importer::WaveScript:
        return "roteiro-ondas";
    case Importer::HydroStations:
        return "estacoes-hidro";
    case Importer::ErosionLimits:
        return "limite-erosao";
    case Importer::MeshContours:
        return "contornos-malha";
    case Importer::SeriesResampling:
        return "reamostragem";
    case Importer::Animation:
        return "animacao-gif";
    case Importer::WindTools:
        return "ferramentas-vento";
    case Importer::FilterTable:
        return "filtro";
    case Importer::HycomExtraction:
        return "hycom";
    case Importer::BoundaryValues:
        return "valores-fronteira";
    case Importer::SedimentContinuation:
        return "continuacao-sed";
    case Importer::ParticleClouds:
        return "nuvens-particulas";
    case Importer::GraphDocuments:
        return "graficos";
    }
    return "";
}

void importInput(Importer importer, const std::string& bytes, const std::string& scratchFile)
{
    writeScratch(bytes, scratchFile);
    currentInput() = bytes;
    const QString file = QFile::decodeName(scratchFile.c_str());
    Window w;
    switch (importer) {
    case Importer::AbsorptionGroups:
        ImportaGruposAbsorcao(linesOf(file), 12, absorptionMesh(), w.ui);
        break;
    case Importer::Table:
        importTable(file, w);
        break;
    case Importer::Series:
        importSeries(file, w);
        break;
    case Importer::Wind:
        importWind(linesOf(file), w);
        break;
    case Importer::InternalConditions:
        importInternalConditions(linesOf(file), w);
        break;
    case Importer::CoupledNodes:
        importCoupledNodes(linesOf(file), w);
        break;
    case Importer::GmshMesh:
        readGmsh(file);
        break;
    case Importer::Outline:
        readOutline(file, w);
        break;
    case Importer::PointCloud:
        readPointCloud(file);
        break;
    case Importer::Kml:
        convertKml(file);
        break;
    case Importer::TidalAtlas:
        extractTidalAtlas(file);
        break;
    case Importer::Reanalysis:
        importReanalysis(file);
        break;
    case Importer::TideMeasurements:
        importTideMeasurements(linesOf(file));
        break;
    case Importer::ThompsonSeries:
        importThompsonSeries(file);
        break;
    case Importer::ThompsonPeriods:
        importThompsonPeriods(file);
        break;
    case Importer::OutlineReduction:
        reduceOutline(file);
        break;
    case Importer::RegionNodes:
        readRegionNodes(linesOf(file), false);
        break;
    case Importer::SedimentRegionNodes:
        readRegionNodes(linesOf(file), true);
        break;
    case Importer::HydroLines:
        importHydroLines(linesOf(file), w);
        break;
    case Importer::SedimentConditions:
        importSedimentConditions(linesOf(file));
        break;
    case Importer::OneDimensionalHydro:
        import1D(linesOf(file));
        break;
    case Importer::ResultConverters:
        convertResult(file);
        break;
    case Importer::OneDimensionalTransport:
        importTransport1D(linesOf(file));
        break;
    case Importer::ParticleResults:
        readParticleResults(file);
        break;
    case Importer::ParticleSources:
        // Each refuses in its own box; the question about the rows there is
        // answered Yes, so the model stays small.
        ImportaFontes(file, kParticleModel, w.ui);
        ImportaRegioes(file, kParticleModel, w.ui);
        break;
    case Importer::TransportBoundaries:
        importTransportBoundaries(linesOf(file));
        break;
    case Importer::TransportSources:
        importTransportSources(linesOf(file), w.ui);
        break;
    case Importer::TransportAbsorption:
        importTransportAbsorption(linesOf(file), w.ui);
        break;
    case Importer::Infiltration:
        importInfiltration(linesOf(file), w.ui);
        break;
    case Importer::WavePoints: {
        const QStringList lines = linesOf(file);
        for (PontosMPO tipo : {PontosMPO::Batimetria, PontosMPO::Corrente})
            ImportaPontosMPO(tipo, kWaveModel, lines, w.ui);
        break;
    }
    case Importer::SedimentStations:
        readSedimentStations(linesOf(file));
        break;
    case Importer::AreaFluxes:
        importAreaFluxes(linesOf(file), w);
        break;
    case Importer::OutfallProfile:
        // The permanent profile replaces the outfall's depths: the series'
        // depth is put back for the next input.
        corvane::SqliteStatement(ProjectConnection().handle(),
                                 QStringLiteral("INSERT OR IGNORE INTO EMISSARIOPROFMEDICAO (EPMID, EMIID, "
                                                "EPMPROFUNDIDADE) VALUES (%1, %2, 3)")
                                     .arg(kOutfallDepth)
                                     .arg(kOutfall))
            .step();
        ImportaPerfilTempSal(kOutfallDepth, file, TModoPerfil::SerieDeUmaProfundidade, w.ui);
        for (TModoPerfil modo : {TModoPerfil::SeriesPorProfundidade, TModoPerfil::PerfilPermanente})
            ImportaPerfilTempSal(kOutfall, file, modo, w.ui);
        break;
    case Importer::ArgusMesh:
        readArgus(file, linesOf(file));
        break;
    case Importer::TransportStations:
        readTransportStations(linesOf(file));
        break;
    case Importer::Sections1D:
        importSections1D(linesOf(file));
        break;
    case Importer::SedimentBoundary:
        importSedimentBoundary(linesOf(file));
        break;
    case Importer::WindConversion:
        convertWind(file);
        break;
    case Importer::WaveScript:
        importWaveScript(linesOf(file), w);
        break;
    case Importer::HydroStations:
        importHydroStations(file);
        break;
    case Importer::ErosionLimits:
        readErosionLimits(file, linesOf(file));
        break;
    case Importer::MeshContours:
        readMeshContours(file);
        break;
    case Importer::SeriesResampling:
        resampleSeries(file);
        break;
    case Importer::Animation:
        readAnimation(file);
        break;
    case Importer::WindTools:
        runWindTools(file);
        break;
    case Importer::FilterTable:
        importFilterTable(file);
        break;
    case Importer::HycomExtraction:
        extractHycom(file);
        break;
    case Importer::BoundaryValues:
        buildBoundaryValues(file);
        break;
    case Importer::SedimentContinuation:
        continueSediment(file);
        break;
    case Importer::ParticleClouds:
        readParticleClouds(file);
        break;
    case Importer::GraphDocuments:
        openGraphDocument(file);
        break;
    case Importer::CloudClasses:
        try {
            (void)LeArquivoClasses(file);
        } catch (const std::runtime_error&) {
        }
        break;
    }
    w.check();
}

} // namespace corvane::fuzz
