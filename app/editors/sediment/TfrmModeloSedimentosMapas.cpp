// The result maps of the sediment window: the map dialog opened for a map,
// an animation or the probability map, and what the map builder reads of the
// window (the model, its mesh, the result-time list and the readers).
#include "TfrmModeloSedimentos.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DialogoMapaSed.h"
#include "ElementGeometry.h"
#include "MapaIsovalores.h"
#include "MapasSed.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PaginaFundoSed.h"
#include "PaginasSed.h"
#include "SchemaColumns.h"
#include "SettingsFrames.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"

#include <QCheckBox>
#include <QDir>
#include <QTableWidget>

#include <algorithm>

namespace {
namespace C = col::MODELOSEDIMENTO;
} // namespace

// Built on the first call and kept in dlgSurferMapa_, so later maps reuse the same dialog object.
// Its callbacks capture this window, which therefore has to outlive any use of them.
TdlgSurferMapaSed& TfrmModeloSedimentos::dlgSurferMapa()
{
    if (!dlgSurferMapa_) {
        dlgSurferMapa_ = std::make_unique<TdlgSurferMapaSed>(this);
        dlgSurferMapa_->erro = [this](const QString& t) { MessageDlg(t, mtError, mbOK); };
        dlgSurferMapa_->pergunta = [this](const QString& t) {
            return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes;
        };
    }
    return *dlgSurferMapa_;
}

// Reads the mesh again unless the id matches and nodes are already loaded; an empty mesh is
// retried even under the same id. campoAlterado zeroes MalharecuperadaId when the model's mesh
// changes, which forces the read here.
void TfrmModeloSedimentos::CarregaMalhaModelo()
{
    const int malid = campo(C::MALID).AsInteger();
    if (malid == MalharecuperadaId && MalhaModelo.numNos > 0)
        return;
    CarregaMalha(malid, MalharecuperadaId, MalhaModelo);
}

// Gathers a snapshot for the map builder plus closures that read results on demand. The closures
// hold this window and its result page, so the context must not outlive either.
TContextoMapaSed TfrmModeloSedimentos::ContextoMapa()
{
    TContextoMapaSed c;
    c.janela = this;
    const int msdid = campo(C::MSDID).AsInteger(), malid = campo(C::MALID).AsInteger();
    // These two calls refresh ListaFormulas and MalhaModelo, which are copied into the context
    // further down, so they have to come first.
    MontaListaFormulas();
    CarregaMalhaModelo();
    c.pastaRascunho = DiretorioRascunho();
    QDir().mkpath(c.pastaRascunho);
    c.diretorio = campo(C::MSDDIRETORIO).AsString();
    c.pastaResultados = CaminhoResultados(c.diretorio);
    c.porFormula = campo(C::MSDTIPOMODELO).AsInteger() == 1;
    c.formulas = ListaFormulas;
    c.classes = LeClassesSedimento(msdid, QStringLiteral("I"));
    const TDadosNos& nos = MalhaModelo.nos;
    c.nod = MalhaModelo.Elementos;
    c.numElementos = MalhaModelo.NumElementos;
    c.x = nos.XOriginal, c.y = nos.YOriginal, c.h = nos.Profundidade, c.rh = nos.Rugosidade;
    // No row or a NULL value gives 0, because such a QVariant converts to 0.0.
    c.diferencaRN = ValorSql(conexao(), QStringLiteral("SELECT MALDIFERENCARN FROM MALHA WHERE MALID=:MALID"),
                             {{QStringLiteral("MALID"), malid}})
                        .toDouble();
    c.mapaBaseMalha = MapaBaseDaMalha(malid);
    TPaginaResultadosSed* r = paginaResultados();
    c.tempos = r->Tempos();
    // A row without an item in column 0 takes its text from the time itself, so textos keeps one
    // entry per row and shares its index with tempos.
    for (int l = 0; l < r->vieResult->rowCount(); ++l)
        c.textos << (r->vieResult->item(l, 0) ? r->vieResult->item(l, 0)->text()
                                              : RealParaTexto(c.tempos[static_cast<std::size_t>(l)]));
    c.selecionadas = r->LinhasSelecionadas();
    const std::vector<double> tempos = c.tempos;
    // The times are captured by value, so a row number keeps its meaning even if the page's list
    // changes later. The continuation condition is fetched before each read, which costs nothing
    // once it is loaded; a row outside the list throws from at().
    c.le = [this, r, msdid, tempos](int linha) {
        RecuperaCondicaoContinuacao(msdid);
        return r->leResultado(tempos.at(static_cast<std::size_t>(linha)));
    };
    c.probabilidade = [r](std::vector<double>& p) {
        TRealArray x, y;
        return r->CalculaProbabilidade(p, x, y);
    };
    c.pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    c.informa = [this](const QString& t) { MessageDlg(t, mtInformation, mbOK); };
    c.espera = EsperaModelo();
    c.janelaAnimacao = TJanelaAnimacao::padrao();
    return c;
}

// Fills the dialog's preparation, runs the dialog and, if it is accepted, hands its options and a
// fresh context to the builder. Modes 2 and 3 become the builder's two flags, and mode 1 affects
// the class check box.
void TfrmModeloSedimentos::MapaResultado(int modo)
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return;
    SurferDoModulo().Connect(true, false);
    MontaListaFormulas();
    const int msdid = campo(C::MSDID).AsInteger(), malid = campo(C::MALID).AsInteger();
    TPreparoMapaSed p = LePreparoMapaSed(conexao(), msdid, malid);
    p.modo = modo;
    p.porFormula = campo(C::MSDTIPOMODELO).AsInteger() == 1;
    p.formulas = ListaFormulas;
    // The focused class is set just when the bed page exists and its class list has a row.
    if (TPaginaFundoSed* f = paginaFundo();
        f && f->sqlListaClasseSedimento.Active() && !f->sqlListaClasseSedimento.IsEmpty())
        p.classeFocada = f->sqlListaClasseSedimento.FieldByName(col::CLASSESEDIMENTO::CLSNOME).AsString();
    QString rascunho = DiretorioRascunho();
    QDir().mkpath(rascunho);
    if (!rascunho.endsWith(QLatin1Char('/')))
        rascunho += QLatin1Char('/');
    p.pastaRascunho = rascunho;
    // The animation's time lists as the list shows them.
    TPaginaResultadosSed* r = paginaResultados();
    // unidadeTempo picks the column, 0 to 3; any other value falls back to column 0.
    const int coluna = unidadeTempo >= 0 && unidadeTempo < 4 ? unidadeTempo : 0;
    for (int l = 0; l < r->vieResult->rowCount(); ++l) {
        const QTableWidgetItem* i = r->vieResult->item(l, coluna);
        // An empty cell takes the text of column 0, and failing that an empty string, so the
        // entries stay aligned with the row numbers.
        p.tempos << (i && !i->text().isEmpty()
                         ? i->text()
                         : (r->vieResult->item(l, 0) ? r->vieResult->item(l, 0)->text() : QString()));
    }
    const std::vector<int> selecionadas = r->LinhasSelecionadas();
    // With nothing selected, the dialog gets row 0 and a count of 1; with rows 3, 4 and 5
    // selected, it gets 3 and 3.
    p.primeiraSelecionada = selecionadas.empty() ? 0 : selecionadas.front();
    p.numSelecionadas = std::max<int>(1, static_cast<int>(selecionadas.size()));
    p.dataInicial = dataInicialModelo();
    TdlgSurferMapaSed& d = dlgSurferMapa();
    d.prepara(p);
    // The isoline grid over the mesh's nodes (the user's edits stay while
    // the mesh is the same).
    CarregaMalhaModelo();
    // On an empty mesh minmax_element would return end iterators, which must not be dereferenced.
    if (MalhaModelo.numNos > 0) {
        const TDadosNos& nos = MalhaModelo.nos;
        const auto [x0, x1] = std::minmax_element(nos.XOriginal.begin(), nos.XOriginal.end());
        const auto [y0, y1] = std::minmax_element(nos.YOriginal.begin(), nos.YOriginal.end());
        d.fraIsoConc->ConfiguraCampos(malid, *x0, *x1, *y0, *y1, 0, 0, 0, 0, 200, 40);
    }
    if (modo == 1)
        DefineNivelAcesso(d.chkClasses, p.porFormula ? alReadOnly : alFull);
    // When executaDialogoMapa is set it replaces exec(), and its true result means accepted.
    // Leaving here skips building the context, which reads the database.
    if (executaDialogoMapa ? !executaDialogoMapa(d) : d.exec() != 1)
        return;
    const TOpcoesMapaSed o = d.opcoes();
    const TContextoMapaSed c = ContextoMapa();
    GeraMapasResultadoSed(modo == 2, modo == 3, o, c);
}
