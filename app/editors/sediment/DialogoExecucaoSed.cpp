#include "DialogoExecucaoSed.h"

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
    chkContinuaExec = nomeado<TCheckBoxZv>(this, "chkContinuaExec");
    chkContinuaExec->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Continua Execução")));
    lay->addWidget(chkContinuaExec);
    grpContinuaExec = nomeado<TGroupBoxZv>(this, "grpContinuaExec");
    auto* fc = new QFormLayout(grpContinuaExec);
    cmbTempoRecomeco = nomeado<TComboBoxZv>(grpContinuaExec, "cmbTempoRecomeco");
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de recomeço")), cmbTempoRecomeco);
    lay->addWidget(grpContinuaExec);
    auto* f = new QFormLayout;
    // One row for the end: the number in the listing's unit, or the date
    // when the listing is in dates (the window shows one of the two).
    auto* fim = new QWidget(this);
    auto* layFim = new QHBoxLayout(fim);
    layFim->setContentsMargins(0, 0, 0, 0);
    txtTempoFinal = nomeado<TEditZv>(fim, "txtTempoFinal");
    txtDataFinal = nomeado<QDateTimeEdit>(fim, "txtDataFinal");
    txtDataFinal->setDisplayFormat(QStringLiteral("dd/MM/yy hh:mm"));
    layFim->addWidget(txtTempoFinal);
    layFim->addWidget(txtDataFinal);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo final")), fim);
    txtPassoTempoRecomeco = nomeado<TEditZv>(this, "txtPassoTempoRecomeco");
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s)")), txtPassoTempoRecomeco);
    lay->addLayout(f);
    auto* caixa = new QDialogButtonBox(this);
    btnComecaExecucao = botao(this, "btnComecaExecucao", QT_TRANSLATE_NOOP("Corvane", "Executa"),
                              QT_TRANSLATE_NOOP("Corvane", "Executa"));
    btnSai = botao(this, "btnSai", QT_TRANSLATE_NOOP("Corvane", "Sai"), QT_TRANSLATE_NOOP("Corvane", "Sai"));
    caixa->addButton(btnComecaExecucao, QDialogButtonBox::AcceptRole);
    caixa->addButton(btnSai, QDialogButtonBox::RejectRole);
    lay->addWidget(caixa);
    connect(btnSai, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnComecaExecucao, &QPushButton::clicked, this, corvane::guarded(btnComecaExecucao, [this] {
                if (aoComecar && aoComecar())
                    accept();
            }));
    connect(chkContinuaExec, &QAbstractButton::clicked, this,
            corvane::guarded(chkContinuaExec, [this] { ajustaContinuacao(); }));
}

void TDialogoExecucaoSed::ajustaContinuacao()
{
    const TAccessLevel nivel = IIfLevel(!chkContinuaExec->isChecked(), alReadOnly, alFull);
    chkContinuaExec->S()->setInterfaceLevel(nivel);
    grpContinuaExec->S()->setInterfaceLevel(nivel);
}
