// The window's routines behind the hooks of its page objects: the one place
// where the real window binds its pages' services, right after the pages
// exist (tests bind their own). The window's result source, the nodal series
// (the graph dialog's node list, the graph), the result maps' vector table
// of a geographic mesh; the 3D results tab
// and the 2DH station group (the plane or depth of the 3D tables and maps
// with the model's stored levels and planes, the station tables through the
// station writers over the model's series context, the station graphs
// through the window's graph dialog); the vector time-series buttons of the
// result pages and of the wind page over the window's one dialog and
// routine, the result pages' node buttons reading the nodal series page's
// node combos. Below them, the window's side of those services: its result
// source (FonteResultadosHidro.h) and its vector time-series maps
// (SerieVetoresJanela.h).
#include "FileDialogs.h"
#include "FonteResultadosHidro.h"
#include "GeoreferenciaMalha.h"
#include "GraficosJanela.h"
#include "Grapher.h"
#include "MapaSerieVetores.h"
#include "PaginaEstacoesGrafico.h"
#include "PaginaMapasResultado.h"
#include "PaginaNivelMedio.h"
#include "PaginaResultados3D.h"
#include "PaginaSerieNodal.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaTabelas3D.h"
#include "PaginaVento.h"
#include "PlanilhasGrafico.h"
#include "SerieVetoresJanela.h"
#include "StrGdZv.h"
#include "TfrmModeloHidrodinamico.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EsperaModelo.h"
#include "Estacoes.h"
#include "FundoModelosLigados.h"
#include "GridZv.h"
#include "ItensResultados3D.h"
#include "MapaIsovalores.h"
#include "MenuCoordMalha.h"
#include "MeshEngines.h"
#include "MessageDlg.h"
#include "PaginaModelo.h"
#include "PaginaTemposResultado.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TemposModelo.h"
#include "TfrmResconstroiResultTemporais.h"

namespace {

// The graph of the nodal series buttons: the window's graph dialog with the
// node of the page, the model's part of the request, the worksheet through
// the nodal-series writer, and the graph program.
void GraficoSeriesNodais(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p, bool is2DH, bool nodal)
{
    if (!p.fonte.resultados)
        throw std::runtime_error("the result source of the results page is not available");
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
    TContextoGrafico c = ContextoGraficoModelo(w, is2DH, nodal);
    c.escala = w.logicalDpiY() / 96.0;
    if (QComboBox* combo = is2DH ? p.cmbNoNodal : p.cmbNoNodal3d)
        c.noDaPagina = combo->currentText().trimmed();
    const TemposSerieNodal t = p.fonte.ligacoes ? p.fonte.ligacoes->tempos(is2DH) : TemposSerieNodal{};
    auto vertical = std::make_shared<EscolhaVertical3D>(is2DH ? EscolhaVertical3D{} : p.fonte.resultados->vertical());
    TFontesPlanilha f;
    f.contexto = p.fonte.resultados->contextoSeries();
    f.estacoes = [&w](const QStringList& nomes) { return EstacoesGrafico(w, nomes); };
    f.tempos = SelecaoSeriesNodais{{}, t.tempos, t.textos, t.selecionadas, is2DH ? nullptr : vertical.get()};
    f.diferencaRN = p.fonte.resultados->diferencaRN();
    TEscritorPlanilha escreve = EscritorPlanilhas(std::move(f));
    c.escreve = [escreve, vertical](const TPedidoPlanilha& pedido) { return escreve(pedido); };
    TGrapher app;
    GeraGraficoGrapher(d, app, c);
}

// The nodal series over the window's time-list page and graph dialog.
class LigacoesSerieNodalJanela : public TLigacoesSerieNodal {
public:
    LigacoesSerieNodalJanela(TfrmModeloHidrodinamico& janela, TPaginaSerieNodal& pagina)
        : janela_(janela), pagina_(pagina)
    {
    }
    TemposSerieNodal tempos(bool is2DH) override
    {
        const TPaginaTemposResultado* t = janela_.paginaDe<TPaginaTemposResultado>();
        if (!t)
            return {};
        const TListaTemposVista l = t->lista(!is2DH);
        return TemposSerieNodal{l.tempos, l.textosUnidade, l.selecionadas};
    }
    void poeNoNaLista(const QString& no) override
    {
        TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&janela_);
        PreencheGradeNomes(*d.grdNoSel, {no});
        d.grdNoSel->setCells(0, 0, QCoreApplication::translate("Corvane", "Nós Selecionados"));
    }
    void graficoSeries(bool is2DH, bool nodal) override { GraficoSeriesNodais(janela_, pagina_, is2DH, nodal); }

private:
    TfrmModeloHidrodinamico& janela_;
    TPaginaSerieNodal& pagina_;
};

void LigaSerieNodal(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p,
                    const std::shared_ptr<TFonteResultadosHidro>& resultados)
{
    p.fonte.resultados = resultados;
    p.fonte.ligacoes = std::make_shared<LigacoesSerieNodalJanela>(w, p);
}

void LigaMapasResultado(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& p)
{
    // A geographic mesh's table is written in longitude and latitude about
    // the mesh's own origin.
    p.geraArquivoVetores = [&w](const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e) {
        TEntradaVetores comOrigem = e;
        if (comOrigem.geografica)
            comOrigem.origem = GeoreferenciaMalha(w.IdMalha()).origem;
        return GeraArquivoVetores(arquivo, posicao, comOrigem);
    };
}

// The station graphs: the window's dialog, the model's part of the request
// with the view's rows and the 3D choice, the worksheet through the station
// writers.
void GraficoEstacoes(TfrmModeloHidrodinamico& w, TFonteResultadosHidro& resultados,
                     const TPedidoGraficoEstacoes& pedido)
{
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
    TContextoGrafico c = ContextoGraficoModelo(w, pedido.is2DH, false);
    c.escala = w.logicalDpiY() / 96.0;
    c.rgrTempo = pedido.rgrTempo;
    c.linhasEstacoes = pedido.linhas;
    c.tempoPerfil = pedido.escolha3D.tempoPerfil / 1000.0;
    TFontesPlanilha f;
    f.contexto = resultados.contextoSeries();
    f.estacoes = [&w](const QStringList& nomes) { return EstacoesGrafico(w, nomes); };
    f.escolha3D = pedido.escolha3D;
    f.diferencaRN = resultados.diferencaRN();
    c.escreve = EscritorPlanilhas(std::move(f));
    TGrapher app;
    GeraGraficoGrapher(d, app, c);
}

// The station writers over the model's series context and the graphs
// through the window's dialog.
class SeriesEstacoesJanela : public TSeriesEstacoes {
public:
    SeriesEstacoesJanela(TfrmModeloHidrodinamico& janela, std::shared_ptr<TFonteResultadosHidro> resultados)
        : janela_(janela), resultados_(std::move(resultados))
    {
    }
    void escreve3D(const QString& arquivo, TEstacaoArray& estacoes, const EscolhaSerie3D& escolha,
                   const ArgumentosSeries3D& argumentos) override
    {
        int colunasOnda = 0;
        ReconstituiEstacoesTemporais3D(arquivo, estacoes, escolha, argumentos, colunasOnda,
                                       resultados_->contextoSeries());
    }
    void escreve2D(const QString& arquivo, const TEstacaoArray& estacoes,
                   const ArgumentosSeriesEstacoes& argumentos) override
    {
        int colunasOnda = 0;
        ReconstituiEstacoesTemporais(arquivo, estacoes, argumentos, colunasOnda, resultados_->contextoSeries());
    }
    void grafico(const TPedidoGraficoEstacoes& pedido) override { GraficoEstacoes(janela_, *resultados_, pedido); }

private:
    TfrmModeloHidrodinamico& janela_;
    std::shared_ptr<TFonteResultadosHidro> resultados_;
};

void LigaResultados3D(TfrmModeloHidrodinamico& janela, const std::shared_ptr<TFonteResultadosHidro>& resultados)
{
    auto* r3d = janela.paginaDe<TPaginaResultados3D>();
    if (auto* p = janela.paginaDe<TPaginaTabelas3D>()) {
        p->resultados = resultados;
        p->resultados3D = r3d;
    }
    if (auto* p = janela.paginaDe<TPaginaEstacoesGrafico>())
        p->series = std::make_shared<SeriesEstacoesJanela>(janela, resultados);
    if (auto* mapas = janela.paginaDe<TPaginaMapasResultado>()) {
        mapas->resultados3D = r3d;
        mapas->resultados = resultados;
    }
}

// The window's dialog and routine for one page; the node count is the nodal
// series page's.
class MapaSerieVetoresJanela : public TMapaSerieVetores {
public:
    MapaSerieVetoresJanela(TfrmModeloHidrodinamico& janela, TSerieVetoresJanela& s, TPaginaVetores pagina)
        : janela_(janela), s_(s), pagina_(pagina)
    {
    }
    bool mostraDialogo() override { return s_.mostraDialogo(pagina_); }
    void gera(int no, int estacaoVento, int vento) override { s_.gera(pagina_, no, estacaoVento, vento); }
    int totalNos() override
    {
        const TPaginaSerieNodal* p = janela_.paginaDe<TPaginaSerieNodal>();
        return p ? p->totalNos() : 0;
    }

private:
    TfrmModeloHidrodinamico& janela_;
    TSerieVetoresJanela& s_;
    TPaginaVetores pagina_;
};

} // namespace

void LigaSerieVetores(TfrmModeloHidrodinamico& janela)
{
    // The routine is a child of the window and lives as long as its pages.
    auto* s = new TSerieVetoresJanela(janela);
    const auto liga = [&janela, s](TPaginaVetores pagina) {
        return std::make_shared<MapaSerieVetoresJanela>(janela, *s, pagina);
    };
    const TPaginaSerieNodal* nodal = janela.paginaDe<TPaginaSerieNodal>();
    if (auto* p = janela.paginaDe<TPaginaSerieVetores2D>()) {
        p->vetores = liga(TPaginaVetores::Resultados2D);
        p->noNodal = nodal ? nodal->cmbNoNodal : nullptr;
    }
    if (auto* p = janela.paginaDe<TPaginaResultados3D>()) {
        p->vetores = liga(TPaginaVetores::Resultados3D);
        p->noNodal3d = nodal ? nodal->cmbNoNodal3d : nullptr;
    }
    if (auto* p = janela.paginaDe<TPaginaVento>())
        p->vetores = liga(TPaginaVetores::Vento);
}

// Binds the hooks of the window's pages to the window's routines; called once
// by the window's constructor after the pages exist.
void LigaPaginasHidro(TfrmModeloHidrodinamico& janela)
{
    const std::shared_ptr<TFonteResultadosHidro> resultados =
        CriaFonteResultadosHidro(janela, janela.paginaDe<TPaginaResultados3D>());
    if (auto* p = janela.paginaDe<TPaginaSerieNodal>())
        LigaSerieNodal(janela, *p, resultados);
    if (auto* p = janela.paginaDe<TPaginaMapasResultado>())
        LigaMapasResultado(janela, *p);
    LigaSerieVetores(janela);
    LigaResultados3D(janela, resultados);
}

// The hydrodynamic window's result source: the series context, the 3D
// level or depth and the reference-level shift of the current model, read
// from the model record, its mesh and the results page's controls.
namespace {

QString campoTexto(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsString();
}

double campoReal(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsFloat();
}

int campoInteiro(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsInteger();
}

// The model's mesh as the series writers read it, loaded once per mesh; the
// spans a context holds point into these arrays.
struct MalhaModelo {
    int carregada = 0;
    TMalha malha;

    void carrega(int malid)
    {
        CarregaMalha(malid, carregada, malha);
        if (carregada != malid)
            carregada = 0; // an incomplete mesh is read each time
    }
};

// ρg and the reference-level shift of the model's mesh.
struct ValoresMalha {
    double rhoG = 9810;
    double diferencaRN = 0;
};

ValoresMalha LeValoresMalha(TJanelaModelo& j)
{
    TADOQueryZv q(&j.conexao(), QStringLiteral("SELECT MALMASSAESPECIFICAAGUA, MALCONSTANTEDAGRAVIDADE, "
                                               "MALDIFERENCARN FROM MALHA WHERE MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), j.IdMalha(), ftInteger);
    q.Open();
    ValoresMalha v;
    if (!q.Eof()) {
        v.rhoG = q.Fields(0).AsFloat() * q.Fields(1).AsFloat();
        v.diferencaRN = q.Fields(2).AsFloat();
    }
    return v;
}

TParamAlagaSeca::Colunas ColunasAlagaSeca(TJanelaModelo& j)
{
    TParamAlagaSeca::Colunas c;
    c.permeabilidade = campoReal(j, col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO);
    c.metodo = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA);
    c.fatorRugosidade = campoReal(j, col::MODELOHIDRODINAMICO::MDHFATORRUGOSIDADE);
    c.espessura = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO);
    c.espessuraZonaTrans = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO);
    c.assimetria = campoReal(j, col::MODELOHIDRODINAMICO::MDHASSIMETRIATRANSICAO);
    c.velNulas = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHVELNULAMEIOPOROSORUG);
    c.espessuraRugoso = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSORUGOSO);
    return c;
}

// The series context of the current model: results folder, mesh arrays,
// model values, the element weights of the utility library, the linked
// sediment models' bed change (per node and per station, when the model
// computes the bed evolution), the window's question, the station rebuild
// and the wait window. The wave-generation results are not read.
ContextoSeries ContextoSeriesModelo(TJanelaModelo& j, MalhaModelo& m)
{
    m.carrega(j.IdMalha());
    ContextoSeries c;
    c.pastaResultados = DiretorioResultados(campoTexto(j, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    const TMalha& malha = m.malha;
    c.malha = MalhaSeries{malha.nos.Profundidade, malha.nos.Rugosidade, malha.nos.X, malha.nos.Y,
                          malha.Elementos,        malha.NumElementos};
    c.rhoG = LeValoresMalha(j).rhoG;
    c.dataInicial =
        DiaDataInicial(j.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime());
    c.tempoFinalSimulacao = campoReal(j, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO);
    c.numPontosVertical = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    c.alagaSeca = ColunasAlagaSeca(j);
    const TModelosFundo fundo = ModelosFundo(j.tblModelo());
    c.seriesFundoEstacao = SeriesFundoLigadas(fundo);
    c.variacaoFundo = VariacaoFundoLigada(fundo);
    // The binding table is read at the call: the engines are loaded by then.
    c.calcEst = [](int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x, double y,
                   const double* X, const double* Y, double* N, const int32_t* conn) {
        meshEngines().CALCEST(elem, nElem, nNodes, nn, status, x, y, X, Y, N, conn);
    };
    c.pergunta = [&j](const QString& texto) { return j.Pergunta(texto); };
    c.reconstroiEstacao = [mdhid = j.IdModelo()](int numero) {
        TfrmResconstroiResultTemporais::ReconstroiModelo(TModelos::Kelvradinamico, mdhid, numero);
    };
    c.espera = EsperaModelo();
    return c;
}

// The 3D page's level or depth with the model's stored levels and planes.
EscolhaVertical3D EscolhaVerticalModelo(TJanelaModelo& w, const TPaginaResultados3D* r3d)
{
    EscolhaVertical3D e;
    e.pastaResultados = DiretorioResultados(campoTexto(w, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    e.numPontosVertical = campoInteiro(w, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    if (r3d) {
        e.porNivel = !(r3d->rgrProfundidade && r3d->rgrProfundidade->isChecked());
        if (r3d->cmbNivelZMapa)
            e.textoNivel = r3d->cmbNivelZMapa->currentText();
        if (r3d->cmbProfundidadeMapa3D)
            e.textoProfundidade = r3d->cmbProfundidadeMapa3D->currentText();
    }
    TADOQueryZv niveis(&w.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID = :MDHID "
                                                    "ORDER BY PLAPLANO"));
    niveis.SetParam(QStringLiteral("MDHID"), w.IdModelo(), ftInteger);
    for (niveis.Open(); !niveis.Eof(); niveis.Next())
        e.niveis.push_back(niveis.Fields(0).AsInteger());
    TADOQueryZv planos(&w.conexao(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D WHERE "
                                                    "MDHID = :MDHID ORDER BY PROPROFUNDIDADE"));
    planos.SetParam(QStringLiteral("MDHID"), w.IdModelo(), ftInteger);
    for (planos.Open(); !planos.Eof(); planos.Next())
        e.profundidades.push_back(static_cast<float>(planos.Fields(0).AsFloat()));
    return e;
}

class FonteResultadosJanela : public TFonteResultadosHidro {
public:
    FonteResultadosJanela(TJanelaModelo& janela, const TPaginaResultados3D* r3d) : janela_(janela), r3d_(r3d) {}
    ContextoSeries contextoSeries() override { return ContextoSeriesModelo(janela_, malha_); }
    EscolhaVertical3D vertical() override { return EscolhaVerticalModelo(janela_, r3d_); }
    double diferencaRN() override { return LeValoresMalha(janela_).diferencaRN; }

private:
    TJanelaModelo& janela_;
    const TPaginaResultados3D* r3d_;
    MalhaModelo malha_;
};

} // namespace

std::shared_ptr<TFonteResultadosHidro> CriaFonteResultadosHidro(TJanelaModelo& janela,
                                                                const TPaginaResultados3D* resultados3D)
{
    return std::make_shared<FonteResultadosJanela>(janela, resultados3D);
}

// The vector time-series maps as the window draws them (SerieVetoresJanela.h).
namespace {

constexpr const char* kNomeObjeto = "serieVetoresJanela";

TField& campo(TfrmModeloHidrodinamico& w, const char* nome)
{
    return w.tblModelo().FieldByName(QString::fromLatin1(nome));
}

// The shown unit of a result-time view (0 s, 1 h, 2 days, 3 date).
int unidadeLista(const TfrmModeloHidrodinamico& w, bool tresD)
{
    const TPaginaTemposResultado* t = PaginaTemposResultado(w.paginas());
    const QTableView* v = t ? t->vista(tresD) : nullptr;
    return v ? PrimeiraColunaVisivel(*v) : 0;
}

// The station grid of a result page, by the names its group gives it.
QAbstractItemView* gradeEstacoes(const TfrmModeloHidrodinamico& w, bool tresD)
{
    static constexpr const char* kNomes[2][2] = {{"tbvGrafico", "grdGrafico"}, {"tbvGrafico3D", "grdGrafico3D"}};
    for (const char* nome : kNomes[tresD ? 1 : 0])
        if (auto* v = qobject_cast<QAbstractItemView*>(w.pagina(QString::fromLatin1(nome))))
            return v;
    return nullptr;
}

// ESTNOME of the first selected row (the lowest); a data grid finds the
// column by its field, any other view shows the name first.
QString nomeSelecionado(const QAbstractItemView& v)
{
    const QItemSelectionModel* s = v.selectionModel();
    if (!s || !v.model())
        return {};
    QModelIndexList linhas = s->selectedRows();
    if (linhas.isEmpty())
        return {};
    std::sort(linhas.begin(), linhas.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    int coluna = 0;
    if (const auto* g = qobject_cast<const TGridZv*>(&v)) {
        int visivel = 0;
        for (const TGridColumn& k : g->Columns()) {
            if (!k.Visible)
                continue;
            if (k.FieldName.compare(QLatin1String(col::ESTACAO::ESTNOME), Qt::CaseInsensitive) == 0) {
                coluna = visivel;
                break;
            }
            ++visivel;
        }
    }
    return v.model()->index(linhas.front().row(), coluna).data().toString().trimmed();
}

} // namespace

TSerieVetoresJanela::TSerieVetoresJanela(TfrmModeloHidrodinamico& janela) : QObject(&janela), w_(janela)
{
    setObjectName(QString::fromLatin1(kNomeObjeto));
    dialogo = new TdlgMapaVetores(&janela);
}

bool TSaidasSerieVetores::executa(TdlgMapaVetores& d, const TJanelaMapaVetores& j)
{
    return d.Executa(j);
}

void TSaidasSerieVetores::rotina(QWidget* janela, int no, int estacaoVento, int vento, const TOpcoesSerieVetores& o,
                                 const TFontesSerieVetores& f)
{
    const QString rascunho = DiretorioRascunho();
    QDir().mkpath(rascunho);
    GeraSerieVetores(janela, no, estacaoVento, vento, o, f, rascunho);
}

QString TSerieVetoresJanela::estacaoSelecionada(bool tresD) const
{
    const QAbstractItemView* v = gradeEstacoes(w_, tresD);
    return v ? nomeSelecionado(*v) : QString();
}

bool TSerieVetoresJanela::mostraDialogo(TPaginaVetores pagina)
{
    return saidas->executa(*dialogo, janelaDialogo(pagina));
}

void TSerieVetoresJanela::gera(TPaginaVetores pagina, int no, int estacaoVento, int vento)
{
    saidas->rotina(&w_, no, estacaoVento, vento, opcoes(), fontes(pagina));
}

TOpcoesSerieVetores TSerieVetoresJanela::opcoes()
{
    TOpcoesSerieVetores o = dialogo->opcoes();
    o.arquivoMapaBase = MapaBaseDaMalha(w_.IdMalha());
    o.incluiOndas = campo(w_, col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() == 1;
    return o;
}

QString TSerieVetoresJanela::textoIntervalo(TPaginaVetores pagina) const
{
    if (pagina == TPaginaVetores::Vento) {
        const TPaginaVento* v = w_.paginaDe<TPaginaVento>();
        return v && v->fraVento && v->fraVento->txtIntTempoGeral ? v->fraVento->txtIntTempoGeral->text() : QString();
    }
    const auto* e = qobject_cast<const QLineEdit*>(w_.pagina(QStringLiteral("txtTempoResultadoTemporal")));
    return e ? e->text() : QString();
}

TJanelaMapaVetores TSerieVetoresJanela::janelaDialogo(TPaginaVetores pagina)
{
    TJanelaMapaVetores j;
    j.postaModelo = [this] { corvane::postPendingEdit(w_.tblModelo()); };
    j.modelo = [this, pagina] {
        TModeloMapaVetores m;
        m.intervaloResultados = campo(w_, col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTTEMP).AsFloat();
        m.tempoInicial = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
        m.tempoFinal = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO).AsFloat();
        m.unidade = unidadeLista(w_, false);
        m.dataInicial = campo(w_, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
        m.textoIntervalo = textoIntervalo(pagina);
        return m;
    };
    j.recusaIntervaloResultados = [this](const QString& texto) {
        w_.Recusa(w_.pagina(QStringLiteral("txtTempoResultadoTemporal")), texto);
    };
    return j;
}

double TSerieVetoresJanela::intervaloVento() const
{
    // The wind page's row holds a pending edit of the interval too.
    if (TPaginaVento* v = w_.paginaDe<TPaginaVento>(); v && v->sqlVento.Active() && !v->sqlVento.IsEmpty())
        return v->sqlVento.FieldByName(col::VENTO::VENINTTEMPOGERAL).AsFloat();
    return 0;
}

TFontesSerieVetores TSerieVetoresJanela::fontes(TPaginaVetores pagina)
{
    TFontesSerieVetores f;
    f.serieNo = [this, pagina](int no, const QString& arquivo, bool comOndas) {
        serieNo(pagina, no, arquivo, comOndas);
    };
    f.ventoEstacao = [](int evhid) { return LinhasVentoSerieVetores(true, evhid); };
    f.ventoUniforme = [](int venid) { return LinhasVentoSerieVetores(false, venid); };
    f.tempoInicialSimulacao = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    f.intervaloVento = intervaloVento();
    f.serieEstacao = [this, pagina](const QString& arquivo, const TOpcoesSerieVetores& o) {
        serieEstacao(pagina, arquivo, o);
    };
    f.informa = [this](const QString& texto) { w_.Mensagem(texto, mtInformation); };
    return f;
}

// The nodal writer's list form over the chosen times of the page's list
// (all when fewer than two are chosen); the 3D page's level or depth in 3D.
void TSerieVetoresJanela::serieNo(TPaginaVetores pagina, int no, const QString& arquivo, bool comOndas)
{
    TPaginaSerieNodal* p = w_.paginaDe<TPaginaSerieNodal>();
    const bool is2DH = pagina != TPaginaVetores::Resultados3D;
    if (!p || !p->fonte.resultados || !p->fonte.ligacoes)
        throw std::runtime_error("the nodal series of the results page are not available");
    p->fonte.ligacoes->poeNoNaLista(QString::number(no));
    const TemposSerieNodal t = p->fonte.ligacoes->tempos(is2DH);
    const EscolhaVertical3D vertical = is2DH ? EscolhaVertical3D{} : p->fonte.resultados->vertical();
    SelecaoSeriesNodais s{{QString::number(no)}, t.tempos, t.textos, t.selecionadas, is2DH ? nullptr : &vertical};
    ArgumentosSeriesNodais a;
    a.is2DH = is2DH;
    a.comOndas = comOndas;
    a.modoSaida = ModoSaidaSerie::Lista;
    a.numPontosVertical = campo(w_, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger();
    a.anguloSecao = kSemSecao;
    ReconstituiSeriesNodais(arquivo, s, a, p->fonte.resultados->contextoSeries());
}

// The first selected station of the page's grid: 2DH its file's records of
// the two combo items, 3D the 3D writer's list form up to the end time.
void TSerieVetoresJanela::serieEstacao(TPaginaVetores pagina, const QString& arquivo, const TOpcoesSerieVetores& o)
{
    const bool tresD = pagina == TPaginaVetores::Resultados3D;
    // A map without a station chosen (none selected, or asked from the wind
    // page without a wind station) has no series to draw.
    const QString nome = pagina == TPaginaVetores::Vento ? QString() : estacaoSelecionada(tresD);
    TEstacaoArray estacoes = nome.isEmpty() ? TEstacaoArray{} : EstacoesGrafico(w_, {nome});
    if (estacoes.empty())
        throw corvane::ComponentError(traduz(textos_resultados_3d::kSelecioneEstacao));
    if (!tresD) {
        const QDir pasta(DiretorioResultados(campo(w_, col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString()));
        EscreveSerieBruta(arquivo, LeSerieEstacao2D(pasta.filePath(NomeArquivoEstacao(2, estacoes.front().numero)),
                                                    o.indiceInicial, o.indiceFinal));
        return;
    }
    TPaginaSerieNodal* p = w_.paginaDe<TPaginaSerieNodal>();
    const TPaginaResultados3D* r = w_.paginaDe<TPaginaResultados3D>();
    if (!p || !p->fonte.resultados || !r)
        throw std::runtime_error("the 3D station series of the results page are not available");
    ArgumentosSeries3D a;
    a.modoSaida = ModoSaidaSerie::Lista;
    // The series ends at the dialog's end time, read in its list's unit.
    a.tempoFinal = ConverteTempoSegundos(o.unidade, o.textoFinal, o.dataInicial).toDouble();
    const EscolhaSerie3D escolha =
        EscolhaSerieGrafico(r->escolhaGrafico(), unidadeLista(w_, true),
                            DiaDataInicial(campo(w_, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime()));
    int colunasOnda = 0;
    ReconstituiEstacoesTemporais3D(arquivo, estacoes, escolha, a, colunasOnda, p->fonte.resultados->contextoSeries());
}

TSerieVetoresJanela* SerieVetoresDaJanela(const TfrmModeloHidrodinamico& janela)
{
    return dynamic_cast<TSerieVetoresJanela*>(
        janela.findChild<QObject*>(QString::fromLatin1(kNomeObjeto), Qt::FindDirectChildrenOnly));
}
