/*
 * Builds the run dialog and carries the solver settings between its widgets and a plain struct.
 * The constructor creates the widgets and shows the default settings; mostraAjustes and ajustes
 * then copy them in and out. The start button closes the dialog only through the comeca callback.
 */
#include "DialogoExecuta1D.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgExecuta1D::TdlgExecuta1D(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgExecuta"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Executa")));
    auto* lay = new QVBoxLayout(this);
    // Has to run before the next statement, which already uses the restart combo created here.
    bloco = MontaBlocoContinuacao(
        this, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Instante de Recomeço"), QT_TRANSLATE_NOOP("Corvane", "Instante Final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s)"), true, "dd/MM/yy hh:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);
    cmbTempoRecomeco->setMinimumWidth(180);

    rgrSolver = nomeado<TRadioGroupZv>(this, "rgrSolver");
    rgrSolver->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Resolve utilizando")));
    // The position is the value of TAjustesSolver1D::solver: 0 is GMRES, 1 is Y12M.
    rgrSolver->setItems({QStringLiteral("GMRES"), QStringLiteral("Y12M")});
    rgrSolver->setColumns(2);
    rgrSolver->setItemIndex(0);
    lay->addWidget(rgrSolver);
    auto* fs = new QFormLayout;
    txtTolConvergencia = nomeado<QLineEdit>(this, "txtTolConvergencia");
    txtTolPermanencia = nomeado<QLineEdit>(this, "txtTolPermanencia");
    txtNumTermos = nomeado<QLineEdit>(this, "txtNumTermos");
    // Shows the struct's defaults; all three edits and the radio group must exist by now, since
    // mostraAjustes writes to them.
    mostraAjustes({});
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tolerância de Convergência")), txtTolConvergencia);
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tolerância de Permanência")), txtTolPermanencia);
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Número de Termos")), txtNumTermos);
    lay->addLayout(fs);
    auto* botoes = new QDialogButtonBox(this);
    btnComecaExecucao = botao(this, "btnComecaExecucao", QT_TRANSLATE_NOOP("Corvane", "Executa"));
    btnCancela = botao(this, "btnCancelaDialogo", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    botoes->addButton(btnComecaExecucao, QDialogButtonBox::AcceptRole);
    botoes->addButton(btnCancela, QDialogButtonBox::RejectRole);
    // The button box's own accepted signal is not connected, so the accept role alone does not
    // close the dialog.
    connect(btnComecaExecucao, &QPushButton::clicked, this,
            corvane::guarded(btnComecaExecucao, [this] { btnComecaExecucaoClick(); }));
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(botoes);
}

void TdlgExecuta1D::mostraAjustes(const TAjustesSolver1D& a)
{
    rgrSolver->setItemIndex(a.solver);
    txtTolConvergencia->setText(a.tolConvergencia);
    txtTolPermanencia->setText(a.tolPermanencia);
    txtNumTermos->setText(a.numTermos);
}

TAjustesSolver1D TdlgExecuta1D::ajustes() const
{
    // The numbers go out as the text typed, unchecked, so "1.00E-05" keeps its notation.
    return {rgrSolver->ItemIndex(), txtTolConvergencia->text(), txtTolPermanencia->text(), txtNumTermos->text()};
}

void TdlgExecuta1D::btnComecaExecucaoClick()
{
    // With no callback set the dialog just accepts; when it answers false the dialog stays open
    // with the entries intact.
    if (!comeca || comeca())
        accept();
}
