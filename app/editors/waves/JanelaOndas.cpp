/*
 * Drives a wave model's window: it keeps the record's state in step with edits, verifies or runs
 * the model and shows how the run ended. constroi builds the run object and, for a run, starts its
 * thread; the thread's messages come back through event to the handlers for progress, errors and
 * the end. estadoFim_ carries the reason of an early stop from whoever caused it to fimDaExecucao,
 * which treats an empty value as a finish without errors. Saving is split in two: antesDeGravar
 * compares with the stored row, and depoisDeGravar acts on the files.
 */
#include "JanelaOndas.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmVisualizaMalha.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStackedWidget>

#include <algorithm>

namespace {

QString nome(const char* coluna)
{
    return QString::fromLatin1(coluna);
}

} // namespace

// Errors and questions start from the same table of codes and controls, so a question can point at
// its field as an error does.
TJanelaOndas::TJanelaOndas(const QString& titulo, const TRegistroModelo& registro, TTabelaErros erros, QWidget* owner)
    : TFormModelo(titulo, registro, owner), erros_(erros), perguntas_(erros)
{
}

TJanelaOndas::~TJanelaOndas()
{
    // A run still going on is cancelled and waited for before the pages go.
    execucao_.reset();
}

QString TJanelaOndas::campoTexto(const char* coluna) const
{
    auto& t = const_cast<TJanelaOndas*>(this)->tblModelo();
    // A table being inserted into may count as empty although its new row already has fields to
    // read, hence the exception for dsInsert.
    if (!t.Active() || (t.IsEmpty() && t.State() != dsInsert))
        return {};
    return t.FieldByName(nome(coluna)).AsString();
}

QString TJanelaOndas::estadoModelo() const
{
    return campoTexto(registroModelo().estado);
}

void TJanelaOndas::gravaEstado(const QString& estado)
{
    const int id = IdModelo();
    // An unsaved record has no row to update, and without the data module there is no project
    // connection.
    if (id <= 0 || !dmKqz)
        return;
    const TRegistroModelo& r = registroModelo();
    // Table and column names cannot be bound as SQL parameters, so they are put in the text from
    // the model's registration; the values are bound.
    ExecutaSql(
        ProjectConnection(),
        QStringLiteral("UPDATE %1 SET %2 = :ESTADO WHERE %3 = :ID").arg(nome(r.tabela), nome(r.estado), nome(r.chave)),
        {{QStringLiteral("ESTADO"), estado}, {QStringLiteral("ID"), id}});
    auto& t = tblModelo();
    // A requery would throw away the edit in progress, so an open edit only gets the new state in
    // its field; otherwise the row is read again.
    if (corvane::isEditing(t))
        t.FieldByName(nome(r.estado)).setValue(estado);
    else
        t.Requery();
    registroAtual();
}

void TJanelaOndas::InvalidaVerificacao()
{
    // Only the verified state is withdrawn; a model with results keeps its state.
    if (estadoModelo() == kEstadoVerificado)
        gravaEstado(kEstadoNaoExecutado);
}

// ---- the record

void TJanelaOndas::novoRegistro()
{
    const TRegistroModelo& r = registroModelo();
    auto& t = tblModelo();
    // The key comes with the row, so that a blank folder can take its name.
    uint32_t id = NewClockId();
    // The clock alone could repeat or fall behind a stored key. If the largest key is 1005 and the
    // clock gives 1000, the new one is 1006; an empty table gives NULL, which reads as 0.
    const auto maior = static_cast<uint32_t>(
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MAX(%1) FROM %2").arg(nome(r.chave), nome(r.tabela)))
            .toLongLong());
    if (id <= maior)
        id = maior + 1;
    t.FieldByName(nome(r.chave)).setValue(QVariant(qlonglong(id)));
    t.FieldByName(QStringLiteral("ESTID")).setValue(dmKqz ? dmKqz->EstudoID() : 0);
    t.FieldByName(nome(r.estado)).setValue(kEstadoNaoExecutado);
}

void TJanelaOndas::mudouEstado()
{
    // An edit of a verified model asks for a new verification.
    auto& t = tblModelo();
    // Changed in the row being edited, so it is stored or dropped together with the edit, unlike
    // gravaEstado, which writes the database at once.
    TField& estado = t.FieldByName(nome(registroModelo().estado));
    if (estado.AsString() == kEstadoVerificado)
        estado.setValue(kEstadoNaoExecutado);
}

// Runs while the database still holds the old row, the last chance to compare it with the edited
// one; a first save has no old row, so nothing is compared. What it finds waits in pastaGravada_
// and trocouMalha_ for depoisDeGravar.
void TJanelaOndas::antesDeGravar(bool primeira)
{
    const TRegistroModelo& r = registroModelo();
    auto& t = tblModelo();
    // The stored name: after a rename (the frame moves the files) the
    // result lists follow the new folder.
    pastaGravada_ = primeira ? QString()
                             : ValorSql(ProjectConnection(),
                                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                                            .arg(nome(r.diretorio), nome(r.tabela), nome(r.chave)),
                                        {{QStringLiteral("ID"), IdModelo()}})
                                   .toString()
                                   .trimmed();
    // Results computed on another mesh are none of this model's.
    trocouMalha_ = false;
    // A model registered without a mesh column skips the comparison.
    if (!primeira && r.malha) {
        const QVariant malha = ValorSql(
            ProjectConnection(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID").arg(nome(r.malha), nome(r.tabela), nome(r.chave)),
            {{QStringLiteral("ID"), IdModelo()}});
        trocouMalha_ = malha.toInt() != t.FieldByName(nome(r.malha)).AsInteger();
        if (trocouMalha_ && t.FieldByName(nome(r.estado)).AsString() == kEstadoRodouSemErros)
            t.FieldByName(nome(r.estado)).setValue(kEstadoNaoExecutado);
    }
}

bool TJanelaOndas::depoisDeGravar(bool)
{
    // An empty stored folder means a first save or a row that had none, so there is no rename to
    // follow.
    if (!pastaGravada_.isEmpty() && campoTexto(registroModelo().diretorio).trimmed() != pastaGravada_)
        aposExecucao();
    // The result files are deleted only now, after the save: had it failed, the old mesh and its
    // results would still belong together.
    if (trocouMalha_) {
        trocouMalha_ = false;
        corvane::deleteResultFiles(tblModelo().FieldByName(nome(registroModelo().diretorio)).AsString());
        aposExecucao();
    }
    return false;
}

QString TJanelaOndas::estadoLiberado() const
{
    return kEstadoNaoExecutado;
}

// ---- runs

void TJanelaOndas::montaConsole(const char* nomeModelo)
{
    nomeModelo_ = traduz(nomeModelo);
    // Pages 1 and 2 of the notebook must already exist, in this order: progress, then end.
    tabExecuta = boknavegacao->widget(1);
    tabFimExecucao = boknavegacao->widget(2);
    paginaProgresso = MontaPaginaProgresso(tabExecuta, {"lblExecutando", "gauExecuta", "btnCancelaExecucao", 2});
    paginaProgresso.btnCancela->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancelar")));
    // Under the gauge, so that the run's text beside it stays readable.
    paginaProgresso.grade->addWidget(paginaProgresso.btnCancela, 2, 1, Qt::AlignRight);
    connect(paginaProgresso.btnCancela, &QPushButton::clicked, this,
            corvane::guarded(paginaProgresso.btnCancela, [this] { cancelaExecucao(); }));
    paginaFim = MontaPaginaFim(tabFimExecucao, {"lblFim", "lblDesempenho", "lblTempoDecorrido", "lblGanho", "btnSai"});
    connect(paginaFim.btnSai, &QPushButton::clicked, this, corvane::guarded(paginaFim.btnSai, [this] {
                boknavegacao->setCurrentWidget(tabEdita);
                registroAtual();
            }));
    // Registers the handlers that event consults; until then the run's messages would fall through
    // to the base window.
    RegistraMensagensBase(mensagens_, *this);
}

void TJanelaOndas::mostraMalha()
{
    // The model's mesh, read only, in the program's mesh view.
    if (const int malid = IdMalha(); malid > 0)
        meshview::TfrmVisualizaMalha::MostraMalha(malid);
}

TCriaModelo TJanelaOndas::argumentos(bool executar) const
{
    TCriaModelo a;
    // The run needs a window it can send messages to, so constness is cast away here.
    a.janela = const_cast<TJanelaOndas*>(this);
    a.id = IdModelo();
    a.iraExecutar = executar;
    // Set for a run as well as for a plain check, so starting a run directly does not bypass the
    // verification.
    a.Verifica = true;
    return a;
}

// One path serves both the check and the run. Both post the edits and build the model with Cria; a
// check then discards the object and stores the verified state, while a run clears the old results
// and starts the thread.
void TJanelaOndas::constroi(bool executar)
{
    if (Executando() || IdModelo() <= 0 || !fabricaExecucao)
        return;
    // A new run starts from nothing: the results of an earlier one go only
    // when the user agrees.
    const QString estado = estadoModelo();
    if (executar && EstadoTemResultados(estado) &&
        !Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?"))))
        return;
    // Cria receives the record's id and not the edited values, so edits still open in the record
    // or in the detail tables must be stored first.
    corvane::postPendingEdit(tblModelo());
    for (const auto& p : paginas())
        for (const auto& d : p->detalhes())
            corvane::postPendingEdit(*d);
    // Cleared before Cria, because the questions asked during it set the flag and a leftover No
    // would be taken for this attempt's.
    respondeuNao_ = false;
    estadoFim_.clear();
    execucao_ = fabricaExecucao();
    bool criado = false;
    {
        // The block ends the wait cursor before the messages below are shown.
        TCursorEspera espera;
        verificando_ = true;
        criado = execucao_->Cria(argumentos(executar));
        verificando_ = false;
    }
    if (!criado) {
        execucao_.reset();
        // An advice answered No stops the checks like an error: the user
        // goes on editing at the field the advice named (shown as it asked).
        if (respondeuNao_)
            InvalidaVerificacao();
        return;
    }
    if (!executar) {
        // A check needs no thread, so the object goes before the state is stored and the message
        // waits for the user.
        execucao_.reset();
        gravaEstado(kEstadoVerificado);
        Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")),
                 mtInformation);
        return;
    }
    // Done only after Cria succeeded: a model that fails its checks keeps its earlier results.
    corvane::deleteResultFiles(campoTexto(registroModelo().diretorio));
    resultadosRemovidos();
    // The frame stores "EX" and records the run, then the thread starts.
    if (!comecaExecucao([this] {
            // The page and gauge are reset before the thread starts, so the first progress message
            // is not overwritten.
            inicioExecucao();
            execucao_->Inicia();
        }))
        execucao_.reset();
}

void TJanelaOndas::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoFim_ = kEstadoInterrompido;
    // The reason must be set before this, since dropping the object waits for the thread and the
    // end handler reads it.
    execucao_.reset();
}

void TJanelaOndas::cancelaExecucao()
{
    if (!Executando())
        return;
    // The reason is noted first, then the thread is asked to stop. The object is kept: the end
    // page and the stored state come with the run's end message.
    estadoFim_ = kEstadoCancelado;
    if (execucao_)
        execucao_->Cancel();
}

bool TJanelaOndas::event(QEvent* e)
{
    // Messages of the run are taken here first; the rest go on to the base window.
    if (mensagens_.trata(e))
        return true;
    return TFormModelo::event(e);
}

void TJanelaOndas::inicioExecucao()
{
    paginaProgresso.gauge->setValue(0);
    paginaProgresso.lblExecutando->setText(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Executando o %s")), {nomeModelo_}));
    boknavegacao->setCurrentWidget(tabExecuta);
}

void TJanelaOndas::progresso(const std::shared_ptr<void>& bloco)
{
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    boknavegacao->setCurrentWidget(tabExecuta);
    // An empty message leaves the previous text in place.
    if (status && !status->msg.isEmpty())
        paginaProgresso.lblExecutando->setText(status->msg);
}

void TJanelaOndas::fimDaExecucao(const TStatusModelo* status)
{
    // An empty reason means that nothing interrupted the run. It is copied and then cleared, so
    // that it cannot mark the next run.
    const QString estado = estadoFim_.isEmpty() ? kEstadoRodouSemErros : estadoFim_;
    estadoFim_.clear();
    // Only a full run fills the gauge; an interrupted one leaves it where it stopped.
    if (estado == kEstadoRodouSemErros)
        paginaProgresso.gauge->setValue(paginaProgresso.gauge->maximum());
    MostraFim(paginaFim,
              estado == kEstadoRodouSemErros
                  ? Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do %s")), {nomeModelo_})
                  : Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do %s")), {nomeModelo_}),
              status);
    // The final state is handed over before the end page appears and before aposExecucao.
    terminaExecucao(estado);
    boknavegacao->setCurrentWidget(tabFimExecucao);
    aposExecucao();
}

void TJanelaOndas::fimExecucao(const std::shared_ptr<void>& bloco)
{
    fimDaExecucao(std::static_pointer_cast<TStatusModelo>(bloco).get());
}

void TJanelaOndas::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    // The run stopped on an error: what it wrote stays, marked as partial.
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    // A reason already given wins: a run the user cancelled stays cancelled even if partial
    // results are reported afterwards.
    if (estadoFim_.isEmpty())
        estadoFim_ = kEstadoRodouParcialmente;
    if (status && !status->msg.isEmpty())
        Mensagem(status->msg, mtError);
}

void TJanelaOndas::erroExecucao(const TBlocoStatus& status, int codigo)
{
    // An error during a run ends it: its end message stores "RP" and says
    // the run was interrupted.
    if (Executando())
        estadoFim_ = kEstadoRodouParcialmente;
    else
        boknavegacao->setCurrentWidget(tabEdita);
    // Comes after the page switch, so that for an error found while checking the field is pointed
    // out on the edit page.
    MostraErroExecucao(status ? status->msg : QString(), codigo, false);
}

void TJanelaOndas::MostraErroExecucao(const QString& texto, int codigo, bool aviso)
{
    // A code of 0 or less names no control, so only the text is shown.
    if (codigo > 0) {
        const TControleTexto* porTexto = nullptr;
        // One code may stand for several controls, told apart by a piece of the message. There is
        // no break, so when several entries match, the last one wins.
        for (const TControleTexto& t : errosPorTexto_)
            if (t.controle.codigo == codigo && texto.contains(QString::fromUtf8(t.texto)))
                porTexto = &t;
        // A table of just the matching entry reuses the usual way of showing a control; without a
        // match the general table decides.
        if (porTexto)
            TTabelaErros(std::span<const TControleErro>(&porTexto->controle, 1)).mostra(*this, codigo);
        else
            erros_.mostra(*this, codigo);
    }
    if (!texto.isEmpty())
        Mensagem(texto, aviso ? mtWarning : mtError);
}

bool TJanelaOndas::perguntaModelo(const TBlocoStatus& status, int codigo)
{
    // The field in question is shown before the dialog opens, so that the user sees what is being
    // asked about.
    if (codigo > 0)
        perguntas_.mostra(*this, codigo);
    const bool sim = Pergunta(status ? status->msg : QString());
    // The answer goes back to the model in the shared block: tempo is 1 for yes and 0 for no.
    if (status)
        status->tempo = sim ? 1 : 0;
    // Read by constroi when Cria fails, to tell a declined advice from an error.
    if (!sim)
        respondeuNao_ = true;
    return sim;
}
