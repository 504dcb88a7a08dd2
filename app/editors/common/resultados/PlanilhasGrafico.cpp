/*
 * Builds the function that writes a graph's worksheet, sending each request to the nodal, 2DH
 * station or 3D station series writer after copying its choices into that writer's arguments. The
 * sources are moved into the returned function and stay with it, so one writer can serve several
 * requests.
 */
#include "PlanilhasGrafico.h"

namespace {

TPlanilhaEscrita nos(const TFontesPlanilha& f, const TPedidoPlanilha& p)
{
    // Works on a copy: the times come from the sources, the nodes from the request, and the shared
    // selection stays unchanged.
    SelecaoSeriesNodais s = f.tempos;
    s.nos.clear();
    for (int n : p.listaNos)
        s.nos << QString::number(n);
    ArgumentosSeriesNodais a;
    a.is2DH = p.is2DH;
    a.comMeioPoroso = p.meioPoroso;
    a.usaRN = p.usaRN;
    a.comOndas = p.ondas;
    a.modoSaida = ModoSaidaSerie::Planilha;
    a.numPontosVertical = f.contexto.numPontosVertical;
    a.diferencaRN = f.diferencaRN;
    a.anguloSecao = p.angulo;
    // The writer returns the times used less one.
    return {ReconstituiSeriesNodais(p.arquivo, s, a, f.contexto) + 1, p.ondas ? 4 : 0, {}};
}

TPlanilhaEscrita estacoes2D(const TFontesPlanilha& f, const TPedidoPlanilha& p)
{
    ArgumentosSeriesEstacoes a;
    a.comMeioPoroso = p.meioPoroso;
    a.usaRN = p.usaRN;
    a.textoGrapher = true;
    a.comOndasNaTensao = p.tensaoComOndas;
    a.diferencaRN = f.diferencaRN;
    a.anguloSecao = p.angulo;
    TPlanilhaEscrita e;
    e.linhas = ReconstituiEstacoesTemporais(p.arquivo, f.estacoes(p.estacoes), a, e.W, f.contexto);
    return e;
}

TPlanilhaEscrita estacoes3D(const TFontesPlanilha& f, const TPedidoPlanilha& p)
{
    ArgumentosSeries3D a;
    a.comMeioPoroso = p.meioPoroso;
    a.usaRN = p.usaRN;
    a.comOndasNaTensao = p.tensaoComOndas;
    a.modoSaida = ModoSaidaSerie::Planilha;
    a.diferencaRN = f.diferencaRN;
    a.anguloSecao = p.angulo;
    // Fetched once, because both the series writer and the loop below use the list; colunaAgua
    // gets one entry per station in this order.
    TEstacaoArray estacoes = f.estacoes(p.estacoes);
    TPlanilhaEscrita e;
    e.linhas = ReconstituiEstacoesTemporais3D(p.arquivo, estacoes, f.escolha3D, a, e.W, f.contexto);
    for (const TEstacao& s : estacoes)
        e.colunaAgua.push_back(s.prof);
    return e;
}

} // namespace

TEscritorPlanilha EscritorPlanilhas(TFontesPlanilha fontes)
{
    return [f = std::move(fontes)](const TPedidoPlanilha& p) {
        // A node request is tested first, whatever is2DH says; that flag is then only passed on to
        // the nodal writer.
        if (p.nos)
            return nos(f, p);
        return p.is2DH ? estacoes2D(f, p) : estacoes3D(f, p);
    };
}
