// The window's routines behind the 3D results tab and the 2DH station group:
// the plane or depth of the 3D tables and maps with the model's stored
// levels and planes, the station tables through the 2DH and 3D station
// writers over the model's series context, and the station graphs through
// the window's graph dialog.
#include "FonteResultadosHidro.h"
#include "LigacoesPaginasHidro.h"

#include "GraficosJanela.h"
#include "Grapher.h"
#include "PaginaEstacoesGrafico.h"
#include "PaginaMapasResultado.h"
#include "PaginaResultados3D.h"
#include "PaginaTabelas3D.h"
#include "PlanilhasGrafico.h"
#include "TfrmModeloHidrodinamico.h"

#include <QComboBox>

namespace {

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

} // namespace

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
