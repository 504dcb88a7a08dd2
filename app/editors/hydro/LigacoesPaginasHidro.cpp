// The window's routines behind the hooks of its page objects: the one place
// where the real window binds its pages' services, right after the pages
// exist (tests bind their own). The window's result source, the nodal series
// (the graph dialog's node list, the graph), the result maps' vector table
// of a geographic mesh, and the mean-level imports' file; the 3D results tab
// and the 2DH station group (the plane or depth of the 3D tables and maps
// with the model's stored levels and planes, the station tables through the
// station writers over the model's series context, the station graphs
// through the window's graph dialog); the vector time-series buttons of the
// result pages and of the wind page over the window's one dialog and
// routine, the result pages' node buttons reading the nodal series page's
// node combos.
#include "FileDialogs.h"
#include "FonteResultadosHidro.h"
#include "GraficosJanela.h"
#include "Grapher.h"
#include "MapaSerieVetores.h"
#include "MeshLoader.h"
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

#include <QComboBox>
#include <memory>
#include <stdexcept>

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
    const TemposSerieNodal t = p.fonte.tempos ? p.fonte.tempos(is2DH) : TemposSerieNodal{};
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

void LigaSerieNodal(TfrmModeloHidrodinamico& w, TPaginaSerieNodal& p,
                    const std::shared_ptr<TFonteResultadosHidro>& resultados)
{
    p.fonte.resultados = resultados;
    p.fonte.poeNoNaLista = [&w](const QString& no) {
        TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
        PreencheGradeNomes(*d.grdNoSel, {no});
        d.grdNoSel->setCells(0, 0, QCoreApplication::translate("Corvane", "Nós Selecionados"));
    };
    p.fonte.graficoSeries = [&w, &p](bool is2DH, bool nodal) { GraficoSeriesNodais(w, p, is2DH, nodal); };
}

void LigaMapasResultado(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& p)
{
    // A geographic mesh's table is written in longitude and latitude about
    // the mesh's own origin.
    p.geraArquivoVetores = [&w](const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e) {
        TEntradaVetores comOrigem = e;
        if (comOrigem.geografica)
            comOrigem.origem = QuadroMalha(w.IdMalha()).origem;
        return GeraArquivoVetores(arquivo, posicao, comOrigem);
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

// The 3D maps: the plane or depth of "Seleção de Planos" for the dialog's
// refusals and for the readers of the run.
void LigaMapas3D(TPaginaMapasResultado& mapas, TPaginaResultados3D& r3d,
                 const std::shared_ptr<TFonteResultadosHidro>& resultados)
{
    mapas.escolha3D = [resultados, &r3d] {
        const TEscolhaMapa3D e = r3d.escolhaMapa();
        TEscolha3DMapa m;
        m.preparo.pagina3D = true;
        m.preparo.porNivel = e.porNivel;
        m.preparo.cmbNivelZMapa = r3d.cmbNivelZMapa;
        m.preparo.cmbProfundidadeMapa3D = r3d.cmbProfundidadeMapa3D;
        m.preparo.nivelVazio = e.nivel.isEmpty();
        m.preparo.profundidadeVazia = e.profundidade.isEmpty();
        m.vertical = resultados->vertical();
        return m;
    };
}

void LigaResultados3D(TfrmModeloHidrodinamico& janela, const std::shared_ptr<TFonteResultadosHidro>& resultados)
{
    auto* r3d = janela.paginaDe<TPaginaResultados3D>();
    if (auto* p = janela.paginaDe<TPaginaTabelas3D>()) {
        p->resultados = resultados;
        p->resultados3D = r3d;
    }
    if (auto* p = janela.paginaDe<TPaginaEstacoesGrafico>())
        p->series = std::make_shared<SeriesEstacoesJanela>(janela, resultados);
    auto* mapas = janela.paginaDe<TPaginaMapasResultado>();
    if (mapas && r3d && r3d->cmbNivelZMapa)
        LigaMapas3D(*mapas, *r3d, resultados);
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
        return p && p->fonte.totalNos ? p->fonte.totalNos() : 0;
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
    const std::shared_ptr<TFonteResultadosHidro> resultados = CriaFonteResultadosHidro(janela);
    if (auto* p = janela.paginaDe<TPaginaSerieNodal>())
        LigaSerieNodal(janela, *p, resultados);
    if (auto* p = janela.paginaDe<TPaginaMapasResultado>())
        LigaMapasResultado(janela, *p);
    if (auto* p = janela.paginaDe<TPaginaNivelMedio>())
        LigaNivelMedio(*p);
    LigaSerieVetores(janela);
    LigaResultados3D(janela, resultados);
}
