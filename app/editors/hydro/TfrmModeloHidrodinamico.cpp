#include "TfrmModeloHidrodinamico.h"

#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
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
#include "PaginasHidro.h"
#include "PaginaMapasResultado.h"
#include "PaginaNosAcoplados.h"
#include "PaginaResultados3D.h"
#include "PaginaRoteiroOndas.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaTabelas3D.h"
#include "PaginaVento.h"
#include "PaginaViscosidade.h"
#include "ProgramHooks.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include "TfrmLogUsoSis.h"
#include "TfrmVisualizaMalha.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

TfrmModeloHidrodinamico* frmModeloHidrodinamico = nullptr;

// Binds the pages' hooks to the window's routines (LigacoesPaginasHidro.cpp).
void LigaPaginasHidro(TfrmModeloHidrodinamico& janela);

namespace {
QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}
} // namespace

TfrmModeloHidrodinamico::TfrmModeloHidrodinamico(QWidget* owner)
    : TformCorvane(QCoreApplication::translate("Corvane", "MH - Modelos Hidrodinâmicos"), owner),
      tabelaHidro_(dmKqz ? &dmKqz->bdKqzADO : nullptr, QStringLiteral("MODELOHIDRODINAMICO"))
{
    setObjectName(QStringLiteral("frmModeloHidrodinamico"));
    tabelaHidro_.setIndexFieldNames(QStringLiteral("MDHTITULORODADAMH"));
    srcHidro_ = new TDataSource(this, &tabelaHidro_);
    buildPages();
    paginas_ = CriaPaginasHidro(*this);
    LigaPaginasHidro(*this);
    ligaRegistro();
    // The boundary grids copy their rows with the nodes' coordinates.
    for (const char* nome : {"grdFronteiraAberta", "grdFronteiraTerra"})
        if (auto* grade = findChild<QTableView*>(QString::fromLatin1(nome)))
            AdicionaExportaComXYRh(*grade, [this] { return MALID(); });
    // The window opens at the pages' own size where the screen has room;
    // the screen fit on showing trims it where it has not.
    if (auto* rolagem = findChild<QScrollArea*>(QStringLiteral("rolModelo"))) {
        const QSize paginas = bokModelo->sizeHint();
        const int resto = layout()->sizeHint().height() - rolagem->sizeHint().height();
        resize(paginas.width() + rolagem->verticalScrollBar()->sizeHint().width() + 24,
               paginas.height() + std::max(0, resto));
    }
    frmModeloHidrodinamico = this;
    iniciaListaEstacao = [this](const TPedidoListaEstacao& p) { receptorListaEstacao_ = IniciaListaEstacao(this, p); };
    // A newer mesh's list replaces the one still being built.
    iniciaListaNos = [this](int totalNos) {
        if (receptorListaNos_)
            receptorListaNos_->desliga();
        receptorListaNos_ = IniciaListaNos(this, totalNos);
    };
}

void TfrmModeloHidrodinamico::desligaListaEstacao()
{
    if (receptorListaEstacao_)
        receptorListaEstacao_->desliga();
}

TfrmModeloHidrodinamico::~TfrmModeloHidrodinamico()
{
    desligaListaEstacao();
    if (receptorListaNos_)
        receptorListaNos_->desliga();
    fechaDados();
    // The controls outlive the datasets: they let go of them first.
    for (TDataSource* s : findChildren<TDataSource*>())
        s->setDataSet(nullptr);
    paginas_.clear();
    if (frmModeloHidrodinamico == this)
        frmModeloHidrodinamico = nullptr;
}

int TfrmModeloHidrodinamico::MDHID() const
{
    if (!tabelaHidro_.Active())
        return registro_.mdhid;
    if (tabelaHidro_.IsEmpty() && tabelaHidro_.State() != dsInsert)
        return 0;
    return tabelaHidro_.FieldByName(QStringLiteral("MDHID")).AsInteger();
}

int TfrmModeloHidrodinamico::MALID() const
{
    if (!tabelaHidro_.Active() || (tabelaHidro_.IsEmpty() && tabelaHidro_.State() != dsInsert))
        return 0;
    return tabelaHidro_.FieldByName(QStringLiteral("MALID")).AsInteger();
}

TADOConnectionZV& TfrmModeloHidrodinamico::conexao() const
{
    return ProjectConnection();
}

QWidget* TfrmModeloHidrodinamico::pagina(const QString& nome) const
{
    return findChild<QWidget*>(nome);
}

void TfrmModeloHidrodinamico::BeforeInsert(corvane::SqlDataset&)
{
    if (!permiteInserir)
        throw corvane::EAbort();
    permiteInserir = false;
}

void TfrmModeloHidrodinamico::Recusa(QWidget* controle, const QString& texto)
{
    mostraPaginasDe(controle);
    if (controle && controle->isEnabled())
        controle->setFocus();
    throw corvane::ComponentError(texto);
}

void TfrmModeloHidrodinamico::InvalidaVerificacao()
{
    const int mdhid = MDHID();
    if (!dmKqz || mdhid <= 0)
        return;
    const bool editando = corvane::isEditing(tabelaHidro_);
    const int mgoid = tabelaHidro_.FieldByName(QStringLiteral("MGOID")).AsInteger();
    if (editando && tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString() == QLatin1String("VE")) {
        tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).setValue(QStringLiteral("NT"));
        tabelaHidro_.FieldByName(QStringLiteral("MDHGEROUBASE")).setValue(QStringLiteral("F"));
    }
    // The stored row and the models built on it change at once, so that a
    // window closed without a post leaves no verified model behind.
    if (InvalidaVerificacaoGravada(ProjectConnection(), mdhid, mgoid) && !editando)
        tabelaHidro_.Requery();
}

void TfrmModeloHidrodinamico::abreDados()
{
    if (!dmKqz)
        return;
    tabelaHidro_.setFilter(QStringLiteral("ESTID = %1").arg(dmKqz->EstudoID()));
    tabelaHidro_.setFiltered(true);
    tabelaHidro_.Open();
    // The base declares its texts unsized: the edits take the record's widths
    // (160 for the title, 50 for the folder) at the next open, which keeps
    // the fields, instead of cutting the texts at 20 characters.
    const std::pair<const char*, int> larguras[] = {{"MDHTITULORODADAMH", 160}, {"MDHDIRETORIO", 50}};
    bool reabre = false;
    for (const auto& [campo, largura] : larguras)
        if (TField* f = tabelaHidro_.FindField(QString::fromLatin1(campo)); f && f->DisplayWidth() != largura) {
            f->setDisplayWidth(largura);
            reabre = true;
        }
    if (reabre) {
        tabelaHidro_.Close();
        tabelaHidro_.Open();
    }
    for (auto& p : paginas_)
        p->abre();
    tblHidroAfterScroll();
}

void TfrmModeloHidrodinamico::fechaDados()
{
    for (auto it = paginas_.rbegin(); it != paginas_.rend(); ++it)
        (*it)->fecha();
    tabelaHidro_.Close();
}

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
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    txtTitulo = new TDBEditZv(central);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->setDataSource(srcHidro_);
    txtTitulo->setDataField(QStringLiteral("MDHTITULORODADAMH"));
    txtEstadoExecucao = new QLineEdit(central);
    txtEstadoExecucao->setObjectName(QStringLiteral("txtEstadoExecucao"));
    txtEstadoExecucao->setReadOnly(true);
    lay->addWidget(txtTitulo);
    lay->addWidget(txtEstadoExecucao);

    // The pages scroll when the screen is smaller than the tallest page, so
    // the navigator and the run buttons below them stay on the screen.
    auto* rolagem = new QScrollArea(central);
    rolagem->setObjectName(QStringLiteral("rolModelo"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    bokModelo = new TPageControlZV(rolagem);
    bokModelo->setObjectName(QStringLiteral("bokModelo"));
    // Every tab of the window exists before the first page is made.
    abas.monta(bokModelo, AbasHidro());
    tabParametros = abas.aba(QStringLiteral("tabParametros"));
    tabObservacao = abas.aba(QStringLiteral("tabObservacao"));
    rolagem->setWidget(bokModelo);
    lay->addWidget(rolagem, 1);

    boknavegacao = new QStackedWidget(central);
    boknavegacao->setObjectName(QStringLiteral("boknavegacao"));
    for (const char* nome :
         {"tabEdita", "tabExecuta", "tabFimexecucao", "tabGerandoBase", "tabLendoDados", "tabExecutaMPO"}) {
        auto* page = new QWidget(boknavegacao);
        page->setObjectName(QString::fromLatin1(nome));
        boknavegacao->addWidget(page);
    }
    tabEdita = boknavegacao->widget(0);
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    tabGerandoBase = boknavegacao->widget(3);
    tabLendoDados = boknavegacao->widget(4);
    tabExecutaMPO = boknavegacao->widget(5);
    buildEditPage();
    buildRunPages();
    auto* notas = new QVBoxLayout(tabObservacao);
    memObservacao = new TDBMemoZv(tabObservacao);
    memObservacao->setObjectName(QStringLiteral("memObservacao"));
    memObservacao->setDataSource(srcHidro_);
    memObservacao->setDataField(QStringLiteral("MDHOBSERVACAO"));
    notas->addWidget(memObservacao);
    informa = [this](const QString& t) { MessageDlg(t, mtInformation, mbOK); };
    pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    mensagem = [this](const QString& t, TMsgDlgType tipo) { MessageDlg(t, tipo, mbOK); };
    fabricaExecucao = [] { return CriaExecucaoMH(); };
    executaDialogo = [](dlgEscolheSolver& d) { return d.exec() == QDialog::Accepted; };
    lay->addWidget(boknavegacao);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(central, 1);
    outer->addWidget(statusBar());
}

void TfrmModeloHidrodinamico::buildEditPage()
{
    auto* lay = new QHBoxLayout(tabEdita);
    navHidro = new TDBNavigatorKqz(tabEdita);
    navHidro->setObjectName(QStringLiteral("navHidro"));
    navHidro->setDataSource(srcHidro_);
    navHidro->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) |
                                (1 << ebExit) | (1 << ebHelp));
    navHidro->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navHidro->setVisibleUserBtn(1 << ubUsr1);
    navHidro->UserButton(1)->setHint(traduz(QT_TRANSLATE_NOOP("Corvane", "Edita")));
    navHidro->UserButton(1)->setGlyph(TDBNavigatorZv::editGlyph());
    navHidro->setConfirmDelete(false);
    navHidro->setLookupIndex(QStringLiteral("MDHTITULORODADAMH"));
    navHidro->setLookupDisplay(QStringLiteral("MDHTITULORODADAMH"));
    navHidro->BeforeAction = [this](QWidget*, TNavigateBtn b) {
        if (b != nbDelete)
            return;
        if (MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) == mrOk)
            removeModelo();
        throw corvane::EAbort();
    };
    navHidro->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        if (b == abUsr1)
            corvane::guarded(this, [this] { navHidroEdita(); })();
    };
    lay->addWidget(navHidro, 1);
    const auto botao = [&](TBitBtnZv*& b, const char* nome, const char* texto, auto acao) {
        b = new TBitBtnZv(tabEdita);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(traduz(texto));
        connect(b, &QPushButton::clicked, this, corvane::guarded(this, acao));
        lay->addWidget(b);
    };
    botao(btnVerificar, "btnVerificar", QT_TRANSLATE_NOOP("Corvane", "Verificar"), [this] { btnVerificarClick(); });
    botao(btnExecuta, "btnExecuta", QT_TRANSLATE_NOOP("Corvane", "Executa..."), [this] { btnExecutaClick(); });
    botao(btnVisualizar, "btnVisualizar", QT_TRANSLATE_NOOP("Corvane", "Visualizar Malha..."),
          [this] { mostraMalha(); });
    mostraMalhaHidro = [](int malid, int mdhid) { meshview::TfrmVisualizaMalha::MostraMalhaHidro(malid, mdhid); };
    fechaMalha = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<meshview::TfrmVisualizaMalha*>(w); v && v->isVisible())
                v->close();
    };
}

// The window that asked this one to step back (1076) gets 1077, when its
// handle names one of the program's open windows (anything else is ignored).
void TfrmModeloHidrodinamico::AvisaRecuo(std::intptr_t janela)
{
    if (janela == 0)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (reinterpret_cast<std::intptr_t>(w) == janela) {
            corvane::postMessage(w, 1077);
            return;
        }
}

void TfrmModeloHidrodinamico::mostraMalha()
{
    if (MALID() > 0 && mostraMalhaHidro)
        mostraMalhaHidro(MALID(), MDHID());
}

void TfrmModeloHidrodinamico::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_M) {
        mostraMalha();
        return;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_L) {
        TfrmLogUsoSis::MostraLog();
        return;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D) {
        corvane::guarded(this, [this] { marcaDebug(); })();
        return;
    }
    TformCorvane::keyPressEvent(e);
}

void TfrmModeloHidrodinamico::marcaDebug()
{
    const int mdhid = MDHID();
    if (mdhid <= 0)
        return;
    if (!corvane::isEditing(tabelaHidro_))
        tabelaHidro_.Edit();
    campoHidro("MDHESTADOEXECUCAO").setValue(QStringLiteral("DE"));
    tabelaHidro_.Post();
    MarcaDebug(ProjectConnection(), mdhid);
}

dlgEscolheSolver* TfrmModeloHidrodinamico::solverDialog()
{
    if (!solver_)
        solver_ = new dlgEscolheSolver(this);
    return solver_;
}

void TfrmModeloHidrodinamico::tblHidroAfterScroll()
{
    RegistroAtual r;
    const auto& t = tabelaHidro_;
    r.inserindo = t.State() == dsInsert;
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
    if (!EXECUTANDO)
        AtualizaTemposResultado();
    tblHidroAfterScroll(r);
}

void TfrmModeloHidrodinamico::tblHidroAfterScroll(const RegistroAtual& r)
{
    registro_ = r;
    // Only the parameters and notes pages for a model being created.
    const bool paginas = !r.inserindo && !r.vazio;
    for (int i = 0; i < bokModelo->count(); ++i) {
        QWidget* w = bokModelo->widget(i);
        bokModelo->setTabVisible(i, paginas || w == tabParametros || w == tabObservacao);
    }
    txtEstadoExecucao->setText(TextoEstadoExecucao(r.estado));
    const TAccessLevel botoes = paginas ? alFull : alDenied;
    for (TBitBtnZv* b : {btnVisualizar, btnExecuta, btnVerificar})
        b->S()->setInterfaceLevel(botoes);
    editavel_ = PodeEditar(r.estado, EXECUTANDO, r.inserindo, r.vazio);
    const TAccessLevel nivel = editavel_ ? alFull : alReadOnly;
    bokModelo->S()->setInterfaceLevel(nivel);
    txtTitulo->S()->setInterfaceLevel(nivel);
    navHidro->UserButton(1)->setEnabled(!editavel_);
    for (auto& p : paginas_) {
        p->registroAtual();
        p->bloqueio(editavel_);
    }
}

void TfrmModeloHidrodinamico::showEvent(QShowEvent* e)
{
    if (dmKqz)
        MarcaExecucoesInterrompidas(ProjectConnection());
    boknavegacao->setCurrentWidget(tabEdita);
    bokModelo->setCurrentWidget(tabParametros);
    abreDados();
    solverDialog()->ValoresIniciais();
    TformCorvane::showEvent(e);
}

void TfrmModeloHidrodinamico::closeEvent(QCloseEvent* e)
{
    // A run must end (or be cancelled and reach its end message) first.
    if (EXECUTANDO) {
        e->ignore();
        return;
    }
    try {
        corvane::postPendingEdit(tabelaHidro_);
        if (fechaMalha)
            fechaMalha();
        fechaDados();
    } catch (const corvane::EAbort&) {
        // A post given up by the user (an earlier folder name declined): the
        // window closes without a message.
    } catch (const std::exception& ex) {
        MessageDlg(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar tabelas do MH: ")) + QString::fromUtf8(ex.what()),
            mtError, mbOK);
    }
    desligaListaEstacao();
    TformCorvane::closeEvent(e);
}

void TfrmModeloHidrodinamico::reject()
{
    if (!EXECUTANDO)
        TformCorvane::reject();
}

// The window's replaceable slots and its pages', which do nothing (or fail)
// while empty: the window installs each one when it is built.
namespace {

template <class P, class F>
bool paginaTem(const TfrmModeloHidrodinamico& w, F P::*slot)
{
    const P* p = w.paginaDe<P>();
    return p && static_cast<bool>(p->*slot);
}

#define GANCHO_JANELA(m)                                                         \
    PROGRAM_MEMBER_HOOK(TfrmModeloHidrodinamico, "TfrmModeloHidrodinamico::" #m, \
                        [](const TfrmModeloHidrodinamico& w) { return static_cast<bool>(w.m); })
#define GANCHO_PAGINA(P, m)                                  \
    PROGRAM_MEMBER_HOOK(TfrmModeloHidrodinamico, #P "::" #m, \
                        [](const TfrmModeloHidrodinamico& w) { return paginaTem(w, &P::m); })

GANCHO_JANELA(mostraMalhaHidro);
GANCHO_JANELA(fechaMalha);
GANCHO_JANELA(fabricaExecucao);
GANCHO_JANELA(executaDialogo);
GANCHO_JANELA(iniciaListaEstacao);
GANCHO_JANELA(mensagem);
GANCHO_JANELA(informa);
GANCHO_JANELA(pergunta);
GANCHO_PAGINA(TPaginaAbsorcao, selecionaNos);
GANCHO_PAGINA(TPaginaAbsorcao, pedeRetangulo);
GANCHO_PAGINA(TPaginaAbsorcao, pedePivo);
GANCHO_PAGINA(TPaginaCamposResultado, tempoFocado);
GANCHO_PAGINA(TPaginaCamposResultado, mostraResultado);
GANCHO_PAGINA(TPaginaCondicaoInicial, selecionaNos);
GANCHO_PAGINA(TPaginaCondicaoInicial, semExecucao);
GANCHO_PAGINA(TPaginaCondicaoInicial, pedeFiltragem);
GANCHO_PAGINA(TPaginaCondicaoInicial, atualizaTemposResultado);
GANCHO_PAGINA(TPaginaEstacoesGrafico, grafico);
GANCHO_PAGINA(TPaginaEstacoesGrafico, grapherInstalado);
GANCHO_PAGINA(TPaginaEstacoesGrafico, mostraResultado);
GANCHO_PAGINA(TPaginaEstruturas, editaEstrutura);
GANCHO_PAGINA(TPaginaFluxos, mostraDlgDesenhaIsolinha);
GANCHO_PAGINA(TPaginaMalha, mostraMalhaHidro);
GANCHO_PAGINA(TPaginaMalha, opcaoResultados);
GANCHO_PAGINA(TPaginaMapasResultado, listaTempos);
GANCHO_PAGINA(TPaginaMapasResultado, clausulas);
GANCHO_PAGINA(TPaginaMapasResultado, escolha3D);
GANCHO_PAGINA(TPaginaNosAcoplados, selecionaNos);
GANCHO_PAGINA(TPaginaNosAcoplados, mostraNos);
GANCHO_PAGINA(TPaginaResultados3D, mostraMapaVetores);
GANCHO_PAGINA(TPaginaResultados3D, GeraSerieVetores);
GANCHO_PAGINA(TPaginaRoteiroOndas, associaModelos);
GANCHO_PAGINA(TPaginaRoteiroOndas, pedeParametros);
GANCHO_PAGINA(TPaginaSerieVetores2D, mostraMapaVetores);
GANCHO_PAGINA(TPaginaSerieVetores2D, GeraSerieVetores);
GANCHO_PAGINA(TPaginaTabelas3D, clausulas);
GANCHO_PAGINA(TPaginaTabelas3D, planosPreenchidos);
GANCHO_PAGINA(TPaginaTabelas3D, tempoFocado);
GANCHO_PAGINA(TPaginaTabelas3D, profundidades);
GANCHO_PAGINA(TPaginaTabelas3D, mostraResultado);
GANCHO_PAGINA(TPaginaVento, pedeMapa);
GANCHO_PAGINA(TPaginaVento, desenhaRosa);
GANCHO_PAGINA(TPaginaVento, GeraSerieVetores);
GANCHO_PAGINA(TPaginaViscosidade, pedeValor);
GANCHO_PAGINA(TPaginaViscosidade, selecionaElementos);

#undef GANCHO_PAGINA
#undef GANCHO_JANELA

} // namespace
