// Run control of the 1D hydrodynamic window: "Verificar", the run dialog and
// its checks, the start of a run, the progress and end pages, cancellation,
// and the model's status messages.
#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogoExecuta1D.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "MenuCoordMalha.h"
#include "MultiploPasso.h"
#include "PaginaParametros1D.h"
#include "PaginasExecucao1D.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TdmKqz.h"
#include "TfrmKelvra1D.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableView>

#include <cmath>

namespace {

} // namespace

// Takes a 1D model from the run dialog to the end page. executaModelo lets the dialog fill a
// TPedidoExecucao, and IniciaExecucao builds the model from it, configures it and starts it in the
// object held by ExecucaoPradunAtual, which verificaModelo also uses for a check without a run.
// While the model works, its status blocks move the gauge, fill the labels and add rows to the
// result list. The outcome travels in estadoExec, which must be set before the end is handled,
// because fimExecucao picks its title and the stored state from it.
void TfrmKelvra1D::montaPaginasExecucao()
{
    const TRotulosExecucao1D r =
        MontaPaginasExecucao1D(tabExecuta, tabFimexecucao, "lblExecutando", paginaProgresso, paginaFim,
                               corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }),
                               corvane::guarded(this, [this] { btnSaiExecutaClick(); }));
    // inicioExecucao clears these four labels and progresso writes three of them through the same
    // pointers, so the pages have to be built before a run can report.
    lblTempoRestante = r.tempoRestante;
    lblTempoDecorrido = r.tempoDecorrido;
    lblDesempenho = r.desempenho;
    lblganho = r.ganho;
}

void TfrmKelvra1D::registraMensagens()
{
    using M = corvane::WindowMessage;
    namespace MM = ModelMessage;
    RegistraMensagensBase(mensagens_, *this);
    // The reply goes back through the message block, 1 to change to flow and 0 to keep velocity. A
    // yes also sets the field, but leaves the record in edit without posting it.
    mensagens_.define(MM::PerguntaValorInicial1D, [this](M& m) {
        const auto resposta = m.block<int32_t>();
        const bool vazao = pergunta(traduz(QT_TRANSLATE_NOOP(
            "Corvane",
            "A condição inicial tem valores prescritos como velocidade muito grandes, parecem valores de "
            "vazão. Muda para vazão?")));
        if (vazao) {
            if (!corvane::isEditing(tabela_))
                tabela_.Edit();
            campo(col::KELVRA1D::MH1TIPOVALORCI).setValue(1);
        }
        if (resposta)
            *resposta = vazao ? 1 : 0;
        // The question interrupts a verification, so its start display is called again, as
        // perguntaModelo does after a yes.
        if (verificando)
            inicioVerificacao();
    });
    // A coupled run's progress: the gauge moves, there is nothing to cancel.
    mensagens_.define(MM::ProgressoRepassado, [this](M& m) {
        if (!tabela_.Active())
            return;
        boknavegacao->setCurrentWidget(tabExecuta);
        paginaProgresso.btnCancela->setVisible(false);
        progresso(m.rawBlock());
    });
    // The last argument says how many rows back from the end of the list resultadoEscrito looks
    // for the time it compares with.
    mensagens_.define(MM::ProgressoTransporte, [this](M& m) { resultadoEscrito(m.block<TStatusModelo>(), 2); });
    mensagens_.define(MM::ResultadoEspacial1D, [this](M& m) { resultadoEscrito(m.block<TStatusModelo>(), 1); });
    mensagens_.define({MM::TemposGuardados, MM::TemposGuardados1D},
                      [this](M& m) { fonteResultados_->setRecordCount(static_cast<int>(m.wParam())); });
    // Keeps the state relayed by a coupled run. fimExecucao stores it when this window has no run
    // of its own.
    mensagens_.define(MM::EstadoFinal, [this](M& m) {
        if (const auto e = m.block<QString>())
            estadoExec = *e;
    });
    mensagens_.define(MM::Fecha, [this](M&) { close(); });
}

void TfrmKelvra1D::gravaEstado(const QString& estado, std::optional<double> passo)
{
    // While NotNow is set, mudouEstado does not take an edit of a verified model as a reason to
    // unverify the coupled models, which would also cancel this edit.
    NotNow = true;
    try {
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        if (passo)
            campo(col::KELVRA1D::MH1PASSOTEMPO).setValue(*passo);
        campo(col::KELVRA1D::MH1ESTADOEXECUCAO).setValue(estado);
        tabela_.Post();
    } catch (...) {
        // The flag is cleared on failure too; left set, later edits by the user would no longer
        // unverify the coupled models.
        NotNow = false;
        throw;
    }
    NotNow = false;
}

void TfrmKelvra1D::verificaModelo()
{
    // Posted first, so that the stored record agrees with the form when Cria gets its id.
    corvane::postPendingEdit(tabela_);
    verificando = true;
    // A reference to the shared slot, not a copy: the assignment below replaces what the slot
    // held, and the reset at the end empties it for the other methods.
    auto& exec = ExecucaoPradunAtual();
    exec = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MH1ID();
    a.Verifica = true;
    a.dtc = campo(col::KELVRA1D::MH1PASSOTEMPO).AsFloat();
    bool ok = false;
    {
        TCursorEspera espera;
        ok = exec->Cria(a);
    }
    // Only a model that has not run moves to verified. One that already has results keeps its
    // state, so checking it again does not hide them.
    if (ok && estado() == kEstadoNaoExecutado)
        gravaEstado(kEstadoVerificado);
    // A verification builds no model to keep.
    exec.reset();
    verificando = false;
}

void TfrmKelvra1D::preparaDialogoExecucao(TdlgExecuta1D& d)
{
    // The unit is the id of the first visible column of the result table, held within 0 to 3, so
    // an id of 5 would give 3. Without a table it is 0.
    const int u = vieResultados
                      ? std::clamp(fonteResultados_->columnIds().value(PrimeiraColunaVisivel(*vieResultados)), 0, 3)
                      : 0;
    const double t0 = campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat();
    const double tf = campo(col::KELVRA1D::MH1TEMPOFINAL).AsFloat();
    const QDateTime data(campo(col::KELVRA1D::PRADUNATAINICIALMODELO).AsDateTime().date(), QTime(0, 0));
    const TValoresContinuacao v = ValoresDaLista(*fonteResultados_, estado(), u, t0, tf, data);
    MostraContinuacao(d.bloco, v);
    const bool continua = v.continua;
    // btnComecaExecucaoClick reads this back, so the final time typed is interpreted in the unit
    // it was shown in.
    d.setProperty("unidade", u);
    d.txtPassoTempoRecomeco->setText(
        FormatFloat(QStringLiteral("0.####"), campo(col::KELVRA1D::MH1PASSOTEMPO).AsFloat()));
    d.chkContinuaExec->setEnabled(continua);
    d.grpContinuaExec->setEnabled(continua);
}

void TfrmKelvra1D::executaModelo()
{
    corvane::postPendingEdit(tabela_);
    const QVariant acoplado =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MDHID FROM ACOPLAMENTO1D WHERE MH1ID = :MH1ID"),
                 {{QStringLiteral("MH1ID"), MH1ID()}});
    if (acoplado.isValid() && !acoplado.isNull()) {
        mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Este modelo está acoplado a um Modelo  Hidrodinâmico, e só pode ser "
                                          "rodado a partir de tal modelo. Feche este Modelo e clique "
                                          "[Executar] no Modelo Hidrodinâmico pertinente.")),
                 mtError);
        return;
    }
    TdlgExecuta1D d(this);
    preparaDialogoExecucao(d);
    d.mostraAjustes(ajustesSolver);
    TPedidoExecucao pedido;
    // Runs while the dialog is open and fills pedido by reference. ok starts false, so an
    // exception absorbed by guarded counts as a refused start.
    d.comeca = [&] {
        bool ok = false;
        corvane::guarded(&d, [&] { ok = btnComecaExecucaoClick(d, pedido); })();
        return ok;
    };
    const bool aceito = executaDialogo(d);
    // The solver settings are kept even when the dialog is cancelled, and the next dialog opens
    // with them.
    ajustesSolver = d.ajustes();
    if (!aceito)
        return;
    // The dialog's own check refuses only a restart later than the end, so a restart at 3600 with
    // an end of 3600 gets through it and is stopped here.
    if (pedido.inicio == pedido.fim) {
        mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais.")), mtError);
        return;
    }
    // A continued run may change the step and the end time. They are stored before the start
    // because the gauge and the remaining time are computed from the record's fields, not from
    // pedido.
    if (pedido.continua && (pedido.passo != campo(col::KELVRA1D::MH1PASSOTEMPO).AsFloat() ||
                            pedido.fim != campo(col::KELVRA1D::MH1TEMPOFINAL).AsFloat())) {
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::KELVRA1D::MH1PASSOTEMPO).setValue(pedido.passo);
        campo(col::KELVRA1D::MH1TEMPOFINAL).setValue(pedido.fim);
        tabela_.Post();
    }
    IniciaExecucao(pedido.continua, pedido.inicio, pedido.passo, pedido.fim, d);
}

bool TfrmKelvra1D::btnComecaExecucaoClick(TdlgExecuta1D& d, TPedidoExecucao& pedido)
{
    // The number of terms matters only for the first solver choice. It is cut to an integer as in
    // IniciaExecucao, so 0.9 counts as 0 and is refused.
    if (d.rgrSolver->ItemIndex() == 0 && int(LeReal1D(d.txtNumTermos->text())) == 0) {
        mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "O número de termos do GMRES não pode ser 0.")), mtError);
        return false;
    }
    const int u = d.property("unidade").toInt();
    const QDateTime data(campo(col::KELVRA1D::PRADUNATAINICIALMODELO).AsDateTime().date(), QTime(0, 0));
    pedido.continua = d.chkContinuaExec->isChecked();
    // A restart takes the exact time held as data of the chosen list item, not its displayed text.
    pedido.inicio = pedido.continua ? d.cmbTempoRecomeco->currentData().toDouble()
                                    : campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat();
    pedido.fim = TempoFinalContinuacao(d.bloco, u, data, [](const QString& t) { return LeReal1D(t); });
    pedido.passo = LeReal1D(d.txtPassoTempoRecomeco->text());
    if (pedido.continua) {
        if (pedido.inicio > pedido.fim) {
            mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "O instante final da simulação deve ser superior ao instante de "
                                              "recomeço da simulação.")),
                     mtError);
            return false;
        }
        // The warning is for continued runs only, where results of two different steps would end
        // up in one series. A run from the start may change the step without a question.
        if (pedido.passo != campo(col::KELVRA1D::MH1PASSOTEMPO).AsFloat() &&
            !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "Comparar resultados de modelos similares obtidos com passos "
                                               "de tempo diferentes pode ser inconsistente. Continua?"))))
            return false;
    }
    return true;
}

void TfrmKelvra1D::IniciaExecucao(bool Continua, double tIni, double dt, double tFim, const TdlgExecuta1D& d)
{
    // The state is read once, before anything changes it. It decides both the question about lost
    // results and whether Cria also verifies; a continued run keeps its results and is not asked.
    const QString e = estado();
    if (!Continua && EstadoTemResultados(e) &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?"))))
        return;
    // inicioExecucao places the gauge here, so a continued run starts from its restart time and
    // not from the model's initial time.
    tempoComecoExec = tIni;
    auto& exec = ExecucaoPradunAtual();
    exec = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MH1ID();
    a.Verifica = e == kEstadoNaoExecutado;
    a.Continua = Continua;
    a.iraExecutar = true;
    a.TIMINIC = tIni;
    a.TIMLIMC = tFim;
    a.dtc = dt;
    bool ok = false;
    {
        TCursorEspera espera;
        ok = exec->Cria(a);
    }
    // Delivers the events queued during Cria before the model is configured or dropped.
    QCoreApplication::processEvents();
    if (!ok) {
        exec.reset();
        return;
    }
    // The dialog has closed, but its object lives on in executaModelo until this method returns,
    // so its controls can still be read.
    exec->Configura(Continua, LeReal1D(d.txtTolConvergencia->text()), LeReal1D(d.txtTolPermanencia->text()),
                    d.rgrSolver->ItemIndex(), int(LeReal1D(d.txtNumTermos->text())));
    // Asked before gravaEstado, so a no drops the built model and leaves the record's state and
    // step as they were.
    if (ResultadosACadaPasso(campo(col::KELVRA1D::MH1INTTEMPORESULT).AsFloat(), dt) &&
        !pergunta(traduz(
            QT_TRANSLATE_NOOP("Corvane", "Serão gerados resultados espaciais a cada passo de tempo. Continua?")))) {
        exec.reset();
        return;
    }
    // The step goes with the model; the frame stores "EX" and records the
    // run, then the thread starts.
    gravaEstado(campo(col::KELVRA1D::MH1ESTADOEXECUCAO).AsString(), dt);
    // Success is assumed before the thread starts, and a cancel, an error or a program end
    // overwrites it. Set after the start, it could wipe out one of those.
    estadoExec = kEstadoRodouSemErros;
    if (!comecaExecucao([&exec] { exec->Inicia(); }))
        exec.reset();
}

void TfrmKelvra1D::btnCancelaExecucaoClick()
{
    auto& exec = ExecucaoPradunAtual();
    // With no run going on there is nothing to stop, and the button just leads back to the edit
    // page.
    if (!exec || !exec->executando()) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?"))))
        return;
    // The run flag stays set: the close is refused until the end message
    // has stored the state.
    estadoExec = kEstadoCancelado;
    // The object is not reset here; btnSaiExecutaClick frees it when the user leaves the end page.
    exec->Cancel();
}

void TfrmKelvra1D::btnSaiExecutaClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
    // Freed before registroAtual, so the record is applied again with the finished model already
    // gone.
    ExecucaoPradunAtual().reset();
    registroAtual();
}

void TfrmKelvra1D::posicionaGauge(double t)
{
    paginaProgresso.gauge->setRange(0, 1000);
    paginaProgresso.gauge->setValue(PosicaoGauge(t, campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat(),
                                                 campo(col::KELVRA1D::MH1TEMPOFINAL).AsFloat(),
                                                 paginaProgresso.gauge->value()));
}

void TfrmKelvra1D::inicioExecucao()
{
    boknavegacao->setCurrentWidget(tabExecuta);
    posicionaGauge(tempoComecoExec);
    LimpaRotulosExecucao1D({lblTempoRestante, lblTempoDecorrido, lblDesempenho, lblganho});
    // The button may still be hidden from a coupled run's relayed progress, which cannot be
    // cancelled here.
    paginaProgresso.btnCancela->setVisible(true);
    // The sub-folder goes read only with the run (registroAtual).
    registroAtual();
}

void TfrmKelvra1D::progresso(const std::shared_ptr<void>& bloco)
{
    // The cast checks no type, so the sender must pass a TStatusModelo block. A null block is
    // ignored.
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    if (!s || !tabela_.Active())
        return;
    boknavegacao->setCurrentWidget(tabExecuta);
    posicionaGauge(s->tempo);
    const double tf = campo(col::KELVRA1D::MH1TEMPOFINAL).AsFloat();
    // Remaining steps times the real time each one takes: with 100 left to simulate, a step of 10
    // and 0.5 per step, 10 steps give 5. A step of zero gives 0 instead of a division by zero.
    const double restante = s->passoTempo > 0 ? s->desempenho * (tf - s->tempo) / s->passoTempo : 0;
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")) + FormataDuracao(restante));
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) +
                               FormataDuracao(s->tempoExecucao / 1000));
    lblDesempenho->setText(TextoDesempenho1D(*s));
    // The gain is simulated time over real time for one step: a step of 10 computed in 0.5 gives
    // 20. It shows 0 until a performance is known.
    lblganho->setText(TextoGanho1D(s->desempenho > 0 ? s->passoTempo / s->desempenho : 0));
}

void TfrmKelvra1D::fimExecucao(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    MostraFim(paginaFim,
              estadoExec == kEstadoRodouSemErros
                  ? traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do Modelo Hidrodinâmico 1D"))
                  : traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do Modelo Hidrodinâmico 1D")),
              s.get());
    // The end may come without a status block, and then this label is not updated.
    if (s)
        paginaFim.lblDesempenho->setText(TextoDesempenho1D(*s));
    boknavegacao->setCurrentWidget(tabFimexecucao);
    // The run's end: its own, or the end of the hydrodynamic run it was
    // opened from, relayed with its state.
    const QString estado = estadoExec.isEmpty() ? QString(kEstadoRodouSemErros) : estadoExec;
    // A run of this window ends through terminaExecucao. Otherwise the state is written only if
    // the window has a parent hydrodynamic run, a state was relayed and a record is there to take
    // it.
    if (Executando())
        terminaExecucao(estado);
    else if (HidroHnd && !estadoExec.isEmpty() && tabela_.Active() && !tabela_.IsEmpty())
        gravaEstado(estado);
    // Comes after the state is stored, because the result list is rebuilt according to the
    // record's state.
    registroAtual();
    if (vieResultados && fonteResultados_->RecordCount() > 0)
        vieResultados->setCurrentIndex(fonteResultados_->index(0, 0));
}

void TfrmKelvra1D::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoExec = kEstadoInterrompido;
    // The reset comes after the state is set, since the end message it brings about reads
    // estadoExec.
    ExecucaoPradunAtual().reset();
}

void TfrmKelvra1D::erroExecucao(const TBlocoStatus& s, int codigo)
{
    boknavegacao->setCurrentWidget(tabEdita);
    // Set before Cancel, so the end is stored as a partial run and not as a success or a
    // cancellation by the user.
    estadoExec = kEstadoRodouParcialmente;
    MostraErroExecucao(s ? s->msg : QString(), codigo);
    // The slot may be empty when the error arrives, so it is tested before the cancel.
    if (auto& exec = ExecucaoPradunAtual())
        exec->Cancel();
}

void TfrmKelvra1D::fimVerificacao(bool semExecucao, bool comErro)
{
    // When a run follows the verification, the page stays as it is and no message is shown.
    if (!semExecucao)
        return;
    boknavegacao->setCurrentWidget(tabEdita);
    // perguntaModelo clears verificando and passes an error after a no, so a refused verification
    // is not reported as consistent. Clearing the flag here keeps the message from appearing
    // twice.
    if (!comErro && verificando) {
        informa(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")));
        verificando = false;
    }
}

bool TfrmKelvra1D::perguntaModelo(const TBlocoStatus& s, int)
{
    // Outside a verification the question is not shown and the answer is no.
    if (!verificando || !s)
        return false;
    if (!pergunta(s->msg)) {
        estadoExec = kEstadoCancelado;
        verificando = false;
        fimVerificacao(true, true);
        return false;
    }
    inicioVerificacao();
    return true;
}

void TfrmKelvra1D::resultadoEscrito(const TBlocoStatus& s, int atras)
{
    if (!s || !tabela_.Active())
        return;
    // Times are derived from the row count, not read from the rows. With start 0, interval 10 and
    // 3 rows, one row back gives 20 and two rows back gives 10.
    const int n = fonteResultados_->RecordCount();
    const double ultimo = campo(col::KELVRA1D::MH1TEMPOINICIAL).AsFloat() +
                          (n - atras) * campo(col::KELVRA1D::MH1INTTEMPORESULT).AsFloat();
    // A row is added only for a time past that one, so with 20 as the reference a repeated message
    // for 20 adds nothing and one for 30 adds a row.
    if (ultimo < s->tempo)
        fonteResultados_->SetValue(fonteResultados_->AppendRecord(), 0, s->tempo);
}
