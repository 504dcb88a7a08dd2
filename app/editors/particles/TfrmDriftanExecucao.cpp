// Run control of the particle window: verification, the run dialog, the
// start of the worker, cancellation and the return to editing.
#include "TfrmDriftan.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogosDriftan.h"
#include "EditNum.h"
#include "EstadosDriftan.h"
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
void processaMensagens()
{
    QCoreApplication::processEvents();
}
} // namespace

void TfrmDriftan::btnVerificarClick()
{
    processaMensagens();
    corvane::postPendingEdit(tabela_);
    dlgVerificando->show();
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
    if (ok && tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == QLatin1String("NT"))
        gravaEstado(QStringLiteral("VE"));
}

QString TfrmDriftan::textoTempoUnidade(double t) const
{
    switch (unidadeTempo()) {
    case 1:
        return FormatFloat(QStringLiteral("#0.0000"), t / 3600.0);
    case 2:
        return FormatFloat(QStringLiteral("#0.0000"), t / 86400.0);
    case 3:
        return FormatDateTime(FormatSettings().ShortDateFormat, fonteNuvem->InitialDate().addMSecs(qint64(t * 1000)));
    default:
        return FormatFloat(QStringLiteral("#0.0000"), t);
    }
}

double TfrmDriftan::tempoFinalDialogo() const
{
    const TDialogoExecucaoML& d = *dlgConfigExec_;
    switch (unidadeTempo()) {
    case 1:
        return d.txtTempoFinal->Value() * 3600.0;
    case 2:
        return d.txtTempoFinal->Value() * 86400.0;
    case 3:
        return std::round(double(fonteNuvem->InitialDate().msecsTo(d.txtDataFinal->dateTime())) / 1000.0);
    default:
        return d.txtTempoFinal->Value();
    }
}

void TfrmDriftan::btnExecutaClick()
{
    processaMensagens();
    TDialogoExecucaoML& d = dlgConfigExec();
    const QString estado = tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
    const int u = unidadeTempo();
    const bool continua = fonteNuvem->RecordCount() >= 1 && TemResultados(estado);
    d.chkContinuaExec->setChecked(continua);
    d.cmbTempoRecomeco->clear();
    if (continua) {
        for (int i = 0; i < fonteNuvem->RecordCount(); ++i)
            d.cmbTempoRecomeco->addItem(fonteNuvem->GetValue(i, u).toString());
        d.cmbTempoRecomeco->setCurrentIndex(d.cmbTempoRecomeco->count() - 1);
    } else {
        d.cmbTempoRecomeco->addItem(textoTempoUnidade(instanteInicial));
        d.cmbTempoRecomeco->setCurrentIndex(0);
    }
    const double passo = tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat();
    d.txtPassoTempoRecomeco->setValue(passo);
    // Only a continued run may change its restart, end and step.
    d.chkContinuaExec->setEnabled(continua);
    d.grpContinuaExec->setEnabled(continua);
    const double tf = tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).AsFloat();
    d.txtDataFinal->setVisible(u == 3);
    d.txtTempoFinal->setVisible(u != 3);
    if (u == 3)
        d.txtDataFinal->setDateTime(fonteNuvem->InitialDate().addMSecs(qint64(tf * 1000)));
    else
        d.txtTempoFinal->setValue(u == 1 ? tf / 3600.0 : u == 2 ? tf / 86400.0 : tf);
    desisteExecucao = false;
    if (!executaDialogo(d) || desisteExecucao)
        return;
    const double tfDialogo = tempoFinalDialogo();
    processaMensagens();
    const bool continuar = d.chkContinuaExec->isChecked();
    const double dt = d.txtPassoTempoRecomeco->Value();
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

bool TfrmDriftan::btnComecaExecucaoClick()
{
    TDialogoExecucaoML& d = dlgConfigExec();
    const double tf = tempoFinalDialogo();
    const bool continua = d.chkContinuaExec->isChecked();
    if (continua) {
        // The restart time as the grid holds it, in seconds.
        const int i = std::max(0, d.cmbTempoRecomeco->currentIndex());
        tempoComecoExec = fonteNuvem->TempoSegundos(i);
    } else {
        tempoComecoExec = instanteInicial;
    }
    if (continua) {
        if (tempoComecoExec == tf) {
            if (tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == QLatin1String("OK"))
                throw corvane::ComponentError(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais.")));
            if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                    "Os tempos inicial e final são iguais. Deseja mudar o "
                                                    "estado do modelo para Rodou sem Erros?")),
                           mtConfirmation, mbYes | mbNo) == mrYes) {
                if (!corvane::isEditing(tabela_))
                    tabela_.Edit();
                tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(QStringLiteral("OK"));
                tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).setValue(tf);
                tabela_.Post();
            }
            desisteExecucao = true;
            d.reject();
            return false;
        }
        if (tempoComecoExec > tf)
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
                "Corvane", "O instante final da simulação deve ser superior ao instante de recomeço da simulação.")));
    }
    if (d.txtPassoTempoRecomeco->Value() != tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat() &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "Comparar resultados de modelos similares obtidos com passos "
                                            "de tempo diferentes pode ser inconsistente. Continua?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    return true;
}

void TfrmDriftan::IniciaExecucao(bool Continua, std::optional<double> tempoInic, std::optional<double> tempoFinal,
                                 double dt)
{
    const QString estado = tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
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
    a.Verifica = estado == QLatin1String("NT");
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
    // The state is stored before the worker starts: a fast run's end
    // message finds it set.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(QStringLiteral("EX"));
    tabela_.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).setValue(dt);
    tabela_.Post();
    estadoExec = QStringLiteral("OK");
    ExecML->Inicia();
}

void TfrmDriftan::btnCancelaExecucaoClick()
{
    if (!EXECUTANDO) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    estadoExec = QStringLiteral("CA");
    if (ExecML)
        ExecML->Cancel();
}

void TfrmDriftan::btnFimExecucaoClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
}
