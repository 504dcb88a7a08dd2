/*
 * Runs the hydrodynamic model window: it builds the pages, follows the current row of the model
 * table and refreshes the lists and buttons that depend on it. Pages are looked up by type with
 * paginaDe and tested for null before use, so an absent page is passed over. Each scroll copies
 * the row into registro_, which still answers for the model when the table is closed. Background
 * lists are started through `tarefas`, and their receivers are disconnected before the window is
 * torn down. Dialogs are created at first use and then kept, so choices made in them last between
 * calls.
 */
#include "TfrmModeloHidrodinamico.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "JanelasAcopladas.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaAbsorcao.h"
#include "PaginaCamposResultado.h"
#include "PaginaCondicaoInicial.h"
#include "PaginaEstacoesGrafico.h"
#include "PaginaEstruturas.h"
#include "PaginaFluxos.h"
#include "PaginaMalha.h"
#include "PaginaMapasResultado.h"
#include "PaginaNosAcoplados.h"
#include "PaginaResultados3D.h"
#include "PaginaRoteiroOndas.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaTabelas3D.h"
#include "PaginaVento.h"
#include "PaginaViscosidade.h"
#include "PaginasHidro.h"
#include "ProgramHooks.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include "TfrmLogUsoSis.h"
#include "VistaMalhaHidro.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include "DialogoGrapherPerfil.h"
#include "DialogoIsovalores.h"
#include "GraficosJanela.h"
#include "MapaIsovalores.h"
#include "MeshMaps.h"
#include "PaginaFronteira.h"
#include "PaginaModelosAcoplados.h"
#include "PaginaSerieNodal.h"
#include "PlainChoices.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TMalha.h"

// The current window, set at the end of the constructor and cleared by the destructor; null while
// there is none.
TfrmModeloHidrodinamico* frmModeloHidrodinamico = nullptr;

// Binds the pages' hooks to the window's routines (LigacoesPaginasHidro.cpp).
void LigaPaginasHidro(TfrmModeloHidrodinamico& janela);

namespace {
// Table, key and field names through which the base class works on this model. The initialiser is
// positional, so the entries must stay in the order of the structure's members.
const TRegistroModelo kRegistroHidro = {
    "MODELOHIDRODINAMICO",
    "MDHID",
    "MALID",
    "MDHTITULORODADAMH",
    "MDHDIRETORIO",
    "MDHESTADOEXECUCAO",
    "MDHOBSERVACAO",
    "MDHTEMPOINICIALSIMULACAO",
    "MDHTEMPOFINALSIMULACAO",
    "MDHPASSOTEMPOSIMULACAO",
    "MH",
};
} // namespace

// The order matters: the tabs exist before the pages are placed in them, and the pages exist
// before their hooks are bound and the window is sized from them. The global pointer is set last,
// when the window is complete.
TfrmModeloHidrodinamico::TfrmModeloHidrodinamico(QWidget* owner)
    : TFormModelo(QCoreApplication::translate("Corvane", "MH - Modelos Hidrodinâmicos"), kRegistroHidro, owner)
{
    setObjectName(QStringLiteral("frmModeloHidrodinamico"));
    // A folder of the new name: the user may keep the stored name.
    perguntaPastaAnterior_ = true;
    buildPages();
    criaPaginas(CriaPaginasHidro(*this));
    LigaPaginasHidro(*this);
    // The boundary grids copy their rows with the nodes' coordinates.
    if (auto* p = paginaDe<TPaginaFronteira>())
        for (QTableView* grade :
             {static_cast<QTableView*>(p->grdFronteiraAberta), static_cast<QTableView*>(p->grdFronteiraTerra)})
            if (grade)
                AdicionaExportaComXYRh(*grade, [this] { return IdMalha(); });
    dimensionaPelasPaginas();
    frmModeloHidrodinamico = this;
}

std::unique_ptr<TExecucaoHidro> TTarefasHidro::criaExecucao()
{
    return CriaExecucaoMH();
}

bool TTarefasHidro::executaDialogo(dlgEscolheSolver& d)
{
    return d.exec() == QDialog::Accepted;
}

// The result is a QPointer, which becomes null if the receiver is deleted first, so it is tested
// before use.
QPointer<TReceptorListaEstacao> TTarefasHidro::iniciaListaEstacao(TfrmModeloHidrodinamico& janela,
                                                                  const TPedidoListaEstacao& pedido)
{
    return IniciaListaEstacao(&janela, pedido);
}

QPointer<TReceptorListaEstacao> TTarefasHidro::iniciaListaNos(TfrmModeloHidrodinamico& janela, int totalNos)
{
    return IniciaListaNos(&janela, totalNos);
}

// Replaces the stored receiver without disconnecting the earlier one; desligaListaEstacao does
// that as a separate step.
void TfrmModeloHidrodinamico::iniciaListaEstacao(const TPedidoListaEstacao& pedido)
{
    receptorListaEstacao_ = tarefas->iniciaListaEstacao(*this, pedido);
}

void TfrmModeloHidrodinamico::iniciaListaNos(int totalNos)
{
    // The previous receiver is disconnected first, because after the assignment the window no
    // longer holds a pointer to it.
    if (receptorListaNos_)
        receptorListaNos_->desliga();
    receptorListaNos_ = tarefas->iniciaListaNos(*this, totalNos);
}

void TfrmModeloHidrodinamico::desligaListaEstacao()
{
    if (receptorListaEstacao_)
        receptorListaEstacao_->desliga();
}

// The receivers are disconnected before desmonta() takes the window apart, so that a list still
// being built does not reach pages that are going away.
TfrmModeloHidrodinamico::~TfrmModeloHidrodinamico()
{
    desligaListaEstacao();
    if (receptorListaNos_)
        receptorListaNos_->desliga();
    desmonta();
    // A window created later may have taken the global pointer over; it is cleared only if it
    // still names this one.
    if (frmModeloHidrodinamico == this)
        frmModeloHidrodinamico = nullptr;
}

int TfrmModeloHidrodinamico::IdModelo() const
{
    // With the table closed, the answer comes from the row copied at the last scroll.
    if (!tabelaHidro_.Active())
        return registro_.mdhid;
    // An empty table in insert state does have a current row, the new one, so its key is read;
    // otherwise empty means 0.
    if (tabelaHidro_.IsEmpty() && tabelaHidro_.State() != dsInsert)
        return 0;
    return tabelaHidro_.FieldByName(QStringLiteral("MDHID")).AsInteger();
}

// Takes back the verified state in two places: in the row being edited, when there is one, and in
// the database. Does nothing without a data module or a current model.
void TfrmModeloHidrodinamico::InvalidaVerificacao()
{
    const int mdhid = IdModelo();
    if (!dmKqz || mdhid <= 0)
        return;
    // Taken before any change and used twice. A pending edit is corrected in memory, since a
    // requery would lose what the user typed. Without one, the table is requeried if the stored
    // rows changed. The database update runs in both cases.
    const bool editando = corvane::isEditing(tabelaHidro_);
    const int mgoid = tabelaHidro_.FieldByName(QStringLiteral("MGOID")).AsInteger();
    if (editando && tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString() == kEstadoVerificado) {
        tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).setValue(kEstadoNaoExecutado);
        tabelaHidro_.FieldByName(QStringLiteral("MDHGEROUBASE")).setValue(QStringLiteral("F"));
    }
    // The stored row and the models built on it change at once, so that a
    // window closed without a post leaves no verified model behind.
    if (InvalidaVerificacaoGravada(ProjectConnection(), mdhid, mgoid) && !editando)
        tabelaHidro_.Requery();
}

// The form is created through AppControl under its class name. The cast yields null if no window
// of this type comes back, and then nothing is shown.
void TfrmModeloHidrodinamico::edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmModeloHidrodinamico"), [] { return new TfrmModeloHidrodinamico(); }, w);
    if (auto* f = qobject_cast<TfrmModeloHidrodinamico*>(w))
        f->ShowModal();
}

void TfrmModeloHidrodinamico::buildPages()
{
    // The execution tabs are fetched below by position, tabEdita being 0 and tabExecutaMPO 5.
    // Changing the order of this list means changing those indexes.
    montaJanela(AbasHidro(), "tabObservacao", "navHidro",
                {"tabEdita", "tabExecuta", "tabFimexecucao", "tabGerandoBase", "tabLendoDados", "tabExecutaMPO"});
    navHidro = navegador;
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    tabGerandoBase = boknavegacao->widget(3);
    tabLendoDados = boknavegacao->widget(4);
    tabExecutaMPO = boknavegacao->widget(5);
    // The program's mesh view.
    buildRunPages();
    registraMensagens();
    completaLayout();
}

// The window that asked this one to step back (Recua) gets VemParaFrente, when its
// handle names one of the program's open windows (anything else is ignored).
void TfrmModeloHidrodinamico::AvisaRecuo(std::intptr_t janela)
{
    // Zero stands for no sender.
    if (janela == 0)
        return;
    // The number is compared with the addresses of the open windows and never used as a pointer
    // itself, so a handle of a window already closed matches nothing or is ignored.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (reinterpret_cast<std::intptr_t>(w) == janela) {
            // Posted rather than called, so the other window handles it later from the event loop.
            corvane::postMessage(w, ModelMessage::VemParaFrente);
            return;
        }
}

void TfrmModeloHidrodinamico::mostraMalha()
{
    if (const auto v = VistaMalhaHidro(); v && IdMalha() > 0)
        v->mostra(IdMalha(), IdModelo());
}

void TfrmModeloHidrodinamico::keyPressEvent(QKeyEvent* e)
{
    // Keeps the three modifiers that matter and drops others such as the keypad flag. The
    // comparison is exact: Ctrl+Shift+Alt+D goes on to the base class.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D) {
        corvane::guarded(this, [this] { marcaDebug(); })();
        return;
    }
    TFormModelo::keyPressEvent(e);
}

// Changes the state in the table and then in the database through MarcaDebug. The key is taken
// first, so both steps concern the same model.
void TfrmModeloHidrodinamico::marcaDebug()
{
    const int mdhid = IdModelo();
    if (mdhid <= 0)
        return;
    // A row already in edit keeps its pending changes, and the Post below stores them together
    // with the new state.
    if (!corvane::isEditing(tabelaHidro_))
        tabelaHidro_.Edit();
    campoHidro("MDHESTADOEXECUCAO").setValue(kEstadoDebug);
    tabelaHidro_.Post();
    MarcaDebug(ProjectConnection(), mdhid);
}

dlgEscolheSolver* TfrmModeloHidrodinamico::solverDialog()
{
    // Created at the first request and owned by the window; later calls return the same dialog
    // with its current values.
    if (!solver_)
        solver_ = new dlgEscolheSolver(this);
    return solver_;
}

void TfrmModeloHidrodinamico::tblHidroAfterScroll()
{
    RegistroAtual r;
    const auto& t = tabelaHidro_;
    r.inserindo = t.State() == dsInsert;
    // A new row in an empty table counts as a record, so its fields are read.
    r.vazio = !t.Active() || (t.IsEmpty() && !r.inserindo);
    if (!r.vazio) {
        r.mdhid = t.FieldByName(QStringLiteral("MDHID")).AsInteger();
        r.mgoid = t.FieldByName(QStringLiteral("MGOID")).AsInteger();
        r.mqaAcoplado = t.FieldByName(QStringLiteral("MDHMQAACOPLADO")).AsInteger() == 1;
        r.estado = t.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString();
        r.tempoInicial = t.FieldByName(QStringLiteral("MDHTEMPOINICIALSIMULACAO")).AsFloat();
        r.tempoFinal = t.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).AsFloat();
        r.passoTempo = t.FieldByName(QStringLiteral("MDHPASSOTEMPOSIMULACAO")).AsFloat();
    }
    // Skipped while a model is running. The refresh happens before registro_ is replaced, so
    // registro_ still describes the previous row at this point.
    if (!Executando())
        AtualizaTemposResultado();
    tblHidroAfterScroll(r);
}

// Accepts a record that need not come from the table, keeps it for IdModelo and applies its state
// to the window.
void TfrmModeloHidrodinamico::tblHidroAfterScroll(const RegistroAtual& r)
{
    registro_ = r;
    aplicaRegistro(r.estado, r.inserindo, r.vazio);
}

void TfrmModeloHidrodinamico::aoMostrar()
{
    // Resets the solver choices each time the window is shown, creating the dialog if needed.
    solverDialog()->ValoresIniciais();
}

void TfrmModeloHidrodinamico::aoFechar()
{
    // The mesh view is separate from this window and has to be closed explicitly.
    if (const auto v = VistaMalhaHidro())
        v->fecha();
}

QString TfrmModeloHidrodinamico::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar tabelas do MH: "));
}

// The window's replaceable slots and its pages', which do nothing (or fail)
// while empty: the window installs each one when it is built.
namespace {

// True when the page exists and the member named by the pointer is filled. The explicit conversion
// lets the same test serve functions, smart pointers and plain pointers.
template <class P, class F>
bool paginaTem(const TfrmModeloHidrodinamico& w, F P::*slot)
{
    const P* p = w.paginaDe<P>();
    return p && static_cast<bool>(p->*slot);
}

// The member's name is turned into text for the hook's label, so label and tested member cannot
// drift apart.
#define GANCHO_JANELA(m)                                                         \
    PROGRAM_MEMBER_HOOK(TfrmModeloHidrodinamico, "TfrmModeloHidrodinamico::" #m, \
                        [](const TfrmModeloHidrodinamico& w) { return static_cast<bool>(w.m); })
#define GANCHO_PAGINA(P, m)                                  \
    PROGRAM_MEMBER_HOOK(TfrmModeloHidrodinamico, #P "::" #m, \
                        [](const TfrmModeloHidrodinamico& w) { return paginaTem(w, &P::m); })

// One registration per slot: a slot that is not listed here does not take part in the check.
GANCHO_JANELA(tarefas);
GANCHO_PAGINA(TPaginaAbsorcao, dialogos);
GANCHO_PAGINA(TPaginaCamposResultado, tempoFocado);
GANCHO_PAGINA(TPaginaCondicaoInicial, dialogos);
GANCHO_PAGINA(TPaginaEstacoesGrafico, series);
GANCHO_PAGINA(TPaginaEstacoesGrafico, resultados3D);
GANCHO_PAGINA(TPaginaFluxos, saidas);
GANCHO_PAGINA(TPaginaMapasResultado, paginaTempos);
GANCHO_PAGINA(TPaginaCamposResultado, paginaTempos);
GANCHO_PAGINA(TPaginaCamposResultado, mapas);
GANCHO_PAGINA(TPaginaMapasResultado, campos);
GANCHO_PAGINA(TPaginaMapasResultado, resultados3D);
GANCHO_PAGINA(TPaginaMapasResultado, resultados);
GANCHO_PAGINA(TPaginaResultados3D, vetores);
GANCHO_PAGINA(TPaginaRoteiroOndas, dialogos);
GANCHO_PAGINA(TPaginaSerieVetores2D, vetores);
GANCHO_PAGINA(TPaginaTabelas3D, resultados);
GANCHO_PAGINA(TPaginaTabelas3D, resultados3D);
GANCHO_PAGINA(TPaginaTabelas3D, campos);
GANCHO_PAGINA(TPaginaTabelas3D, estacoes);
GANCHO_PAGINA(TPaginaEstacoesGrafico, tempos);
GANCHO_PAGINA(TPaginaVento, saidas);
GANCHO_PAGINA(TPaginaVento, vetores);
GANCHO_PAGINA(TPaginaViscosidade, pedeValor);

// `fonte` is a structure without a single test of its own, so the two members that it needs are
// tested together.
PROGRAM_MEMBER_HOOK(TfrmModeloHidrodinamico, "TPaginaSerieNodal::fonte", [](const TfrmModeloHidrodinamico& w) {
    const TPaginaSerieNodal* p = w.paginaDe<TPaginaSerieNodal>();
    return p && p->fonte.ligacoes && p->fonte.resultados;
});

#undef GANCHO_PAGINA
#undef GANCHO_JANELA

} // namespace

// The window's isovalue maps of node values.
TdlgDesenhaIsolinha* TfrmModeloHidrodinamico::dlgDesenhaIsolinha()
{
    if (!dlgDesenhaIsolinha_)
        dlgDesenhaIsolinha_ = new TdlgDesenhaIsolinha(this);
    return dlgDesenhaIsolinha_;
}

bool TfrmModeloHidrodinamico::EscolheIsolinhas()
{
    // The accepted choices remain in the kept dialog, where MapaIsovalores reads them.
    return dlgDesenhaIsolinha()->Executa(IdMalha());
}

// Draws with the dialog's current choices and does not show it. The map's extent is passed as
// positive lengths: X limits 100 and 350 give 250. The leading :: on the last call selects the
// free function, as the plain name would find the member overloads.
void TfrmModeloHidrodinamico::MapaIsovalores(const std::vector<double>& x, const std::vector<double>& y,
                                             const std::vector<double>& valores, const QString& titulo)
{
    TdlgDesenhaIsolinha& d = *dlgDesenhaIsolinha();
    const TLimitesMalha l = LeLimitesMalha(IdMalha());
    const TOpcoesIsovalores o =
        LeOpcoesIsovalores(*d.fraIso, d.chkMapaBaseIsoValor->isChecked(), MapaBaseDaMalha(IdMalha()),
                           std::fabs(l.maxX - l.minX), std::fabs(l.maxY - l.minY), DiretorioRascunho());
    ::MapaIsovalores(this, o, x, y, valores, titulo, [this](bool on) { HourGlass(on); });
}

// Pairs the values with the coordinates of the window's mesh, so `valores` must hold one value per
// node in the mesh's node order.
void TfrmModeloHidrodinamico::MapaIsovalores(const std::vector<double>& valores, const QString& titulo)
{
    const TMalha malha(IdMalha());
    MapaIsovalores(malha.nos.XOriginal, malha.nos.YOriginal, valores, titulo);
}

// The hydrodynamic window's lists that other parts of the program refresh:
// the boundary nodes a model's check points at (ListaNos), the mesh's node
// numbers from the node-list thread (ListaNosMalha), the coupled-model lists
// that a coupled editor changed (ListaQualidadeMudou, ListaSedimentoMudou,
// ListaSedCoesivoMudou), and the result buttons that follow the stored
// results (ResultadosDisponiveis and the result-time rebuild).
void TfrmModeloHidrodinamico::mostraNosFronteira(const std::shared_ptr<std::vector<int>>& nos, bool terra)
{
    auto* p = paginaDe<TPaginaFronteira>();
    if (!p)
        return;
    // The block stays the sender's: only a copy of its numbers is kept.
    try {
        // A null block is treated as an empty list of nodes.
        mostraPaginasDe(p->MostraNos(nos ? *nos : std::vector<int>{}, terra));
    } catch (const std::exception& e) {
        // Shown to the user here, so the error does not travel on to whoever delivered the list.
        Mensagem(QString::fromUtf8(e.what()), mtError);
    }
}

void TfrmModeloHidrodinamico::preencheListaNos(const QStringList& nos)
{
    const auto substitui = [&nos](QComboBox* c, bool limpaTexto) {
        if (!c)
            return;
        // Saved before clear(), which would erase it. The two nodal combos start empty, while the
        // section combo keeps the number already typed.
        const QString texto = limpaTexto ? QString() : c->currentText();
        c->clear();
        c->addItems(nos);
        // Qt selects the first item added to an empty combo, and this undoes it. It also clears
        // the edit text, so the text is put back afterwards.
        c->setCurrentIndex(-1);
        c->setEditText(texto);
    };
    // A failure while copying leaves each combo with what it took.
    try {
        if (auto* p = paginaDe<TPaginaSerieNodal>()) {
            substitui(p->cmbNoNodal, true);
            substitui(p->cmbNoNodal3d, true);
        }
        substitui(DialogoGrapherPerfil(this).cmbNoSecao, false);
    } catch (const std::exception&) {
    }
}

void TfrmModeloHidrodinamico::reabreListaAcoplados(int mensagem)
{
    auto* p = paginaDe<TPaginaModelosAcoplados>();
    if (!p)
        return;
    // Any message other than the first two falls to the cohesive sediment list, so callers should
    // pass one of the three list messages.
    TADOQueryZv& lista = mensagem == ModelMessage::ListaQualidadeMudou   ? p->sqlModQual
                         : mensagem == ModelMessage::ListaSedimentoMudou ? p->sqlTolvikmento
                                                                         : p->sqlModSedCoesivo;
    // Closing and opening again runs the query anew, which brings in the rows the other editor
    // changed.
    lista.Close();
    lista.Open();
}

void TfrmModeloHidrodinamico::HabilitaBotoesResultado(bool habilita)
{
    // 3D results need a velocity profile calculation, which the value "NC" excludes. A closed or
    // empty table counts as having none.
    const bool perfis = tabelaHidro_.Active() && !tabelaHidro_.IsEmpty() &&
                        campoHidro("MDHCALCULOPERFILVELOCIDADE").AsString() != QLatin1String("NC");
    const TAccessLevel nivel2D = habilita ? alFull : alDenied;
    // With results available and "NC" stored, the 2D buttons get full access and the 3D ones are
    // denied; without results both are denied.
    const TAccessLevel nivel3D = habilita && perfis ? alFull : alDenied;
    // The map, animation and probability-map buttons take the level of the
    // table buttons of their page.
    std::vector<std::pair<TBitBtnZv*, TAccessLevel>> botoes;
    if (auto* p = paginaDe<TPaginaMapasResultado>())
        botoes.insert(botoes.end(), {{p->btnsurferEUV, nivel2D},
                                     {p->btnVeMapaProbabilidade, nivel2D},
                                     {p->btnAnima2D, nivel2D},
                                     {p->btnVeResultadosSurfer3D, nivel3D},
                                     {p->btnVeMapaProbabilidade3D, nivel3D},
                                     {p->btnAnima3d, nivel3D}});
    if (auto* p = paginaDe<TPaginaCamposResultado>())
        botoes.insert(botoes.end(), {{p->btnVeEuv, nivel2D}, {p->btnVeResultadoProbabilidade, nivel2D}});
    if (auto* p = paginaDe<TPaginaSerieNodal>())
        botoes.insert(botoes.end(), {{p->btnVeNoNodal2d, nivel2D},
                                     {p->btnVeGraficoSerieNodal2d, nivel2D},
                                     {p->btnVeNoNodal3d, nivel3D},
                                     {p->btnVeGraficoSerieNodal3d, nivel3D}});
    // Importing an initial condition from results follows the 2D level, whatever the profile
    // setting.
    if (auto* p = paginaDe<TPaginaCondicaoInicial>())
        botoes.push_back({p->btnImportaCondInicialResultado, nivel2D});
    if (auto* p = paginaDe<TPaginaTabelas3D>())
        botoes.insert(botoes.end(),
                      {{p->btnVeResultadosEspacial3D, nivel3D}, {p->btnVeResultadoProbabilidade3D, nivel3D}});
    // Levels are applied in one pass after collection, and buttons a page has not created are null
    // and skipped.
    for (const auto& [b, nivel] : botoes)
        if (b)
            b->S()->setInterfaceLevel(nivel);
    // The clause grids keep their remove buttons at their own rows.
}
