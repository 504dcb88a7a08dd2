// The window's routines behind the hooks of its page objects. The pages keep
// their services as replaceable functions so that tests can drive them with
// fakes; the real window binds them here once, right after the pages exist:
// the nodal series (time lists, the series context of the model, the graph),
// the result maps' vector table and animation steps, and the flux pages'
// isovalue map and meteorological-data dialog, the mean-level imports' file.
#include "TfrmModeloHidrodinamico.h"

#include "AnimacaoGIF.h"
#include "DateTimeDays.h"
#include "DialogZv.h"
#include "DialogoIsovalores.h"
#include "GraficosJanela.h"
#include "Grapher.h"
#include "MeshEngines.h"
#include "MeshLoader.h"
#include "PaginaFluxos.h"
#include "PaginaMapasResultado.h"
#include "PaginaNivelMedio.h"
#include "PaginaSerieNodal.h"
#include "PlanilhasGrafico.h"
#include "StrGdZv.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TFrameAnimacao.h"
#include "TfrmResconstroiResultTemporais.h"
#include "dlgMapaDadosMet.h"

#include "Aguarde.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QFontComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace {

QString campoTexto(TJanelaHidro& j, const char* nome)
{
    return j.tblHidro().FieldByName(QString::fromLatin1(nome)).AsString();
}

double campoReal(TJanelaHidro& j, const char* nome)
{
    return j.tblHidro().FieldByName(QString::fromLatin1(nome)).AsFloat();
}

int campoInteiro(TJanelaHidro& j, const char* nome)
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

ValoresMalha LeValoresMalha(TJanelaHidro& j)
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

TParamAlagaSeca::Colunas ColunasAlagaSeca(TJanelaHidro& j)
{
    TParamAlagaSeca::Colunas c;
    c.permeabilidade = campoReal(j, "MDHPERMEABILIDMEIOPOROSO");
    c.metodo = campoInteiro(j, "MDHTIPOALAGASECA");
    c.fatorRugosidade = campoReal(j, "MDHFATORRUGOSIDADE");
    c.espessura = campoReal(j, "MDHESPESSURAMEIOPOROSO");
    c.espessuraZonaTrans = campoReal(j, "MDHESPESSURAZONATRANSICAO");
    c.assimetria = campoReal(j, "MDHASSIMETRIATRANSICAO");
    c.velNulas = campoInteiro(j, "MDHVELNULAMEIOPOROSORUG");
    c.espessuraRugoso = campoReal(j, "MDHESPESSURAMEIOPOROSORUGOSO");
    return c;
}

// The series context of the current model: results folder, mesh arrays,
// model values, the element weights of the utility library, the window's
// question, the station rebuild and the wait window. The linked sediment
// models' bed change and the wave-generation results are not read: depth is
// the mesh's.
ContextoSeries ContextoSeriesModelo(TJanelaHidro& j, MalhaModelo& m)
{
    m.carrega(j.MALID());
    ContextoSeries c;
    c.pastaResultados = DiretorioResultados(campoTexto(j, "MDHDIRETORIO"));
    c.malha = MalhaSeries{m.h, m.rh, m.xc, m.yc, m.nod, static_cast<int32_t>(m.nod.size() / 11)};
    c.rhoG = LeValoresMalha(j).rhoG;
    c.dataInicial = campoReal(j, "MDHDATAINICIALMODELO");
    c.tempoFinalSimulacao = campoReal(j, "MDHTEMPOFINALSIMULACAO");
    c.numPontosVertical = campoInteiro(j, "MDHNUMPONTOSVERTICAL");
    c.alagaSeca = ColunasAlagaSeca(j);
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

// The rows of the result-time view of a tab ("vieResult2D", "vieResult3D")
// the user selected; none while the tab has no such view.
std::vector<int> LinhasSelecionadas(TJanelaHidro& j, bool is2DH)
{
    std::vector<int> linhas;
    QWidget* tab = j.pagina(is2DH ? QStringLiteral("tab2d") : QStringLiteral("tab3d"));
    auto* vista =
        tab ? tab->findChild<QAbstractItemView*>(is2DH ? QStringLiteral("vieResult2D") : QStringLiteral("vieResult3D"))
            : nullptr;
    if (vista && vista->selectionModel())
        for (const QModelIndex& i : vista->selectionModel()->selectedRows())
            linhas.push_back(i.row());
    return linhas;
}

// A result-time list of the window: its times, their seconds texts and the
// selected rows.
TemposSerieNodal TemposDaLista(TfrmModeloHidrodinamico& w, bool is2DH)
{
    TemposSerieNodal t;
    t.tempos = is2DH ? w.listasTempos.tempos2D() : w.listasTempos.tempos3D();
    for (double s : t.tempos)
        t.textos << ListasTempos::TextoSegundos(s);
    t.selecionadas = LinhasSelecionadas(w, is2DH);
    return t;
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
    const TemposSerieNodal t = TemposDaLista(w, is2DH);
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

void LigaSerieNodal(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p)
{
    auto malha = std::make_shared<MalhaModelo>();
    p.fonte.tempos = [&w](bool is2DH) { return TemposDaLista(w, is2DH); };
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

// The animation of a map run: made by `prepara` from the dialog's animation
// settings, the model's results folder and the time list of the run.
struct AnimacaoMapas {
    std::unique_ptr<TAnimacaoGIF> gif;
    std::vector<double> tempos;

    TAnimacaoGIF& atual() const
    {
        if (!gif)
            throw std::logic_error("animation step before its preparation");
        return *gif;
    }
};

TPassosAnimacao PassosAnimacaoJanela(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& p)
{
    auto a = std::make_shared<AnimacaoMapas>();
    TPassosAnimacao passos;
    passos.prepara = [&w, &p, a] {
        const bool tresD = p.dlgSurferMapa->tresD();
        a->tempos = p.listaTempos ? p.listaTempos(tresD).tempos
                                  : (tresD ? w.listasTempos.tempos3D() : w.listasTempos.tempos2D());
        a->gif = std::make_unique<TAnimacaoGIF>(p.dlgSurferMapa->opcoes().animacao,
                                                DiretorioResultados(campoTexto(w, "MDHDIRETORIO")),
                                                TJanelaAnimacao::padrao());
    };
    passos.quadro = [a](int linha, const QString& texto) { a->atual().passoQuadro(linha, texto); };
    passos.exigeQuadro = [a](int) { a->atual().desenhaMapa(); };
    passos.rotuloTempo = [a](const TPlotDocument& plot, int linha, int) {
        const auto k = static_cast<std::size_t>(linha);
        a->atual().rotuloTempo(*plot, linha, k < a->tempos.size() ? a->tempos[k] : 0.0);
    };
    passos.exportaQuadro = [a](const TPlotDocument& plot, int) { a->atual().exportaQuadro(plot); };
    passos.monta = [a] { a->atual().monta(); };
    passos.libera = [a] { a->gif.reset(); };
    return passos;
}

// The animation page of the map dialog: the editors' animation frame.
class TFrameAnimacaoDialogo : public TFrameAnimacaoMapa {
public:
    // A frame put in its place later takes the page alone.
    ~TFrameAnimacaoDialogo() override { delete frame_.data(); }
    QWidget* widget() override { return frame_; }
    void zeraPulados() override { frame_->spnPulados->setValue(0); }
    void fonteArialSeVazia() override
    {
        if (frame_->cmbFonte->currentText().trimmed().isEmpty())
            frame_->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial")));
    }
    void AtualizaCombos(const QStringList& tempos, int inicio, int fim) override
    {
        frame_->AtualizaCombos(tempos);
        frame_->cmbTempoInicial->setCurrentIndex(inicio);
        frame_->cmbTempoFinal->setCurrentIndex(fim);
    }
    TOpcoesAnimacao config() const override { return LeOpcoesAnimacao(*frame_); }
    Verificacao verificacao() const override
    {
        Verificacao v;
        v.geraAnimacao = frame_->chkGeraAnima->isChecked();
        v.arquivoAnimacao = frame_->txtArqAnimacao->text();
        v.incluiTempo = frame_->chkIncluiAnimacaoTempo->isChecked();
        v.tipoTempo = frame_->chkTipoSaidaTempo->ItemIndex();
        v.dataInicial = frame_->txtDataInicial->text();
        return v;
    }

private:
    // On the dialog's animation page once placed there; the page may go first.
    QPointer<TFrameAnimacao> frame_ = new TFrameAnimacao;
};

void LigaMapasResultado(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& p)
{
    p.dlgSurferMapa->defineFrameAnimacao(std::make_unique<TFrameAnimacaoDialogo>());
    // A geographic mesh's table is written in longitude and latitude about
    // the mesh's own origin.
    p.geraArquivoVetores = [&w](const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e) {
        TEntradaVetores comOrigem = e;
        if (comOrigem.geografica)
            comOrigem.origem = QuadroMalha(w.MALID()).origem;
        return GeraArquivoVetores(arquivo, posicao, comOrigem);
    };
    p.passosAnimacao = PassosAnimacaoJanela(w, p);
}

// dlgMapaDadosMet before a flux map: the step's time (or date) shown, the
// base-map choice and the isoline frame read when it closes with OK.
std::optional<TOpcoesMapaFluxo> PedeMapaDadosMet(TdlgMapaDadosMet& d, double tempo, bool temTempo, bool ehData)
{
    // The map is drawn at the step's time: shown, not edited.
    d.lblTempoVento->setVisible(temTempo);
    d.txtTempo->setVisible(temTempo && !ehData);
    d.txtDataSelecionada->setVisible(temTempo && ehData);
    d.txtTempo->setReadOnly(true);
    d.txtDataSelecionada->setReadOnly(true);
    if (temTempo && ehData)
        d.txtDataSelecionada->setDateTime(corvane::dateTimeFromDays(tempo));
    else if (temTempo)
        d.txtTempo->setValue(tempo);
    if (d.dlgMapaDadosMet->Execute() != mrOk)
        return std::nullopt;
    return OpcoesMapaFluxo(*d.fraIsoVento, d.chkComMapaBase->isChecked());
}

void LigaFluxos(TfrmModeloHidrodinamico& w, TPaginaFluxos& p)
{
    p.MapaIsovalores = [&w](const TRealArray& x, const TRealArray& y, const std::vector<double>& valores,
                            const QString& titulo) { w.MapaIsovalores(x, y, valores, titulo); };
    p.mostraDlgDesenhaIsolinha = [&w] { return w.dlgDesenhaIsolinha()->Executa(w.MALID()); };
    // A child of the window, freed with it.
    auto* dialogo = new TdlgMapaDadosMet(&w, [&w] { return w.MALID(); });
    p.pedeMapaDadosMet = [dialogo](double tempo, bool temTempo, bool ehData) {
        return PedeMapaDadosMet(*dialogo, tempo, temTempo, ehData);
    };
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

// Binds the hooks of the window's pages to the window's routines; called once
// by the window's constructor after the pages exist.
void LigaPaginasHidro(TfrmModeloHidrodinamico& janela)
{
    if (auto* p = janela.paginaDe<TPaginaSerieNodal>())
        LigaSerieNodal(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaMapasResultado>())
        LigaMapasResultado(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaFluxos>())
        LigaFluxos(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaNivelMedio>())
        LigaNivelMedio(*p);
}
