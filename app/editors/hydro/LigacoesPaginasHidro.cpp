// The window's routines behind the hooks of its page objects. The pages keep
// their services as replaceable functions and interfaces so that tests can
// drive them with fakes; the real window binds them here once, right after
// the pages exist: the window's result source, the nodal series (the graph
// dialog's node list, the graph), the result maps' vector table of a
// geographic mesh, and the mean-level imports' file.
#include "LigacoesPaginasHidro.h"
#include "FonteResultadosHidro.h"
#include "TfrmModeloHidrodinamico.h"

#include "GraficosJanela.h"
#include "Grapher.h"
#include "MeshLoader.h"
#include "PaginaMapasResultado.h"
#include "PaginaNivelMedio.h"
#include "PaginaSerieNodal.h"
#include "PlanilhasGrafico.h"
#include "SerieVetoresJanela.h"
#include "StrGdZv.h"

#include "FileDialogs.h"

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

} // namespace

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
