#include "TFormModelo.h"
#include "ConstrutorForm.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ErrosExecucao.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "ExecucoesNaBase.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "PastaResultados.h"
#include "PlainContainers.h"
#include "ProgramaCorvane.h"
#include "RunState.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmLogUsoSis.h"
#include "TrancaEntradas.h"
#include "WindowParts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
QString nome(const char* coluna)
{
    return QString::fromLatin1(coluna);
}
} // namespace

TFormModelo::TFormModelo(const QString& titulo, const TRegistroModelo& registro, QWidget* owner)
    : TformCorvane(titulo, owner),
      tabela_(dmKqz ? &dmKqz->bdKqzADO : nullptr, nome(registro.tabela)),
      registroModelo_(registro)
{
    tabela_.setIndexFieldNames(nome(registro.titulo));
    fonte_ = new TDataSource(this, &tabela_);
}

TFormModelo::~TFormModelo()
{
    if (reservaExecucao_ && !dmKqz)
        reservaExecucao_->abandona(); // the project connection closed first
    reservaExecucao_.reset();
    desmonta();
}

void TFormModelo::desmonta()
{
    fechaDados();
    // The controls outlive the datasets: they let go of them first.
    for (TDataSource* s : findChildren<TDataSource*>())
        s->setDataSet(nullptr);
    paginas_.clear();
}

void TFormModelo::montaJanela(const std::vector<AbaModelo>& abas, const char* observacao, const char* nomeNavegador,
                              std::initializer_list<const char*> modos)
{
    central_ = new QWidget(this);
    layCentral_ = new QVBoxLayout(central_);
    txtTitulo = new TDBEditZv(central_);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->setDataSource(fonte_);
    txtTitulo->setDataField(nome(registroModelo_.titulo));
    txtEstadoExecucao = new QLineEdit(central_);
    txtEstadoExecucao->setObjectName(QStringLiteral("txtEstadoExecucao"));
    txtEstadoExecucao->setReadOnly(true);
    layCentral_->addWidget(txtTitulo);
    layCentral_->addWidget(txtEstadoExecucao);
    txtEstadoExecucao->setVisible(registroModelo_.estado != nullptr);

    // The pages scroll when the screen is smaller than the tallest page, so
    // the navigator and the run buttons below them stay on the screen.
    auto* rolagem = new TScrollBoxZv(central_);
    rolagem->setObjectName(QStringLiteral("rolModelo"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    bokModelo = new TPageControlZV(rolagem);
    bokModelo->setObjectName(QStringLiteral("bokModelo"));
    trancaEntradas_ = new TTrancaEntradas(this);
    trancaEntradas_->adicionaRaiz(bokModelo);
    // Every tab of the window exists before the first page is made.
    this->abas.monta(bokModelo, abas);
    for (TPageControlZV* sub : bokModelo->findChildren<TPageControlZV*>())
        sub->setSizeFollowsCurrentPage(true);
    tabParametros = bokModelo->widget(0);
    tabObservacao = this->abas.aba(nome(observacao));
    rolagem->setWidget(bokModelo);
    layCentral_->addWidget(rolagem, 1);
    // The window opens with room for its tallest page and keeps its size and
    // place while its pages change; only a page taller than the screen
    // allows scrolls, and only while it is shown.
    bokModelo->setSizeFollowsCurrentPage(true);

    boknavegacao = new QStackedWidget(central_);
    boknavegacao->setObjectName(QStringLiteral("boknavegacao"));
    for (const char* modo : modos) {
        auto* page = new QWidget(boknavegacao);
        page->setObjectName(nome(modo));
        boknavegacao->addWidget(page);
    }
    tabEdita = boknavegacao->widget(0);
    montaEdicao(nomeNavegador);
    // The edit row takes the height of the mode shown (the run console's
    // pages are taller than the navigator's row).
    QObject::connect(boknavegacao, &QStackedWidget::currentChanged, this, [this] { segueModoAtual(); });
    segueModoAtual();
}

void TFormModelo::segueModoAtual()
{
    for (int i = 0; i < boknavegacao->count(); ++i) {
        const auto p = i == boknavegacao->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        boknavegacao->widget(i)->setSizePolicy(p, p);
    }
    boknavegacao->updateGeometry();
}

void TFormModelo::completaLayout()
{
    auto* notas = new QVBoxLayout(tabObservacao);
    memObservacao = new TDBMemoZv(tabObservacao);
    memObservacao->setObjectName(QStringLiteral("memObservacao"));
    memObservacao->setDataSource(fonte_);
    memObservacao->setDataField(nome(registroModelo_.observacao));
    notas->addWidget(memObservacao);
    layCentral_->addWidget(boknavegacao);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(central_, 1);
    outer->addWidget(statusBar());
}

void TFormModelo::dimensionaPelasPaginas(QSize desenhado)
{
    auto* rolagem = findChild<QScrollArea*>(QStringLiteral("rolModelo"));
    if (!rolagem || !layout())
        return;
    const QSize paginas = bokModelo->sizeHint();
    const int resto = layout()->sizeHint().height() - rolagem->sizeHint().height();
    resize(QSize(paginas.width() + rolagem->verticalScrollBar()->sizeHint().width() + 24,
                 paginas.height() + std::max(0, resto))
               .expandedTo(desenhado));
}

void TFormModelo::montaEdicao(const char* nomeNavegador)
{
    auto* lay = new QHBoxLayout(tabEdita);
    navegador = new TDBNavigatorKqz(tabEdita);
    navegador->setObjectName(nome(nomeNavegador));
    navegador->setDataSource(fonte_);
    navegador->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) |
                                 (1 << ebExit) | (1 << ebHelp));
    navegador->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navegador->setVisibleUserBtn(1 << ubUsr1);
    navegador->UserButton(1)->setHint(traduz(QT_TRANSLATE_NOOP("Corvane", "Edita")));
    navegador->UserButton(1)->setGlyph(TDBNavigatorZv::editGlyph());
    navegador->setConfirmDelete(false);
    navegador->setLookupIndex(nome(registroModelo_.titulo));
    navegador->setLookupDisplay(nome(registroModelo_.titulo));
    navegador->BeforeAction = [this](QWidget*, TNavigateBtn b) {
        if (b != nbDelete)
            return;
        if (MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) == mrOk)
            removeModelo();
        throw corvane::EAbort();
    };
    navegador->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        if (b == abUsr1)
            corvane::guarded(this, [this] { editaModelo(); })();
    };
    lay->addWidget(navegador, 1);
    const auto botao = [&](TBitBtnZv*& b, const char* nomeBotao, const char* texto, auto acao) {
        b = new TBitBtnZv(tabEdita);
        b->setObjectName(nome(nomeBotao));
        b->setText(traduz(texto));
        connect(b, &QPushButton::clicked, this, corvane::guarded(this, acao));
        lay->addWidget(b);
    };
    botao(btnVerificar, "btnVerificar", QT_TRANSLATE_NOOP("Corvane", "Verificar"), [this] { verificaModelo(); });
    botao(btnExecuta, "btnExecuta", QT_TRANSLATE_NOOP("Corvane", "Executa..."), [this] { executaReservando(); });
    botao(btnVisualizar, "btnVisualizar", QT_TRANSLATE_NOOP("Corvane", "Visualizar Malha..."),
          [this] { mostraMalha(); });
    btnExecuta->setVisible(registroModelo_.estado != nullptr);
}

void TFormModelo::executaReservando()
{
    // The run is recorded in the base before it starts, so that another
    // instance neither marks it interrupted nor starts the same model; a
    // model another live instance runs is refused, naming that instance.
    if (const int id = IdModelo(); registroModelo_.estado && id > 0)
        reservaExecucao(id);
    struct Dentro {
        bool& b;
        ~Dentro() { b = false; }
    } dentro{emExecutaModelo_ = true};
    executaModelo();
}

void TFormModelo::reservaExecucao(int id)
{
    if (!reservaExecucao_ || reservaExecucao_->chave() != id) {
        reservaExecucao_.reset();
        reservaExecucao_ = ReservaExecucao(conexao(), QLatin1String(registroModelo_.tabela), id);
    }
    if (!liberaReserva_) {
        liberaReserva_ = new QTimer(this);
        liberaReserva_->setInterval(2000);
        connect(liberaReserva_, &QTimer::timeout, this, [this] { LiberaExecucaoTerminada(); });
    }
    liberaReserva_->start();
}

bool TFormModelo::comecaExecucao(const std::function<void()>& inicia)
{
    // A question's event loop may have taken the program's end or the
    // window's close: a run starts only in a window still open.
    if (corvane::terminationRequested() || executando_ || !tabela_.Active())
        return false;
    const int id = IdModelo();
    const bool comEstado = registroModelo_.estado && id > 0 && dmKqz;
    QString antes;
    if (comEstado) {
        // The record first (a live other instance refuses here), then the
        // state: no moment of the run finds "EX" without its record.
        reservaExecucao(id);
        antes =
            ValorSql(conexao(),
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3=:K")
                         .arg(nome(registroModelo_.estado), nome(registroModelo_.tabela), nome(registroModelo_.chave)),
                     {{QStringLiteral("K"), id}})
                .toString();
        carregados_ = ModelosCarregados(conexao(), nome(registroModelo_.tabela), id);
    }
    chaveExecucao_ = id;
    iniciaExecucao(false);
    try {
        if (comEstado)
            gravaEstadoExecucao(kEstadoExecutando);
        inicia();
    } catch (...) {
        // The thread did not start: the model is as it was.
        encerraExecucao();
        carregados_.clear();
        if (comEstado)
            gravaEstadoExecucao(antes);
        chaveExecucao_ = 0;
        LiberaExecucaoTerminada();
        throw;
    }
    return true;
}

void TFormModelo::terminaExecucao(const QString& estado)
{
    if (!executando_)
        return;
    const bool seguida = execucaoSeguida_;
    const std::vector<TModeloCarregado> carregados = std::exchange(carregados_, {});
    encerraExecucao();
    // An end that names no state is a run that ended well: no end leaves
    // the model "EX".
    const QString fim = estado.isEmpty() ? QString(kEstadoRodouSemErros) : estado;
    if (registroModelo_.estado && dmKqz) {
        if (!seguida && !carregados.empty())
            GravaEstadoCarregados(conexao(), carregados, fim);
        gravaEstadoExecucao(fim);
    }
    chaveExecucao_ = 0;
    LiberaExecucaoTerminada();
}

void TFormModelo::segueExecucao(bool segue)
{
    if (segue) {
        if (!executando_)
            iniciaExecucao(true);
        return;
    }
    if (execucaoSeguida_)
        encerraExecucao();
}

void TFormModelo::gravaEstadoExecucao(const QString& estado)
{
    const int id = chaveExecucao_ > 0 ? chaveExecucao_ : IdModelo();
    if (!registroModelo_.estado || id <= 0 || !dmKqz)
        return;
    const QString coluna = nome(registroModelo_.estado);
    ExecutaSql(conexao(),
               QStringLiteral("UPDATE %1 SET %2 = :ESTADO WHERE %3 = :K")
                   .arg(nome(registroModelo_.tabela), coluna, nome(registroModelo_.chave)),
               {{QStringLiteral("ESTADO"), estado}, {QStringLiteral("K"), id}});
    if (!tabela_.Active() || tabela_.IsEmpty() || IdModelo() != id) {
        if (tabela_.Active() && !corvane::isEditing(tabela_))
            tabela_.Requery();
        return;
    }
    if (corvane::isEditing(tabela_)) {
        // What the window left in the edit (an accepted partial result's
        // end) is stored with the state; a post the checks refuse leaves
        // the edit to the user, the state stored all the same.
        tabela_.FieldByName(coluna).setValue(estado);
        try {
            tabela_.Post();
        } catch (const std::exception&) {
        }
    } else {
        tabela_.Requery();
        tabela_.Locate(nome(registroModelo_.chave), {id});
    }
    registroAtual();
}

void TFormModelo::iniciaExecucao(bool seguida)
{
    executando_ = true;
    execucaoSeguida_ = seguida;
}

void TFormModelo::encerraExecucao()
{
    executando_ = false;
    execucaoSeguida_ = false;
}

void TFormModelo::LiberaExecucaoTerminada()
{
    if (reservaExecucao_ && !dmKqz) {
        reservaExecucao_->abandona(); // the project connection closed
        reservaExecucao_.reset();
    }
    // While the run goes on its record is renewed, so that other computers
    // do not take it as interrupted.
    if (reservaExecucao_)
        reservaExecucao_->renovaSeDevido();
    if (!reservaExecucao_ || emExecutaModelo_ || executando_)
        return;
    // A run goes on while its model's state is "EX" (a coupled run that
    // this window does not drive itself, too).
    try {
        const QVariant estado =
            ValorSql(conexao(),
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3=:K")
                         .arg(nome(registroModelo_.estado), nome(registroModelo_.tabela), nome(registroModelo_.chave)),
                     {{QStringLiteral("K"), reservaExecucao_->chave()}});
        if (estado.toString() == kEstadoExecutando)
            return;
    } catch (const std::exception&) {
        // The base cannot be read now: the record goes with the run.
    }
    reservaExecucao_.reset();
    if (liberaReserva_)
        liberaReserva_->stop();
}

void TFormModelo::criaPaginas(std::vector<std::unique_ptr<TPaginaModelo>> paginas)
{
    paginas_ = std::move(paginas);
    ligaTabela();
}

void TFormModelo::ligaTabela()
{
    tabela_.AfterScroll = [this](corvane::SqlDataset&) { registroAtual(); };
    tabela_.OnNewRecord = [this](corvane::SqlDataset&) { novoRegistro(); };
    tabela_.BeforeInsert = [this](corvane::SqlDataset&) { registroAtual(); };
    tabela_.AfterInsert = [this](corvane::SqlDataset&) {
        mudouEstado();
        registroAtual();
        valoresAoInserir_ = valoresDoRegistro();
    };
    tabela_.AfterEdit = [this](corvane::SqlDataset&) {
        if (restaurandoPasta_)
            return;
        // The name the post compares with: a post writes only what changed.
        pastaAoEditar_ = registroModelo_.diretorio
                             ? tabela_.FieldByName(nome(registroModelo_.diretorio)).AsString().trimmed()
                             : QString();
        mudouEstado();
    };
    // The stored name put back after a failed move is an edit and a post of
    // that one column: the window's moments do not run again.
    tabela_.BeforePost = [this](corvane::SqlDataset&) {
        if (!restaurandoPasta_)
            antesDoPost();
    };
    tabela_.AfterPost = [this](corvane::SqlDataset&) {
        if (!restaurandoPasta_)
            depoisDoPost();
    };
    tabela_.AfterCancel = [this](corvane::SqlDataset&) { registroAtual(); };
    camposAlterados_.liga(tabela_, [this](const QString& campo) { relataCampo(campo); });
}

void TFormModelo::relataCampo(const QString& campo)
{
    campoAlterado(campo);
    for (auto& p : paginas_)
        p->campoAlterado(campo);
}

int TFormModelo::IdModelo() const
{
    if (!tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
        return 0;
    return tabela_.FieldByName(nome(registroModelo_.chave)).AsInteger();
}

int TFormModelo::IdMalha() const
{
    if (!registroModelo_.malha || !tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
        return 0;
    return tabela_.FieldByName(nome(registroModelo_.malha)).AsInteger();
}

TADOConnectionZV& TFormModelo::conexao() const
{
    return ProjectConnection();
}

QWidget* TFormModelo::pagina(const QString& nomePagina) const
{
    if (QWidget* a = abas.aba(nomePagina))
        return a;
    return findChild<QWidget*>(nomePagina);
}

void TFormModelo::BeforeInsert(corvane::SqlDataset&)
{
    if (!permiteInserir)
        throw corvane::EAbort();
    permiteInserir = false;
}

void TFormModelo::abreDados()
{
    if (!dmKqz)
        return;
    tabela_.setFilter(filtroRegistro());
    tabela_.setFiltered(true);
    tabela_.Open();
    // The base declares its texts unsized: the edits take the record's widths
    // (160 for the title, 50 for the folder) at the next open, which keeps
    // the fields, instead of cutting the texts at 20 characters.
    const std::pair<const char*, int> larguras[] = {{registroModelo_.titulo, 160}, {registroModelo_.diretorio, 50}};
    bool reabre = false;
    for (const auto& [campo, largura] : larguras)
        if (TField* f = campo ? tabela_.FindField(nome(campo)) : nullptr; f && f->DisplayWidth() != largura) {
            f->setDisplayWidth(largura);
            reabre = true;
        }
    if (reabre) {
        tabela_.Close();
        tabela_.Open();
    }
    for (auto& p : paginas_)
        p->abre();
    registroAtual();
}

QString TFormModelo::filtroRegistro() const
{
    return dmKqz ? QStringLiteral("ESTID = %1").arg(dmKqz->EstudoID()) : QString();
}

void TFormModelo::fechaDados()
{
    for (auto it = paginas_.rbegin(); it != paginas_.rend(); ++it)
        (*it)->fecha();
    tabela_.Close();
}

void TFormModelo::registroAtual()
{
    const bool inserindo = tabela_.State() == dsInsert;
    const bool vazio = !tabela_.Active() || (tabela_.IsEmpty() && !inserindo);
    const bool semEstado = vazio || !registroModelo_.estado;
    aplicaRegistro(semEstado ? QString() : tabela_.FieldByName(nome(registroModelo_.estado)).AsString(), inserindo,
                   vazio);
}

void TFormModelo::aplicaRegistro(const QString& estado, bool inserindo, bool vazio)
{
    // Only the parameters and notes pages for a model being created.
    const bool todas = !inserindo && !vazio;
    for (int i = 0; i < bokModelo->count(); ++i) {
        QWidget* w = bokModelo->widget(i);
        bokModelo->setTabVisible(i, todas || w == tabParametros || w == tabObservacao);
    }
    txtEstadoExecucao->setText(TextoEstadoExecucao(estado));
    const TAccessLevel botoes = todas ? alFull : alDenied;
    for (TBitBtnZv* b : {btnVisualizar, btnExecuta, btnVerificar})
        b->S()->setInterfaceLevel(botoes);
    // A record without a run state has no run lock.
    editavel_ = !registroModelo_.estado || PodeEditar(estado, executando_, inserindo, vazio);
    // Unlocked, the pages' controls get back what their own code asked for
    // while the lock held them, before the level and the pages' logic.
    if (editavel_)
        trancaEntradas_->aplica(false);
    const TAccessLevel nivel = editavel_ ? alFull : alReadOnly;
    bokModelo->S()->setInterfaceLevel(nivel);
    txtTitulo->S()->setInterfaceLevel(nivel);
    navegador->UserButton(1)->setEnabled(!editavel_);
    for (auto& p : paginas_) {
        p->registroAtual();
        p->bloqueio(editavel_);
    }
    // Locked, no page's own logic (now or from a data link later) gives an
    // input control back to the user: only "Edita" does.
    if (!editavel_)
        trancaEntradas_->aplica(true);
}

void TFormModelo::mostraMalha()
{
}

void TFormModelo::removeModelo()
{
    if (executando_ || !tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
        return;
    // A model not stored yet goes with its insert.
    if (tabela_.State() == dsInsert) {
        tabela_.Cancel();
        return;
    }
    if (const QString recusa = remocaoRecusada(); !recusa.isEmpty())
        throw corvane::CascadeDeleteError(recusa.toStdString());
    // The stored row goes; an edit of it in progress stays until the
    // removal went through, so that a refusal keeps what was typed (the
    // folder is the one the base names, not a name being typed).
    const QVariant id = tabela_.FieldByName(nome(registroModelo_.chave)).Value();
    const QString pasta = !registroModelo_.diretorio ? QString()
                          : corvane::isEditing(tabela_)
                              ? pastaGuardada()
                              : tabela_.FieldByName(nome(registroModelo_.diretorio)).AsString();
    try {
        RemoveModeloComFilhas(conexao(), nome(registroModelo_.tabela), nome(registroModelo_.chave), id, pasta,
                              regrasRemocao(), [this] { antesDeRemover(); });
    } catch (const corvane::CascadeDeleteError& e) {
        throw corvane::CascadeDeleteError(textoRemocaoRecusada(e).toStdString());
    }
    if (corvane::isEditing(tabela_))
        tabela_.Cancel();
    tabela_.Requery();
    registroAtual();
}

QString TFormModelo::estadoLiberado() const
{
    return kEstadoVerificado;
}

bool TFormModelo::confirmaRemocaoResultados(const QString& acoplados)
{
    return Pergunta(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "Para editar este modelo, serão removidos todos os resultados associados.%s "
                                        "Confirma?")),
               {acoplados}));
}

void TFormModelo::editaModelo()
{
    if (Executando() || editavel_ || !registroModelo_.estado || !tabela_.Active() || tabela_.IsEmpty() ||
        tabela_.State() == dsInsert)
        return;
    const TLiberacao l = liberacao();
    if (!confirmaRemocaoResultados(l.acoplados))
        return;
    TCursorEspera espera;
    if (registroModelo_.diretorio)
        corvane::deleteResultFiles(corvane::isEditing(tabela_)
                                       ? pastaGuardada()
                                       : tabela_.FieldByName(nome(registroModelo_.diretorio)).AsString());
    for (const QString& pasta : l.pastas)
        corvane::deleteResultFiles(pasta);
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    tabela_.FieldByName(nome(registroModelo_.estado)).setValue(estadoLiberado());
    const QVariant id = tabela_.FieldByName(nome(registroModelo_.chave)).Value();
    tabela_.Post();
    liberaAcoplados(l);
    if (l.hidro > 0)
        PropagaEstadoExecucao(l.hidro, kEstadoVerificado, l.onda, l.excecoes);
    // The pages' lists show what the release wrote of the other rows.
    tabela_.Requery();
    tabela_.Locate(nome(registroModelo_.chave), {id});
    depoisDeLiberar();
    registroAtual();
}

QWidget* TFormModelo::controlePasta() const
{
    const QString coluna = nome(registroModelo_.diretorio);
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* dc = dynamic_cast<TDataControl*>(w); dc && dc->DataSource() &&
                                                       dc->DataSource()->DataSet() == &tabela_ &&
                                                       dc->DataField().compare(coluna, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

QString TFormModelo::pastaGuardada() const
{
    const TRegistroModelo& r = registroModelo_;
    return ValorSql(
               conexao(),
               QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID").arg(nome(r.diretorio), nome(r.tabela), nome(r.chave)),
               {{QStringLiteral("ID"), tabela_.FieldByName(nome(r.chave)).Value()}})
        .toString()
        .trimmed();
}

void TFormModelo::decideTrocaPasta()
{
    trocaPasta_.reset();
    if (!registroModelo_.diretorio)
        return;
    TField& campo = tabela_.FieldByName(nome(registroModelo_.diretorio));
    const QString pasta = campo.AsString().trimmed();
    QWidget* controle = controlePasta();
    if (!pasta.isEmpty() && !SubDiretorioValido(pasta))
        Recusa(controle, traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do subdiretório especificado é inválido.")));
    if (campo.AsString() != pasta)
        campo.setValue(pasta);
    // The name the record held when its edit began: a change of it (in
    // letter case too) moves the results once the row is stored; no name
    // is no folder, and nothing moves to or from it.
    const QString antes = tabela_.State() == dsInsert ? QString() : pastaAoEditar_;
    switch (pasta.isEmpty() ? TTrocaNomePasta::Nenhuma : AvaliaTrocaNomePasta(antes, pasta)) {
    case TTrocaNomePasta::Existe:
        if (!perguntaPastaAnterior_)
            Recusa(controle, traduz(QT_TRANSLATE_NOOP("Corvane", "O subdiretório especificado já existe.")));
        MostraControle(controle);
        if (!Pergunta(traduz(
                QT_TRANSLATE_NOOP("Corvane", "O subdiretório especificado já existe. Utiliza o nome anterior?"))))
            throw corvane::EAbort();
        campo.setValue(antes);
        break;
    case TTrocaNomePasta::Move:
        trocaPasta_ = std::make_pair(antes, pasta);
        break;
    case TTrocaNomePasta::Nenhuma:
        break;
    }
}

void TFormModelo::moveTrocaPasta()
{
    if (!trocaPasta_)
        return;
    const auto [antes, depois] = *trocaPasta_;
    trocaPasta_.reset();
    // Only a name the base holds moves the files.
    if (pastaGuardada() != depois || MovePastaResultados(antes, depois))
        return;
    // Files stayed behind (and those that moved went back): the row keeps
    // the name of the folder that holds them.
    restaurandoPasta_ = true;
    try {
        tabela_.Edit();
        tabela_.FieldByName(nome(registroModelo_.diretorio)).setValue(antes);
        tabela_.Post();
    } catch (...) {
        restaurandoPasta_ = false;
        if (corvane::isEditing(tabela_))
            tabela_.Cancel();
        throw;
    }
    restaurandoPasta_ = false;
    Mensagem(TextoPastaMantida(), mtError);
}

void TFormModelo::antesDoPost()
{
    fonte_->UpdateRecord();
    const bool primeira = tabela_.State() == dsInsert;
    // A model is known by its title.
    if (registroModelo_.estado && tabela_.FieldByName(nome(registroModelo_.titulo)).AsString().trimmed().isEmpty())
        Recusa(txtTitulo, traduz(QT_TRANSLATE_NOOP("Corvane", "O título do modelo é de preenchimento obrigatório.")));
    antesDeGravar(primeira);
    // A blank folder name would make the study's "Resultados" the model's
    // folder (emptied by "Edita" or a delete): it takes the model's key.
    if (registroModelo_.diretorio) {
        TField& pasta = tabela_.FieldByName(nome(registroModelo_.diretorio));
        const QString prefixo = prefixoPasta();
        if (pasta.AsString().trimmed().isEmpty() && !prefixo.isEmpty() && IdModelo() > 0)
            pasta.setValue(prefixo + QString::number(IdModelo()));
    }
    for (auto& p : paginas_)
        p->antesDeGravar();
    decideTrocaPasta();
    primeiraGravacao_ = primeira;
}

void TFormModelo::depoisDoPost()
{
    moveTrocaPasta();
    const bool primeira = primeiraGravacao_;
    primeiraGravacao_ = false;
    // A model stored once can be verified and run at once.
    if (primeira && registroModelo_.diretorio)
        CriaPastaResultados(tabela_.FieldByName(nome(registroModelo_.diretorio)).AsString());
    const bool linhasNovas = depoisDeGravar(primeira);
    // Rows just laid show at once in the pages' lists (a list opened before
    // the first post found none).
    if (linhasNovas)
        for (auto& p : paginas_)
            for (const auto& d : p->detalhes())
                if (d->Active())
                    d->Requery();
    for (auto& p : paginas_)
        p->depoisDeGravar(primeira || linhasNovas);
    // A record stored for the first time is no longer being inserted: its
    // pages, buttons and edit lock follow at once, not at the next move.
    if (primeira || linhasNovas)
        registroAtual();
}

void TFormModelo::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_M) {
        if (settleRowsForAction(this, nullptr))
            mostraMalha();
        return;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_L) {
        TfrmLogUsoSis::MostraLog();
        return;
    }
    // Return in a field ends nothing: a model window has no default button,
    // so the key never runs "Verificar" (which stores the record) or any
    // other button by the way. A focused button still takes its own Return.
    if (mods == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    TformCorvane::keyPressEvent(e);
}

void TFormModelo::showEvent(QShowEvent* e)
{
    // A run a program left behind when it ended shows as interrupted.
    if (dmKqz && registroModelo_.estado)
        MarcaExecucoesInterrompidas(ProjectConnection(), registroModelo_.tabela, registroModelo_.estado,
                                    registroModelo_.chave);
    boknavegacao->setCurrentWidget(tabEdita);
    bokModelo->setCurrentWidget(tabParametros);
    ligaAcoes();
    abreDados();
    aoMostrar();
    TformCorvane::showEvent(e);
}

namespace {
QString textoFechaDuranteExecucao()
{
    return traduz(QT_TRANSLATE_NOOP(
        "Corvane", "A janela não pode ser fechada durante a execução do modelo. Aguarde o seu fim ou cancele-a."));
}
} // namespace

void TFormModelo::fechaNoTermino()
{
    const auto registra = [](const std::exception& ex) {
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8("Encerramento: %1").arg(QString::fromUtf8(ex.what())));
    };
    if (executando_) {
        const bool seguida = execucaoSeguida_;
        const int chave = chaveExecucao_ > 0 ? chaveExecucao_ : IdModelo();
        const std::vector<TModeloCarregado> carregados = std::exchange(carregados_, {});
        try {
            interrompeExecucao();
        } catch (const std::exception& ex) {
            registra(ex);
        }
        encerraExecucao();
        chaveExecucao_ = 0;
        // A run whose end never came is interrupted, not running: the
        // model and every model it carried, whose results it left half
        // written. A window that only followed the run leaves it to the
        // window of the run.
        if (!seguida && registroModelo_.estado && chave > 0) {
            try {
                GravaEstadoCarregados(conexao(), carregados, kEstadoInterrompido);
            } catch (const std::exception& ex) {
                registra(ex);
            }
            try {
                ExecutaSql(
                    conexao(),
                    QStringLiteral("UPDATE %1 SET %2 = :TA WHERE %3 = :K AND %2 = :EX")
                        .arg(nome(registroModelo_.tabela), nome(registroModelo_.estado), nome(registroModelo_.chave)),
                    {{QStringLiteral("TA"), QString(kEstadoInterrompido)},
                     {QStringLiteral("K"), chave},
                     {QStringLiteral("EX"), QString(kEstadoExecutando)}});
            } catch (const std::exception& ex) {
                registra(ex);
            }
            // A pending edit of the model stores what the base now holds.
            if (tabela_.Active() && corvane::isEditing(tabela_) && IdModelo() == chave) {
                TField& estado = tabela_.FieldByName(nome(registroModelo_.estado));
                if (estado.AsString() == kEstadoExecutando)
                    estado.setValue(QString(kEstadoInterrompido));
            }
        }
    }
    // What was typed is stored as at a close; what cannot be stored without
    // asking (no one answers now) is given up.
    try {
        giveUpUntouchedRows(this);
        postGridRows(this);
        corvane::postPendingEdit(tabela_);
    } catch (const std::exception& ex) {
        if (!dynamic_cast<const corvane::EAbort*>(&ex))
            registra(ex);
        if (tabela_.Active() && corvane::isEditing(tabela_))
            tabela_.Cancel();
    }
    try {
        aoFechar();
        fechaDados();
    } catch (const std::exception& ex) {
        if (!dynamic_cast<const corvane::EAbort*>(&ex))
            registra(ex);
    }
    fechou();
    reservaExecucao_.reset();
}

void TFormModelo::closeEvent(QCloseEvent* e)
{
    // The program ends: the window closes whatever goes on, asking nothing.
    if (corvane::terminationRequested()) {
        fechaNoTermino();
        TformCorvane::closeEvent(e);
        return;
    }
    // A run must end (or be cancelled and reach its end message) first.
    if (fechamentoRecusado()) {
        MessageDlg(textoFechaDuranteExecucao(), mtInformation, mbOK);
        e->ignore();
        return;
    }
    // What was typed is stored as a post from a button stores it: an open
    // cell and every grid's row, then the record with the text of its bound
    // controls. A record the base refuses keeps the window open with what
    // was typed and the reason; so does a question of the post answered
    // "Não" (the post given up, the field it names focused). Only input a
    // read-only base cannot take is given up, and so is a new grid row
    // nothing was typed in (Escape or the close box with the focus outside
    // its grid): storing it would store a row of empty fields.
    giveUpUntouchedRows(this);
    if (!postGridRows(this)) {
        e->ignore();
        return;
    }
    try {
        corvane::postPendingEdit(tabela_);
    } catch (const corvane::EAbort&) {
        e->ignore();
        return;
    } catch (const std::exception& ex) {
        MessageDlg(textoErroFechar() + QString::fromUtf8(ex.what()), mtError, mbOK);
        if (!corvane::isReadOnlyDatabaseError(ex)) {
            e->ignore();
            return;
        }
        tabela_.Cancel();
    }
    try {
        aoFechar();
        fechaDados();
    } catch (const corvane::EAbort&) {
        // Nothing is left to store: the window closes without a message.
    } catch (const std::exception& ex) {
        MessageDlg(textoErroFechar() + QString::fromUtf8(ex.what()), mtError, mbOK);
    }
    fechou();
    // A run the window only followed goes on without it.
    segueExecucao(false);
    reservaExecucao_.reset();
    TformCorvane::closeEvent(e);
}

void TFormModelo::ligaAcoes()
{
    static const char* const ligada = "corvaneLinhasAntesDaAcao";
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b->window() != this || b->property(ligada).toBool())
            continue;
        b->setProperty(ligada, true);
        // Pressed comes before the click, from the mouse, the keyboard and
        // code alike.
        connect(b, &QAbstractButton::pressed, this, [this, b] {
            // A refusal's box runs an event loop, in which the button may go.
            const QPointer<QAbstractButton> botao(b);
            if (settleRowsForAction(this, b) || !botao)
                return;
            // A refused row keeps the action from running: the button comes
            // up without its click, and a click given by code emits nothing
            // until the events go on.
            b->setDown(false);
            b->blockSignals(true);
            QTimer::singleShot(0, b, [b] { b->blockSignals(false); });
        });
    }
}

std::vector<QVariant> TFormModelo::valoresDoRegistro() const
{
    std::vector<QVariant> v;
    v.reserve(static_cast<std::size_t>(tabela_.FieldCount()));
    for (int i = 0; i < tabela_.FieldCount(); ++i)
        v.push_back(tabela_.Fields(i).Value());
    return v;
}

bool TFormModelo::insercaoIntocada()
{
    if (!tabela_.Active() || tabela_.State() != dsInsert || !txtTitulo || !txtTitulo->text().trimmed().isEmpty())
        return false;
    try {
        tabela_.UpdateRecord();
    } catch (const std::exception&) {
        return false; // a box holds text the record cannot take: typed input
    }
    // The fields the program set since the insert (the mesh chosen and what
    // follows from it) are no input; a field of a box the user types in is.
    const std::vector<QVariant> agora = valoresDoRegistro();
    QStringList mudados;
    for (std::size_t i = 0; i < agora.size() && i < valoresAoInserir_.size(); ++i)
        if (agora[i] != valoresAoInserir_[i])
            mudados << tabela_.Fields(static_cast<int>(i)).FieldName();
    if (mudados.isEmpty())
        return true;
    for (QWidget* w : findChildren<QWidget*>()) {
        const auto* c = dynamic_cast<const TDataControl*>(w);
        if (!c || !c->DataSource() || c->DataSource()->DataSet() != &tabela_ || !w->isEnabled())
            continue;
        const auto* linha = qobject_cast<const QLineEdit*>(w);
        const auto* texto = qobject_cast<const QPlainTextEdit*>(w);
        const bool digitavel = (linha && !linha->isReadOnly()) || (texto && !texto->isReadOnly());
        if (digitavel && mudados.contains(c->DataField(), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void TFormModelo::reject()
{
    // Escape closes as the close box does: not during a run.
    if (fechamentoRecusado()) {
        MessageDlg(textoFechaDuranteExecucao(), mtInformation, mbOK);
        return;
    }
    // Escape on a model being inserted in which nothing was typed (no title,
    // no box typed in) gives the insert up: there is nothing to keep.
    // With anything typed, Escape closes as the close box does, storing it
    // or showing why not and keeping it.
    if (insercaoIntocada())
        tabela_.Cancel();
    TformCorvane::reject();
}
