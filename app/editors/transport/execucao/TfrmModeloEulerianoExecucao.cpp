// Verification and run control of the transport window: the check of the
// current row, the run dialog with its time unit, its checks and the
// restart, the start of the worker, cancellation and the return from the
// end-of-run page.
#include "TfrmModeloEuleriano.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "HidroAcopladoTransporte.h"
#include "MultiploPasso.h"
#include "PaginasEntradaTransporte.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "TdlgParamSolver.h"
#include "TdmMQA.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QTableView>

#include <cmath>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Lets Qt deliver what is queued, such as repaints and posted messages, before the caller goes on
// with its long step.
void processaMensagens()
{
    QCoreApplication::processEvents();
}

} // namespace

// An id of 0 means there is no model row, and the lookup of a coupling hydrodynamic model is
// skipped for it.
bool TfrmModeloEuleriano::Acoplado() const
{
    const int id = IdModelo();
    return id != 0 && HidroAcopladoTransporte(id).has_value();
}

QDateTime TfrmModeloEuleriano::DataInicialHidro() const
{
    // The row's hydrodynamic model, else the one that runs it coupled.
    int mdhid = IdModelo() ? tabela_.FieldByName(c::MDHID).AsInteger() : 0;
    if (mdhid <= 0 && IdModelo())
        if (const auto h = HidroAcopladoTransporte(IdModelo()))
            mdhid = h->mdhid;
    // When no model was found the query still runs, with an id of 0 or less, and a missing or null
    // date falls back to 30 December 1899, day zero of Delphi dates. Callers therefore get a valid
    // date in every case.
    const QVariant d =
        ValorSql(conexao(), QStringLiteral("SELECT MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE MDHID = :MDHID"),
                 {{QStringLiteral("MDHID"), mdhid}});
    return d.isValid() && !d.isNull() ? d.toDateTime() : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The unit is the index of the first visible column among columns 0 to 3 of the result list. With
// columns 0 and 1 hidden and 2 shown it answers 2. btnExecutaClick uses the same number as the
// column for GetValue, so units and columns must keep the same order. Without the results page, or
// with all four hidden, it is 0.
int TfrmModeloEuleriano::UnidadeTempo() const
{
    const auto* p = paginaDe<TPaginaResultadosTransporte>();
    if (!p || !p->vieResult)
        return 0;
    for (int i = 0; i < 4; ++i)
        if (!p->vieResult->isColumnHidden(i))
            return i;
    return 0;
}

// Reads the end time out of the dialog's block in the unit the result list shows.
// btnComecaExecucaoClick uses it to check the entry and btnExecutaClick calls it again after
// acceptance, so both work from the same conversion.
double TfrmModeloEuleriano::TempoFinalDialogo() const
{
    const TdlgParamSolver& d = *dlgParamSolver;
    // A date counts from the hydrodynamic start date, in whole seconds.
    return TempoFinalContinuacao(d.bloco, UnidadeTempo(), DataInicialHidro(),
                                 [](const QString& t) { return StrToFloat(t); });
}

// Stores the state in the current row and posts it, together with whatever other edits are pending
// there. Without an open, filled table it does nothing.
void TfrmModeloEuleriano::gravaEstado(const QString& estado)
{
    auto& t = tabela_;
    if (!t.Active() || t.IsEmpty())
        return;
    // notNow is held over the edit and the post and lowered on both ways out; left raised after a
    // failure, it would stay in force for later, unrelated edits.
    dmMQA->notNow = true;
    try {
        // A row already in edit is kept as it is. btnComecaExecucaoClick relies on this: it sets
        // the end time first, and that value is posted here along with the state.
        if (!corvane::isEditing(t))
            t.Edit();
        t.FieldByName(c::MT2ESTADOEXECUCAO).setValue(estado);
        dmMQA->PostaModelo();
    } catch (...) {
        dmMQA->notNow = false;
        throw;
    }
    dmMQA->notNow = false;
    registroAtual();
}

// setVisible returns at once, unlike exec, so the check goes on while the waiting window shows.
void TfrmModeloEuleriano::mostraVerificando(bool mostra)
{
    dlgVerificando->setVisible(mostra);
}

// Checks the current model without running it: pending input is posted, a worker is created with
// Verifica on and iraExecutar off, and the worker is dropped again once Cria has answered.
void TfrmModeloEuleriano::btnVerificarClick()
{
    // Detail rows and the form's fields are written before the model row is posted, so that
    // nothing typed is still pending when the worker is created.
    corvane::postPendingEdit(dmMQA->sqlInfiltracao);
    corvane::postPendingEdit(dmMQA->sqlNosRecirc);
    fonte_->UpdateRecord();
    if (corvane::isEditing(tabela_))
        dmMQA->PostaModelo();
    processaMensagens();
    if (!IdModelo())
        return;
    mostraVerificando(true);
    ExecucaoTransporte = fabricaExecucao(tipoModelo);
    TCriaModelo a;
    a.janela = this;
    a.id = IdModelo();
    // The solution method comes from the run dialog's current choice, although a check does not
    // open that dialog.
    a.metodoSolucao = dlgParamSolver->rgrMetodoSolucao->ItemIndex();
    a.Verifica = true;
    a.iraExecutar = false;
    const bool ok = ExecucaoTransporte->Cria(a);
    mostraVerificando(false);
    // A model moves to the verified state from the not-executed state alone. One that has already
    // run keeps its state, which still describes its results.
    if (ok && tabela_.FieldByName(c::MT2ESTADOEXECUCAO).AsString() == kEstadoNaoExecutado)
        gravaEstado(kEstadoVerificado);
    HourGlass(false);
    // The worker of a check never starts.
    ExecucaoTransporte.reset();
}

// Leads from the button to the worker: posts pending input, refuses a coupled model, fills the run
// dialog, and on acceptance stores a changed step or end time and calls IniciaExecucaoTransporte.
// While the dialog is open its start button goes through btnComecaExecucaoClick, which sets the
// tempoComecoExec handed on at the end.
void TfrmModeloEuleriano::btnExecutaClick()
{
    corvane::postPendingEdit(dmMQA->sqlInfiltracao);
    fonte_->UpdateRecord();
    if (corvane::isEditing(tabela_))
        dmMQA->PostaModelo();
    processaMensagens();
    if (!IdModelo())
        return;
    const int u = UnidadeTempo();
    if (Acoplado())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
            "Corvane",
            "Este modelo está acoplado a um Modelo  Hidrodinâmico, e só pode ser rodado a partir de tal modelo. Feche "
            "este Modelo e clique [Executar] no Modelo Hidrodinâmico pertinente.")));
    auto& t = tabela_;
    const auto num = [&t](const char* coluna) { return t.FieldByName(coluna).AsFloat(); };
    TdlgParamSolver& d = *dlgParamSolver;
    const QString estado = t.FieldByName(c::MT2ESTADOEXECUCAO).AsString();
    auto* p = paginaDe<TPaginaResultadosTransporte>();
    TResultDataSource* tempos = p ? p->fonteTempos : nullptr;
    if (tempos)
        tempos->setInitialDate(DataInicialHidro());
    const double tf = num(c::MT2TEMPOFINALSIMULACAOTRANSP);
    const double passoModelo = num(c::MT2INTTEMPOSIMULACAOTRANSP);
    TValoresContinuacao v;
    // Without the results page the count passed is 0. The loop below uses tempos as soon as
    // v.continua is true, so it counts on PodeContinuarExecucao answering false for a count of 0.
    v.continua = PodeContinuarExecucao(estado, tempos ? tempos->RecordCount() : 0);
    for (int i = 0; v.continua && i < tempos->RecordCount(); ++i)
        v.guardados << tempos->GetValue(i, u).toString();
    v.inicial = FormatFloat(QStringLiteral("#0.0000"), num(c::MT2TEMPOINICIALSIMULACAOTRANSP), FormatoPrograma());
    v.unidade = u;
    v.inicio = DataInicialHidro();
    v.tempoFinal = tf;
    v.textoFinal = [](double t) { return FloatToStr(t); };
    MostraContinuacao(d.bloco, v);
    d.txtPassoTempoRecomeco->setText(FloatToStr(passoModelo));
    d.ajustaContinuacao();
    if (!executaDialogo(d))
        return;
    const double tempoFinal = TempoFinalDialogo();
    const double passo = StrToFloat(d.txtPassoTempoRecomeco->text());
    const bool continua = d.chkContinuaExec->isChecked();
    // A restart alone writes the step and the end time back to the row; a new run passes the
    // dialog's values on without storing them here. With 86400 stored and 172800 entered, both
    // fields are set and posted below.
    if (continua && (passo != passoModelo || tempoFinal != tf)) {
        dmMQA->notNow = true;
        try {
            if (!corvane::isEditing(t))
                t.Edit();
            t.FieldByName(c::MT2INTTEMPOSIMULACAOTRANSP).setValue(passo);
            t.FieldByName(c::MT2TEMPOFINALSIMULACAOTRANSP).setValue(tempoFinal);
        } catch (...) {
            dmMQA->notNow = false;
            throw;
        }
        dmMQA->notNow = false;
    }
    // Also posts an edit that was open before the dialog, so the row is stored when the run
    // begins.
    if (corvane::isEditing(t))
        dmMQA->PostaModelo();
    processaMensagens();
    IniciaExecucaoTransporte(continua, tempoComecoExec, passo, tempoFinal);
}

// Answers the dialog whether the run may begin. Each refusal returns false, and anything thrown
// while reading the fields becomes an error message instead of leaving the dialog's handler.
bool TfrmModeloEuleriano::btnComecaExecucaoClick()
{
    TdlgParamSolver& d = *dlgParamSolver;
    auto& t = tabela_;
    const auto erro = [this](const QString& texto) {
        mensagem(texto, mtError);
        return false;
    };
    try {
        const bool continua = d.chkContinuaExec->isChecked();
        auto* p = paginaDe<TPaginaResultadosTransporte>();
        const int i = d.cmbTempoRecomeco->currentIndex();
        // The combo's index is also the row of the result list. It is -1 with nothing chosen, and
        // then, as for a new run, the model's own start time is used.
        if (continua && p && i >= 0 && i < p->fonteTempos->RecordCount())
            tempoComecoExec = p->fonteTempos->TempoSegundos(i);
        else
            tempoComecoExec = t.FieldByName(c::MT2TEMPOINICIALSIMULACAOTRANSP).AsFloat();
        // Read before a new run returns, so that a failure in reading the end time is reported for
        // it as well.
        const double tempoFinal = TempoFinalDialogo();
        if (!continua)
            return true;
        // Restarting at 7200 with an end time of 7200 leaves nothing to compute. A model already
        // marked as run without errors gets a message; any other may have its state changed to
        // that without running.
        if (tempoComecoExec == tempoFinal) {
            if (t.FieldByName(c::MT2ESTADOEXECUCAO).AsString() == kEstadoRodouSemErros)
                return erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais.")));
            if (pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                  "Os tempos inicial e final são iguais. Deseja mudar o estado do "
                                                  "modelo para Rodou sem Erros?")))) {
                TCursorEspera espera;
                dmMQA->notNow = true;
                try {
                    if (!corvane::isEditing(t))
                        t.Edit();
                    // The end time stays in the pending edit here; gravaEstado posts it with the
                    // new state.
                    t.FieldByName(c::MT2TEMPOFINALSIMULACAOTRANSP).setValue(tempoFinal);
                } catch (...) {
                    dmMQA->notNow = false;
                    throw;
                }
                dmMQA->notNow = false;
                gravaEstado(kEstadoRodouSemErros);
            }
            // Closes the dialog after either answer, so btnExecutaClick returns without starting a
            // worker.
            d.reject();
            return false;
        }
        if (tempoComecoExec > tempoFinal)
            return erro(traduz(QT_TRANSLATE_NOOP(
                "Corvane", "O instante final da simulação deve ser superior ao instante de recomeço da simulação.")));
        if (StrToFloat(d.txtPassoTempoRecomeco->text()) != t.FieldByName(c::MT2INTTEMPOSIMULACAOTRANSP).AsFloat() &&
            !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "Comparar resultados de modelos similares obtidos com passos de tempo "
                                               "diferentes pode ser inconsistente. Continua?"))))
            return false;
    } catch (const std::exception& e) {
        return erro(QString::fromUtf8(e.what()));
    }
    return true;
}

// Takes a worker through its steps in a fixed order: creation, Cria with the run's data, Configura
// with the numeric settings, Inicia. A refusal on the way frees the worker, so none is left that
// was prepared but not started.
void TfrmModeloEuleriano::IniciaExecucaoTransporte(bool continua, double tempoInicial, double passo, double tempoFinal)
{
    auto& t = tabela_;
    const QString estado = t.FieldByName(c::MT2ESTADOEXECUCAO).AsString();
    // A restart builds on the stored results and asks nothing; a new run over existing results
    // needs consent before any worker is created.
    if (!continua && EstadoTemResultados(estado) &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?"))))
        return;
    processaMensagens();
    TdlgParamSolver& d = *dlgParamSolver;
    // The worker of the last run goes here, once its run has ended.
    ExecucaoTransporte = fabricaExecucao(t.FieldByName(c::MT2TIPOMODELO).AsInteger());
    TCriaModelo a;
    a.janela = this;
    a.id = IdModelo();
    a.modoIntegracao = d.rgrModoIntegracao->ItemIndex();
    a.metodoSolucao = d.rgrMetodoSolucao->ItemIndex();
    // The data are checked as part of the start when the model is still in the not-executed state;
    // any other state skips the check.
    a.Verifica = estado == kEstadoNaoExecutado;
    a.iraExecutar = true;
    a.Continua = continua;
    a.TIMINIC = tempoInicial;
    a.TIMLIMC = tempoFinal;
    a.dtc = passo;
    // A start refused here frees its worker at once.
    if (!ExecucaoTransporte->Cria(a)) {
        ExecucaoTransporte.reset();
        HourGlass(false);
        return;
    }
    const double intEsp = t.FieldByName(c::MT2INTTEMPORESULTESP).AsFloat();
    if (ResultadosACadaPasso(intEsp, passo) &&
        !pergunta(traduz(
            QT_TRANSLATE_NOOP("Corvane", "Serão gerados resultados espaciais a cada passo de tempo. Continua?")))) {
        ExecucaoTransporte.reset();
        return;
    }
    // The number of terms is read as a real and cut toward zero, so 5.9 counts as 5.
    ExecucaoTransporte->Configura(continua, StrToFloat(d.txtTolConferencia->text()),
                                  StrToFloat(d.txtTolPermanencia->text()),
                                  static_cast<int>(std::trunc(StrToFloat(d.txtNumTermos->text()))), a.modoIntegracao);
    // The state starts as success. Cancellation, an error or partial results overwrite estadoExec
    // during the run, and fimExecucao takes whatever stands there at the end, so this must come
    // before the start.
    estadoExec = kEstadoRodouSemErros;
    if (!comecaExecucao([this] { ExecucaoTransporte->Inicia(); }))
        ExecucaoTransporte.reset();
}

void TfrmModeloEuleriano::btnCancelaExecucaoClick()
{
    // With no run in progress the button just leads back to the edit page.
    if (!ExecucaoTransporte || !ExecucaoTransporte->executando()) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?"))))
        return;
    // The state is set before Cancel because the run's end reads estadoExec; in the other order
    // the end could still find the success value.
    estadoExec = kEstadoCancelado;
    ExecucaoTransporte->Cancel();
}

void TfrmModeloEuleriano::btnSaiExecutaClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
    // A finished worker is kept while the end page shows and is freed on leaving it; otherwise the
    // next start replaces it.
    ExecucaoTransporte.reset();
}
