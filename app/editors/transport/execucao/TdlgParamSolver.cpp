/*
 * Builds the execution-parameters dialog in code and keeps its dependent controls in step. The
 * constructor creates the widgets, connects their signals and ends by loading the defaults. From
 * then on the continuation check and the solution method each drive the access level of the
 * controls that depend on them. The dialog does not interpret its fields: OK calls aoComecar,
 * supplied from outside, and closes only if that returns true.
 */
#include "TdlgParamSolver.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "Extensions.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SecurityZV.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Creates a titled radio group with its first item selected. Titles and items arrive as plain
// variables, so callers must mark the literals with QT_TRANSLATE_NOOP for them to be extracted for
// translation.
TRadioGroupZv* grupo(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens)
{
    auto* g = nomeado<TRadioGroupZv>(pai, nome);
    g->setTitle(traduz(titulo));
    QStringList t;
    for (const char* i : itens)
        t << traduz(i);
    g->setItems(t);
    g->setItemIndex(0);
    return g;
}

} // namespace

TdlgParamSolver::TdlgParamSolver(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgParamSolver"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetros de Execução")));
    auto* lay = new QVBoxLayout(this);
    // The order of the items is significant: ajustaMetodo recognises the direct method by its
    // index, 1.
    rgrMetodoSolucao = grupo(
        this, "rgrMetodoSolucao", QT_TRANSLATE_NOOP("Corvane", "Método de Solução"),
        {QT_TRANSLATE_NOOP("Corvane", "Resíduos Ponderados"), QT_TRANSLATE_NOOP("Corvane", "Direto (em testes)")});
    rgrModoIntegracao = grupo(this, "rgrModoIntegracao", QT_TRANSLATE_NOOP("Corvane", "Modo de Integração"),
                              {QT_TRANSLATE_NOOP("Corvane", "Mais rápido (5º grau)"),
                               QT_TRANSLATE_NOOP("Corvane", "Mais preciso (7º grau)")});
    lay->addWidget(rgrMetodoSolucao);
    lay->addWidget(rgrModoIntegracao);
    grpTolerancia = nomeado<TGroupBoxZv>(this, "grpTolerancia");
    grpTolerancia->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tolerância")));
    auto* ft = new QFormLayout(grpTolerancia);
    txtTolConferencia = nomeado<TEditZv>(grpTolerancia, "txtTolConferencia");
    ft->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Convergência")), txtTolConferencia);
    txtTolPermanencia = nomeado<TEditZv>(grpTolerancia, "txtTolPermanencia");
    ft->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Permanência")), txtTolPermanencia);
    lay->addWidget(grpTolerancia);
    auto* fn = new QFormLayout;
    txtNumTermos = nomeado<TEditZv>(this, "txtNumTermos");
    fn->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos")), txtNumTermos);
    lay->addLayout(fn);

    // The end as a time or as a date, one of the two shown: one label.
    bloco = MontaBlocoContinuacao(
        this, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial"), QT_TRANSLATE_NOOP("Corvane", "Tempo Final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo Tempo (s)"), true, "dd/MM/yyyy hh:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);

    auto* caixa = new QDialogButtonBox(this);
    btnComecaExecucao = botao(this, "btnComecaExecucao", QT_TRANSLATE_NOOP("Corvane", "OK"));
    btndesisteExecucao = botao(this, "btndesisteExecucao", QT_TRANSLATE_NOOP("Corvane", "Cancelar"));
    // The box's own accepted and rejected signals are left unconnected, so the roles close
    // nothing; the clicked handlers below decide that.
    caixa->addButton(btnComecaExecucao, QDialogButtonBox::AcceptRole);
    caixa->addButton(btndesisteExecucao, QDialogButtonBox::RejectRole);
    lay->addWidget(caixa);
    connect(btndesisteExecucao, &QPushButton::clicked, this, &QDialog::reject);
    // With no aoComecar set, or when it returns false, the dialog stays open with what the user
    // typed.
    connect(btnComecaExecucao, &QPushButton::clicked, this, corvane::guarded(btnComecaExecucao, [this] {
                if (aoComecar && aoComecar())
                    accept();
            }));
    // clicked is not emitted by setChecked, so code that changes the check must call
    // ajustaContinuacao itself.
    connect(chkContinuaExec, &QAbstractButton::clicked, this,
            corvane::guarded(chkContinuaExec, [this] { ajustaContinuacao(); }));
    connect(rgrMetodoSolucao, &TRadioGroupZv::itemIndexChanged, this, [this] { ajustaMetodo(); });
    // Must come last, since it dereferences the widgets created above.
    Padroes();
}

// Resets the method, mode, tolerances and number of terms. The continuation block is left as it
// is, so its times and check have to be set separately.
void TdlgParamSolver::Padroes()
{
    rgrMetodoSolucao->setItemIndex(0);
    rgrModoIntegracao->setItemIndex(0);
    txtTolConferencia->setText(QStringLiteral("1e-6"));
    txtTolPermanencia->setText(QStringLiteral("1e-12"));
    txtNumTermos->setText(QStringLiteral("1"));
    // Called directly so that the mode's access level is right even if selecting index 0 again
    // signals no change.
    ajustaMetodo();
}

// Gives the check and its group the same level: full when checked, read-only when not.
void TdlgParamSolver::ajustaContinuacao()
{
    const TAccessLevel nivel = IIfLevel(!chkContinuaExec->isChecked(), alReadOnly, alFull);
    chkContinuaExec->S()->setInterfaceLevel(nivel);
    grpContinuaExec->S()->setInterfaceLevel(nivel);
}

// Index 1, the direct method, locks the integration mode and index 0 frees it. Only the access
// level changes; the selected mode is kept and is there again when the user switches back.
void TdlgParamSolver::ajustaMetodo()
{
    rgrModoIntegracao->S()->setInterfaceLevel(IIfLevel(rgrMetodoSolucao->ItemIndex() == 1, alReadOnly, alFull));
}
