/*
 * Runs the graph dialog and turns its choices into a worksheet and a Grapher graph.
 * PreparaDialogoGrapher first fits the controls to the context: 2DH or not, nodes or stations,
 * with or without waves. After an OK, GeraGraficoGrapher has `c.escreve` write the worksheet, and
 * what that returns (rows, wave columns, water column) completes the request that
 * DesenhaGraficoResultados draws. The sheet must therefore be written before the graph request can
 * be finished.
 */
#include "GeraGraficoGrapher.h"

#include "ConstrutorForm.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "Grapher.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <stdexcept>

namespace {

// Unchecking goes with locking because the request reads isChecked() alone: a locked box left
// checked would still be plotted.
void nivel(TCheckBoxZv* c, TAccessLevel n, bool desmarca)
{
    c->S()->setInterfaceLevel(n);
    if (desmarca)
        c->setChecked(false);
}

// The section's angle in radians, or the fixed 500.0 when the graph is not a flow graph. A typed
// angle is converted from degrees, so 90 gives about 1.5708. Otherwise only the first and last
// points count, and those between do not affect it.
double anguloSecao(const TDialogoGrapherPerfil& d, const TContextoGrafico& c, const QStringList& pontos)
{
    if (d.tipo() != TTipoGrafico::Vazao)
        return 500.0;
    if (d.chkDefineAngulo->isChecked())
        return d.txtAnguloFluxo->Value() * 0.017453292519943295;
    if (pontos.isEmpty())
        return 0.0;
    std::pair<double, double> a, b;
    if (c.Nodes) {
        a = c.metricoNo(pontos.first().toInt());
        b = c.metricoNo(pontos.last().toInt());
    } else {
        a = c.metricoEstacao(pontos.first());
        b = c.metricoEstacao(pontos.last());
    }
    return AnguloSecao(c.Nodes, a.first, a.second, b.first, b.second);
}

// Copies the choices that the dialog and the context already hold. The caller still has to set
// `linhas`, `angulo`, `colunaAgua` and `ondas`.
TPedidoGrafico pedidoGrafico(const TDialogoGrapherPerfil& d, const TContextoGrafico& c, const QStringList& pontos,
                             const QString& arquivo)
{
    TPedidoGrafico p;
    p.tipo = d.tipo();
    p.arquivo = arquivo;
    p.nos = c.Nodes;
    p.pontos = pontos;
    const auto v = d.variaveis();
    for (int i = 0; i < NumVariaveisSerie; ++i)
        p.variaveis[std::size_t(i)] = v[std::size_t(i)]->isChecked();
    p.unidadeTempo = d.rgrTipoTempo->ItemIndex();
    p.unidadeTempoVazao = d.rgrEixoTempoVazao->ItemIndex();
    p.rgrTempo = c.rgrTempo;
    p.perfil = c.rgrTempo && !c.Is2DH;
    // isHidden() tells whether the group itself was hidden. isVisible() would be false here in any
    // case, as the dialog has closed by now.
    p.tipoGraficoVisivel = !d.rgrTipoGrafico->isHidden();
    p.tempoPerfil = c.tempoPerfil;
    p.dataInicial = c.dataInicial;
    p.tempoInicial = c.tempoInicial;
    p.eixoX = d.rgrEixoX->ItemIndex();
    p.eixoY = {d.chkElevacaoEixoY->isChecked(), d.chkVelocidadeXeixoY->isChecked(), d.chkVelocidadeYEixoY->isChecked()};
    p.formatoNumerico = d.rgrFormatoLabel->ItemIndex();
    p.digitos = d.txtDigitosDecimais->Value();
    return p;
}

} // namespace

// Has to run before each showing, since the dialog keeps its state and may last have served
// another kind of result. The 2DH branch only reopens boxes and keeps their checks; the other one
// also unchecks them.
void PreparaDialogoGrapher(TDialogoGrapherPerfil& d, const TContextoGrafico& c)
{
    if (c.Is2DH) {
        for (TCheckBoxZv* x : {d.chkElevacao, d.chkProfundidade, d.chkTensaoFundo})
            x->S()->setInterfaceLevel(alFull);
        d.rgrTipoTempo->setTitle(traduz("Eixo do Tempo"));
        d.rgrTipoGrafico->show();
    } else {
        const TAccessLevel n = c.rgrTempo ? alDenied : alFull;
        nivel(d.chkElevacao, n, true);
        nivel(d.chkProfundidade, n, true);
        nivel(d.chkTensaoFundo, n, true);
        d.rgrTipoGrafico->setItemIndex(0);
        d.rgrTipoGrafico->setVisible(!c.rgrTempo || c.Nodes);
        // The three boxes above have just been cleared and denied, so U and V are checked to leave
        // something to plot.
        if (c.rgrTempo) {
            d.chkVelocidadeEmX->setChecked(true);
            d.chkVelocidadeEmY->setChecked(true);
        }
    }
    // Called directly so that the page and the Y format follow the index even if setting it sent
    // no signal.
    d.rgrTipoGraficoClick();
    d.lblPerfilVertical->setVisible(d.rgrTipoGrafico->isHidden());
    if (c.Nodes) {
        d.preparaListas(false, c.arquivoNos, {});
        d.acrescentaNo(c.noDaPagina);
    } else
        d.preparaListas(true, c.arquivoEstacoes, c.linhasEstacoes);
    d.btnDesselecionaEstacao->S()->setInterfaceLevel(alFull);
    const TAccessLevel ondas = c.comOndas ? alFull : alReadOnly;
    for (TCheckBoxZv* x : {d.chkAlturaOnda, d.chkDirecaoOnda, d.chkUbMax, d.chkTP})
        nivel(x, ondas, !c.comOndas);
}

bool GeraGraficoGrapher(TDialogoGrapherPerfil& d, TGrapher& app, const TContextoGrafico& c)
{
    PreparaDialogoGrapher(d, c);
    const TModalResult r = c.executa ? c.executa(d) : d.dlgGrapherPerfil->Execute();
    // Only the dialog's own accept draws; a dialog ended any other way
    // (cancel, Escape, the close box, one already open) writes nothing.
    if (r != mrOk)
        return false;
    app.Connect();
    // Lets the closed dialog disappear from the screen before the long work starts.
    QCoreApplication::processEvents();
    TCursorEspera espera;
    const QStringList pontos = c.Nodes ? d.nosSelecionados() : d.estacoesSelecionadas();
    TPedidoPlanilha w;
    w.arquivo = d.txtArquivoPerfil->text();
    w.nos = c.Nodes;
    w.is2DH = c.Is2DH;
    if (c.Nodes)
        for (const QString& n : pontos)
            w.listaNos.push_back(n.toInt());
    else
        w.estacoes = pontos;
    w.meioPoroso = d.chkIncluiMeioPoroso->isChecked();
    w.usaRN = d.chkUsaRNProjeto_Grapher->isChecked();
    w.ondas = c.comOndas;
    w.tensaoComOndas = c.comOndas && d.chkTensaoFundo->isChecked();
    w.angulo = anguloSecao(d, c, pontos);
    const TPlanilhaEscrita escrita = c.escreve(w);
    // Node sheets have 4 wave columns or none, depending on the context; for stations the writer
    // reports how many it wrote.
    const int W = c.Nodes ? (c.comOndas ? 4 : 0) : escrita.W;
    // Stations only: the results may lack waves although the context offers them. This is known
    // only after writing, so the worksheet already exists when the error is raised, but no graph
    // is drawn.
    if (!c.Nodes && W == 0)
        for (TCheckBoxZv* x : {d.chkAlturaOnda, d.chkDirecaoOnda, d.chkTP, d.chkUbMax})
            if (x->isChecked())
                throw std::runtime_error(
                    traduz(QT_TRANSLATE_NOOP("Corvane",
                                             "Não é possível mostrar resultados de onda, pois os  "
                                             "resultados atuais foram gerados por uma versão anterior do "
                                             "Corvane."))
                        .toStdString());
    TPedidoGrafico p = pedidoGrafico(d, c, pontos, w.arquivo);
    p.linhas = escrita.linhas;
    p.angulo = w.angulo;
    p.colunaAgua = escrita.colunaAgua;
    p.ondas = OndasEscritas(!c.Is2DH && !c.Nodes, W);
    DesenhaGraficoResultados(app, p);
    return true;
}
