// The frame of the 1D hydrodynamic window: its tab table, the entry points,
// the mesh list and dialog, the keys, and the display of run errors. The
// record's rules are in TfrmKelvra1DRegistro.cpp.
#include "TfrmKelvra1D.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoExecuta1D.h"
#include "DialogoMalha1D.h"
#include "DialogosEntrada1D.h"
#include "DialogosSaida1D.h"
#include "EntradasPradun.h"
#include "ErrosExecucao.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "LinhasModelo1D.h"
#include "ModelMessages.h"
#include "PaginaCondInicial1D.h"
#include "PaginaFronteira1D.h"
#include "PaginaParametros1D.h"
#include "PaginaResultados1D.h"
#include "PlainButtons.h"
#include "RegistroKelvra1D.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TMalha1D.h"
#include "TdmKqz.h"
#include "TfrmLogUsoSis.h"
#include "TfrmResultado.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>

#include <array>

namespace {

// The controls the model's check codes name: the kind selector of the
// lateral, upstream and open boundaries on their sub-pages of "Fronteira".
// The other codes (the network, its tide stations, the open boundary's
// series, the stations, the initial condition) only show their text.
constexpr std::array kErros = {
    TControleErro{38, "tabLateral", "rgrTipoVazaoLateral", nullptr},
    TControleErro{39, "tabMontante", "rgrTipoVazaoMontante", nullptr},
    TControleErro{40, "tabAberta", "rgrTipoFronteiraAberta", nullptr},
};
// The table has static storage, so the pointer tabelaErros() hands out stays valid for the whole
// program and nobody frees it.
constexpr TTabelaErros kTabelaErros{kErros};

// Binds the generic model window of the base class to this table. The values are matched by
// position, so a column moved in this list lands silently in another role.
const TRegistroModelo kRegistro1D = {
    "KELVRA1D",
    col::KELVRA1D::MH1ID,
    col::KELVRA1D::M1DID,
    col::KELVRA1D::MH1TITULO,
    col::KELVRA1D::PRADUNIRETORIO,
    col::KELVRA1D::MH1ESTADOEXECUCAO,
    col::KELVRA1D::MH1OBSERVACAO,
    col::KELVRA1D::MH1TEMPOINICIAL,
    col::KELVRA1D::MH1TEMPOFINAL,
    col::KELVRA1D::MH1PASSOTEMPO,
    "PRADUN",
};

// Gives the tab table one plain function per page type. The new page is returned as a pointer to
// TPaginaModelo, so P has to derive from it.
template <class P>
std::unique_ptr<TPaginaModelo> cria(TJanelaModelo& j)
{
    return std::make_unique<P>(j);
}

// The one description of the tabs, used twice in the constructor: to lay out the window and then
// to create the pages. The third value names the parent tab, empty at the top level, and the
// fourth the position under that parent: "tabMontante" is position 1 inside "tabFronteira".
// Entries without a factory get no page object of their own.
const std::vector<AbaModelo>& Abas1D()
{
    // Built on the first call and kept, so the reference stays valid. The labels are only marked
    // for translation here and hold the source text.
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "&Parâmetros"), "", 0, nullptr, {cria<TPaginaParametros1D>}},
        {"tabFronteira", QT_TRANSLATE_NOOP("Corvane", "Fronteira"), "", 1, "bokFronteira", {cria<TPaginaFronteira1D>}},
        {"tabAberta", QT_TRANSLATE_NOOP("Corvane", "Aberta"), "tabFronteira", 0},
        {"tabMontante", QT_TRANSLATE_NOOP("Corvane", "Montante"), "tabFronteira", 1},
        {"tabLateral", QT_TRANSLATE_NOOP("Corvane", "Lateral"), "tabFronteira", 2},
        {"tabCondicoesIniciais",
         QT_TRANSLATE_NOOP("Corvane", "Condições Iniciais"),
         "",
         2,
         nullptr,
         {cria<TPaginaCondInicial1D>}},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observação"), "", 3},
        {"tabResultados", QT_TRANSLATE_NOOP("Corvane", "&Resultados"), "", 4, nullptr, {cria<TPaginaResultados1D>}},
    };
    return tabela;
}

// The inner join with SECAO1D drops meshes that have no section, so TOTALSECOES is at least 1 in
// each row. A plain column added to the SELECT must go into the GROUP BY too.
const QString kSqlMalha = QStringLiteral(
    "SELECT M.M1DID, M.M1DTITULO, M.M1DFOIVERIFICADA, E.ESTDIRETORIOBASE, M.M1DNOMEARQUIVOGRAFICOBASE, "
    "M.M1DDIFERENCARN, COUNT(S.SE1ID) AS TOTALSECOES FROM (MALHA1D M INNER JOIN ESTUDO E ON E.ESTID = M.ESTID) "
    "INNER JOIN SECAO1D S ON S.M1DID = M.M1DID WHERE M.ESTID = :ESTID GROUP BY M.M1DID, M.M1DTITULO, "
    "M.M1DFOIVERIFICADA, E.ESTDIRETORIOBASE, M.M1DNOMEARQUIVOGRAFICOBASE, M.M1DDIFERENCARN ORDER BY M.M1DTITULO");

// The result list's columns by their time unit.
class TFonteTempos1D : public TResultDataSource {
public:
    using TResultDataSource::TResultDataSource;
    // Answers for the four time columns and leaves other sections, roles and the vertical header
    // to the base class.
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const cabecalhos[] = {
            QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
            QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (Data&&Hora)")};
        // The label follows the column's id, not its position; a position without an id counts as
        // its own id. The mask keeps the index inside the four labels. The doubled ampersand is
        // reduced to one, so the last label reads "Tempo (Data&Hora)".
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return traduz(cabecalhos[columnIds().value(section, section) & 3])
                .replace(QStringLiteral("&&"), QStringLiteral("&"));
        return TResultDataSource::headerData(section, o, role);
    }
};

} // namespace

// Builds the window in a fixed order: tabs and run pages, then the page objects, then the links
// between their buttons and this class, and last the default dialogs. Without a data module the
// mesh query is made with no connection.
TfrmKelvra1D::TfrmKelvra1D(QWidget* owner)
    : TFormModelo(QCoreApplication::translate("Corvane", "Modelo Hidrodinâmico 1D"), kRegistro1D, owner),
      sqlMalha(dmKqz ? &dmKqz->bdKqzADO : nullptr, kSqlMalha)
{
    setObjectName(QStringLiteral("frmKelvra1D"));
    // A folder of the new name: the user may keep the stored name.
    perguntaPastaAnterior_ = true;
    montaJanela(Abas1D(), "tabObservacao", "navKelvra1D", {"tabEdita", "tabExecuta", "tabFimexecucao"});
    // The positions 1 and 2 come from the order of the names given to montaJanela above;
    // reordering that list would swap the run pages.
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    montaPaginasExecucao();
    registraMensagens();
    completaLayout();
    criaPaginas(CriaPaginas(*this, Abas1D()));
    // paginaDe finds pages only once criaPaginas has run. This pointer is used without a test,
    // here and in mostraMalhaAtual, so "tabParametros" must keep its factory in the tab table.
    parametros_ = paginaDe<TPaginaParametros1D>();
    parametros_->editaMalha = corvane::guarded(this, [this] { escolheMalha(); });
    if (auto* r = paginaDe<TPaginaResultados1D>()) {
        r->veResultado = [this] { btnVeResultClick(); };
        r->veEstacao = [this] { btnVePerfilClick(); };
        r->veGrafico = [this] { btnGrapherPerfilClick(); };
        r->veMapa = [this] { btnsurferConcentracaoClick(); };
        r->veSerieSecao = [this] { btnVeSerieSecaoClick(); };
        r->veGraficoSecao = [this] { btnVeGraficoSerieSecaoClick(); };
        // The window keeps its own pointers to controls that the page owns. They stay null when
        // the page is absent, which is why later code tests them.
        vieResultados = r->vieResultados;
        btnVeResult = r->btnVeResult;
        btnImportaResultado = nullptr;
    }
    if (auto* ci = paginaDe<TPaginaCondInicial1D>()) {
        btnImportaResultado = ci->btnImportaResultado;
        ci->importaResultado = [this] { btnImportaCondInicialResultadoClick(); };
    }
    // Created even when there is no list view, because the result count, the clearing of the list
    // and the import work on this source directly.
    fonteResultados_ = new TFonteTempos1D(this);
    if (vieResultados) {
        vieResultados->setModel(fonteResultados_);
        // Of the four time columns the first stays visible at the start. The model has to be set
        // before this, since a view without a model has no columns to hide.
        for (int k = 1; k < 4; ++k)
            vieResultados->setColumnHidden(k, true);
        // Taken after setModel, which gives the view a new selection model; one fetched earlier
        // would no longer be the view's.
        fonteResultados_->setSelectionModel(vieResultados->selectionModel());
    }
    // The default dialogs. An answer other than Yes, such as closing the box, counts as a refusal.
    pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    mensagem = [this](const QString& t, TMsgDlgType tipo) { MessageDlg(t, tipo, mbOK); };
    informa = [this](const QString& t) { MessageDlg(t, mtInformation, mbOK); };
    executaDialogoMalha = [](TdlgSelecionaMalha1D& d) { return d.exec() == QDialog::Accepted; };
    executaDialogo = [](TdlgExecuta1D& d) { return d.exec() == QDialog::Accepted; };
    fabricaExecucao = [] { return CriaExecucaoPradun(); };
    mostraMalha1D = [](int m1did, int mh1id) { meshview::TfrmVisualizaMalha::MostraMalha1DHidro(m1did, mh1id); };
    // Reduces the mesh view's stations to pairs of section id and name, keeping their order, which
    // mostraMalha relies on.
    estacoesVista = [](int mh1id) {
        std::vector<std::pair<int, QString>> r;
        for (const meshview::TEstacao1D& e : meshview::TfrmVisualizaMalha::Estacao1D(mh1id))
            r.emplace_back(e.secaoID, e.nome);
        return r;
    };
    // A cancelled dialog yields no time, and the import then stops before changing anything.
    escolheTempoCondInicial = [this](const QStringList& textos, const std::vector<double>& tempos) {
        TdlgImportaCondInicial1D d(textos, tempos, this);
        return d.exec() == QDialog::Accepted ? d.tempo() : std::nullopt;
    };
    mostraResultado = [](const QString& titulo, int tipo) { TfrmResultado::Mostra(titulo, tipo); };
    executaDialogoGrafico = [](TdlgGrapherPerfil1D& d) { return d.exec() == QDialog::Accepted; };
    executaDialogoMapa = [](TdlgSurferMapa1D& d) { return d.exec() == QDialog::Accepted; };
    // At least the designed size.
    dimensionaPelasPaginas(QSize(669, 659));
}

TfrmKelvra1D::~TfrmKelvra1D()
{
    // Closed here and not left to the base destructor: by then sqlMalha is destroyed and virtual
    // calls no longer reach this class's overrides.
    fechaDados();
    sqlMalha.Close();
    desmonta();
}

QString TfrmKelvra1D::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar o modelo 1D: "));
}

// The cast lets const methods such as estado() reach a field. The reference returned is writable,
// so a const caller can still change the record through it.
TField& TfrmKelvra1D::campo(const char* coluna) const
{
    return const_cast<TADOTableZV&>(tabela_).FieldByName(QString::fromLatin1(coluna));
}

QString TfrmKelvra1D::estado() const
{
    // Empty text when the table is closed or has no row. A record being inserted into an empty
    // table does count, so the state of a first new model can be read before it is stored.
    if (!tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
        return QString();
    return campo(col::KELVRA1D::MH1ESTADOEXECUCAO).AsString();
}

void TfrmKelvra1D::Edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(QString::fromLatin1(EditoresAcoplados::Hidro1D), CriaJanelaKelvra1D, w);
    // The cast gives null when no window was made or it is of another class, and then nothing is
    // shown.
    if (auto* f = qobject_cast<TfrmKelvra1D*>(w)) {
        f->HidroHnd = nullptr;
        // Clears what an earlier coupled opening left behind. With id 0 aoMostrar does not move
        // the table, so the window opens on the record it was on.
        f->Mod1DID = 0;
        f->abertaEmExecucao_ = false;
        if (!f->lugarProjetado_)
            f->centraNaJanelaPrincipal();
        f->ShowModal();
    }
}

int TfrmKelvra1D::EditaMH(bool emExecucao, int mh1id, QWidget* janelaHidro, int top, int left)
{
    (void)top, (void)left;
    lugarProjetado_ = true;
    // Set before the window shows, because aoMostrar uses it to find the model's row.
    Mod1DID = mh1id;
    // Shown during the hydrodynamic run, the window follows it while it
    // shows.
    segueExecucao(emExecucao);
    abertaEmExecucao_ = emExecucao;
    HidroHnd = janelaHidro;
    if (emExecucao) {
        // The stored results can be looked at while the coupled run goes on.
        show();
        // Posted, not called: it is handled when control is back in the event loop, after this
        // method has returned.
        corvane::postMessage(this, ModelMessage::ResultadosDisponiveis);
        segueExecucao(false);
        // show() does not wait for the user, so the id returned is the one received. In the modal
        // case below, Mod1DID is returned instead, which aoFechar sets to the record current at
        // closing.
        return mh1id;
    }
    ShowModal();
    segueExecucao(false);
    abertaEmExecucao_ = false;
    return Mod1DID;
}

void TfrmKelvra1D::centraNaJanelaPrincipal()
{
    // Puts the two centres together. With the main window centred at (960, 540) and a frame of 669
    // by 659, the top left corner goes to (626, 211). Without a main window the position is left
    // alone.
    if (QWidget* principal = TformCorvane::mainWindow())
        move(principal->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

bool TfrmKelvra1D::event(QEvent* e)
{
    // The run's messages are tried first; an event they take does not reach the base class.
    if (mensagens_.trata(e))
        return true;
    return TFormModelo::event(e);
}

void TfrmKelvra1D::aoMostrar()
{
    // Reopened on each show, since the active study may have changed meanwhile. It must be open
    // before the record is displayed, because mostraMalhaAtual looks up the mesh title in it.
    if (dmKqz) {
        sqlMalha.Close();
        sqlMalha.SetParam(QStringLiteral("ESTID"), dmKqz->EstudoID());
        sqlMalha.Open();
    }
    if (Mod1DID != 0 && tabela_.Active())
        tabela_.Locate(QString::fromLatin1(col::KELVRA1D::MH1ID), {Mod1DID});
    ajustesSolver = {};
    bokModelo->setCurrentWidget(tabParametros);
    if (auto* f = abas.controle(QStringLiteral("tabFronteira")))
        f->setCurrentIndex(0);
    // Called even when no row was searched for, so that the window reflects the current record
    // after being reset to its first tabs.
    registroAtual();
}

void TfrmKelvra1D::aoFechar()
{
    Mod1DID = MH1ID();
}

void TfrmKelvra1D::fechou()
{
    // The network and the mesh query are not held while the window is closed; aoMostrar opens the
    // query again.
    liberaMalha();
    sqlMalha.Close();
}

const TTabelaErros* TfrmKelvra1D::tabelaErros() const
{
    return &kTabelaErros;
}

void TfrmKelvra1D::MostraErroExecucao(const QString& texto, int codigo)
{
    // Codes of zero or less name no control. The page comes forward before the box, so that it is
    // already in view behind the message.
    if (codigo > 0)
        kTabelaErros.mostra(*this, codigo);
    mensagem(texto, mtError);
}

void TfrmKelvra1D::mostraMalha()
{
    if (IdMalha() <= 0 || !mostraMalha1D)
        return;
    // The pending edit is posted before the id is read and the view opens, so that both work on
    // the stored model.
    corvane::postPendingEdit(tabela_);
    const int mh1id = MH1ID();
    mostraMalha1D(IdMalha(), mh1id);
    if (!estacoesVista)
        return;
    const auto lista = estacoesVista(mh1id);
    // Counts the stored stations to tell how many the view added. The view's list must hold the
    // stored ones first: with 3 stored and 5 in the list, the user is asked about 2, and the
    // entries at indexes 3 and 4 are inserted.
    const int n =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = :MH1ID"),
                 {{QStringLiteral("MH1ID"), mh1id}})
            .toInt();
    const int m = static_cast<int>(lista.size()) - n;
    if (m <= 0 ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Foram definidas %d novas estações. Confirma as alterações?"))
                      .replace(QStringLiteral("%d"), QString::number(m))))
        return;
    // A model that cannot be edited takes new stations only after a second consent, as its results
    // are deleted first. The flag is tested again afterwards: a refusal or a removal that did not
    // free the model leaves the stations unsaved.
    if (!editavel_ &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Para salvar as novas estações incluidas neste modelo realizadas "
                                          "durante a visualização, serão removidos todos os resultados deste "
                                          "modelo. Confirma as alterações?"))))
        RemoveResultados(DiretorioAntes, true);
    if (!editavel_)
        return;
    // Numbered after the largest: the list's positions may repeat a number
    // that a removal left behind.
    for (std::size_t i = static_cast<std::size_t>(n); i < lista.size(); ++i) {
        // Asked anew on each pass, because the station just inserted raises the largest number.
        const int numero = ProximoNumeroEstacao(mh1id);
        InsereEstacao(mh1id, lista[i].first, lista[i].second, numero);
    }
    if (auto* r = paginaDe<TPaginaResultados1D>())
        r->sqlEstacao.Requery();
}

void TfrmKelvra1D::btnImportaCondInicialResultadoClick()
{
    // The results cannot be replaced under a run in progress. The user may decline the
    // cancellation, so the state is tested again; exec is a reference to the shared holder and
    // also shows when the run object has been released.
    if (auto& exec = ExecucaoPradunAtual(); exec && exec->executando()) {
        btnCancelaExecucaoClick();
        if (exec && exec->executando())
            return;
    }
    QStringList textos;
    std::vector<double> tempos;
    // Row 0 is not offered: a list at 0, 600 and 1200 s gives 600 and 1200. The two lists are
    // filled together, so that a text and its time share an index.
    for (int i = 1; i < fonteResultados_->RecordCount(); ++i) {
        tempos.push_back(fonteResultados_->TempoSegundos(i));
        textos << fonteResultados_->GetValue(i, 0).toString();
    }
    const auto tempo = escolheTempoCondInicial(textos, tempos);
    if (!tempo)
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "Para alterar as condições iniciais deste modelo, serão removidos "
                                           "todos os resultados associados. Confirma?"))))
        return;
    const int mh1id = MH1ID();
    QStringList ignoradas;
    {
        TCursorEspera espera;
        // The time stays a number: a text written with the user's settings
        // would not read back under a decimal comma.
        const QString arquivo =
            QDir(DiretorioResultados(DiretorioAntes)).filePath(NomeArquivoResultado(PrefixoResultado::Hidro1D, *tempo));
        try {
            // Comes before the results are deleted and the record is changed, so a failure here
            // leaves both as they were. The rows that could not be used come back as text for the
            // final warning.
            ignoradas = ImportaCondInicialResultado(arquivo, mh1id, IdMalha(),
                                                    campo(col::KELVRA1D::MH1TIPOVALORCI).AsInteger());
        } catch (const std::exception& e) {
            if (AppControl)
                AppControl->AddLog(QString::fromUtf8(e.what()));
            mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível fazer a importação.")), mtError);
            return;
        }
    }
    // The stored rows hold the new start: the old results no longer fit.
    if (SubDiretorioValido(DiretorioAntes.trimmed()))
        corvane::deleteResultFiles(DiretorioAntes);
    // Stays set over the edit and the post, and is cleared on both ways out: an exception must not
    // leave it set for later edits.
    NotNow = true;
    try {
        // A record already in edit is kept as it is, so its pending changes are posted together
        // with the new state and start time.
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
        campo(col::KELVRA1D::MH1TEMPOINICIAL).setValue(*tempo);
        tabela_.Post();
    } catch (...) {
        NotNow = false;
        throw;
    }
    NotNow = false;
    // The page still shows the rows from before the import and must read them again.
    if (auto* ci = paginaDe<TPaginaCondInicial1D>())
        ci->sqlCondInicial.Requery();
    registroAtual();
    // Shown last, as a warning and not an error: the import is stored and stands without these
    // rows.
    if (!ignoradas.isEmpty())
        mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Linhas do resultado que não foram importadas:")) +
                     QLatin1Char('\n') + ignoradas.join(QLatin1Char('\n')),
                 mtWarning);
}

void TfrmKelvra1D::keyPressEvent(QKeyEvent* e)
{
    // Other modifiers, such as the keypad's, are masked out. The comparison is exact, so
    // Ctrl+Shift+D with Alt also held goes to the base class.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D && tabela_.Active() &&
        !tabela_.IsEmpty()) {
        // The debugging state: no menu or button leads to it.
        corvane::guarded(this, [this] {
            if (!corvane::isEditing(tabela_))
                tabela_.Edit();
            campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(kEstadoDebug);
            tabela_.Post();
        })();
        return;
    }
    TFormModelo::keyPressEvent(e);
}

void TfrmKelvra1D::mostraMalhaAtual()
{
    const int m1did = IdMalha();
    QString titulo;
    int secoes = 0;
    // When the model has no mesh, or the mesh is not in the list, the page receives an empty title
    // and 0 sections. A successful search moves the cursor of the query that the mesh dialog also
    // uses.
    if (m1did > 0 && sqlMalha.Active() && sqlMalha.Locate(QString::fromLatin1(col::MALHA1D::M1DID), {m1did})) {
        titulo = sqlMalha.FieldByName(QString::fromLatin1(col::MALHA1D::M1DTITULO)).AsString();
        secoes = sqlMalha.FieldByName(QStringLiteral("TOTALSECOES")).AsInteger();
    }
    parametros_->mostraMalha(titulo, secoes);
}

bool TfrmKelvra1D::escolheMalha()
{
    TdlgSelecionaMalha1D d(sqlMalha, IdMalha(), this);
    d.aceita = [this](int m1did) {
        // Starts as false, so that a check that ends early keeps the dialog open.
        bool ok = false;
        corvane::guarded(this, [&] { ok = aceitaMalha(m1did); })();
        return ok;
    };
    return executaDialogoMalha(d);
}

void TfrmKelvra1D::HabilitaResultados(bool habilita)
{
    // Either button is null when its page does not exist, and is then skipped.
    for (TBitBtnZv* b : {btnVeResult, btnImportaResultado})
        if (b)
            b->S()->setInterfaceLevel(habilita ? alFull : alDenied);
}

void TfrmKelvra1D::LimpaListaResultados()
{
    fonteResultados_->setRecordCount(0);
}

int TfrmKelvra1D::numeroResultados() const
{
    return fonteResultados_->RecordCount();
}
