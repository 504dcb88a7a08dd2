/*
 * Collects the settings of a solver run and lets a callback decide whether the dialog may close.
 * The constructor lays out the shared continuation block, the tolerances and the term count; the
 * owner carries the last three between dialogs with mostraAjustes and ajustes. They travel as
 * plain text and are not checked here.
 */
#include "DialogoExecutaTransp1D.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgParamSolver1D::TdlgParamSolver1D(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgParamSolver"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetros de Execução")));
    auto* lay = new QVBoxLayout(this);
    // The call sets the widget pointers passed to it. They are null before it, so the width of
    // cmbTempoRecomeco can be set only afterwards.
    bloco = MontaBlocoContinuacao(
        this, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial"), QT_TRANSLATE_NOOP("Corvane", "Tempo Final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo Tempo (s)"), false, "dd/MM/yy hh:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);
    cmbTempoRecomeco->setMinimumWidth(180);
    auto* tolerancia = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tolerância")), this);
    auto* ft = new QFormLayout(tolerancia);
    txtTolConferencia = nomeado<QLineEdit>(tolerancia, "txtTolConferencia");
    txtTolPermanencia = nomeado<QLineEdit>(tolerancia, "txtTolPermanencia");
    ft->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Convergência")), txtTolConferencia);
    ft->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Permanência")), txtTolPermanencia);
    lay->addWidget(tolerancia);
    auto* ftermos = new QFormLayout;
    txtNumTermos = nomeado<QLineEdit>(this, "txtNumTermos");
    ftermos->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos")), txtNumTermos);
    lay->addLayout(ftermos);
    // The default-built struct puts its presets in the edits, which must exist by now.
    mostraAjustes({});
    auto* botoes = new QDialogButtonBox(this);
    BitBtnZv1 =
        botao(this, "BitBtnZv1", QT_TRANSLATE_NOOP("Corvane", "Executa"), QT_TRANSLATE_NOOP("Corvane", "Executa"));
    BitBtnZv2 = botao(this, "BitBtnZv2", QT_TRANSLATE_NOOP("Corvane", "Sai"), QT_TRANSLATE_NOOP("Corvane", "Sai"));
    // The roles settle the placing of the buttons. The box's own accepted and rejected signals are
    // not connected, so closing goes through the two click handlers below.
    botoes->addButton(BitBtnZv1, QDialogButtonBox::AcceptRole);
    botoes->addButton(BitBtnZv2, QDialogButtonBox::RejectRole);
    connect(BitBtnZv1, &QPushButton::clicked, this, corvane::guarded(BitBtnZv1, [this] { BitBtnZv1Click(); }));
    connect(BitBtnZv2, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(botoes);
}

void TdlgParamSolver1D::mostraAjustes(const TAjustesSolverTransp1D& a)
{
    txtTolConferencia->setText(a.tolConvergencia);
    txtTolPermanencia->setText(a.tolPermanencia);
    txtNumTermos->setText(a.numTermos);
}

TAjustesSolverTransp1D TdlgParamSolver1D::ajustes() const
{
    // The order must follow the struct's fields: all three are strings, so a swap would still
    // compile.
    return {txtTolConferencia->text(), txtTolPermanencia->text(), txtNumTermos->text()};
}

void TdlgParamSolver1D::BitBtnZv1Click()
{
    // Without a callback the answer is 1 and the dialog closes with OK. A result of 0 matches
    // neither branch, which keeps it open.
    const int r = comeca ? comeca() : 1;
    if (r > 0)
        accept();
    else if (r < 0)
        reject();
}
