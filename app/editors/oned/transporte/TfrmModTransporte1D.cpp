// The frame of the 1D transport window: its tab table, the entry point, the
// mesh dialog and the model record's rules.
#include "TfrmModTransporte1D.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoMalha1D.h"
#include "DialogoMapaTransp1D.h"
#include "ErrosExecucao.h"
#include "EstadosExecucao.h"
#include "FronteiraTransp1D.h"
#include "LinhasModelo1D.h"
#include "LinhasTransporte1D.h"
#include "PaginaCineticaTransp1D.h"
#include "PaginaCondInicialTransp1D.h"
#include "PaginaEstacoesTransp1D.h"
#include "PaginaFronteiraTransp1D.h"
#include "PaginaLimitesTransp1D.h"
#include "PaginaMeteoTransp1D.h"
#include "PaginaParametrosTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "PastaResultados.h"
#include "RegistroTransporte1D.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TAppControl.h"
#include "TMalha1D.h"
#include "TdmKqz.h"
#include "TfrmVisualizaMalha.h"
#include "TiposTransporte1D.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The values are matched to the fields of `TRegistroModelo` by position. Most of them are plain
// strings, so two swapped columns would still compile and the frame would read the wrong one.
const TRegistroModelo kRegistroTransp1D = {
    "MODTRANSP1D",
    col::MODTRANSP1D::MT1ID,
    col::MODTRANSP1D::M1DID,
    col::MODTRANSP1D::MT1TITULO,
    col::MODTRANSP1D::MT1DIRETORIO,
    col::MODTRANSP1D::MT1ESTADOEXECUCAO,
    col::MODTRANSP1D::MT1OBSERVACAO,
    col::MODTRANSP1D::MT1TEMPOINICIAL,
    col::MODTRANSP1D::MT1TEMPOFINAL,
    col::MODTRANSP1D::MT1INTERVALOTEMPO,
    "ME1D",
};

// Each `cria<P>` is an ordinary function with the same signature whatever the page class, so the
// tab table can hold it as a factory. A page class needs a constructor that takes the window.
template <class P>
std::unique_ptr<TPaginaModelo> cria(TJanelaModelo& j)
{
    return std::make_unique<P>(j);
}

// The tab tree as a flat table: the third value of an entry names its parent tab, empty for a
// top-level one, and parents stand before their children. For example "tabCinODDBO" hangs under
// "tabReacoesCineticas", which hangs under "tabParametros". An entry may list several page
// factories, as "tabResultados" does with the stations and the results.
const std::vector<AbaModelo>& AbasTransp1D()
{
    // Built once, at the first call; the constructor uses the same table for the tabs and again
    // for the pages.
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "&Parâmetros"), "", 0, "bokParametros"},
        {"tabHidrodinamicos",
         QT_TRANSLATE_NOOP("Corvane", "Hidrodinâmicos"),
         "tabParametros",
         0,
         nullptr,
         {cria<TPaginaParametrosTransp1D>}},
        {"tabReacoesCineticas",
         QT_TRANSLATE_NOOP("Corvane", "Reações Cinéticas"),
         "tabParametros",
         1,
         "bokReacoesCineticas",
         {cria<TPaginaCineticaTransp1D>}},
        {"tabCinODDBO", QT_TRANSLATE_NOOP("Corvane", "OD && DBO"), "tabReacoesCineticas", 0},
        {"tabCinNitrogenio", QT_TRANSLATE_NOOP("Corvane", "Nitrogênio"), "tabReacoesCineticas", 1},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Clorofila"), "tabReacoesCineticas", 2},
        {"tabCinFosforo", QT_TRANSLATE_NOOP("Corvane", "Fósforo"), "tabReacoesCineticas", 3},
        {"tabCinComuns", QT_TRANSLATE_NOOP("Corvane", "Parâmetros Comuns"), "tabReacoesCineticas", 4},
        {"tabCinTemperatura",
         QT_TRANSLATE_NOOP("Corvane", "Temperatura"),
         "tabReacoesCineticas",
         5,
         nullptr,
         {cria<TPaginaMeteoTransp1D>}},
        {"tabFronteira",
         QT_TRANSLATE_NOOP("Corvane", "Fronteira"),
         "",
         1,
         "bokFronteira",
         {cria<TPaginaFronteiraTransp1D>}},
        {"tabMontante", QT_TRANSLATE_NOOP("Corvane", "Montante"), "tabFronteira", 0},
        {"tabAberta", QT_TRANSLATE_NOOP("Corvane", "Aberta"), "tabFronteira", 1},
        {"tabLateral", QT_TRANSLATE_NOOP("Corvane", "Lateral"), "tabFronteira", 2},
        {"tabCondicoesIniciais",
         QT_TRANSLATE_NOOP("Corvane", "Condições Iniciais"),
         "",
         2,
         nullptr,
         {cria<TPaginaCondInicialTransp1D>}},
        {"tabInterfaceDissipativa",
         QT_TRANSLATE_NOOP("Corvane", "Interface Dissipativa"),
         "",
         3,
         "bokInterfaceDissipativa",
         {cria<TPaginaLimitesTransp1D>}},
        {"tabLimEuleriano", QT_TRANSLATE_NOOP("Corvane", "&Euleriano"), "tabInterfaceDissipativa", 0},
        {"tabLimSalinidade", QT_TRANSLATE_NOOP("Corvane", "&Salinidade"), "tabInterfaceDissipativa", 1},
        {"tabLimTemperatura", QT_TRANSLATE_NOOP("Corvane", "&Temperatura"), "tabInterfaceDissipativa", 2},
        {"tabLimAmonia", QT_TRANSLATE_NOOP("Corvane", "&Amônio"), "tabInterfaceDissipativa", 3},
        {"tabLimNitrato", QT_TRANSLATE_NOOP("Corvane", "&Nitrato"), "tabInterfaceDissipativa", 4},
        {"tabLimNitOrg", QT_TRANSLATE_NOOP("Corvane", "Ni&t. Org."), "tabInterfaceDissipativa", 5},
        {"tabLimClorofila", QT_TRANSLATE_NOOP("Corvane", "&Clorofila"), "tabInterfaceDissipativa", 6},
        {"tabLimZoo", QT_TRANSLATE_NOOP("Corvane", "&Zooplancton"), "tabInterfaceDissipativa", 7},
        {"tabLimFosfOrg", QT_TRANSLATE_NOOP("Corvane", "&Fósf. Org."), "tabInterfaceDissipativa", 8},
        {"tabLimFosfInorg", QT_TRANSLATE_NOOP("Corvane", "Fósf. &Inorg."), "tabInterfaceDissipativa", 9},
        {"tabLimOD", QT_TRANSLATE_NOOP("Corvane", "&OD"), "tabInterfaceDissipativa", 10},
        {"tabLimDBO", QT_TRANSLATE_NOOP("Corvane", "&DBO"), "tabInterfaceDissipativa", 11},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observação"), "", 3},
        {"tabResultados",
         QT_TRANSLATE_NOOP("Corvane", "&Resultados"),
         "",
         4,
         nullptr,
         {cria<TPaginaEstacoesTransp1D>, cria<TPaginaResultadosTransp1D>}},
    };
    return tabela;
}

// One row per mesh of the study, with its number of sections: a mesh of 40 sections gives one row
// with TOTALSECOES = 40. The inner join leaves out a mesh without sections, so `aceitaMalha`
// cannot find such a mesh either. The plain columns have to be repeated in GROUP BY because of the
// COUNT.
const QString kSqlMalha = QStringLiteral(
    "SELECT M.M1DID, M.M1DTITULO, M.M1DFOIVERIFICADA, E.ESTDIRETORIOBASE, M.M1DNOMEARQUIVOGRAFICOBASE, "
    "M.M1DDIFERENCARN, COUNT(S.SE1ID) AS TOTALSECOES FROM (MALHA1D M INNER JOIN ESTUDO E ON E.ESTID = M.ESTID) "
    "INNER JOIN SECAO1D S ON S.M1DID = M.M1DID WHERE M.ESTID = :ESTID GROUP BY M.M1DID, M.M1DTITULO, "
    "M.M1DFOIVERIFICADA, E.ESTDIRETORIOBASE, M.M1DNOMEARQUIVOGRAFICOBASE, M.M1DDIFERENCARN ORDER BY M.M1DTITULO");

} // namespace

// Without the data module `sqlMalha` gets a null connection; `aoMostrar` makes the same test and
// then does not open it.
TfrmModTransporte1D::TfrmModTransporte1D(QWidget* owner)
    : TFormModelo(QCoreApplication::translate("Corvane", "Modelo de Transporte 1D"), kRegistroTransp1D, owner),
      sqlMalha(dmKqz ? &dmKqz->bdKqzADO : nullptr, kSqlMalha)
{
    setObjectName(QStringLiteral("frmModTransporte1D"));
    montaJanela(AbasTransp1D(), "tabObservacao", "navSORVEL", {"tabEdita", "tabExecuta", "tabFimexecucao"});
    // Positions 1 and 2 follow the list of names given to `montaJanela` just above, where
    // "tabEdita" is 0. A change in that list has to be repeated here.
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    montaPaginasExecucao();
    registraMensagens();
    completaLayout();
    criaPaginas(CriaPaginas(*this, AbasTransp1D()));
    // Can be fetched only now that the pages exist. The pointer is used without a null test from
    // here on, so the table must keep an entry that creates this page.
    parametros_ = paginaDe<TPaginaParametrosTransp1D>();
    ligaPaginaResultados();
    parametros_->editaMalha = corvane::guarded(this, [this] { escolheMalha(); });
    // Evaluated at each call, so the page sees a coupling made or removed after the window was
    // built. An id above 0 counts as coupled.
    parametros_->acoplado = [this] { return modeloAcoplamento() > 0; };
    paginaFronteira()->acoplado = [this] { return modeloAcoplamento() > 0; };
    paginaCondInicial()->importaResultado = corvane::guarded(this, [this] { btnImportaCondInicialResultadoClick(); });
    // A hydrodynamic model chosen by the user brings its lateral inflow
    // sections and the offer of its stations.
    parametros_->cmbMDHID->OnChange = [this](TDBLookupComboBoxZv*) {
        // `guarded` returns a callable, which the trailing parentheses run at once.
        corvane::guarded(this, [this] {
            const int mh1id = campo(col::MODTRANSP1D::MH1ID).AsInteger();
            // The inflow sections are rebuilt for a stored model with a hydrodynamic model chosen.
            // A record still being inserted is left out; `depoisDeGravar` makes its rows after the
            // post.
            if (MT1ID() > 0 && mh1id > 0 && tabela_.State() != dsInsert)
                paginaFronteira()->RecriaFronteiraLateral(MT1ID(), mh1id);
            CopiaEstacoesModeloHidro();
        })();
    };
    // The window's questions, messages and dialogs go through these function members, so they can
    // be replaced without touching the code that calls them. Any answer other than Yes counts as a
    // refusal.
    pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    mensagem = [this](const QString& t, TMsgDlgType tipo) { MessageDlg(t, tipo, mbOK); };
    executaDialogoMalha = [](TdlgSelecionaMalha1D& d) { return d.exec() == QDialog::Accepted; };
    informa = [this](const QString& t) { MessageDlg(t, mtInformation, mbOK); };
    executaDialogo = [](TdlgParamSolver1D& d) { return d.exec() == QDialog::Accepted; };
    fabricaExecucao = [] { return CriaExecucaoSorvel(); };
    mostraMalhaSorvel = [](int m1did, int mh1id, int mt1id) {
        meshview::TfrmVisualizaMalha::MostraMalhaSORVEL(m1did, mh1id, mt1id);
    };
    estacoesVista = [](int mt1id) {
        std::vector<std::pair<int, QString>> r;
        for (const meshview::TEstacao1D& e : meshview::TfrmVisualizaMalha::Estacao1D(mt1id))
            r.emplace_back(e.secaoID, e.nome);
        return r;
    };
    // At least the designed size.
    dimensionaPelasPaginas(QSize(669, 659));
}

TPaginaCondInicialTransp1D* TfrmModTransporte1D::paginaCondInicial() const
{
    // The const_cast lets const methods reach the page; the pointer returned still allows changes
    // to it.
    return const_cast<TfrmModTransporte1D*>(this)->paginaDe<TPaginaCondInicialTransp1D>();
}

TPaginaFronteiraTransp1D* TfrmModTransporte1D::paginaFronteira() const
{
    return const_cast<TfrmModTransporte1D*>(this)->paginaDe<TPaginaFronteiraTransp1D>();
}

TfrmModTransporte1D::~TfrmModTransporte1D()
{
    // Done in this destructor while the class's members are alive and virtual calls still reach
    // its overrides; in a base destructor neither would hold.
    fechaDados();
    sqlMalha.Close();
    desmonta();
}

// The three values are set before the window shows, because `filtroRegistro`, `aoMostrar` and
// `registroAtual` read them. Zero in `modtransp1dID` filters by kind alone, and zero in
// `modeloHidroId` leaves out the read-only lock on the hydrodynamic model and the cycle. Both are
// reset here, so a window that was opened for a coupling does not keep its limits.
void TfrmModTransporte1D::Edita(int tpMod)
{
    QWidget* w = nullptr;
    AppControl->CriaForm(QStringLiteral("TfrmModTransporte1D"), CriaJanelaTransporte1D, w);
    if (auto* f = qobject_cast<TfrmModTransporte1D*>(w)) {
        f->modtransp1dID = 0;
        f->tipoModelo = tpMod;
        f->modeloHidroId = 0;
        f->ShowModal();
    }
}

void TfrmModTransporte1D::EditaAcoplamentos(bool emExecucao, int tpMod, int mh1id, int mt1id)
{
    QWidget* w = nullptr;
    AppControl->CriaForm(QStringLiteral("TfrmModTransporte1D"), CriaJanelaTransporte1D, w);
    if (auto* f = qobject_cast<TfrmModTransporte1D*>(w))
        f->editaAcoplado(emExecucao, tpMod, mh1id, mt1id);
}

void TfrmModTransporte1D::editaAcoplado(bool emExecucao, int tpMod, int mh1id, int mt1id)
{
    // Shown during the run it is coupled to, the window follows it while it
    // shows.
    segueExecucao(emExecucao);
    // Kind, hydrodynamic model and record go in before either way of showing: they choose the
    // record and lock the coupling's controls.
    tipoModelo = tpMod;
    modeloHidroId = mh1id;
    modtransp1dID = mt1id;
    if (emExecucao)
        show();
    else
        ShowModal();
    segueExecucao(false);
}

QString TfrmModTransporte1D::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar o modelo de transporte 1D: "));
}

// Narrows the frame's filter to one kind and, when a record was asked for, to that record. With a
// frame filter "ESTID = 5", kind 1 and id 12 the result is "ESTID = 5 AND MT1TIPOMODELO = 1 AND
// MT1ID = 12"; an empty frame filter adds no leading AND.
QString TfrmModTransporte1D::filtroRegistro() const
{
    QString f = TFormModelo::filtroRegistro();
    const QString tipo = QStringLiteral("MT1TIPOMODELO = %1").arg(tipoModelo);
    f = f.isEmpty() ? tipo : f + QStringLiteral(" AND ") + tipo;
    if (modtransp1dID != 0)
        f += QStringLiteral(" AND MT1ID = %1").arg(modtransp1dID);
    return f;
}

TField& TfrmModTransporte1D::campo(const char* coluna) const
{
    return const_cast<TADOTableZV&>(tabela_).FieldByName(QString::fromLatin1(coluna));
}

void TfrmModTransporte1D::aoMostrar()
{
    // Closed and opened again at each showing, since the study may have changed and the parameter
    // has to follow it.
    if (dmKqz) {
        sqlMalha.Close();
        sqlMalha.SetParam(QStringLiteral("ESTID"), dmKqz->EstudoID());
        sqlMalha.Open();
    }
    if (modtransp1dID != 0 && tabela_.Active())
        tabela_.Locate(QString::fromLatin1(col::MODTRANSP1D::MT1ID), {modtransp1dID});
    // Solver adjustments do not carry over from one showing of the window to the next.
    ajustesSolver = {};
    bokModelo->setCurrentWidget(tabParametros);
    // Called explicitly, so the pages and the result list are set up even if `Locate` did not move
    // the record.
    registroAtual();
}

void TfrmModTransporte1D::registroAtual()
{
    // `DiretorioAntes` holds the folder name of the record shown. A closed or empty table clears
    // it, while a record being inserted leaves the earlier value untouched.
    if (tabela_.Active() && tabela_.State() != dsInsert && !tabela_.IsEmpty())
        DiretorioAntes = campo(col::MODTRANSP1D::MT1DIRETORIO).AsString();
    else if (tabela_.State() != dsInsert)
        DiretorioAntes.clear();
    // The frame applies the record first; the read-only levels below come after it, so they have
    // the last word.
    TFormModelo::registroAtual();
    MontaListaResultados();
    // Opened for a coupling, the hydrodynamic model and its cycle are the
    // coupling's.
    if (modeloHidroId != 0) {
        parametros_->cmbMDHID->S()->setInterfaceLevel(alReadOnly);
        parametros_->chkCiclo->S()->setInterfaceLevel(alReadOnly);
    }
}

void TfrmModTransporte1D::novoRegistro()
{
    // Starting values common to every kind. Without the data module the study id falls back to 0.
    const std::pair<const char*, QVariant> valores[] = {
        {col::MODTRANSP1D::ESTID, dmKqz ? dmKqz->EstudoID() : 0},
        {col::MODTRANSP1D::MT1ESTADOEXECUCAO, kEstadoNaoExecutado},
        {col::MODTRANSP1D::MT1TIPOMODELO, tipoModelo},
        {col::MODTRANSP1D::MT1CICLOVELOCIDADE, 0},
        {col::MODTRANSP1D::MT1HORA, 0},
        {col::MODTRANSP1D::MT1TIPORADIACAOSOLAR, 1},
        {col::MODTRANSP1D::MT1LETEMPRADUMD, 1},
        {col::MODTRANSP1D::MT1RADIACAOSOLAR, 1300.0},
        {col::MODTRANSP1D::MT1UMIDADEAR, 80.0},
        {col::MODTRANSP1D::MT1TEMPARMAX, 30.0},
        {col::MODTRANSP1D::MT1TEMPARMIN, 20.0},
        {col::MODTRANSP1D::MT1FRACAODIANOITE, 0.5},
    };
    for (const auto& [coluna, valor] : valores)
        campo(coluna).setValue(valor);
    // The kind's own values come second: a column present in both lists ends with the value for
    // the kind.
    for (const auto& [coluna, valor] : ValoresNovoModeloTransp1D(tipoModelo))
        campo(coluna).setValue(valor);
    // Set last, so these minimum concentrations start at zero whatever the two lists above gave.
    for (const char* minimo :
         {col::MODTRANSP1D::MT1VALORMINCONC, col::MODTRANSP1D::MT1VALORMINCONCOD, col::MODTRANSP1D::MT1VALORMINCONCDBO,
          col::MODTRANSP1D::MT1VALORMINCONCTEMP, col::MODTRANSP1D::MT1VALORMINCONCAMONIA,
          col::MODTRANSP1D::MT1VALORMINCONCNITRATO, col::MODTRANSP1D::MT1VALORMINCONCNITROGENIOORG,
          col::MODTRANSP1D::MT1VALORMINCONCFOSFOROORG, col::MODTRANSP1D::MT1VALORMINCONCFOSFOROINORG,
          col::MODTRANSP1D::MT1VALORMINCONCCLOROFILA, col::MODTRANSP1D::MT1VALORMINCONCZOOPLANCTON})
        campo(minimo).setValue(0.0);
}

// Acts on the start of an insert and ignores other states. If the user gives up the mesh the
// insert is cancelled; the state is then no longer dsInsert, so a further call ends at the first
// test.
void TfrmModTransporte1D::mudouEstado()
{
    if (tabela_.State() != dsInsert)
        return;
    bokModelo->setCurrentWidget(tabParametros);
    txtTitulo->setFocus();
    // A new model starts with its mesh: without one there is no model.
    if (!escolheMalha())
        tabela_.Cancel();
}

bool TfrmModTransporte1D::escolheMalha()
{
    TdlgSelecionaMalha1D d(sqlMalha, IdMalha(), this);
    // The exception is stopped here because it must not travel through the dialog's event loop.
    // The user sees its text, and false tells the dialog that the mesh was not taken.
    d.aceita = [this](int m1did) {
        try {
            return aceitaMalha(m1did);
        } catch (const std::exception& e) {
            mensagem(QString::fromUtf8(e.what()), mtError);
            return false;
        }
    };
    return executaDialogoMalha(d);
}

// Gives the record another mesh. An unsaved model just receives the mesh id; a stored one has its
// dependent rows rebuilt and its results removed, after a confirmation. False means that the mesh
// was refused and the record was not changed.
bool TfrmModTransporte1D::aceitaMalha(int m1did)
{
    if (m1did <= 0)
        return false;
    // Choosing the present mesh again succeeds at once, with no question and no loss of results.
    if (m1did == IdMalha())
        return true;
    // `Locate` has to run first: it places the query on the row whose verified flag is then read.
    // A mesh missing from the query gets the same message as an unverified one.
    if (!sqlMalha.Locate(QString::fromLatin1(col::MALHA1D::M1DID), {m1did}) ||
        sqlMalha.FieldByName(QString::fromLatin1(col::MALHA1D::M1DFOIVERIFICADA)).AsInteger() == 0) {
        mensagem(traduz(QT_TRANSLATE_NOOP(
                     "Corvane", "A malha 1D ainda não foi verificada, volte a tela de malha 1D e verifique.")),
                 mtError);
        return false;
    }
    // A model never stored has no rows and no results yet: its first post
    // makes its rows on the chosen mesh.
    const bool guardado = tabela_.State() != dsInsert && MT1ID() > 0;
    if (guardado &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados que possam existir serão removidos. Confirma?"))))
        return false;
    // Created after the question, so the wait cursor does not cover the time the user takes to
    // answer; it lasts until the method returns.
    TCursorEspera espera;
    if (!guardado) {
        // The record is left in edit without a post, so the user can fill in the rest or cancel.
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::MODTRANSP1D::M1DID).setValue(m1did);
        return true;
    }
    // The row with its new mesh, the old mesh's rows out and the new mesh's
    // in, in one transaction; the result files only after it committed (a
    // rollback cannot bring files back), so a failure leaves the model as it
    // was.
    const int mt1id = MT1ID();
    const QString pasta = campo(col::MODTRANSP1D::MT1DIRETORIO).AsString();
    TADOConnectionZV& conn = ProjectConnection();
    try {
        corvane::Savepoint sp(conn, QStringLiteral("troca_malha_transp1d"));
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::MODTRANSP1D::M1DID).setValue(m1did);
        campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
        tabela_.Post();
        // Both calls work on rows of the same model id, so the old ones have to be gone before the
        // new ones are made.
        RemoveLinhasTransporte1D(conn, mt1id);
        LancaLinhasTransporte1D(conn, mt1id, m1did, tipoModelo);
        // The lateral inflow rows also depend on the hydrodynamic model, so they are rebuilt only
        // when one is chosen.
        if (const int mh1id = campo(col::MODTRANSP1D::MH1ID).AsInteger(); mh1id > 0)
            RecriaFronteiraLateralTransp1D(conn, mt1id, mh1id);
        // Up to this point an exception leaves the savepoint unreleased, and the row and its
        // dependent rows return together to what they were.
        sp.release();
    } catch (...) {
        // The dataset may believe the row stored: it follows the base again.
        if (!corvane::isEditing(tabela_)) {
            // The savepoint object has already been destroyed on leaving the try block, so this
            // reads the base after the rollback. A record still in edit skips it and keeps its
            // pending values.
            tabela_.Requery();
            tabela_.Locate(QString::fromLatin1(col::MODTRANSP1D::MT1ID), {mt1id});
        }
        // Passed on to `escolheMalha`, whose handler shows the message and reports the mesh as
        // refused.
        throw;
    }
    ApagaResultados(pasta, true);
    // The state and the folder are read again from the base, and the model is located by its id
    // because a requery may lose the position.
    tabela_.Requery();
    tabela_.Locate(QString::fromLatin1(col::MODTRANSP1D::MT1ID), {mt1id});
    // Open detail queries still hold rows of the old mesh; closed ones are left closed.
    for (auto& p : paginas_)
        for (const auto& q : p->detalhes())
            if (q->Active())
                q->Requery();
    return true;
}

void TfrmModTransporte1D::antesDeGravar(bool primeira)
{
    // A key already set is kept, so the id is made just once, at the first post.
    if (primeira && campo(col::MODTRANSP1D::MT1ID).IsNull()) {
        uint32_t id = NewClockId();
        const auto maior = static_cast<uint32_t>(
            ValorSql(ProjectConnection(), QStringLiteral("SELECT MAX(MT1ID) FROM MODTRANSP1D")).toLongLong());
        // Keeps the new id above those stored even if the clock runs behind: with 500 as the
        // largest and 480 from the clock, the id becomes 501. An empty table gives a null maximum,
        // read as 0.
        if (id <= maior)
            id = maior + 1;
        campo(col::MODTRANSP1D::MT1ID).setValue(QVariant(qlonglong(id)));
    }
}

QString TfrmModTransporte1D::prefixoPasta() const
{
    return PrefixoPastaTransp1D(tipoModelo);
}

// Completes a stored model with the rows that depend on its mesh and returns whether it made them.
bool TfrmModTransporte1D::depoisDeGravar(bool primeira)
{
    TCursorEspera espera;
    DiretorioAntes = campo(col::MODTRANSP1D::MT1DIRETORIO).AsString();
    const int mt1id = MT1ID();
    // Initial-condition rows serve as the sign that the model already has its rows; finding one
    // prevents a second set on later posts.
    const bool semLinhas =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE MT1ID = :MT1ID"),
                 {{QStringLiteral("MT1ID"), mt1id}})
            .toInt() == 0;
    // Without a mesh there is nothing to build on, so the rows wait for a later post.
    const bool lanca = semLinhas && IdMalha() > 0;
    if (lanca) {
        LancaLinhasTransporte1D(ProjectConnection(), mt1id, IdMalha(), tipoModelo);
        if (const int mh1id = campo(col::MODTRANSP1D::MH1ID).AsInteger(); mh1id > 0)
            RecriaFronteiraLateralTransp1D(ProjectConnection(), mt1id, mh1id);
    }
    // The result list follows a folder renamed by the post (after a first
    // post or new rows the frame applies the record again).
    if (!primeira && !lanca)
        registroAtual();
    return lanca;
}
