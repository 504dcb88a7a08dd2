// The node popup menu's commands of the mesh view: the node dialog, the three
// boundary dialogs and the sediment node dialog, node marking, the 1D
// section dialog with the insertion and removal of sections, and the
// definition of stations. Every change lands in the view's arrays; the entry
// points hand the changed nodes back to the editor that opened the view.
#include "TfrmVisualizaMalha.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"
#include "MeshViewGrids.h"
#include "MeshViewNodeEdits.h"
#include "PlainEdits.h"
#include "WindowParts.h"
#include "dlgDefineEstacao.h"
#include "dlgEditaFronteira.h"
#include "dlgEditaNo.h"
#include "dlgEditaSecao.h"
#include "dlgInsereVariosPontosContorno.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace meshview {

namespace {

// TColor keeps red in its low byte, so this value is red and not the blue that an RRGGBB reading
// would give.
constexpr TColor kCorMarcado = 0x0000FF; // red

// Takes the node number counted from 1, as kept in nosSelecionados, not the index into NosM. For
// NosM[11] the callers pass 12, and 12 is what the user reads.
QString legendaNo(int n)
{
    return Format(QStringLiteral("%s %d"), {textoDialogo("Edição do nó"), n});
}

// The caption of a dialog, and of its window while it is shown.
void legenda(TDialogZv* d, const QString& texto)
{
    d->setCaption(texto);
    // The window may not exist yet. Then only the caption is stored.
    if (d->FormInstance())
        d->FormInstance()->setWindowTitle(texto);
}

// Hiding a tab leaves its page in the widget, so the fields on it can still be filled and read
// while the tab is out of sight.
void mostraAba(QTabWidget* abas, QWidget* aba, bool visivel)
{
    abas->setTabVisible(abas->indexOf(aba), visivel);
}

// The static sits inside the function so that it is built on first use. The program can therefore
// set it before any view exists, whatever the order of static initialization. All views share it.
TfrmVisualizaMalha::TMostraPerfil& perfilDoPrograma()
{
    static TfrmVisualizaMalha::TMostraPerfil mostra;
    return mostra;
}

} // namespace

// Each view copies this callback in montaDialogos, so a later call does not reach views whose
// dialogs are already mounted.
void TfrmVisualizaMalha::DefineMostraPerfil(TMostraPerfil mostra)
{
    perfilDoPrograma() = std::move(mostra);
}

void TfrmVisualizaMalha::montaDialogos()
{
    // The dialogs have to exist before the connections below, which dereference their buttons and
    // fields.
    dialogosNo = new TDialogosEditaNo(this);
    dialogosFronteira = new TDialogosFronteira(this, cmbTipoValor, cmbSedimento);
    dialogoEstacao = new TDialogoDefineEstacao(this);
    dialogoSecao = new TDialogoEditaSecao(this);
    auto* inserePontos = new TDialogoInserePontos(this);
    // The insertion dialog has no member here; this closure keeps the pointer to it. It returns
    // the dialog's answer and passes the spacing back through d.
    pedeEspacamento = [inserePontos](double L, double& d) { return inserePontos->Pergunta(L, d); };
    mostraPerfil = perfilDoPrograma();
    // The view is the context object, so Qt drops these connections when it is destroyed. One of
    // the handlers, btnAceitaEstacaoClick, throws on an empty name, and Qt does not support
    // exceptions leaving a slot; connect new menu and button handlers through this wrapper too.
    auto liga = [this](auto* emissor, auto sinal, auto acao) {
        connect(emissor, sinal, this, corvane::guarded(this, acao));
    };
    liga(mnuEditaNo, &QAction::triggered, [this] { mnuEditaNoClick(); });
    liga(mnuEditaFronteira, &QAction::triggered, [this] { MnuEditaFronteiraClick(); });
    liga(mnuMarcaNO, &QAction::triggered, [this] { mnuMarcaNOClick(); });
    liga(mnuDesmarcaNO, &QAction::triggered, [this] { mnuDesmarcaNOClick(); });
    liga(mnuDesmarcaTodos, &QAction::triggered, [this] { mnuDesmarcaTodosClick(); });
    liga(mnuDefineEstacaoNo, &QAction::triggered, [this] { mnuDefineEstacaoClick(); });
    liga(mnuEditaSecao, &QAction::triggered, [this] { mnuEditaSecaoClick(); });
    liga(mnuInsereSecao, &QAction::triggered, [this] { mnuInsereSecaoClick(); });
    liga(mnuRemoveSecao, &QAction::triggered, [this] { mnuRemoveSecaoClick(); });
    TDialogosEditaNo& n = *dialogosNo;
    TDialogosFronteira& f = *dialogosFronteira;
    liga(n.btnAceitaEdicaoNo, &QPushButton::clicked, [this] { btnAceitaEdicaoNoClick(); });
    liga(n.btnAceitaEdicaoNoModSed, &QPushButton::clicked, [this] { btnAceitaEdicaoNoModSedClick(); });
    // One handler serves the three accept buttons and tells the dialogs apart by ModoOperacao.
    for (QPushButton* b : {f.btnAceitaEdicaoFronteira, f.btnAceitaEdicaoFrontEuleriano, f.btnAceitaEdicaoFrontMS})
        liga(b, &QPushButton::clicked, [this] { btnAceitaEdicaoFronteiraClick(); });
    liga(dialogoEstacao->btnAceitaEstacao, &QPushButton::clicked, [this] { btnAceitaEstacaoClick(); });
    liga(dialogoSecao->BitBtnZv6, &QPushButton::clicked, [this] { BitBtnZv6Click(); });
    liga(dialogoSecao->btnInsereItemPerfil, &QPushButton::clicked, [this] { btnInsereItemPerfilClick(); });
    connect(cmbTipoValor, &QComboBox::currentIndexChanged, this, [this] { cmbTipoValorChange(); });
    connect(cmbSedimento, &QComboBox::currentIndexChanged, this, [this] { cmbSedimentoChange(); });
    // Leaving the field stores its value under the class current at that moment. Without this,
    // choosing another class would overwrite the typed value in cmbSedimentoChange.
    f.txtVazaoSolida->OnExit = [this](TEditNum*) { txtVazaoSolidaExit(); };
    // These four dialogs are prepared by a handler tied to their execution. dlgEditaNo has none,
    // so its callers must set the subject and fill the fields before they call Execute.
    n.dlgEditaNoModSed->OnExecute = [this](TFormZv*) { dlgEditaNoModSedExecute(); };
    f.dlgEditaFronteira->OnExecute = [this](TFormZv*) { dlgEditaFronteiraExecute(); };
    f.dlgEditaFrontEuleriano->OnExecute = [this](TFormZv*) { dlgEditaFrontEulerianoExecute(); };
    f.dlgEditaFrontMS->OnExecute = [this](TFormZv*) { dlgEditaFrontMSExecute(); };
}

// ---- subjects

void TfrmVisualizaMalha::assuntoDialogoNo()
{
    // Unless selecionaNos is 4, the node under the menu replaces the whole selection: with nodes 3
    // and 5 selected and tagPopEditaNO at 7, the list becomes {7}. A tag below 1 leaves the list
    // alone. The accept handlers then edit whatever this list holds.
    if (selecionaNos != 4 && tagPopEditaNO >= 1)
        nosSelecionados = {tagPopEditaNO};
}

// The values of node n shown in the node dialogs before they open.
static void preencheDialogosNo(TfrmVisualizaMalha& f, int n)
{
    // n counts from 1, so node n is NosM[n - 1]. A number out of range leaves the fields as they
    // are.
    if (n < 1 || n > static_cast<int>(f.NosM.size()))
        return;
    const TNo& no = f.NosM[n - 1];
    TDialogosEditaNo& d = *f.dialogosNo;
    d.txtCotaDoFundo->setValue(no.z);
    d.txtRugosidade->setValue(no.rugosidade);
    if (f.ModoOperacao != TModoOperacao::Tolvikmentos) {
        legenda(d.dlgEditaNo, legendaNo(n));
        return;
    }
    legenda(d.dlgEditaNoModSed, legendaNo(n));
    if (n - 1 >= static_cast<int>(f.NosFMS.size()))
        return;
    const TNoFMS& s = f.NosFMS[n - 1];
    d.txtLimiteErosao->setValue(s.limiteErosao);
    // An empty type is passed on as an empty field, since there is no number for StrToInt to
    // convert.
    mostraCampo(d.txtTipoNoFrontTerraMS, s.TipoNo.isEmpty() ? TCampo() : TCampo(StrToInt(s.TipoNo)));
}

void TfrmVisualizaMalha::mnuEditaNoClick()
{
    popMenuAberto = false;
    TDialogosEditaNo& d = *dialogosNo;
    if (ModoOperacao == TModoOperacao::Tolvikmentos) {
        // The fields are filled before Execute because dlgEditaNoModSedExecute loads no values; it
        // only blanks fields when the selection is not a single node.
        preencheDialogosNo(*this, tagDlgEditaNo);
        // The taller form leaves room for the node type field, which dlgEditaNoModSedExecute shows
        // only while the boundary menu item is visible.
        d.dlgEditaNoModSed->resize(d.dlgEditaNoModSed->width(), mnuEditaFronteira->isVisible() ? 147 : 107);
        d.dlgEditaNoModSed->Execute();
        return;
    }
    // The node under the menu is the subject, whatever selection was left.
    const TIntArray selecao = nosSelecionados;
    // Has to name the same node that assuntoDialogoNo selects next, or the dialog would show one
    // node and edit another. With selecionaNos at 4 the selection stands: the values come from the
    // clicked node, while accepting edits all the selected ones.
    const int n = selecionaNos == 4 ? tagDlgEditaNo : tagPopEditaNO;
    preencheDialogosNo(*this, n);
    assuntoDialogoNo();
    // btnAceitaEdicaoNoClick reads nosSelecionados while this call is running, so the saved
    // selection may be put back only after it returns. With {3, 5} selected and the menu on 7,
    // node 7 is edited and {3, 5} is selected again.
    d.dlgEditaNo->Execute();
    if (selecionaNos != 4)
        nosSelecionados = selecao;
}

// The dialog depends on the mode alone. btnAceitaEdicaoFronteiraClick repeats the same choice to
// know which fields to read and which dialog to close, so a new mode must be handled in both.
void TfrmVisualizaMalha::MnuEditaFronteiraClick()
{
    popMenuAberto = false;
    if (ModoOperacao == TModoOperacao::Brisol)
        dialogosFronteira->dlgEditaFrontEuleriano->Execute();
    else if (ModoOperacao == TModoOperacao::Tolvikmentos)
        dialogosFronteira->dlgEditaFrontMS->Execute();
    else
        dialogosFronteira->dlgEditaFronteira->Execute();
}

// Edits the selected nodes together, then drops the selection and redraws, whether the dialog was
// accepted or not. In the boundary and sediment modes the execute handlers call assuntoDialogoNo,
// so selecionaNos must be 4 here, or tagPopEditaNO below 1, for the whole selection to survive.
void TfrmVisualizaMalha::EditaNosSelecionados()
{
    if (!nosSelecionados.empty()) {
        const QString varios = textoDialogo("Edição do nós");
        TDialogosEditaNo& n = *dialogosNo;
        TDialogosFronteira& f = *dialogosFronteira;
        if (ModoOperacao == TModoOperacao::EditarMalha) {
            // Blank fields are read back as values not given, so the depth and roughness of a node
            // edited earlier are not carried to the whole selection.
            n.txtCotaDoFundo->setText(QString());
            n.txtRugosidade->setText(QString());
            legenda(n.dlgEditaNo, varios);
            n.dlgEditaNo->Execute();
        } else if (ModoOperacao == TModoOperacao::Brisol) {
            legenda(f.dlgEditaFrontEuleriano, varios);
            f.dlgEditaFrontEuleriano->Execute();
        } else if (ModoOperacao == TModoOperacao::Tolvikmentos) {
            // Only a single node has values to show. For several, dlgEditaNoModSedExecute blanks
            // the fields.
            if (nosSelecionados.size() == 1)
                preencheDialogosNo(*this, nosSelecionados.front());
            n.dlgEditaNoModSed->resize(n.dlgEditaNoModSed->width(), 107);
            n.dlgEditaNoModSed->Execute();
        } else {
            legenda(f.dlgEditaFronteira, varios);
            f.dlgEditaFronteira->Execute();
        }
        LimpaNosSelecionados();
        AtualizaMapa();
    }
    // Reset even when nothing was selected, so the selection mode does not outlive the call.
    selecionaNos = 0;
}

// ---- execute handlers

void TfrmVisualizaMalha::dlgEditaFronteiraExecute()
{
    // Comes first because the boundary types below are worked out from nosSelecionados, which this
    // may replace.
    assuntoDialogoNo();
    TDialogosFronteira& d = *dialogosFronteira;
    const TTiposSelecao t = TiposFronteiraSelecao(NosM, nosSelecionados);
    // A tab appears only if the selection has nodes of its kind. When both kinds are present, the
    // land page opens in front.
    mostraAba(d.bokFronteira, d.tabNoAgua, t.agua);
    mostraAba(d.bokFronteira, d.tabNoTerra, t.terra);
    d.bokFronteira->setCurrentWidget(t.terra ? d.tabNoTerra : d.tabNoAgua);
    TEditNumKqz* campos[] = {d.txtTipoNoTerra, d.txtAngulo,     d.txtTalude,  d.txtVazao,     d.txtCotaAlagamento,
                             d.txtTipoNoAgua,  d.txtAnguloAgua, d.txtDifFase, d.txtNivelMedio};
    // The size is tested first because front() on an empty vector is undefined. Several nodes,
    // none, or a number outside NosM all lead to blank fields: there is no single set of values to
    // show.
    if (nosSelecionados.size() != 1 || nosSelecionados.front() < 1 ||
        nosSelecionados.front() > static_cast<int>(NosM.size())) {
        for (TEditNumKqz* c : campos)
            c->setText(QString());
        legenda(d.dlgEditaFronteira, textoDialogo("Edição do nós"));
        return;
    }
    const int n = nosSelecionados.front();
    const TNo& no = NosM[n - 1];
    // The node has one angle, shown on both the land and the water page. Accepting reads the two
    // fields separately, as angulo and anguloAgua.
    d.txtAngulo->setValue(no.angulo);
    d.txtAnguloAgua->setValue(no.angulo);
    d.txtTalude->setValue(no.talude);
    d.txtCotaAlagamento->setValue(no.cotaAlag);
    d.txtVazao->setValue(no.vazao);
    d.txtDifFase->setValue(no.diffase);
    d.txtNivelMedio->setValue(no.nivelmedio);
    // A type not given shows empty, so accepting does not give it the previous node's.
    mostraCampo(d.txtTipoNoTerra, no.TipoNo.isEmpty() ? TCampo() : TCampo(StrToInt(no.TipoNo)));
    mostraCampo(d.txtTipoNoAgua, no.TipoNoAberto.isEmpty() ? TCampo() : TCampo(StrToInt(no.TipoNoAberto)));
    legenda(d.dlgEditaFronteira, legendaNo(n));
}

void TfrmVisualizaMalha::dlgEditaFrontEulerianoExecute()
{
    assuntoDialogoNo();
    TDialogosFronteira& d = *dialogosFronteira;
    const TTiposSelecao t = TiposFronteiraSelecao(NosM, nosSelecionados);
    mostraAba(d.bokFrontModTransp, d.tabTerraFront, t.terra);
    mostraAba(d.bokFrontModTransp, d.tabAguaFront, t.agua);
    d.bokFrontModTransp->setCurrentWidget(t.terra ? d.tabTerraFront : d.tabAguaFront);
    // Every page is emptied first: a page the node does not fill must not
    // carry the values of the node edited before to the nodes edited now.
    for (int k = 0; k < TDialogosFronteira::kPaginas; ++k)
        for (TEditNumKqz* c : {d.tipoNoTerraPagina[k], d.valorTerraPagina[k], d.valorAguaPagina[k]})
            c->setText(QString());
    d.txtPeriodo->setText(QString());
    d.txtTempoTransicaoFT->setText(QString());
    // Called by hand because opening the dialog does not change the combo's index, so no signal
    // would bring the pages in line with it.
    cmbTipoValorChange();
    const bool um = nosSelecionados.size() == 1 && nosSelecionados.front() >= 1 &&
                    nosSelecionados.front() <= static_cast<int>(NosM.size());
    if (!um) {
        legenda(d.dlgEditaFrontEuleriano, textoDialogo("Edição do nós"));
        return;
    }
    const int n = nosSelecionados.front();
    if (n > static_cast<int>(NosT.size()))
        return;
    const TNoT& no = NosT[n - 1];
    // A page is filled only if it has a combo entry, a concentration index and fields of its own.
    // With 5 entries and 3 indices, pages 0 to 2 are filled, provided kPaginas is at least 3, and
    // the others stay blank.
    const int tipos = std::min({cmbTipoValor->count(), static_cast<int>(indConc.size()), TDialogosFronteira::kPaginas});
    for (int k = 0; k < tipos; ++k) {
        // indConc leads from the page to the substance: with indConc = {4, 0}, page 0 shows
        // subst[4] and page 1 shows subst[0]. An index outside 0 to 11 is skipped and its page
        // stays blank.
        const int s = indConc[k];
        if (s < 0 || s >= 12)
            continue;
        const TSubstFronteira& sub = no.subst[s];
        if (t.terra) {
            d.valorTerraPagina[k]->setValue(sub.valor);
            d.tipoNoTerraPagina[k]->setValue(sub.TipoNo.isEmpty() ? 0 : StrToInt(sub.TipoNo));
        }
        if (t.agua)
            d.valorAguaPagina[k]->setValue(sub.limite);
    }
    d.txtPeriodo->setValue(no.tempoTransicao);
    d.txtTempoTransicaoFT->setValue(no.tempoTransicao);
    legenda(d.dlgEditaFrontEuleriano, legendaNo(n));
}

void TfrmVisualizaMalha::cmbTipoValorChange()
{
    if (!dialogosFronteira)
        return;
    // An empty combo reports index -1, which is turned into page 0. The land and water stacks move
    // together, so both show the same substance.
    const int k = std::max(0, cmbTipoValor->currentIndex());
    dialogosFronteira->bokFrontEulerianoTerra->setCurrentIndex(k);
    dialogosFronteira->bokFrontEulerianoAgua->setCurrentIndex(k);
}

void TfrmVisualizaMalha::dlgEditaFrontMSExecute()
{
    assuntoDialogoNo();
    TDialogosFronteira& d = *dialogosFronteira;
    // Clears what the previous node left and makes room for every class in the combo; the vector
    // never shrinks. A null entry means no discharge was given for that class, which is not the
    // same as 0.
    vazaoSolida.assign(std::max<size_t>(vazaoSolida.size(), cmbSedimento->count()), QVariant());
    const bool um = nosSelecionados.size() == 1 && nosSelecionados.front() >= 1 &&
                    nosSelecionados.front() <= static_cast<int>(NosFMS.size());
    d.txtTipoNoFrontMS->setText(QString());
    d.txtVazaoSolida->setText(QString());
    if (um) {
        const int n = nosSelecionados.front();
        const TNoFMS& no = NosFMS[n - 1];
        legenda(d.dlgEditaFrontMS, legendaNo(n));
        // Stops at the shorter of the two lists, so classes the node has no discharge for stay
        // null.
        for (int i = 0; i < cmbSedimento->count() && i < static_cast<int>(no.vazao.size()); ++i)
            vazaoSolida[i] = no.vazao[i];
        if (!no.TipoNo.isEmpty())
            d.txtTipoNoFrontMS->setValue(StrToInt(no.TipoNo));
    } else {
        legenda(d.dlgEditaFrontMS, textoDialogo("Edição do nós"));
    }
    // With the signal blocked, cmbSedimentoChange runs exactly once, by the call below. That call
    // is needed anyway: if the index is already 0, no signal would come and the field would stay
    // blank.
    const QSignalBlocker bloqueio(cmbSedimento);
    cmbSedimento->setCurrentIndex(cmbSedimento->count() > 0 ? 0 : -1);
    cmbSedimentoChange();
}

void TfrmVisualizaMalha::cmbSedimentoChange()
{
    if (!dialogosFronteira)
        return;
    const int i = cmbSedimento->currentIndex();
    TEditNumKqz* e = dialogosFronteira->txtVazaoSolida;
    // A class without a value shows an empty field instead of 0, so that txtVazaoSolidaExit stores
    // it back as null and not as a discharge of zero.
    if (i < 0 || i >= static_cast<int>(vazaoSolida.size()) || vazaoSolida[i].isNull())
        e->setText(QString());
    else
        e->setValue(vazaoSolida[i].toDouble());
}

// Runs when the field loses focus and again from the accept handler. It writes to the class
// current in the combo, so it must run before that index changes.
void TfrmVisualizaMalha::txtVazaoSolidaExit()
{
    const int i = cmbSedimento->currentIndex();
    if (i < 0 || i >= static_cast<int>(vazaoSolida.size()))
        return;
    const TCampo v = valorCampo(dialogosFronteira->txtVazaoSolida);
    vazaoSolida[i] = v ? QVariant(*v) : QVariant();
}

void TfrmVisualizaMalha::dlgEditaNoModSedExecute()
{
    assuntoDialogoNo();
    TDialogosEditaNo& d = *dialogosNo;
    // For one node the fields are left alone, because the caller has already filled them from that
    // node.
    const bool um = nosSelecionados.size() == 1;
    if (!um) {
        d.txtLimiteErosao->setText(QString());
        d.txtTipoNoFrontTerraMS->setText(QString());
    }
    // This visibility also decides what is saved: btnAceitaEdicaoNoModSedClick ignores the type
    // while its field is hidden.
    const bool tipo = um && mnuEditaFronteira->isVisible();
    d.lblTipoNoFrontTerraMS->setVisible(tipo);
    d.txtTipoNoFrontTerraMS->setVisible(tipo);
}

// ---- accept handlers

void TfrmVisualizaMalha::btnAceitaEdicaoNoClick()
{
    // Depth and roughness are read as values that may be missing, the two factors as plain
    // numbers. The edit is applied before Close because mnuEditaNoClick puts the old selection
    // back once the dialog returns.
    const TDialogosEditaNo& d = *dialogosNo;
    TEdicaoNo e;
    e.cotaDoFundo = valorCampo(d.txtCotaDoFundo);
    e.rugosidade = valorCampo(d.txtRugosidade);
    e.fatorZfundo = d.txtFatorZfundo->Value();
    e.fatorRugosidade = d.txtFatorRugosidade->Value();
    e.suavizaXY = d.chkSuaviza->isChecked();
    e.suavizaH = d.chkSuavizah->isChecked();
    e.suavizaRugosidade = d.chkSuavizarugosidade->isChecked();
    e.passos = d.spnNumVezesFiltro->value();
    AplicaEdicaoNo(NosM, Elementos, nosSelecionados, e, nosModificados);
    d.dlgEditaNo->Close(mrOk);
}

void TfrmVisualizaMalha::btnAceitaEdicaoFronteiraClick()
{
    TDialogosFronteira& d = *dialogosFronteira;
    if (ModoOperacao == TModoOperacao::Brisol) {
        TEdicaoFronteiraEuleriano e;
        // Page k goes to position k of the three vectors, the order in which
        // dlgEditaFrontEulerianoExecute matched pages to indConc. Pages that were not filled or
        // typed in go along as empty values, which keeps the positions aligned.
        for (int k = 0; k < TDialogosFronteira::kPaginas; ++k) {
            e.tipoNo.push_back(valorCampo(d.tipoNoTerraPagina[k]));
            e.valor.push_back(valorCampo(d.valorTerraPagina[k]));
            e.limite.push_back(valorCampo(d.valorAguaPagina[k]));
        }
        e.periodo = valorCampo(d.txtPeriodo);
        e.tempoTransicaoTerra = valorCampo(d.txtTempoTransicaoFT);
        AplicaFronteiraEuleriano(NosT, indConc, nosSelecionados, e, nosModificados);
        d.dlgEditaFrontEuleriano->Close(mrOk);
    } else if (ModoOperacao == TModoOperacao::Tolvikmentos) {
        txtVazaoSolidaExit(); // the class being typed counts too
        AplicaFronteiraSedimento(NosFMS, nosSelecionados, valorCampo(d.txtTipoNoFrontMS), vazaoSolida, nosModificados);
        d.dlgEditaFrontMS->Close(mrOk);
    } else {
        TEdicaoFronteiraHidro e;
        e.tipoNoTerra = valorCampo(d.txtTipoNoTerra);
        e.tipoNoAgua = valorCampo(d.txtTipoNoAgua);
        e.angulo = valorCampo(d.txtAngulo);
        e.anguloAgua = valorCampo(d.txtAnguloAgua);
        e.difFase = valorCampo(d.txtDifFase);
        e.nivelMedio = valorCampo(d.txtNivelMedio);
        e.vazao = valorCampo(d.txtVazao);
        e.talude = valorCampo(d.txtTalude);
        e.cotaAlagamento = valorCampo(d.txtCotaAlagamento);
        AplicaFronteiraHidro(NosM, nosSelecionados, e, nosModificados);
        // The dialog that is open closes, in every mode that opens it.
        d.dlgEditaFronteira->Close(mrOk);
    }
}

void TfrmVisualizaMalha::btnAceitaEdicaoNoModSedClick()
{
    const TDialogosEditaNo& d = *dialogosNo;
    // Sediment data may not exist yet for every mesh node. The array grows to the mesh's size, so
    // that every valid node number has an entry; it is never cut.
    if (NosFMS.size() < NosM.size())
        NosFMS.resize(NosM.size());
    // The type counts only where the dialog shows it (one node, boundary editing).
    const QString tipo = d.txtTipoNoFrontTerraMS->isHidden() ? QString() : d.txtTipoNoFrontTerraMS->text();
    AplicaNoSedimento(NosFMS, nosSelecionados, valorCampo(d.txtLimiteErosao), tipo, nosModificados);
    d.dlgEditaNoModSed->Close(mrOk);
}

// ---- node marking

void TfrmVisualizaMalha::redesenhaNoMarcado(int no)
{
    // no is the index from 0 here, unlike the numbers from 1 in nosSelecionados, so callers pass n
    // - 1.
    if (no < 0 || no >= static_cast<int>(NosM.size()))
        return;
    const TNo& n = NosM[no];
    // An unmarked node gets back the colour of its type. The clamp keeps the lookup within the
    // four colours: a type of 7 uses the last, and -1 the first.
    DesenhaNo(no, n.Selecionado ? kCorMarcado : cores.no[std::clamp(n.tipo, 0, 3)], RaioNo());
    imgMapa->update();
}

void TfrmVisualizaMalha::mnuMarcaNOClick()
{
    // The action carries the node number, counted from 1. The number goes into the list and the
    // Selecionado flag is set on the node; both must agree, since the drawing goes by the flag and
    // the dialogs by the list.
    const int n = mnuMarcaNO->data().toInt();
    if (MarcaNoLista(nosSelecionados, n))
        RegiaoFoiModificada = true;
    popMenuAberto = false;
    if (n >= 1 && n <= static_cast<int>(NosM.size())) {
        NosM[n - 1].Selecionado = true;
        redesenhaNoMarcado(n - 1);
    }
}

void TfrmVisualizaMalha::mnuDesmarcaNOClick()
{
    popMenuAberto = false;
    // Here the action carries a position in nosSelecionados, not a node number as in
    // mnuMarcaNOClick. With {4, 9, 2} and position 1, node 9 is unmarked.
    const int p = mnuDesmarcaNO->data().toInt();
    if (p < 0 || p >= static_cast<int>(nosSelecionados.size()))
        return;
    // Read before the erase, after which position p holds the next node or lies past the end.
    const int n = nosSelecionados[p];
    nosSelecionados.erase(nosSelecionados.begin() + p);
    RegiaoFoiModificada = true;
    if (n >= 1 && n <= static_cast<int>(NosM.size())) {
        NosM[n - 1].Selecionado = false;
        redesenhaNoMarcado(n - 1);
    }
}

void TfrmVisualizaMalha::mnuDesmarcaTodosClick()
{
    popMenuAberto = false;
    nosSelecionados.clear();
    RegiaoFoiModificada = true;
    // Goes through all the nodes and not just the list, so a flag set without a list entry is
    // cleared too. Only nodes with a region are redrawn, and the image is refreshed once at the
    // end.
    for (size_t k = 0; k < NosM.size(); ++k) {
        NosM[k].Selecionado = false;
        if (NosM[k].indRegiao >= 0)
            DesenhaNo(static_cast<int>(k), cores.no[std::clamp(NosM[k].tipo, 0, 3)], RaioNo());
    }
    imgMapa->update();
}

// ---- 1D sections

void TfrmVisualizaMalha::mnuEditaSecaoClick()
{
    // Cleared ahead of the checks, so that an early return cannot leave the menu marked as open.
    popMenuAberto = false;
    // The order matters: the mesh index must be proved valid before malha1D is read for its number
    // of sections.
    if (SobreMalha1D < 0 || SobreMalha1D >= static_cast<int>(malha1D.size()) || SobreSecao1D < 0 ||
        SobreSecao1D >= malha1D[SobreMalha1D]->NumSecoes())
        return;
    dialogoSecao->Preenche(*malha1D[SobreMalha1D]->secao[SobreSecao1D]);
    dialogoSecao->dlgEditaSecao->Execute();
}

void TfrmVisualizaMalha::BitBtnZv6Click()
{
    // The section is found again by its indices, since no pointer to it is kept from the time the
    // dialog was filled; hence the same checks as on opening.
    if (SobreMalha1D < 0 || SobreMalha1D >= static_cast<int>(malha1D.size()) || SobreSecao1D < 0 ||
        SobreSecao1D >= malha1D[SobreMalha1D]->NumSecoes())
        return;
    TMesh1D& m = *malha1D[SobreMalha1D];
    // The mesh is passed along with the section being edited. The redraw waits until the dialog is
    // closed.
    AplicaEdicaoSecao(*m.secao[SobreSecao1D], m, dialogoSecao->Edicao());
    dialogoSecao->dlgEditaSecao->Close(mrOk);
    AtualizaMapa();
}

void TfrmVisualizaMalha::viePerfil1DColumn1GetDisplayText(const QVariant& valor, QString& texto) const
{
    texto = TextoCelulaGrade(valor);
}

void TfrmVisualizaMalha::btnInsereItemPerfilClick()
{
    dialogoSecao->InsereItemPerfil();
}

void TfrmVisualizaMalha::mnuInsereSecaoClick()
{
    popMenuAberto = false;
    if (SobreMalha1D < 0 || SobreMalha1D >= static_cast<int>(malha1D.size()))
        return;
    // Where the menu was opened: the cursor now lies on the menu's item.
    double x = 0, y = 0;
    imgMapa->WindowToReal(PosXWindow, PosYWindow, x, y);
    malha1D[SobreMalha1D]->InsereSecao(SobreSecao1D, ateSecao1D, x, y);
    AtualizaMapa();
}

void TfrmVisualizaMalha::mnuRemoveSecaoClick()
{
    popMenuAberto = false;
    if (SobreMalha1D < 0 || SobreMalha1D >= static_cast<int>(malha1D.size()) || SobreSecao1D < 0 ||
        SobreSecao1D >= malha1D[SobreMalha1D]->NumSecoes())
        return;
    malha1D[SobreMalha1D]->RemoveSecao(SobreSecao1D);
    AtualizaMapa();
}

// ---- stations

void TfrmVisualizaMalha::mnuDefineEstacaoClick()
{
    popMenuAberto = false;
    // Taken before the dialog runs, so the station belongs to the place where the menu was opened.
    // In the 1D modes it is an index into Regioes, otherwise a node index from 0.
    const int tag = tagDlgDefineEstacao;
    const bool umD = ModoOperacao == TModoOperacao::ModeloHidro1D || ModoOperacao == TModoOperacao::modeloSORVEL;
    TDialogoDefineEstacao& d = *dialogoEstacao;
    if (umD) {
        // A 1D station needs the section under the menu.
        if (tag < 0 || tag >= static_cast<int>(Regioes.size()))
            return;
        // A copy, not a reference: InsereRegiao below adds a region, and growing the vector would
        // invalidate a reference into it.
        const TRegiao r = Regioes[tag];
        // r.indice picks both the 1D model and its mesh, so it is checked against the two arrays
        // and for a null model. r.indice2 is the section in that mesh.
        if (r.indice < 0 || r.indice >= static_cast<int>(EstModelo1D.size()) || !EstModelo1D[r.indice] ||
            r.indice >= static_cast<int>(malha1D.size()) || r.indice2 < 0 ||
            r.indice2 >= malha1D[r.indice]->NumSecoes())
            return;
        TEstacoes1D& lista = EstModelo1D[r.indice]->fEstacoes;
        // Suggests a name from the number of stations already there; the user may change it.
        d.txtNomeEstacao->setText(NomeNovaEstacao(static_cast<int>(lista.size())));
        const TModalResult res = d.dlgDefineEstacao->Execute();
        // btnAceitaEstacaoClick closes with mrOk only when there is a name. On another result
        // nothing has been added yet, so there is nothing to undo.
        if (res != mrOk)
            return;
        const TSecao1D& s = *malha1D[r.indice]->secao[r.indice2];
        lista.push_back({s.ID, r.indice2, s.GetXC(), s.GetYC(), d.txtNomeEstacao->text()});
        DesenhaEstacao(s.GetXC(), s.GetYC(), RaioNo());
        // The station is already in the list, so its index is the size less one: the third station
        // gets index 2.
        InsereRegiao(r.indice, 8, static_cast<int>(lista.size()) - 1, 0);
    } else {
        d.txtNomeEstacao->setText(NomeNovaEstacao(static_cast<int>(Estacao.size())));
        const TModalResult res = d.dlgDefineEstacao->Execute();
        if (res != mrOk)
            return;
        TEstacao e;
        // A tag that is no node places a free station where the menu was opened, with no set to 0.
        // On a node the number is tag + 1, so index 0 becomes node 1 and 0 stays free to mean no
        // node; the station then takes the node's exact coordinates.
        if (tag < 0 || tag >= static_cast<int>(NosM.size())) {
            e.no = 0;
            imgMapa->WindowToReal(PosXWindow, PosYWindow, e.x, e.y);
        } else {
            e.no = tag + 1;
            e.x = NosM[tag].x;
            e.y = NosM[tag].y;
        }
        e.nome = d.txtNomeEstacao->text();
        Estacao.push_back(e);
        DesenhaEstacao(e.x, e.y, RaioNo());
        // Done after push_back, so the size less one is the index of the new station.
        InsereRegiao(static_cast<int>(Estacao.size()) - 1, 2, 0, 0);
    }
    imgMapa->update();
}

void TfrmVisualizaMalha::btnAceitaEstacaoClick()
{
    // Throwing skips the Close below, so the dialog stays open with what was typed and
    // mnuDefineEstacaoClick does not get a station without a name.
    if (dialogoEstacao->txtNomeEstacao->text().isEmpty())
        throw std::runtime_error(textoDialogo("O nome da estação é de preenchimento obrigatório.").toStdString());
    dialogoEstacao->dlgDefineEstacao->Close(mrOk);
}

} // namespace meshview
