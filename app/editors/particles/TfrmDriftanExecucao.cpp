// Run control of the particle window: verification, the run dialog, the
// start of the worker, cancellation and the return to editing.
#include "TfrmDriftan.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogosDriftan.h"
#include "EditNum.h"
#include "EstadoModelo.h"
#include "EstadosDriftan.h"
#include "EstadosExecucao.h"
#include "MessageDlg.h"
#include "ResultDataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>

#include <cmath>

namespace {
// Draws any window that has just been shown or changed before a long, blocking step begins.
// Pending clicks and timers are handled here too, so a caller's state can change across this call.
void processaMensagens()
{
    QCoreApplication::processEvents();
}
} // namespace

// Checks the model without running it. Cria gets iraExecutar false and Verifica true, and its
// result decides whether the record advances to the verified state.
void TfrmDriftan::btnVerificarClick()
{
    processaMensagens();
    // The edit is posted before the fields below are read and the model is built, so the check
    // starts from the stored record.
    corvane::postPendingEdit(tabela_);
    dlgVerificando->show();
    // Cria blocks this thread, so the wait dialog would stay unpainted without this pass through
    // the event loop.
    processaMensagens();
    ExecML = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MTLID();
    a.iraExecutar = false;
    a.Verifica = true;
    a.dtc = tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat();
    const bool ok = ExecML->Cria(a);
    dlgVerificando->hide();
    // The state moves forward from "not executed" alone. A model that already ran or was cancelled
    // keeps its state after a successful check.
    if (ok && tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == kEstadoNaoExecutado)
        gravaEstado(kEstadoVerificado);
}

// Turns seconds into the text of the current time unit. With t = 129600, unit 1 gives 36 hours,
// unit 2 gives 1.5 days, and unit 3 gives the date 36 hours after the cloud's initial date. Other
// units show the seconds unchanged.
QString TfrmDriftan::textoTempoUnidade(double t) const
{
    switch (unidadeTempo()) {
    case 1:
        return FormatFloat(QStringLiteral("#0.0000"), t / 3600.0);
    case 2:
        return FormatFloat(QStringLiteral("#0.0000"), t / 86400.0);
    case 3:
        return TextoDataPrograma(fonteNuvem->InitialDate().addMSecs(qint64(t * 1000)), false);
    default:
        return FormatFloat(QStringLiteral("#0.0000"), t);
    }
}

// Reads the end time from the run dialog. It dereferences dlgConfigExec_ directly, so
// dlgConfigExec() must have created the dialog first. The callback ignores the text it is given
// and takes the number from the editor.
double TfrmDriftan::tempoFinalDialogo() const
{
    const TDialogoExecucaoML& d = *dlgConfigExec_;
    return TempoFinalContinuacao(d.bloco, unidadeTempo(), fonteNuvem->InitialDate(),
                                 [&d](const QString&) { return d.txtTempoFinal->Value(); });
}

// Fills the run dialog from the record, shows it, stores what a continued run changed and hands
// over to IniciaExecucao. While the dialog is open, btnComecaExecucaoClick sets tempoComecoExec
// and may raise desisteExecucao; both are read here afterwards.
void TfrmDriftan::btnExecutaClick()
{
    processaMensagens();
    TDialogoExecucaoML& d = dlgConfigExec();
    const QString estado = tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
    const int u = unidadeTempo();
    const double tf = tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).AsFloat();
    TValoresContinuacao v;
    // The stored times are listed when the run can continue, in grid order. btnComecaExecucaoClick
    // later takes the index of the restart combo as a row of fonteNuvem, so the two orders must
    // agree.
    v.continua = PodeContinuarExecucao(estado, fonteNuvem->RecordCount());
    for (int i = 0; v.continua && i < fonteNuvem->RecordCount(); ++i)
        v.guardados << fonteNuvem->GetValue(i, u).toString();
    v.inicial = textoTempoUnidade(instanteInicial);
    v.unidade = u;
    v.inicio = fonteNuvem->InitialDate();
    v.tempoFinal = tf;
    MostraContinuacao(d.bloco, v);
    // The record holds seconds and the editor shows the chosen unit: 7200 s with a factor of 3600
    // appears as 2.
    d.txtTempoFinal->setValue(tf / SegundosDaUnidade(u));
    const bool continua = v.continua;
    const double passo = tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat();
    d.txtPassoTempoRecomeco->setValue(passo);
    // Only a continued run may change its restart, end and step.
    d.chkContinuaExec->setEnabled(continua);
    d.grpContinuaExec->setEnabled(continua);
    // Cleared at each opening, because an earlier one may have left it set and would make this run
    // stop below.
    desisteExecucao = false;
    if (!executaDialogo(d) || desisteExecucao)
        return;
    const double tfDialogo = tempoFinalDialogo();
    processaMensagens();
    const bool continuar = d.chkContinuaExec->isChecked();
    const double dt = d.txtPassoTempoRecomeco->Value();
    // A new run leaves the record alone here. For a continued run the comparison is exact, so the
    // smallest change in step or end time opens an edit.
    if (continuar && (dt != passo || tf != tfDialogo)) {
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).setValue(tfDialogo);
        tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).setValue(dt);
    }
    corvane::postPendingEdit(tabela_);
    processaMensagens();
    IniciaExecucao(continuar, tempoComecoExec, tfDialogo, dt);
}

// Validates the dialog and fixes the start instant in tempoComecoExec. True lets the run go ahead;
// false or an exception stops it. The checks on start against end apply to continued runs, while
// the step warning applies to both kinds.
bool TfrmDriftan::btnComecaExecucaoClick()
{
    TDialogoExecucaoML& d = dlgConfigExec();
    const double tf = tempoFinalDialogo();
    const bool continua = d.chkContinuaExec->isChecked();
    if (continua) {
        // The restart time as the grid holds it, in seconds.
        const int i = std::max(0, d.cmbTempoRecomeco->currentIndex());
        // A combo without a selection has index -1, which the line above turns into row 0.
        tempoComecoExec = fonteNuvem->TempoSegundos(i);
    } else {
        tempoComecoExec = instanteInicial;
    }
    if (continua) {
        // Restart equal to end leaves nothing to compute. If the state already says the run ended
        // without errors, this is an error; otherwise the user may set that state by hand. Either
        // answer closes the dialog without a run.
        if (tempoComecoExec == tf) {
            if (tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == kEstadoRodouSemErros)
                throw corvane::ComponentError(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais.")));
            if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                    "Os tempos inicial e final são iguais. Deseja mudar o "
                                                    "estado do modelo para Rodou sem Erros?")),
                           mtConfirmation, mbYes | mbNo) == mrYes) {
                if (!corvane::isEditing(tabela_))
                    tabela_.Edit();
                tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(kEstadoRodouSemErros);
                tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).setValue(tf);
                tabela_.Post();
            }
            // Set before the dialog is rejected, so btnExecutaClick returns even if the call that
            // shows the dialog reports acceptance.
            desisteExecucao = true;
            d.reject();
            return false;
        }
        if (tempoComecoExec > tf)
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
                "Corvane", "O instante final da simulação deve ser superior ao instante de recomeço da simulação.")));
    }
    // Declining the warning returns false without raising desisteExecucao, so the values can still
    // be corrected.
    if (d.txtPassoTempoRecomeco->Value() != tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat() &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "Comparar resultados de modelos similares obtidos com passos "
                                            "de tempo diferentes pode ser inconsistente. Continua?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    return true;
}

// Builds, configures and starts a run. Each failed step returns before the record is edited, so a
// model that can't be built keeps its stored step.
void TfrmDriftan::IniciaExecucao(bool Continua, std::optional<double> tempoInic, std::optional<double> tempoFinal,
                                 double dt)
{
    const QString estado = tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
    // Continuing adds to the existing results, so the loss is confirmed just for a run from the
    // beginning.
    if (!Continua && TemResultados(estado) &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The thread of the last run is released here, once its run has ended
    // (its destructor waits for it).
    ExecML = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MTLID();
    a.iraExecutar = true;
    a.Continua = Continua;
    // The check is requested for a model still in the "not executed" state; one verified earlier
    // goes straight to the build.
    a.Verifica = estado == kEstadoNaoExecutado;
    a.TIMINIC = tempoInic;
    a.TIMLIMC = tempoFinal;
    a.dtc = dt;
    const bool criado = ExecML->Cria(a);
    processaMensagens();
    if (!criado || !ExecML->estaCorreto())
        return;
    ExecML->Configura(Continua);
    if (!ExecML->estaCorreto())
        return;
    // The step goes with the model; the frame stores "EX" and records the
    // run before the worker starts, so a fast run's end message finds it set.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).setValue(dt);
    tabela_.Post();
    // Success is assumed in advance, and btnCancelaExecucaoClick replaces it. Assigning it after
    // the start could overwrite a cancellation.
    estadoExec = kEstadoRodouSemErros;
    if (!comecaExecucao([this] { ExecML->Inicia(); }))
        ExecML.reset();
}

// Serves two situations: with no run active it returns to the edit page, and during a run it asks
// for confirmation and requests cancellation.
void TfrmDriftan::btnCancelaExecucaoClick()
{
    if (!Executando()) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Recorded before Cancel, so the end of the run finds the cancelled state instead of the
    // success assumed by IniciaExecucao.
    estadoExec = kEstadoCancelado;
    if (ExecML)
        ExecML->Cancel();
}

void TfrmDriftan::btnFimExecucaoClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
}
