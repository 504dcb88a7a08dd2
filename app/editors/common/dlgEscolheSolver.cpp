/*
 * Builds the dialog that collects the solver settings of a run and hands them back as one
 * TParamExecucaoMH. The constructor creates the pages and the continuation block, then connects
 * the signals, fills in the default texts and sets which fields can be edited, in that order
 * because each step uses widgets made before it. The solver choice and the optimiser box decide
 * which fields are read only, while Parametros reads the fields whatever their state. The start
 * button closes the dialog only if the aoComecar callback agrees.
 */
#include "dlgEscolheSolver.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GuardedAction.h"
#include "MessageDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {
// The edit is created without a parent; addRow gives it to the widget that holds the form, which
// then owns it.
QLineEdit* edit(QFormLayout* f, const char* nome, const char* rotulo)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    f->addRow(traduz(rotulo), e);
    return e;
}

// Two exclusive choices in one row.
std::pair<QRadioButton*, QRadioButton*> escolha(QFormLayout* f, const char* rotulo, const char* a, const char* b)
{
    // Each pair has its own parent widget and button group, so picking the 7th degree does not
    // uncheck GMRES on the same page.
    auto* row = new QWidget;
    auto* lay = new QHBoxLayout(row);
    auto* ra = new QRadioButton(traduz(a), row);
    auto* rb = new QRadioButton(traduz(b), row);
    auto* grupo = new QButtonGroup(row);
    grupo->addButton(ra);
    grupo->addButton(rb);
    lay->addWidget(ra);
    lay->addWidget(rb);
    // The first choice is the default, so the order of `a` and `b` matters to the caller and the
    // pair starts with one button checked.
    ra->setChecked(true);
    f->addRow(traduz(rotulo), row);
    return {ra, rb};
}

double real(const QLineEdit* e)
{
    double v = 0;
    TryStrToFloat(e->text(), v);
    return v;
}

// Whole numbers of terms, truncated.
int inteiro(const QLineEdit* e)
{
    // The cast drops the fraction towards zero: 8.9 gives 8.
    return static_cast<int>(real(e));
}

// 1e-5 is shown as 1.00E-05. Parametros reads the text back, so a default with more than three
// significant digits would lose the rest here.
QString tolerancia(double v)
{
    return FormatFloat(QStringLiteral("0.00E+00"), v);
}
} // namespace

dlgEscolheSolver::dlgEscolheSolver(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgEscolheSolver"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetros da Execução")));
    bokParamSolver = new QTabWidget(this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(bokParamSolver);

    auto* mh = new QWidget;
    auto* f = new QFormLayout(mh);
    std::tie(rgrSolverGMRES, rgrSolverY12M) =
        escolha(f, QT_TRANSLATE_NOOP("Corvane", "Resolve utilizando"), "GMRES", "Y12M");
    txtTolConvergenciaMH = edit(f, "txtTolConvergenciaMH", QT_TRANSLATE_NOOP("Corvane", "Convergência"));
    txtTolPermanenciaMH = edit(f, "txtTolPermanenciaMH", QT_TRANSLATE_NOOP("Corvane", "Permanência"));
    chkOtimizaGMRES = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Otimiza GMRES")));
    chkOtimizaGMRES->setChecked(true);
    f->addRow(chkOtimizaGMRES);
    std::tie(rgrModoIntegracaoMH5, rgrModoIntegracaoMH7) = escolha(
        f, QT_TRANSLATE_NOOP("Corvane", "Modo de Integração"), QT_TRANSLATE_NOOP("Corvane", "Mais rápido (5º grau)"),
        QT_TRANSLATE_NOOP("Corvane", "Mais preciso (7º grau)"));
    txtNumTermosMinimo = edit(f, "txtNumTermosMinimo", QT_TRANSLATE_NOOP("Corvane", "Mínimo"));
    txtNumTermos = edit(f, "txtNumTermos", QT_TRANSLATE_NOOP("Corvane", "Padrão"));
    std::tie(rgrMetodoPonderados, rgrMetodoDireto) = escolha(f, QT_TRANSLATE_NOOP("Corvane", "Método de Solução"),
                                                             QT_TRANSLATE_NOOP("Corvane", "Resíduos Ponderados"),
                                                             QT_TRANSLATE_NOOP("Corvane", "Direto (em testes)"));
    // The tab widget takes over the page, and with it the fields, so nothing here has to delete
    // them.
    bokParamSolver->addTab(mh, QStringLiteral("MH"));

    // Both coupled pages have the same fields, so the members are passed by reference and set
    // here. The object names repeat from page to page; it is the members that tell the fields
    // apart.
    const auto pagina = [&](const char* nome, QLineEdit*& conv, QLineEdit*& perm, QLineEdit*& termos, QRadioButton*& r5,
                            QRadioButton*& r7) {
        auto* w = new QWidget;
        auto* fl = new QFormLayout(w);
        conv = edit(fl, "txtTolConvergencia", QT_TRANSLATE_NOOP("Corvane", "Convergência"));
        perm = edit(fl, "txtTolPermanencia", QT_TRANSLATE_NOOP("Corvane", "Permanência"));
        termos = edit(fl, "txtNumTermos", QT_TRANSLATE_NOOP("Corvane", "Num. Termos"));
        std::tie(r5, r7) = escolha(fl, QT_TRANSLATE_NOOP("Corvane", "Modo de Integração"),
                                   QT_TRANSLATE_NOOP("Corvane", "Mais rápido (5º grau)"),
                                   QT_TRANSLATE_NOOP("Corvane", "Mais preciso (7º grau)"));
        bokParamSolver->addTab(w, QString::fromLatin1(nome));
    };
    pagina("MQA", txtTolConvergenciaMQA, txtTolPermanenciaMQA, txtNumTermosMQA, rgrModoIntegracaoMQA5,
           rgrModoIntegracaoMQA7);
    pagina("MSC", txtTolConvergenciaMSC, txtTolPermanenciaMSC, txtNumTermosMSC, rgrModoIntegracaoMSC5,
           rgrModoIntegracaoMSC7);

    // Placed under the tabs and not in one of them, so the block and the buttons stay in view
    // whichever page is open.
    lay->addWidget(buildContinuacao());

    // One button of the pair is enough: picking Y12M unchecks GMRES, which emits the same signal.
    connect(rgrSolverGMRES, &QRadioButton::toggled, this,
            corvane::guarded(rgrSolverGMRES, [this] { rgrSolverClick(); }));
    connect(chkOtimizaGMRES, &QCheckBox::toggled, this,
            corvane::guarded(chkOtimizaGMRES, [this] { chkOtimizaGMRESClick(); }));
    ValoresIniciais();
    // Called by hand because the default choices were checked before the signals were connected,
    // so no handler has run yet.
    rgrSolverClick();
}

QWidget* dlgEscolheSolver::buildContinuacao()
{
    auto* painel = new QWidget(this);
    auto* lay = new QVBoxLayout(painel);
    // Must come first: it sets the member pointers passed to it, and the code below adds rows to
    // grpContinuaExec and connects chkContinuaExec. The group's layout has to be a QFormLayout,
    // since the static_cast that follows does not check it.
    bloco = MontaBlocoContinuacao(
        painel, lay,
        {QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial"), QT_TRANSLATE_NOOP("Corvane", "Tempo Final"),
         QT_TRANSLATE_NOOP("Corvane", "Passo Tempo (s)"), true, "dd/MM/yy HH:mm"},
        chkContinuaExec, grpContinuaExec, cmbTempoRecomeco, txtTempoFinal, txtDataFinal, txtPassoTempoRecomeco);
    // The steps of the coupled models follow the hydrodynamic one.
    auto* f = static_cast<QFormLayout*>(grpContinuaExec->layout());
    const auto campo = [&](const char* nome, const char* rotulo) {
        auto* e = nomeado<TEditZv>(grpContinuaExec, nome);
        f->addRow(traduz(rotulo), e);
        return e;
    };
    txtPassoTempoRecomecoMQA = campo("txtPassoTempoRecomecoMQA", "MQA");
    txtPassoTempoRecomecoMS = campo("txtPassoTempoRecomecoMS", "MS");
    txtPassoTempoRecomecoMSC = campo("txtPassoTempoRecomecoMSC", "MSC");
    auto* botoes = new QHBoxLayout;
    btnComecaExecucao = new TBitBtnZv(painel);
    btnComecaExecucao->setObjectName(QStringLiteral("btnComecaExecucao"));
    btnComecaExecucao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Executa")));
    btndesisteExecucao = new TBitBtnZv(painel);
    btndesisteExecucao->setObjectName(QStringLiteral("btndesisteExecucao"));
    btndesisteExecucao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")));
    botoes->addStretch(1);
    botoes->addWidget(btnComecaExecucao);
    botoes->addWidget(btndesisteExecucao);
    lay->addLayout(botoes);
    connect(chkContinuaExec, &QCheckBox::toggled, this,
            corvane::guarded(chkContinuaExec, [this] { chkContinuaExecClick(); }));
    connect(btndesisteExecucao, &QPushButton::clicked, this, &QDialog::reject);
    // Without a callback, or when it returns true, the dialog is accepted. On false it stays open
    // with the values typed, as it does after an exception: EAbort ends the attempt silently,
    // other standard exceptions are shown first.
    connect(btnComecaExecucao, &QPushButton::clicked, this, corvane::guarded(btnComecaExecucao, [this] {
                try {
                    if (!aoComecar || aoComecar())
                        accept();
                } catch (const corvane::EAbort&) {
                } catch (const std::exception& e) {
                    corvane::showException(this, e);
                }
            }));
    return painel;
}

void dlgEscolheSolver::chkContinuaExecClick()
{
    // The level is set on the group, not field by field. The constructor does not call this
    // method, so until the box is toggled the group keeps the state it was built with.
    grpContinuaExec->S()->setAccessLevel(chkContinuaExec->isChecked() ? alFull : alReadOnly);
}

// Sets texts only. The default radio buttons and the ticked optimiser box come from the
// constructor, so calling this again would not bring those back.
void dlgEscolheSolver::ValoresIniciais()
{
    txtTolConvergenciaMH->setText(tolerancia(1e-5));
    txtTolPermanenciaMH->setText(tolerancia(1e-12));
    txtNumTermosMinimo->setText(QStringLiteral("8"));
    txtNumTermos->setText(QStringLiteral("50"));
    for (QLineEdit* e : {txtTolConvergenciaMQA, txtTolConvergenciaMSC})
        e->setText(tolerancia(1e-6));
    for (QLineEdit* e : {txtTolPermanenciaMQA, txtTolPermanenciaMSC})
        e->setText(tolerancia(1e-12));
    for (QLineEdit* e : {txtNumTermosMQA, txtNumTermosMSC})
        e->setText(QStringLiteral("1"));
}

void dlgEscolheSolver::rgrSolverClick()
{
    const bool gmres = GMRES();
    // The minimum number of terms is left out of this list because it also depends on the
    // optimiser box.
    for (QLineEdit* e : {txtTolConvergenciaMH, txtTolPermanenciaMH, txtNumTermos})
        e->setReadOnly(!gmres);
    chkOtimizaGMRES->setEnabled(gmres);
    // Needed because disabling the box neither unticks it nor emits toggled. Without this call,
    // changing to Y12M with the box ticked would leave the minimum editable.
    chkOtimizaGMRESClick();
}

void dlgEscolheSolver::chkOtimizaGMRESClick()
{
    // The minimum number of terms is used only by the optimiser.
    txtNumTermosMinimo->setReadOnly(!(GMRES() && chkOtimizaGMRES->isChecked()));
}

// The values of the continuation block are not included; they stay in that block's own controls.
TParamExecucaoMH dlgEscolheSolver::Parametros() const
{
    TParamExecucaoMH p;
    // Read-only fields are read too: with Y12M chosen, the MH tolerances still carry the numbers
    // shown.
    p.TolConvergenciaMH = real(txtTolConvergenciaMH);
    p.TolPermanenciaMH = real(txtTolPermanenciaMH);
    p.TolConvergenciaMQA = real(txtTolConvergenciaMQA);
    p.TolPermanenciaMQA = real(txtTolPermanenciaMQA);
    p.TolConvergenciaMSC = real(txtTolConvergenciaMSC);
    p.TolPermanenciaMSC = real(txtTolPermanenciaMSC);
    // In this and the other two-way codes below, the first choice of the pair gives 0 and the
    // second 1, so GMRES is 0 and Y12M is 1. Swapping the buttons in the constructor without
    // changing these lines would invert the code.
    p.ISOLVER = GMRES() ? 0 : 1;
    p.ntermosMH = inteiro(txtNumTermos);
    p.NTMinimo = inteiro(txtNumTermosMinimo);
    p.ntermosMQA = inteiro(txtNumTermosMQA);
    p.ModoIntegracaoMH = rgrModoIntegracaoMH5->isChecked() ? 0 : 1;
    p.modoSolucaoMH = rgrMetodoPonderados->isChecked() ? 0 : 1;
    p.ModoIntegracaoMQA = rgrModoIntegracaoMQA5->isChecked() ? 0 : 1;
    p.ntermosMSC = inteiro(txtNumTermosMSC);
    p.ModoIntegracaoMSC = rgrModoIntegracaoMSC5->isChecked() ? 0 : 1;
    // A disabled box keeps its tick, so Y12M can go out as ISOLVER 1 with otimizaGMRES still true.
    p.otimizaGMRES = chkOtimizaGMRES->isChecked();
    return p;
}
