/*
 * Implements the window of the Lagrangean transport models on top of TFormModelo. The constructor
 * builds the tabs, the run pages and the results page, fills servicos with callbacks into the
 * window and the mesh view, and then makes the pages that work through them. Dialogs and mesh
 * windows are opened through std::function members, which can be replaced from outside. The run
 * state lives in MTLESTADOEXECUCAO of the current record: gravaEstado writes it, and
 * InvalidaVerificacao takes a verified model back to not executed. aoMostrar resets what belongs
 * to one opening, and aoFechar closes the mesh windows.
 */
#include "TfrmDriftan.h"

#include "AbasDriftan.h"
#include "ConcentracaoML.h"
#include "ConstrutorForm.h"
#include "CoresClassesML.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoSurferNuvemML.h"
#include "DialogosDriftan.h"
#include "EntryPoints.h"
#include "ErrosExecucao.h"
#include "EstadosExecucao.h"
#include "Extensions.h"
#include "GrupoProbabilidadeML.h"
#include "MessageDlg.h"
#include "PaginasDriftan.h"
#include "ProgramHooks.h"
#include "ResultDataSource.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmVisualizaMalha.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

// The window now in use: set at the end of the constructor and cleared by the destructor, so it is
// null while no window is fully built.
TfrmDriftan* frmDriftan = nullptr;

namespace {
// Table and column names that TFormModelo receives for this kind of model. They are matched by
// position, so their order has to follow the fields of TRegistroModelo.
const TRegistroModelo kRegistroDriftan = {
    "MODELOLAGRANGEANO",
    "MTLID",
    "MALID",
    "MTLTITULO",
    "MTLDIRETORIO",
    "MTLESTADOEXECUCAO",
    "MTLOBSERVACAO",
    "MTLINSTINICIALREGIAO",
    "MTLINSTANTEFINALVELOCIDADE",
    "MTLPASSOTEMPOLANCAMENTO",
    "ML",
};

// Without a text the label starts empty; the run and end pages make most of their labels this way
// and get the values later.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = QString())
{
    auto* l = nomeado<QLabel>(pai, nome);
    l->setText(texto);
    return l;
}

// A result-time grid over its own source.
QTableView* gradeTempos(QWidget* pai, const char* nome, TResultDataSource*& fonte)
{
    // The source is a child of the view and goes with it; fonte only hands the pointer back to the
    // caller.
    auto* v = nomeado<QTableView>(pai, nome);
    fonte = new TResultDataSource(v);
    v->setModel(fonte);
    // Has to come after setModel, because a Qt view gets a new selection model whenever its model
    // is set. Taken earlier, the source would follow a selection that the view no longer uses.
    fonte->setSelectionModel(v->selectionModel());
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each column as wide as its title ("Tempo (Data hh:mm)") and values,
    // the last one taking what is left; a narrow group scrolls sideways.
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    v->horizontalHeader()->setStretchLastSection(true);
    // Room for the titles and two times at least: the results page fits a
    // screen of 768 lines whole, and a taller window gives the lists the rest.
    v->setMinimumHeight(v->horizontalHeader()->sizeHint().height() + 2 * v->verticalHeader()->defaultSectionSize() +
                        2 * v->frameWidth());
    return v;
}
} // namespace

// The order of the steps matters. The tabs come first, since the run and results pages are laid
// out on them; the callbacks are filled before criaPaginas, so a page finds them when it is
// constructed; the links between pages come after, since they need the page objects.
TfrmDriftan::TfrmDriftan(QWidget* owner)
    : TFormModelo(QCoreApplication::translate("Corvane", "MTL - Modelos de Transporte Lagrangeano"), kRegistroDriftan,
                  owner)
{
    setObjectName(QStringLiteral("frmDriftan"));
    montaJanela(AbasDriftan(), "tabObservacoes", "navDriftan",
                {"tabEdita", "tabExecuta", "tabFimExecucao", "tabCalculaCampoProximo"});
    // The indexes follow the list given to montaJanela: 0 is tabEdita, 1 the run, 2 the end of the
    // run and 3 the near field. A change in that list has to be repeated here.
    tabExecuta = boknavegacao->widget(1);
    tabFimExecucao = boknavegacao->widget(2);
    tabCalculaCampoProximo = boknavegacao->widget(3);
    // Without the data module both queries stay null, so their users have to test them, as
    // dlgMalha does.
    if (dmKqz) {
        // The LEFT JOIN keeps meshes that have no nodes yet in the list, with null extents. The
        // aggregates give one row for each mesh, so the other selected columns have to be in the
        // GROUP BY too.
        sqlMalha_ = std::make_unique<TADOQueryZv>(
            &dmKqz->bdKqzADO,
            QStringLiteral("SELECT MALHA.MALID, MALNOME, ESTDIRETORIOBASE, MALUSALONGLAT, MAX(NOCOORDENADAX) AS MAXX, "
                           "MAX(NOCOORDENADAY) AS MAXY, MIN(NOCOORDENADAX) AS MINX, MIN(NOCOORDENADAY) AS MINY FROM "
                           "(MALHA INNER JOIN ESTUDO ON MALHA.ESTID = ESTUDO.ESTID) LEFT JOIN [NO] ON [NO].MALID = "
                           "MALHA.MALID WHERE MALHA.ESTID = :ESTID GROUP BY MALHA.MALID, MALNOME, ESTDIRETORIOBASE, "
                           "MALUSALONGLAT ORDER BY MALNOME"));
        sqlKelvra_ = std::make_unique<TADOQueryZv>(
            &dmKqz->bdKqzADO,
            QStringLiteral("SELECT MDHID, MDHTITULORODADAMH, MDHESTADOEXECUCAO, MDHTEMPOINICIALSIMULACAO, "
                           "MDHTEMPOFINALSIMULACAO, MDHINTTEMPORESULTESP, MALID, MDHDIRETORIO, "
                           "MDHCALCULOPERFILVELOCIDADE, MDHNUMPONTOSVERTICAL, MDHDATAINICIALMODELO FROM "
                           "MODELOHIDRODINAMICO WHERE MALID = :MALID ORDER BY MDHTITULORODADAMH"));
    }
    montaPaginasExecucao();
    montaResultados();
    registraMensagens();
    completaLayout();
    // These callbacks capture this, so they are valid only while the window lives. The pages get
    // servicos by reference, which lets mostraLancamento be filled in later, once the parameters
    // page exists.
    servicos.diretorioResultados = [this](const QString& d) { return DiretorioResultados(d); };
    servicos.malhaGeografica = [this] { return MalhaGeografica(); };
    servicos.extensaoMalha = [this](int malid, double& a, double& b, double& c, double& d) {
        return ExtensaoMalha(malid, a, b, c, d);
    };
    // executaDialogoMalha is tested at the click and not here, as it gets its value further down
    // and may be replaced or emptied afterwards.
    servicos.alteraMalha = corvane::guarded(this, [this] {
        if (executaDialogoMalha)
            executaDialogoMalha(dlgMalha());
    });
    servicos.inventaria = [this] { InventariaResultados(); };
    servicos.mostraContencao = [this](int cttid) { mostraContencao(cttid); };
    servicos.marcaPosicao = [](int malid, double& x, double& y) {
        meshview::TfrmVisualizaMalha::MarcaPosicao(malid, x, y);
        return true;
    };
    // The exchange hands the control over and clears the member in one step, so a second call
    // gives null and the focus is not moved again by an old error.
    servicos.focoDialogoFonte = [this] { return std::exchange(FocuDLGFonte, nullptr).data(); };
    servicos.focoDialogoRegiao = [this] { return std::exchange(FocuDLGRegiao, nullptr).data(); };
    // The mesh view works on a TIntArray, so the nodes are copied in and back out. The list is
    // written back whatever the result, and mudou starts as false, so a call that leaves it alone
    // reports no change.
    servicos.selecionaNosFrontTerra = [](int malid, std::vector<int>& nos) {
        TIntArray sel(nos.begin(), nos.end());
        bool mudou = false;
        meshview::TfrmVisualizaMalha::SelecionaNosFrontTerra(malid, sel, mudou);
        nos.assign(sel.begin(), sel.end());
        return mudou;
    };
    // The elements of the other regions go in as a constant list; only the region's own elements
    // are copied back to the caller.
    servicos.selecionaElementosRegiao = [](int malid, int regid, const std::vector<int>& outras,
                                           std::vector<int>& elementos) {
        const TIntArray o(outras.begin(), outras.end());
        TIntArray sel(elementos.begin(), elementos.end());
        bool mudou = false;
        meshview::TfrmVisualizaMalha::SelecionaElementosRegiao(malid, regid, o, sel, mudou);
        elementos.assign(sel.begin(), sel.end());
        return mudou;
    };
    // Converts the barriers to the mesh view's type and back. The caller's list is rebuilt from
    // the result, so barriers added or removed there carry over, and references into the old list
    // are no longer valid after the call.
    servicos.criaBarreira = [](int malid, std::vector<TBarreiraDesenho>& barreiras) {
        meshview::TBarreiras bar;
        for (const auto& b : barreiras) {
            meshview::TBarreira v;
            v.barid = b.barid;
            v.nome = b.nome;
            v.editou = b.editou;
            for (const auto& [x, y] : b.pontos)
                v.pontos.push_back(meshview::TPosicao{x, y});
            bar.push_back(v);
        }
        meshview::TfrmVisualizaMalha::CriaBarreira(malid, bar);
        barreiras.clear();
        for (const auto& v : bar) {
            TBarreiraDesenho b{v.barid, v.nome, v.editou, {}};
            for (const auto& p : v.pontos)
                b.pontos.emplace_back(p.x, p.y);
            barreiras.push_back(b);
        }
    };
    criaPaginas(CriaPaginasDriftan(*this, servicos));
    if (auto* p = paginaDe<TPaginaParametrosML>()) {
        txtsubDiretorio = p->txtsubDiretorio;
        // The start is kept in inicioLancamento only when there is one; a call with no start
        // leaves the earlier value in place, while the page still gets both ends as they came.
        servicos.mostraLancamento = [this, p](std::optional<double> inicio, std::optional<double> fim) {
            if (inicio)
                inicioLancamento = *inicio;
            p->mostraLancamento(inicio, fim);
        };
        // The controls that follow the concentration option: the results group made by
        // montaResultados and, put before it, the per-source check box of the sources page. With
        // both pages present the list is check box, then group.
        p->seguemConcentracao = {grpResultadoConcentracao};
        if (auto* f = paginaDe<TPaginaFontesML>())
            p->seguemConcentracao.insert(p->seguemConcentracao.begin(), f->chkConcPorFonte);
    }
    ligaCampoProximo();
    dimensionaPelasPaginas();
    // Defaults for the replaceable steps: the run object, the modal dialogs and the mesh windows.
    // The hooks at the end of the file report whether each of them is filled.
    fabricaExecucao = [] { return CriaExecucaoML(); };
    executaDialogo = [](TDialogoExecucaoML& d) { return d.exec() == QDialog::Accepted; };
    executaDialogoMalha = [](TDialogoMalhaML& d) { return d.exec() == QDialog::Accepted; };
    mostraMalhaML = [](int malid, int mdhid) { meshview::TfrmVisualizaMalha::MostraMalha(malid, mdhid); };
    // Closes the visible mesh windows, whoever opened them. topLevelWidgets returns a list by
    // value, so closing a window does not disturb the loop.
    fechaMalha = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<meshview::TfrmVisualizaMalha*>(w); v && v->isVisible())
                v->close();
    };
    frmDriftan = this;
}

TfrmDriftan::~TfrmDriftan()
{
    // A run still going on ends (cancelled) before the window goes.
    ExecML.reset();
    // Called here because the base class destructor runs only after this window's own members,
    // queries included, are gone.
    desmonta();
    // The test keeps the pointer when another window has taken it over in the meantime.
    if (frmDriftan == this)
        frmDriftan = nullptr;
}

// AppControl gets a factory and returns the window through w. The cast leaves a null pointer when
// w is null or another type, and then nothing is shown.
void TfrmDriftan::Edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmDriftan"), [] { return new TfrmDriftan(); }, w);
    if (auto* f = qobject_cast<TfrmDriftan*>(w))
        f->ShowModal();
}

void RegistraJanelaDriftan()
{
    // The entry point is called with an integer that this window does not use.
    corvane::registerEntryPoint("TfrmDriftan::Edita", [](int) { TfrmDriftan::Edita(); });
}

void TfrmDriftan::montaPaginasExecucao()
{
    auto* exec = new QGridLayout(tabExecuta);
    exec->addWidget(
        rotulo(tabExecuta, "lblExecutando", traduz(QT_TRANSLATE_NOOP("Corvane", "Executando o modelo lagrangeano"))), 0,
        0, 1, 2);
    gauexecuta = nomeado<QProgressBar>(tabExecuta, "gauexecuta");
    // A range of 1000 gives the bar steps of a tenth of a percent: 425 shows as 42.5% of its
    // length.
    gauexecuta->setRange(0, 1000);
    exec->addWidget(gauexecuta, 1, 0, 1, 2);
    lblTempoRestante = rotulo(tabExecuta, "lblTempoRestante");
    lblTempoDecorrido = rotulo(tabExecuta, "lblTempoDecorrido");
    lblDesempenho = rotulo(tabExecuta, "lblDesempenho");
    lblganho = rotulo(tabExecuta, "lblganho");
    lblNumPart = rotulo(tabExecuta, "lblNumPart");
    exec->addWidget(lblTempoRestante, 2, 0);
    exec->addWidget(lblTempoDecorrido, 2, 1);
    exec->addWidget(lblDesempenho, 3, 0);
    exec->addWidget(lblganho, 3, 1);
    exec->addWidget(lblNumPart, 4, 0, 1, 2);
    btnCancelaExecucao = botao(tabExecuta, "btnCancelaExecucao", QT_TRANSLATE_NOOP("Corvane", "Cancelar Execução"),
                               nullptr, corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    // Column 2 beside the five rows, 0 to 4, of title, bar and labels. A new row of labels needs a
    // larger row span here.
    exec->addWidget(btnCancelaExecucao, 0, 2, 5, 1);

    auto* fim = new QGridLayout(tabFimExecucao);
    lblFimdaExecuodoMo = rotulo(tabFimExecucao, "lblFimdaExecuodoMo");
    lblTempoDecorridoFim = rotulo(tabFimExecucao, "lblTempoDecorridoFim");
    lblDesempenhoFIm = rotulo(tabFimExecucao, "lblDesempenhoFIm");
    lblGanhoFim = rotulo(tabFimExecucao, "lblGanhoFim");
    lblNumPartFim = rotulo(tabFimExecucao, "lblNumPartFim");
    fim->addWidget(lblFimdaExecuodoMo, 0, 0, 1, 2);
    fim->addWidget(lblTempoDecorridoFim, 1, 0);
    fim->addWidget(lblDesempenhoFIm, 1, 1);
    fim->addWidget(lblGanhoFim, 2, 0);
    fim->addWidget(lblNumPartFim, 2, 1);
    btnSaiExecuta = botao(tabFimExecucao, "btnSaiExecuta", QT_TRANSLATE_NOOP("Corvane", "Retorna"), nullptr,
                          corvane::guarded(this, [this] { btnFimExecucaoClick(); }));
    fim->addWidget(btnSaiExecuta, 0, 2, 3, 1);

    auto* campo = new QVBoxLayout(tabCalculaCampoProximo);
    campo->addWidget(rotulo(tabCalculaCampoProximo, "lblCalculandoCampoProximo",
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Calculando o Campo Próximo..."))));

    dlgVerificando = nomeado<QDialog>(this, "dlgVerificando");
    dlgVerificando->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")));
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for, so
    // the user gets no close button while the data are being checked.
    dlgVerificando->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(dlgVerificando);
    v->addWidget(rotulo(dlgVerificando, "lblAguarde", traduz(QT_TRANSLATE_NOOP("Corvane", "Aguarde...."))));
}

void TfrmDriftan::montaResultados()
{
    QWidget* aba = abas.aba(QStringLiteral("tabResultados"));
    // The cloud and concentration groups side by side, the probability and
    // residence-time groups below them.
    auto* linhas = new QVBoxLayout(aba);
    auto* lay = new QHBoxLayout;
    linhas->addLayout(lay, 1);
    // Builds one group of edits over the record and a grid of times. fonte and vista are
    // references to the window's members, so the call itself fills them. That is also why vista ==
    // vieNuvem holds just for the cloud group: there vista is that very member, while in the
    // concentration call it is vieConcentracao.
    const auto grupo = [&](const char* nome, const char* titulo, const char* grade, TResultDataSource*& fonte,
                           QTableView*& vista, std::initializer_list<std::pair<const char*, const char*>> campos) {
        auto* g = nomeado<QGroupBox>(aba, nome);
        g->setTitle(traduz(titulo));
        auto* v = new QVBoxLayout(g);
        auto* f = new QFormLayout;
        for (const auto& [nomeCampo, coluna] : campos) {
            auto* e = nomeado<TDBEditZv>(g, nomeCampo);
            e->setDataSource(fonte_);
            e->setDataField(QString::fromLatin1(coluna));
            e->setMaxLength(10);
            // The string_view makes this a comparison of text; == on two const char* would compare
            // addresses. MTLINTTEMPOIMPRNUVEM thus gets the interval title, and
            // MTLTEMPOINICIALNUVEM the initial time title.
            f->addRow(traduz(coluna == std::string_view("MTLINTTEMPOIMPRNUVEM") ||
                                     coluna == std::string_view("MTLINTERVALOTEMPOCONCENTRACAO")
                                 ? QT_TRANSLATE_NOOP("Corvane", "Intervalo (s)")
                                 : QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial (s)")),
                      e);
        }
        v->addLayout(f);
        vista = gradeTempos(g, grade, fonte);
        v->addWidget(vista, 1);
        if (vista == vieNuvem)
            montaBotoesNuvem(g, v);
        lay->addWidget(g, 1);
        return g;
    };
    grupo("grpNuvem", QT_TRANSLATE_NOOP("Corvane", "Nuvem de Partículas"), "vieNuvem", fonteNuvem, vieNuvem,
          {{"txtIntervalotempoImpressaoNuvem", "MTLINTTEMPOIMPRNUVEM"},
           {"txtTempoInicialNuvem", "MTLTEMPOINICIALNUVEM"}});
    grpResultadoConcentracao = grupo("grpResultadoConcentracao", QT_TRANSLATE_NOOP("Corvane", "Concentração"),
                                     "vieConcentracao", fonteConcentracao, vieConcentracao,
                                     {{"txtpassoTempoConcentracao", "MTLINTERVALOTEMPOCONCENTRACAO"},
                                      {"txtTempoInicialConcentracao", "MTLTEMPOINICIALCONCENTRACAO"}});
    montaBotoesConcentracao(grpResultadoConcentracao);
    montaProbabilidade(aba);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(grpModProbabilistico, 2);
    montaResidencia(aba, baixo);
    // Added without a stretch, while the upper row has 1, so extra height goes to the lists of
    // times.
    linhas->addLayout(baixo);
    // Results stay usable under the edit lock of a model that ran: every
    // button of the page and the probability group keep their own levels
    // (set as the result files appear); the time and interval edits of the
    // clouds and concentrations are inputs and follow the lock.
    for (TBitBtnZv* b : aba->findChildren<TBitBtnZv*>())
        b->S()->setParentLevel(false);
    TExtensions::GetExtensions(grpModProbabilistico)->setParentLevel(false);
}

QString TfrmDriftan::DiretorioResultados(const QString& dir) const
{
    return ::DiretorioResultados(dir);
}

bool TfrmDriftan::MalhaGeografica() const
{
    // No model, no mesh or no data module counts as plain coordinates. So does a null flag, since
    // it converts to 0 and only 1 means longitude and latitude.
    const int malid = IdMalha();
    if (malid <= 0 || !dmKqz)
        return false;
    return ValorSql(ProjectConnection(), QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID=:MALID"),
                    {{QStringLiteral("MALID"), malid}})
               .toInt() == 1;
}

// On false the four outputs keep the values they had, so the caller has to test the result before
// using them.
bool TfrmDriftan::ExtensaoMalha(int malid, double& minx, double& miny, double& maxx, double& maxy) const
{
    if (malid <= 0 || !dmKqz)
        return false;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MIN(NOCOORDENADAX), MIN(NOCOORDENADAY), "
                                                       "MAX(NOCOORDENADAX), MAX(NOCOORDENADAY) FROM [NO] WHERE "
                                                       "MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), malid);
    q.Open();
    // Aggregates without a GROUP BY return one row even when the mesh has no nodes, with nulls in
    // it. IsEmpty alone would let that case through, so the first value is tested as well.
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return false;
    minx = q.Fields(0).AsFloat();
    miny = q.Fields(1).AsFloat();
    maxx = q.Fields(2).AsFloat();
    maxy = q.Fields(3).AsFloat();
    return true;
}

// Finds the buttons by object name and skips a name that is not there, so renaming a button
// silently takes it out of this list. The probability group follows the clouds, and the test
// covers a call made before the group exists.
void TfrmDriftan::HabilitaResultadosNuvem(bool habilita)
{
    for (const char* nome : {"btnveNUvem", "btnAnimacao", "btnLimitesNuvem", "btnSurferNuvem"})
        if (auto* b = findChild<TBitBtnZv*>(QString::fromLatin1(nome)))
            b->S()->setInterfaceLevel(habilita ? alFull : alDenied);
    if (grpModProbabilistico)
        grpModProbabilistico->setEnabled(habilita);
}

// Works as HabilitaResultadosNuvem does, but with no group to switch, so the two kinds of result
// can be enabled independently.
void TfrmDriftan::HabilitaResultadosConcentracao(bool habilita)
{
    for (const char* nome : {"btnAnimacaoConc", "btnVeConcentracao", "btnSurferConcentracao"})
        if (auto* b = findChild<TBitBtnZv*>(QString::fromLatin1(nome)))
            b->S()->setInterfaceLevel(habilita ? alFull : alDenied);
}

void TfrmDriftan::ZeraGradesResultado()
{
    fonteNuvem->setRecordCount(0);
    fonteConcentracao->setRecordCount(0);
}

// Gives the column id of the leftmost visible column of the cloud grid, or 0 when all are hidden.
// It walks the positions on screen, since columns may be moved: if logical column 2 stands first,
// position 0 maps to 2 and the id at index 2 is returned.
int TfrmDriftan::unidadeTempo() const
{
    const QHeaderView* h = vieNuvem->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logico = h->logicalIndex(visual);
        if (!h->isSectionHidden(logico))
            return fonteNuvem->columnIds().value(logico, 0);
    }
    return 0;
}

// Made at the first use and then kept, so what the dialog holds lasts between runs. The window is
// its parent and deletes it.
TDialogoExecucaoML& TfrmDriftan::dlgConfigExec()
{
    if (!dlgConfigExec_) {
        dlgConfigExec_ = new TDialogoExecucaoML(this);
        dlgConfigExec_->aoAceitar = [this] { return btnComecaExecucaoClick(); };
    }
    return *dlgConfigExec_;
}

TDialogoMalhaML& TfrmDriftan::dlgMalha()
{
    if (!dlgMalha_) {
        dlgMalha_ = new TDialogoMalhaML(this);
        dlgMalha_->aoAceitar = [this](int malid) { return TrocaMalha(malid); };
    }
    // The dialog is made once, but its list is read again at each call, so meshes added, renamed
    // or removed since the last time show correctly. The query is closed first so that Open runs
    // it with the current study.
    std::vector<std::pair<int, QString>> malhas;
    if (sqlMalha_) {
        sqlMalha_->Close();
        sqlMalha_->SetParam(QStringLiteral("ESTID"), dmKqz->EstudoID());
        sqlMalha_->Open();
        for (sqlMalha_->First(); !sqlMalha_->Eof(); sqlMalha_->Next())
            malhas.emplace_back(sqlMalha_->FieldByName(QStringLiteral("MALID")).AsInteger(),
                                sqlMalha_->FieldByName(QStringLiteral("MALNOME")).AsString());
    }
    dlgMalha_->preenche(malhas, IdMalha());
    return *dlgMalha_;
}

void TfrmDriftan::InvalidaVerificacao()
{
    // Inputs outside the record changed: a verified model is verified no more.
    const int mtlid = MTLID();
    if (mtlid <= 0 || !dmKqz)
        return;
    // While the record is being edited the change goes into the pending edit and is stored or
    // dropped with it. Writing to the table directly would leave the old state in the edit, and
    // posting could bring it back.
    if (corvane::isEditing(tabela_)) {
        if (tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == kEstadoVerificado)
            tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(kEstadoNaoExecutado);
        return;
    }
    // The old state in the WHERE clause limits the update to a verified model; a model in any
    // other state keeps it. Only when a row changed is the table read again, and Locate then
    // returns to the same model.
    if (ExecutaSql(ProjectConnection(),
                   QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO=:NOVO WHERE MTLID=:MTLID AND "
                                  "MTLESTADOEXECUCAO=:ANTIGO"),
                   {{QStringLiteral("MTLID"), mtlid},
                    {QStringLiteral("NOVO"), kEstadoNaoExecutado},
                    {QStringLiteral("ANTIGO"), kEstadoVerificado}}) > 0) {
        tabela_.Requery();
        tabela_.Locate(QStringLiteral("MTLID"), {mtlid});
    }
}

void TfrmDriftan::mostraMalha()
{
    // The mesh view also gets the hydrodynamic model of the record, MDHID, next to the mesh.
    if (IdMalha() > 0 && mostraMalhaML)
        mostraMalhaML(IdMalha(), tabela_.FieldByName(QStringLiteral("MDHID")).AsInteger());
}

void TfrmDriftan::keyPressEvent(QKeyEvent* e)
{
    // The mask drops other modifiers, such as the keypad's, but keeps Alt, so Ctrl+Alt+Shift+D
    // does not match. Keys other than Ctrl+Shift+D go on to the base class.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D) {
        // guarded returns a callable, and the last pair of parentheses runs it at once.
        corvane::guarded(this, [this] { marcaDebug(); })();
        return;
    }
    TFormModelo::keyPressEvent(e);
}

void TfrmDriftan::marcaDebug()
{
    if (MTLID() <= 0)
        return;
    gravaEstado(kEstadoDebug);
}

void TfrmDriftan::gravaEstado(const QString& estado)
{
    // An edit already open is reused, so Post stores the user's other pending changes together
    // with the state.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(estado);
    tabela_.Post();
}

void TfrmDriftan::aoMostrar()
{
    // The window may be shown again after closing, so the run state, the stored focus controls and
    // the recovered mesh from the last opening are cleared before the record is shown.
    estadoExec.clear();
    FocuDLGFonte = nullptr;
    FocuDLGRegiao = nullptr;
    MalhaRecuperadaID = 0;
    // The class panels' colours into the colour table of the maps.
    CopiaCoresPaineis(dlgSurferNuvem().coresPaineis(), CoresClasses);
    // Each opening starts without cloud isolines (the first click reads the cloud for their grid).
    {
        const QSignalBlocker bloqueio(dlgSurferNuvem().chkIsolinhas);
        dlgSurferNuvem().chkIsolinhas->setChecked(false);
    }
    // Called directly because the signals were blocked above. Relying on the signal would also
    // fail when the box was already clear, since setChecked emits nothing without a change.
    dlgSurferNuvem().chkIsolinhasClick();
    mostraProbabilidade();
    // Runs the record-change handler for the current model last, after the resets above.
    tblLagrangeanoAfterScroll();
}

void TfrmDriftan::aoFechar()
{
    if (fechaMalha)
        fechaMalha();
    // Forgotten together with the closed windows, so no mesh counts as recovered afterwards.
    MalhaRecuperadaID = 0;
}

QString TfrmDriftan::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar tabelas do MTL: "));
}

namespace {
// Registers a hook that tells whether the std::function member m of a window is filled. The name
// is used both as text and as the member: fabricaExecucao gives "TfrmDriftan::fabricaExecucao" and
// tests w.fabricaExecucao. A new replaceable member needs its own line below.
#define GANCHO_JANELA(m) \
    PROGRAM_MEMBER_HOOK(TfrmDriftan, "TfrmDriftan::" #m, [](const TfrmDriftan& w) { return static_cast<bool>(w.m); })
GANCHO_JANELA(fabricaExecucao);
GANCHO_JANELA(executaDialogo);
GANCHO_JANELA(executaDialogoMalha);
GANCHO_JANELA(mostraMalhaML);
GANCHO_JANELA(fechaMalha);
#undef GANCHO_JANELA
} // namespace
