// The window's routines behind the hooks of its page objects. The pages keep
// their services as replaceable functions so that tests can drive them with
// fakes; the real window binds them here once, right after the pages exist:
// the nodal series (the series context of the model, the graph dialog's node
// list, the graph), the result maps' vector table of a geographic mesh, the
// mean-level imports' file, and the run guard and result-time rebuild of the
// initial conditions' import from a result.
#include "LigacoesPaginasHidro.h"
#include "SchemaColumns.h"
#include "TfrmModeloHidrodinamico.h"

#include "FundoModelosLigados.h"
#include "GraficosJanela.h"
#include "Grapher.h"
#include "HydroTimes.h"
#include "MeshEngines.h"
#include "MeshLoader.h"
#include "PaginaCondicaoInicial.h"
#include "PaginaMapasResultado.h"
#include "PaginaNivelMedio.h"
#include "PaginaSerieNodal.h"
#include "PlanilhasGrafico.h"
#include "SerieVetoresJanela.h"
#include "StrGdZv.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TfrmResconstroiResultTemporais.h"

#include "Aguarde.h"
#include "FileDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <memory>
#include <stdexcept>

namespace {

QString campoTexto(TJanelaModelo& j, const char* nome)
{
    return j.tblHidro().FieldByName(QString::fromLatin1(nome)).AsString();
}

double campoReal(TJanelaModelo& j, const char* nome)
{
    return j.tblHidro().FieldByName(QString::fromLatin1(nome)).AsFloat();
}

int campoInteiro(TJanelaModelo& j, const char* nome)
{
    return j.tblHidro().FieldByName(QString::fromLatin1(nome)).AsInteger();
}

// The model's mesh as the series writers read it, loaded once per mesh; the
// spans a context holds point into these arrays.
struct MalhaModelo {
    int carregada = 0;
    TIntArray nod;
    TRealArray x, y, h, rh, xc, yc;

    void carrega(int malid)
    {
        CarregaMalha(malid, carregada, nod, x, y, h, rh, xc, yc);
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
    q.SetParam(QStringLiteral("MALID"), j.MALID(), ftInteger);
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
    m.carrega(j.MALID());
    ContextoSeries c;
    c.pastaResultados = DiretorioResultados(campoTexto(j, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    c.malha = MalhaSeries{m.h, m.rh, m.xc, m.yc, m.nod, static_cast<int32_t>(m.nod.size() / 11)};
    c.rhoG = LeValoresMalha(j).rhoG;
    c.dataInicial =
        DiaDataInicial(j.tblHidro().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime());
    c.tempoFinalSimulacao = campoReal(j, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO);
    c.numPontosVertical = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    c.alagaSeca = ColunasAlagaSeca(j);
    const TModelosFundo fundo = ModelosFundo(j.tblHidro());
    c.seriesFundoEstacao = SeriesFundoLigadas(fundo);
    c.variacaoFundo = VariacaoFundoLigada(fundo);
    // The binding table is read at the call: the engines are loaded by then.
    c.calcEst = [](int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x, double y,
                   const double* X, const double* Y, double* N, const int32_t* conn) {
        meshEngines().CALCEST(elem, nElem, nNodes, nn, status, x, y, X, Y, N, conn);
    };
    c.pergunta = [&j](const QString& texto) { return j.Pergunta(texto); };
    c.reconstroiEstacao = [mdhid = j.MDHID()](int numero) {
        TfrmResconstroiResultTemporais::ReconstroiModelo(TModelos::Kelvradinamico, mdhid, numero);
    };
    c.iniciaEspera = [](int maximo) { TfrmAguarde::Configura(maximo, true); };
    c.avancaEspera = [](const QString& texto) {
        if (frmAguarde)
            frmAguarde->passo(texto, 1);
    };
    c.cancelado = [] { return frmAguarde && frmAguarde->Cancelado(); };
    c.fechaEspera = [] {
        if (frmAguarde)
            frmAguarde->close();
    };
    return c;
}

// The graph of the nodal series buttons: the window's graph dialog with the
// node of the page, the model's part of the request, the worksheet through
// the nodal-series writer, and the graph program.
void GraficoSeriesNodais(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p, MalhaModelo& m, bool is2DH, bool nodal)
{
    if (!is2DH && !p.fonte.vertical)
        throw std::runtime_error("the 3D level and depth choice of the results page is not available");
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
    TContextoGrafico c = ContextoGraficoModelo(w, is2DH, nodal);
    c.escala = w.logicalDpiY() / 96.0;
    if (QComboBox* combo = is2DH ? p.cmbNoNodal : p.cmbNoNodal3d)
        c.noDaPagina = combo->currentText().trimmed();
    const TemposSerieNodal t = p.fonte.tempos ? p.fonte.tempos(is2DH) : TemposSerieNodal{};
    auto vertical = std::make_shared<EscolhaVertical3D>(is2DH ? EscolhaVertical3D{} : p.fonte.vertical());
    TFontesPlanilha f;
    f.contexto = ContextoSeriesModelo(w, m);
    f.estacoes = [&w](const QStringList& nomes) { return EstacoesGrafico(w, nomes); };
    f.tempos = SelecaoSeriesNodais{{}, t.tempos, t.textos, t.selecionadas, is2DH ? nullptr : vertical.get()};
    f.diferencaRN = LeValoresMalha(w).diferencaRN;
    TEscritorPlanilha escreve = EscritorPlanilhas(std::move(f));
    c.escreve = [escreve, vertical](const TPedidoPlanilha& pedido) { return escreve(pedido); };
    TGrapher app;
    GeraGraficoGrapher(d, app, c);
}

// The 3D page's level or depth with the model's stored levels and planes.
EscolhaVertical3D EscolhaVerticalModelo(TfrmModeloHidrodinamico& w)
{
    EscolhaVertical3D e;
    e.pastaResultados = DiretorioResultados(campoTexto(w, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    e.numPontosVertical = campoInteiro(w, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    const auto* porProfundidade = w.findChild<QAbstractButton*>(QStringLiteral("rgrProfundidade"));
    e.porNivel = !(porProfundidade && porProfundidade->isChecked());
    if (const auto* c = w.findChild<QComboBox*>(QStringLiteral("cmbNivelZMapa")))
        e.textoNivel = c->currentText();
    if (const auto* c = w.findChild<QComboBox*>(QStringLiteral("cmbProfundidadeMapa3D")))
        e.textoProfundidade = c->currentText();
    TADOQueryZv niveis(&w.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID = :MDHID "
                                                    "ORDER BY PLAPLANO"));
    niveis.SetParam(QStringLiteral("MDHID"), w.MDHID(), ftInteger);
    for (niveis.Open(); !niveis.Eof(); niveis.Next())
        e.niveis.push_back(niveis.Fields(0).AsInteger());
    TADOQueryZv planos(&w.conexao(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D WHERE "
                                                    "MDHID = :MDHID ORDER BY PROPROFUNDIDADE"));
    planos.SetParam(QStringLiteral("MDHID"), w.MDHID(), ftInteger);
    for (planos.Open(); !planos.Eof(); planos.Next())
        e.profundidades.push_back(static_cast<float>(planos.Fields(0).AsFloat()));
    return e;
}

void LigaSerieNodal(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p)
{
    p.fonte.vertical = [&w] { return EscolhaVerticalModelo(w); };
    auto malha = std::make_shared<MalhaModelo>();
    p.fonte.contexto = [&w, malha] { return ContextoSeriesModelo(w, *malha); };
    p.fonte.poeNoNaLista = [&w](const QString& no) {
        TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
        PreencheGradeNomes(*d.grdNoSel, {no});
        d.grdNoSel->setCells(0, 0, QCoreApplication::translate("Corvane", "Nós Selecionados"));
    };
    p.fonte.graficoSeries = [&w, &p, malha](bool is2DH, bool nodal) {
        GraficoSeriesNodais(w, p, *malha, is2DH, nodal);
    };
}

void LigaMapasResultado(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& p)
{
    // A geographic mesh's table is written in longitude and latitude about
    // the mesh's own origin.
    p.geraArquivoVetores = [&w](const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e) {
        TEntradaVetores comOrigem = e;
        if (comOrigem.geografica)
            comOrigem.origem = QuadroMalha(w.MALID()).origem;
        return GeraArquivoVetores(arquivo, posicao, comOrigem);
    };
}

// The import of initial conditions from a result: the window's run
// cancellation first (nothing more while the run goes on), and the window's
// result-time lists rebuilt once the results are gone.
void LigaCondicaoInicial(TfrmModeloHidrodinamico& w, TPaginaCondicaoInicial& p)
{
    p.semExecucao = [&w] {
        w.btnCancelaExecucaoClick();
        return !(w.execucao() && w.execucao()->executando());
    };
    p.atualizaTemposResultado = [&w] { w.AtualizaTemposResultado(); };
}

// The mean-level imports read the file the data module's open dialog picks.
void LigaNivelMedio(TPaginaNivelMedio& p)
{
    p.arquivoParaLer = [] {
        TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
        return d.Execute() ? d.FileName() : QString();
    };
}

} // namespace

std::function<ContextoSeries()> FonteContextoSeries(TfrmModeloHidrodinamico& janela)
{
    auto malha = std::make_shared<MalhaModelo>();
    return [&janela, malha] { return ContextoSeriesModelo(janela, *malha); };
}

EscolhaVertical3D EscolhaVerticalJanela(TfrmModeloHidrodinamico& janela)
{
    return EscolhaVerticalModelo(janela);
}

double DiferencaRNJanela(TfrmModeloHidrodinamico& janela)
{
    return LeValoresMalha(janela).diferencaRN;
}

// Binds the hooks of the window's pages to the window's routines; called once
// by the window's constructor after the pages exist.
void LigaPaginasHidro(TfrmModeloHidrodinamico& janela)
{
    if (auto* p = janela.paginaDe<TPaginaSerieNodal>())
        LigaSerieNodal(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaMapasResultado>())
        LigaMapasResultado(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaNivelMedio>())
        LigaNivelMedio(*p);
    if (auto* p = janela.paginaDe<TPaginaCondicaoInicial>())
        LigaCondicaoInicial(janela, *p);
    LigaSerieVetores(janela);
    LigaResultados3D(janela);
}
