/*
 * Builds the sediment model window and handles its opening, closing and state changes. The
 * constructor makes the tabs from a table, creates the pages, then connects the pages' requests to
 * window methods and fills the replaceable function members with their normal dialogs and mesh
 * views. Both entry points, the menu's and the hydrodynamic window's, first store what they were
 * given in members; aoMostrar turns these into filter, current row and visible page, and aoFechar
 * leaves the closing row's id and state in them. The window object is reused, so each opening has
 * to set those members again. Run control, record rules and result reading are only called from
 * here.
 */
#include "TfrmModeloSedimentos.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoExecucaoSed.h"
#include "DialogoGraficoSed.h"
#include "DialogoMapaSed.h"
#include "EntryPoints.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "JanelasAcopladas.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaCondInternaSed.h"
#include "PaginaCondicaoInicialSed.h"
#include "PaginaEstacoesSed.h"
#include "PaginaFronteiraSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "PaginaNosNulosSed.h"
#include "PaginaParametrosSed.h"
#include "PaginasSed.h"
#include "ProgramHooks.h"
#include "SchemaColumns.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

namespace C = col::MODELOSEDIMENTO;

// The values are matched by position, so a column put in another place would be read as a
// different one without any error where the types agree.
const TRegistroModelo kRegistroSed = {
    "MODELOSEDIMENTO",
    C::MSDID,
    C::MALID,
    C::MSDTITULO,
    C::MSDDIRETORIO,
    C::MSDESTADOEXECUCAO,
    C::MSDOBSERVACAO,
    C::MSDTEMPOINICIAL,
    C::MSDTEMPOFINAL,
    C::MSDPASSOTEMPO,
    "MS",
};

// Each row gives a tab's name, caption, parent tab ("" for the top level), position among its
// siblings, the name of the book it holds for tabs of its own, and the makers of its pages. For
// example tabNielsen is number 1 inside tabCoeficientes, whose book is bokCalibracao, and that tab
// is number 0 inside tabParametros. Parents stand before their children. A tab moved or inserted
// needs the positions of its siblings renumbered.
const std::vector<AbaModelo>& AbasSedimentos()
{
    // Built at the first call and then shared, so the reference stays valid for the whole program.
    // QT_TRANSLATE_NOOP only marks the captions for the translation files; the text here is still
    // the untranslated one.
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros",
         QT_TRANSLATE_NOOP("Corvane", "Parâmetros"),
         "",
         0,
         "bokParametros",
         {CriaPaginaParametrosSed, CriaPaginaNosNulosSed}},
        {"tabCoeficientes", QT_TRANSLATE_NOOP("Corvane", "&Coeficientes"), "tabParametros", 0, "bokCalibracao"},
        {"tabInterfaceDissipativa", QT_TRANSLATE_NOOP("Corvane", "&Interface Dissipativa"), "tabParametros", 1},
        {"tabMeyerPeter", QT_TRANSLATE_NOOP("Corvane", "Meyer-Peter && Müller"), "tabCoeficientes", 0},
        {"tabNielsen", QT_TRANSLATE_NOOP("Corvane", "Nielsen"), "tabCoeficientes", 1},
        {"tabEngelundHansen", QT_TRANSLATE_NOOP("Corvane", "Engelund && Hansen"), "tabCoeficientes", 2},
        {"tabParamVanRijn", QT_TRANSLATE_NOOP("Corvane", "van Rijn (1984)"), "tabCoeficientes", 3},
        {"tabParamVanRijn2007", QT_TRANSLATE_NOOP("Corvane", "van Rijn (2007)"), "tabCoeficientes", 4},
        {"tabAckersWhite", QT_TRANSLATE_NOOP("Corvane", "Ackers && White"), "tabCoeficientes", 5},
        {"tabMadsen", QT_TRANSLATE_NOOP("Corvane", "Madsen"), "tabCoeficientes", 6},
        {"tabYalin", QT_TRANSLATE_NOOP("Corvane", "Yalin"), "tabCoeficientes", 7},
        {"tabFundo", QT_TRANSLATE_NOOP("Corvane", "&Fundo"), "", 1, "bokFundo", {CriaPaginaFundoSed}},
        {"tabClassesSedimentos", QT_TRANSLATE_NOOP("Corvane", "Classes de Sedimentos"), "tabFundo", 0},
        {"tabCurvasGranulometricas", QT_TRANSLATE_NOOP("Corvane", "Curvas Granulométricas"), "tabFundo", 1},
        {"tabLimiteErosao",
         QT_TRANSLATE_NOOP("Corvane", "Limite de Erosão"),
         "tabFundo",
         2,
         nullptr,
         {CriaPaginaLimiteErosaoSed}},
        {"tabFronteira", QT_TRANSLATE_NOOP("Corvane", "&Fronteira"), "", 2, nullptr, {CriaPaginaFronteiraSed}},
        {"tabCondInterna",
         QT_TRANSLATE_NOOP("Corvane", "Condição &Interna"),
         "",
         3,
         nullptr,
         {CriaPaginaCondInternaSed}},
        {"tabCondicaoInciial",
         QT_TRANSLATE_NOOP("Corvane", "&Condição Inicial"),
         "",
         4,
         nullptr,
         {CriaPaginaCondicaoInicialSed}},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observações"), "", 5},
        {"tabResultado",
         QT_TRANSLATE_NOOP("Corvane", "&Resultados"),
         "",
         6,
         nullptr,
         {CriaPaginaResultadosSed, CriaPaginaEstacoesSed}},
    };
    return tabela;
}

} // namespace

// The order matters: montaJanela makes the books, montaExecucao takes its run pages from them, and
// criaPaginas must have run before any page getter is used, because the connections below
// dereference the getters without a test. The size is settled last, when all pages exist.
TfrmModeloSedimentos::TfrmModeloSedimentos(QWidget* owner)
    : TFormModelo(QCoreApplication::translate("Corvane", "MS - Modelos de Transporte de Sedimentos"), kRegistroSed,
                  owner)
{
    setObjectName(QStringLiteral("frmModeloSedimentos"));
    // The order of these four names is fixed: montaExecucao fetches the last three by index 1, 2
    // and 3.
    montaJanela(AbasSedimentos(), "tabObservacao", "navSed",
                {"tabEdita", "tabExecuta", "tabFimexecucao", "tabLendoDados"});
    montaExecucao();
    completaLayout();
    criaPaginas(CriaPaginas(*this, AbasSedimentos()));
    // The page gets the address of the flag, not its value, so it sees at once when gravaEstado or
    // aoMostrar changes it.
    paginaParametros()->guarda = &NotNow;
    paginaParametros()->aoEditarMalha = corvane::guarded(this, [this] {
        // An empty table normally means there is no model to change, but a first model still being
        // inserted also leaves the table empty; the dsInsert test lets that one through.
        if (!escolheMalha || !tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
            return;
        // Only 0 (cancelled) is dropped here; choosing the mesh the model already has is passed on
        // like any other choice.
        if (const int nova = escolheMalha(campo(C::MALID).AsInteger()); nova > 0)
            btnAceitaMalhaClick(nova);
    });
    // The graph buttons of the stations and of "Série Nodal".
    paginaEstacoes()->aoGrafico = [this] { SaidaGrapher(false); };
    // The flag tells SaidaGrapher which series to write: true for mesh nodes, false for stations.
    paginaResultados()->aoGrafico = [this] { SaidaGrapher(true); };
    // The map requests of the results page open the window's map dialog.
    paginaResultados()->aoMapa = [this] { btnsurferMapasClick(); };
    paginaEstacoes()->aoMapa = [this] { btnsurferMapasClick(); };
    paginaResultados()->aoAnimacao = [this] { btnAnimacaoClick(); };
    paginaResultados()->aoMapaProbabilidade = [this] { btnVeMapaProbabilidadeClick(); };
    // The node series read the spatial results through the window's reader.
    paginaResultados()->leResultado = [this](double t) { return LeResultadoEspacial(RealParaTexto(t)); };
    paginaResultados()->variaveisFiltro = [this] { return paginaParametros()->VariaveisFiltro(); };
    paginaResultados()->legendasFormulas = [this] { return paginaParametros()->LegendasFormulasEscolhidas(); };
    // An imported continuation condition makes the carried heights stale.
    paginaDe<TPaginaCondicaoInicialSed>()->aoImportar = [this] { CondicaoInicialRecuperada = 0; };
    registraMensagens();
    fabricaExecucao = [] { return CriaExecucaoMS(); };
    // The view hands back edits through its reference arguments. Opened with false it is for
    // looking only, so the locals exist just to satisfy the call and are dropped.
    mostraMalhaSed = [](int malid, int mdhid, int msdid) {
        TIntArray nos, tipos;
        std::vector<TRealArray> vazoes;
        TRealArray limites;
        meshview::TfrmVisualizaMalha::MostraMalhaModSed(malid, mdhid, msdid, false, nos, tipos, vazoes, limites);
    };
    // Here the same view is opened with true and its changes go to the caller in v: changed nodes,
    // types, discharges and erosion limits first, then the class ids and the stations, which are
    // collected once the view has returned.
    editaMalhaSed = [](int malid, int mdhid, int msdid, TVistaMalhaSed& v) {
        meshview::TfrmVisualizaMalha::MostraMalhaModSed(malid, mdhid, msdid, true, v.nosAlterados, v.tipoNew,
                                                        v.vazaoNew, v.limiteErosao);
        // The view's discharge columns follow the classes by name.
        for (int id : LeClassesSedimento(msdid, QStringLiteral("N")).ids)
            v.clsid.push_back(id);
        for (const meshview::TEstacao& e : meshview::TfrmVisualizaMalha::Instancia().GetEstacoes())
            v.estacoes.push_back({e.no, e.x, e.y, e.nome});
    };
    // The result of exec is not used; the answer is what the dialog holds in resposta() once it
    // has closed, however it was closed.
    confirmaAlteracaoMalha = [this](int nos) {
        TdlgConfirmaAlteracaoMalha d(this, nos);
        d.exec();
        return d.resposta();
    };
    // The button opens the editing view; Ctrl+M the view for looking only.
    QObject::disconnect(btnVisualizar, nullptr, nullptr, nullptr);
    // Whatever was connected to the button before has just been cut, so one click runs this
    // handler alone.
    QObject::connect(btnVisualizar, &QPushButton::clicked, this, corvane::guarded(this, [this] { VisualizaMalha(); }));
    // Looks through all top-level windows instead of keeping a pointer, so a visible mesh view is
    // closed whoever opened it.
    fechaMalha = [] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<meshview::TfrmVisualizaMalha*>(janela); v && v->isVisible())
                v->close();
    };
    executaDialogo = [](TDialogoExecucaoSed& d) { return d.exec() == QDialog::Accepted; };
    escolheMalha = [this](int atual) {
        // The meshes of the study, by name; the current one chosen.
        QDialog d(this);
        d.setObjectName(QStringLiteral("dlgMalha"));
        d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona Malha")));
        auto* lay = new QVBoxLayout(&d);
        auto* f = new QFormLayout;
        auto* cmb = nomeado<TComboBoxZv>(&d, "cmbMalha");
        cmb->setMinimumContentsLength(30);
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MALID, MALNOME FROM MALHA WHERE ESTID=:ESTID ORDER BY MALNOME"));
        // Without the data module the study id is 0, so the query still runs with a valid
        // parameter.
        q.SetParam(QStringLiteral("ESTID"), dmKqz ? dmKqz->EstudoID() : 0);
        q.Open();
        for (; !q.Eof(); q.Next())
            cmb->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
        // findData gives -1 when the current mesh is not in the list; max turns that into 0, the
        // first mesh. With no meshes at all the index stays -1, and the test after exec then
        // returns 0 even if OK was pressed.
        cmb->setCurrentIndex(std::max(0, cmb->findData(atual)));
        f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")), cmb);
        lay->addLayout(f);
        auto* caixa = new QDialogButtonBox(&d);
        auto* ok = botao(&d, "btnAceitaMalha", QT_TRANSLATE_NOOP("Corvane", "OK"));
        auto* cancela = botao(&d, "btnCancelaMalha", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
        caixa->addButton(ok, QDialogButtonBox::AcceptRole);
        caixa->addButton(cancela, QDialogButtonBox::RejectRole);
        lay->addWidget(caixa);
        connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        connect(cancela, &QPushButton::clicked, &d, &QDialog::reject);
        if (d.exec() != QDialog::Accepted || cmb->currentIndex() < 0)
            return 0;
        return cmb->currentData().toInt();
    };
    JanelasAcopladas::instancia().define(JanelaAcoplada::SedimentoNaoCoesivo, this);
    dimensionaPelasPaginas();
}

// The run object is released before the window is taken apart. Left to the automatic destruction
// of members, it would outlive desmonta().
TfrmModeloSedimentos::~TfrmModeloSedimentos()
{
    execucao_.reset();
    desmonta();
}

// Like the getters below, finds the page by its class, which works because each class appears once
// in the tab table. Valid only after criaPaginas.
TPaginaParametrosSed* TfrmModeloSedimentos::paginaParametros() const
{
    return paginaDe<TPaginaParametrosSed>();
}

TPaginaFundoSed* TfrmModeloSedimentos::paginaFundo() const
{
    return paginaDe<TPaginaFundoSed>();
}

TPaginaNosNulosSed* TfrmModeloSedimentos::paginaNosNulos() const
{
    return paginaDe<TPaginaNosNulosSed>();
}

TPaginaLimiteErosaoSed* TfrmModeloSedimentos::paginaLimiteErosao() const
{
    return paginaDe<TPaginaLimiteErosaoSed>();
}

TPaginaEstacoesSed* TfrmModeloSedimentos::paginaEstacoes() const
{
    return paginaDe<TPaginaEstacoesSed>();
}

TPaginaFronteiraSed* TfrmModeloSedimentos::paginaFronteira() const
{
    return paginaDe<TPaginaFronteiraSed>();
}

TPaginaResultadosSed* TfrmModeloSedimentos::paginaResultados() const
{
    return paginaDe<TPaginaResultadosSed>();
}

// Returns the live field of the current row, so it can be assigned to, as gravaEstado does,
// although the method is const. Callers check first that the table is active and has a row.
TField& TfrmModeloSedimentos::campo(const char* coluna) const
{
    return tabela_.FieldByName(QString::fromLatin1(coluna));
}

// Fills the three run pages that montaJanela left empty and keeps their widgets in members for the
// run's progress and end messages. Called once, from the constructor.
void TfrmModeloSedimentos::montaExecucao()
{
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    tabLendoDados = boknavegacao->widget(3);
    const TPaginaProgresso p =
        MontaPaginaProgresso(tabExecuta, {"lblExecutando", "gauexecuta", "btnCancelaExecucao", 2});
    p.lblExecutando->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Executando o Modelo de Sedimentos Não Coesivos...")));
    gauexecuta = p.gauge;
    btnCancelaExecucao = p.btnCancela;
    const auto rotulo = [this](const char* nome) {
        auto* l = nomeado<QLabel>(tabExecuta, nome);
        return l;
    };
    lblTempoRestante = rotulo("lblTempoRestante");
    lblTempoDecorrido = rotulo("lblTempoDecorrido");
    lblDesempenho = rotulo("lblDesempenho");
    lblganho = rotulo("lblganho");
    // The four labels take a block of two by two in rows 2 and 3, which is why the cancel button
    // goes to row 4.
    p.grade->addWidget(lblTempoRestante, 2, 0);
    p.grade->addWidget(lblTempoDecorrido, 2, 1);
    p.grade->addWidget(lblDesempenho, 3, 0);
    p.grade->addWidget(lblganho, 3, 1);
    p.grade->addWidget(btnCancelaExecucao, 4, 1);
    connect(btnCancelaExecucao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    fim = MontaPaginaFim(tabFimexecucao, {"lblFimdaExecuodoMo", "lblDesempenhoFIm", "lblTempoDecorridoFim",
                                          "lblGanhoFIm", "btnSaiExecuta"});
    fim.btnSai->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Fecha o diálogo")));
    connect(fim.btnSai, &QPushButton::clicked, this, corvane::guarded(fim.btnSai, [this] { btnSaiExecutaClick(); }));
    MontaPaginaLeitura(tabLendoDados, "lblLendoDados")
        ->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Lendo Informações...")));
    // Only built here, not shown. As a child of the window it is deleted with it.
    dlgVerificando = new QDialog(this);
    dlgVerificando->setObjectName(QStringLiteral("dlgVerificando"));
    dlgVerificando->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")));
    auto* lv = new QVBoxLayout(dlgVerificando);
    lv->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Aguarde....")), dlgVerificando));
}

// Made on first use and then kept, so later calls return the same object with its callback already
// set. The window is its parent and deletes it.
TDialogoExecucaoSed* TfrmModeloSedimentos::dialogoExecucao()
{
    if (!dialogo_) {
        dialogo_ = new TDialogoExecucaoSed(this);
        dialogo_->aoComecar = [this] { return btnComecaExecucaoClick(); };
    }
    return dialogo_;
}

// CriaForm may hand back the window of an earlier opening, so everything that opening left behind
// is reset before showing. If no window of this class comes back, nothing is opened.
void TfrmModeloSedimentos::Edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmModeloSedimentos"), [] { return new TfrmModeloSedimentos(); }, w);
    auto* f = qobject_cast<TfrmModeloSedimentos*>(w);
    if (!f)
        return;
    // These zeros steer what follows: CondicaoInicialRecuperada makes the carried heights be read
    // again, MalhaID keeps aoMostrar from starting a new model, ModeloSedimentoID leaves out the
    // row search and modeloHidroId the filter.
    f->CondicaoInicialRecuperada = 0;
    f->MalhaID = 0;
    f->ModeloSedimentoID = 0;
    f->modeloHidroId = 0;
    // A hydrodynamic window of an earlier opening is not told of this one's
    // changes: its current row may belong to another model by now.
    f->HidroHnd = nullptr;
    f->topMH = f->leftMH = 0;
    f->ShowModal();
}

// The arguments go into members because aoMostrar reads them from there, so all must be set before
// the window is shown. The results come back the same way, from what aoFechar stored. In the modal
// case that has happened when ShowModal returns; with emExecucao, show() returns at once and
// aoFechar has not yet run for this opening.
int TfrmModeloSedimentos::EditaMH(bool emExecucao, int MSDID, int MALID, int MDHID, QWidget* janelaHidro, int top,
                                  int left, double tempoComeco, QString& estadoModelo)
{
    modeloHidroId = MDHID;
    MalhaID = MALID;
    ModeloSedimentoID = MSDID;
    // Shown during the hydrodynamic run, the window follows it while it
    // shows.
    segueExecucao(emExecucao);
    tempoComecoExec = tempoComeco;
    HidroHnd = janelaHidro;
    MudouModeloHidro = false;
    topMH = top;
    leftMH = left;
    if (emExecucao) {
        show();
        // Posted rather than sent, so that it is handled from the event loop after this call has
        // returned.
        corvane::postMessage(this, ModelMessage::ResultadosDisponiveis);
    } else
        ShowModal();
    segueExecucao(false);
    estadoModelo = estado;
    return ModeloSedimentoID;
}

// Turns the members set by Edita or EditaMH into what is seen: place on the screen, filter,
// current row, run or edit page. The caller's window is told last, when all of this is settled.
void TfrmModeloSedimentos::aoMostrar()
{
    NotNow = false;
    // Equal minimum and maximum fix the width; the height can still change.
    setMinimumWidth(width());
    setMaximumWidth(width());
    if (HidroHnd) {
        const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
        // The window is placed 50 units down and right of its caller, scaled by the screen's pixel
        // ratio: with top 300 and ratio 1.5 it starts at 375. If it would pass the bottom it is
        // moved up: at 450 with height 700 on a screen of 1040 it goes to 340. A window larger
        // than the screen would get a negative place, which the max calls turn into 0.
        int topo = topMH + static_cast<int>(std::lround(50 * devicePixelRatioF()));
        int esquerda = leftMH + static_cast<int>(std::lround(50 * devicePixelRatioF()));
        if (topo + height() > tela.height())
            topo = tela.height() - height();
        if (esquerda + width() > tela.width())
            esquerda = tela.width() - width();
        move(std::max(0, esquerda), std::max(0, topo));
    }
    // Opened for one hydrodynamic model: only the models it gives velocities to.
    if (modeloHidroId != 0) {
        // The filter is set before the search for ModeloSedimentoID, so the row found is the
        // current one of the reduced list.
        tabela_.setFilter(QStringLiteral("MDHID = %1").arg(modeloHidroId));
        tabela_.setFiltered(true);
    }
    if (ModeloSedimentoID != 0)
        tabela_.Locate(QString::fromLatin1(C::MSDID), {ModeloSedimentoID});
    boknavegacao->setCurrentWidget(Executando() ? tabExecuta : tabEdita);
    paginaParametros()->hidroFixo = modeloHidroId != 0;
    dlgGrapherPerfil().padroes();
    // Mesh 0, as from the menu, shows the current row; mesh 7 with model 12 shows the row just
    // searched for; mesh 7 with model 0 is the one case that starts a new model.
    if (MalhaID == 0 || ModeloSedimentoID != 0)
        registroAtual();
    else
        tabela_.Append(); // a new model on the caller's mesh
    // The window passes its own address as an integer, so the receiver can tell who is calling.
    if (HidroHnd)
        corvane::sendMessage(HidroHnd, ModelMessage::Recua, {}, reinterpret_cast<std::intptr_t>(this));
}

void TfrmModeloSedimentos::mostraMalha()
{
    if (!tabela_.Active() || tabela_.IsEmpty() || !mostraMalhaSed)
        return;
    mostraMalhaSed(campo(C::MALID).AsInteger(), campo(C::MDHID).AsInteger(), campo(C::MSDID).AsInteger());
}

// Closes the mesh views, then records the closing row for EditaMH to return. Without an active
// table or a row the state is empty and the id 0, so nothing of an earlier closing remains.
void TfrmModeloSedimentos::aoFechar()
{
    TCursorEspera espera;
    if (fechaMalha)
        fechaMalha();
    const bool linha = tabela_.Active() && !tabela_.IsEmpty();
    estado = linha ? campo(C::MSDESTADOEXECUCAO).AsString() : QString();
    ModeloSedimentoID = linha ? campo(C::MSDID).AsInteger() : 0;
}

QString TfrmModeloSedimentos::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar tabelas do MS: "));
}

void TfrmModeloSedimentos::keyPressEvent(QKeyEvent* e)
{
    // Masking keeps flags such as the keypad's from spoiling the comparison, while an extra Alt
    // still makes it fail.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D) {
        // guarded only wraps the function; the last pair of parentheses runs it at once.
        corvane::guarded(this, [this] { marcaDebug(); })();
        return;
    }
    TFormModelo::keyPressEvent(e);
}

void TfrmModeloSedimentos::marcaDebug()
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return;
    gravaEstado(kEstadoDebug);
}

// Stores a new run state in the current row and lets the window react to it. NotNow is put back to
// its former value, not to false, so a caller that had already set it keeps its protection. If the
// write fails the flag is restored, the exception goes on and reacaoEstado is not reached.
void TfrmModeloSedimentos::gravaEstado(const QString& codigo)
{
    // Written by the window itself: a verified model entering edit for this
    // write does not count as an input change.
    const bool antes = NotNow;
    NotNow = true;
    try {
        // A row already being edited is not put into edit again; Post then stores the user's
        // pending changes together with the state.
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(C::MSDESTADOEXECUCAO).setValue(codigo);
        tabela_.Post();
    } catch (...) {
        NotNow = antes;
        throw;
    }
    NotNow = antes;
    reacaoEstado();
}

// Messages that mensagens_ recognises end here; all other events go on to the form's normal
// handling.
bool TfrmModeloSedimentos::event(QEvent* e)
{
    if (mensagens_.trata(e))
        return true;
    return TformCorvane::event(e);
}

// Must be called once at start-up, before the menu entry or the mesh view's class list is used; it
// needs no window to exist.
void RegistraJanelaSedimentos()
{
    // The mesh view lists a sediment model's classes by name.
    meshview::setLeClassesSedimento([](int msdid) {
        // The order "N" must be the same as in editaMalhaSed, which pairs the view's discharge
        // columns with class ids by position. A different order in one of them would give
        // discharges to the wrong class.
        const TClassesModSed c = LeClassesSedimento(msdid, QStringLiteral("N"));
        meshview::TClassesSedimento v;
        // ids and nomes run in parallel: entry i of both describes the same class.
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            v.emplace_back(c.ids[i], c.nomes[static_cast<int>(i)]);
        return v;
    });
    corvane::registerEntryPoint(QStringLiteral("TfrmModeloSedimentos::Edita"),
                                [](int) { TfrmModeloSedimentos::Edita(); });
}

namespace {

// Each use registers, under the member's full name, a test of whether that function member of a
// window is filled. The name is made from the macro argument, so renaming a member also changes
// the name it is registered under.
#define GANCHO_JANELA(m)                                                   \
    PROGRAM_MEMBER_HOOK(TfrmModeloSedimentos, "TfrmModeloSedimentos::" #m, \
                        [](const TfrmModeloSedimentos& w) { return static_cast<bool>(w.m); })
GANCHO_JANELA(fabricaExecucao);
GANCHO_JANELA(executaDialogo);
GANCHO_JANELA(escolheMalha);
GANCHO_JANELA(mostraMalhaSed);
GANCHO_JANELA(fechaMalha);
#undef GANCHO_JANELA

} // namespace
