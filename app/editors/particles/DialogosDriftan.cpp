/*
 * Builds the two dialogs and leaves the decisions to the window through `aoAceitar`. Accepting
 * calls that function and closes only when it returns true, so a refused entry keeps the dialog
 * open; while it is unset the accept button does nothing. Cancelling rejects without calling it.
 */
#include "DialogosDriftan.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "EditNum.h"
#include "PlainButtons.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The "#0.0000" edits of the dialog, 0 shown blank.
void numero(TEditNumKqz* e)
{
    e->setDecimalPlaces(4);
    e->setZeroAsBlank(true);
}
} // namespace

TDialogoExecucaoML::TDialogoExecucaoML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgConfigExec"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetros de Execução")));
    // Removes the title bar's close and help buttons; Esc still rejects, as in any QDialog.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    // The call creates the controls and sets the member pointers passed to it, so the edits can be
    // set up only after it.
    bloco = MontaBlocoContinuacao(
        this, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial"), QT_TRANSLATE_NOOP("Corvane", "Tempo Final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo Tempo (s)"), true, "dd/MM/yy hh:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);
    numero(txtTempoFinal);
    numero(txtPassoTempoRecomeco);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnComecaExecucao = botao(this, "btnComecaExecucao", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr, botoes);
    btndesisteExecucao = botao(this, "btndesisteExecucao", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, botoes);
    lay->addLayout(botoes);
    connect(btnComecaExecucao, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (aoAceitar && aoAceitar())
                    accept();
            }));
    connect(btndesisteExecucao, &QPushButton::clicked, this, &QDialog::reject);
}

TDialogoMalhaML::TDialogoMalhaML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgMalha"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona a Malha")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbMalha = nomeado<QComboBox>(this, "cmbMalha");
    cmbMalha->setMinimumContentsLength(30);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome")), cmbMalha);
    lay->addLayout(f);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnAceitaMalha = botao(this, "btnAceitaMalha", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, botoes);
    // The object name differs from the member's: a search by name needs "btnCancelaMalha".
    btnCancela = botao(this, "btnCancelaMalha", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, botoes);
    lay->addLayout(botoes);
    connect(btnAceitaMalha, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                // An empty list gives 0 here, so `aoAceitar` is not called without a mesh.
                if (malhaEscolhida() > 0 && aoAceitar && aoAceitar(malhaEscolhida()))
                    accept();
            }));
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TDialogoMalhaML::preenche(const std::vector<std::pair<int, QString>>& malhas, int atual)
{
    cmbMalha->clear();
    for (const auto& [id, nome] : malhas)
        cmbMalha->addItem(nome, id);
    // With keys 11 and 15, `atual` 15 selects index 1, and an unknown 99 falls back to index 0. An
    // empty list gets -1, meaning no choice.
    const int i = cmbMalha->findData(atual);
    cmbMalha->setCurrentIndex(i >= 0 ? i : (cmbMalha->count() ? 0 : -1));
}

int TDialogoMalhaML::malhaEscolhida() const
{
    // 0 stands for no choice, so mesh keys must be positive to be accepted.
    return cmbMalha->currentIndex() >= 0 ? cmbMalha->currentData().toInt() : 0;
}
