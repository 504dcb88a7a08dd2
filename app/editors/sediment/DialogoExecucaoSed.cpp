/*
 * Builds the window that starts a run and closes it with OK once the owner's check passes. The
 * constructor has MontaBlocoContinuacao create the continuation fields and then connects the
 * signals that use them, so that call must come first. The check box drives the access level of
 * its group through ajustaContinuacao.
 */
#include "DialogoExecucaoSed.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SecurityZV.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TDialogoExecucaoSed::TDialogoExecucaoSed(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgExecuta"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetros de Execução")));
    auto* lay = new QVBoxLayout(this);
    // One row for the end: the number in the listing's unit, or the date
    // when the listing is in dates (the window shows one of the two).
    bloco = MontaBlocoContinuacao(
        this, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Tempo de recomeço"), QT_TRANSLATE_NOOP("Corvane", "Tempo final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s)"), false, "dd/MM/yy hh:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);
    auto* caixa = new QDialogButtonBox(this);
    btnComecaExecucao = botao(this, "btnComecaExecucao", QT_TRANSLATE_NOOP("Corvane", "Executa"),
                              QT_TRANSLATE_NOOP("Corvane", "Executa"));
    btnSai = botao(this, "btnSai", QT_TRANSLATE_NOOP("Corvane", "Sai"), QT_TRANSLATE_NOOP("Corvane", "Sai"));
    // The roles place the buttons; the box's accepted and rejected signals are not connected, so
    // the dialog closes through the buttons' own clicks.
    caixa->addButton(btnComecaExecucao, QDialogButtonBox::AcceptRole);
    caixa->addButton(btnSai, QDialogButtonBox::RejectRole);
    lay->addWidget(caixa);
    connect(btnSai, &QPushButton::clicked, this, &QDialog::reject);
    // While aoComecar is unset or returns false, the click leaves the dialog open with its fields
    // as typed.
    connect(btnComecaExecucao, &QPushButton::clicked, this, corvane::guarded(btnComecaExecucao, [this] {
                if (aoComecar && aoComecar())
                    accept();
            }));
    // clicked is not emitted by setChecked, so code that sets the check itself has to call
    // ajustaContinuacao afterwards.
    connect(chkContinuaExec, &QAbstractButton::clicked, this,
            corvane::guarded(chkContinuaExec, [this] { ajustaContinuacao(); }));
}

void TDialogoExecucaoSed::ajustaContinuacao()
{
    const TAccessLevel nivel = IIfLevel(!chkContinuaExec->isChecked(), alReadOnly, alFull);
    chkContinuaExec->S()->setInterfaceLevel(nivel);
    grpContinuaExec->S()->setInterfaceLevel(nivel);
}
