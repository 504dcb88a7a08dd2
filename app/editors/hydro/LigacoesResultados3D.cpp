// The window's routines behind the 3D results tab and the 2DH station group:
// the plane or depth of the 3D tables and maps with the model's stored
// levels and planes, the station tables through the 2DH and 3D station
// writers over the model's series context, and the station graphs through
// the window's graph dialog.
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
void GraficoEstacoes(TfrmModeloHidrodinamico& w, const std::function<ContextoSeries()>& contexto,
                     const TPedidoGraficoEstacoes& pedido)
{
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
    TContextoGrafico c = ContextoGraficoModelo(w, pedido.is2DH, false);
    c.escala = w.logicalDpiY() / 96.0;
    c.rgrTempo = pedido.rgrTempo;
    c.linhasEstacoes = pedido.linhas;
    c.tempoPerfil = pedido.escolha3D.tempoPerfil / 1000.0;
    TFontesPlanilha f;
    f.contexto = contexto();
    f.estacoes = [&w](const QStringList& nomes) { return EstacoesGrafico(w, nomes); };
    f.escolha3D = pedido.escolha3D;
    f.diferencaRN = DiferencaRNJanela(w);
    c.escreve = EscritorPlanilhas(std::move(f));
    TGrapher app;
    GeraGraficoGrapher(d, app, c);
}

void LigaEstacoes(TfrmModeloHidrodinamico& w, TPaginaEstacoesGrafico& p)
{
    const std::function<ContextoSeries()> contexto = FonteContextoSeries(w);
    p.escreve3D = [contexto](const QString& arquivo, TEstacaoArray& estacoes, const EscolhaSerie3D& escolha,
                             const ArgumentosSeries3D& argumentos) {
        int colunasOnda = 0;
        ReconstituiEstacoesTemporais3D(arquivo, estacoes, escolha, argumentos, colunasOnda, contexto());
    };
    p.escreve2D = [contexto](const QString& arquivo, const TEstacaoArray& estacoes,
                             const ArgumentosSeriesEstacoes& argumentos) {
        int colunasOnda = 0;
        ReconstituiEstacoesTemporais(arquivo, estacoes, argumentos, colunasOnda, contexto());
    };
    p.grafico = [&w, contexto](const TPedidoGraficoEstacoes& pedido) { GraficoEstacoes(w, contexto, pedido); };
}

// The 3D maps: the plane or depth of "Seleção de Planos" for the dialog's
// refusals and for the readers of the run.
void LigaMapas3D(TfrmModeloHidrodinamico& w, TPaginaMapasResultado& mapas, TPaginaResultados3D& r3d)
{
    mapas.escolha3D = [&w, &r3d] {
        const TEscolhaMapa3D e = r3d.escolhaMapa();
        TEscolha3DMapa m;
        m.preparo.pagina3D = true;
        m.preparo.porNivel = e.porNivel;
        m.preparo.cmbNivelZMapa = r3d.cmbNivelZMapa;
        m.preparo.cmbProfundidadeMapa3D = r3d.cmbProfundidadeMapa3D;
        m.preparo.nivelVazio = e.nivel.isEmpty();
        m.preparo.profundidadeVazia = e.profundidade.isEmpty();
        m.vertical = EscolhaVerticalJanela(w);
        return m;
    };
}

} // namespace

void LigaResultados3D(TfrmModeloHidrodinamico& janela)
{
    if (auto* p = janela.paginaDe<TPaginaTabelas3D>())
        p->vertical = [&janela] { return EscolhaVerticalJanela(janela); };
    if (auto* p = janela.paginaDe<TPaginaEstacoesGrafico>())
        LigaEstacoes(janela, *p);
    auto* mapas = janela.paginaDe<TPaginaMapasResultado>();
    auto* r3d = janela.paginaDe<TPaginaResultados3D>();
    if (mapas && r3d && r3d->cmbNivelZMapa)
        LigaMapas3D(janela, *mapas, *r3d);
}
