/*
 * Asks modally for a value, optionally a delta h, and their factors, and hands them back through
 * reference arguments. Seleciona copies the arguments into the V fields and calls executa, which
 * adapts the form, resets it and shows it. The accept button checks the edits and writes the V
 * fields, and Seleciona copies them out only if BtnOK was set. The V fields are thus the single
 * channel between caller and dialog, and a cancelled dialog leaves the arguments alone.
 */
#include "TfrmAlteraNos.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "GuardedAction.h"
#include "ImportLine.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainEdits.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

// A factor edit with six decimals that also takes negative numbers. It starts at 1, which leaves
// the current value unscaled in the sum named by the group's title.
TEditNumKqz* fator(QWidget* pai, const char* nome)
{
    auto* e = nomeia(new TEditNumKqz(pai), nome);
    e->setDecimalPlaces(6);
    e->setNegativeAccepted(true);
    e->setValue(1);
    return e;
}

// The number of an edit in the user's format (a decimal point read too);
// nullopt when empty. Raises when it is not a number.
std::optional<double> numero(const TEditZv* e)
{
    const QString t = e->text().trimmed();
    // An edit holding only blanks counts as empty, since the text was trimmed first.
    if (t.isEmpty())
        return std::nullopt;
    return LeRealImportacao(t);
}

} // namespace

TfrmAlteraNos::TfrmAlteraNos(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmAlteraNos"));
    setWindowTitle(traduz("Altera"));
    auto* l = new QVBoxLayout(this);
    auto* valores = new QGridLayout();
    lblValor = nomeia(new QLabel(traduz("Valor"), this), "lblValor");
    txtValor = nomeia(new TEditZv(this), "txtValor");
    lblDeltaH = nomeia(new QLabel(traduz("Delta h"), this), "lblDeltaH");
    txtDeltaH = nomeia(new TEditZv(this), "txtDeltaH");
    valores->addWidget(lblValor, 0, 0);
    valores->addWidget(txtValor, 0, 1);
    valores->addWidget(lblDeltaH, 1, 0);
    valores->addWidget(txtDeltaH, 1, 1);
    l->addLayout(valores);
    auto* nota =
        new QLabel(traduz("As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                          "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                          "filtro da tabela."),
                   this);
    nota->setWordWrap(true);
    l->addWidget(nota);
    grpFator =
        nomeia(new QGroupBox(traduz("Soma o valor acima ao valor atual multiplicado pelo fator"), this), "grpFator");
    auto* g = new QGridLayout(grpFator);
    txtFatorValor = fator(grpFator, "txtFatorValor");
    txtFatorDeltaH = fator(grpFator, "txtFatorDeltaH");
    // Kept as a member because executa hides it together with its edit; the label of the other
    // factor is always shown and needs no pointer.
    lblFatorDeltaH = new QLabel(traduz("Fator Delta h"), grpFator);
    g->addWidget(new QLabel(traduz("Fator Valor"), grpFator), 0, 0);
    g->addWidget(txtFatorValor, 0, 1);
    g->addWidget(lblFatorDeltaH, 1, 0);
    g->addWidget(txtFatorDeltaH, 1, 1);
    l->addWidget(grpFator);
    auto* botoes = new QHBoxLayout();
    btnAlteraOk = nomeia(new TBitBtnZv(this), "btnAlteraOk");
    btnAlteraOk->setText(traduz("Aceita"));
    btnAlteraSai = nomeia(new TBitBtnZv(this), "btnAlteraSai");
    btnAlteraSai->setText(traduz("Cancela"));
    botoes->addStretch(1);
    botoes->addWidget(btnAlteraOk);
    botoes->addWidget(btnAlteraSai);
    l->addLayout(botoes);
    connect(btnAlteraOk, &QPushButton::clicked, this, corvane::guarded(btnAlteraOk, [this] { btnAlteraOkClick(); }));
    // Cancelling does not touch BtnOK, which FormShow has already set to false.
    connect(btnAlteraSai, &QPushButton::clicked, this, corvane::guarded(btnAlteraSai, [this] { done(mrCancel); }));
    mostra = [](TfrmAlteraNos& d) { d.exec(); };
}

// Prepares each showing of the reused form. Without the reset of BtnOK, a cancel after an earlier
// accept would still be returned as accepted.
void TfrmAlteraNos::FormShow()
{
    BtnOK = false;
    // The marker kVazio shows as an empty edit rather than as 9999999999. Only this edit is
    // refilled; the others keep their last text.
    txtValor->setText(VValor == kVazio ? QString() : FloatToStr(VValor));
}

bool TfrmAlteraNos::executa(int malid, bool comDeltaH)
{
    // The casts give the list a single element type, without which the range loop cannot deduce
    // it. The visibility set here also tells btnAlteraOkClick which form is in use.
    for (QWidget* w : {static_cast<QWidget*>(txtDeltaH), static_cast<QWidget*>(lblDeltaH),
                       static_cast<QWidget*>(txtFatorDeltaH), static_cast<QWidget*>(lblFatorDeltaH)})
        w->setVisible(comDeltaH);
    VMalId = malid;
    // Called directly and not left to a show event, so the reset happens even when mostra is
    // replaced by a function that never shows the window.
    FormShow();
    if (mostra)
        mostra(*this);
    return BtnOK;
}

bool TfrmAlteraNos::Seleciona(int malid, double& Valor, double& FatorValor)
{
    VValor = Valor;
    VFatorValor = FatorValor;
    if (!executa(malid, false))
        return false;
    Valor = VValor;
    FatorValor = VFatorValor;
    return true;
}

bool TfrmAlteraNos::Seleciona(int malid, double& Valor, double& deltah, double& FatorValor, double& FatorDeltaH)
{
    VValor = Valor;
    VDeltaH = deltah;
    VFatorValor = FatorValor;
    VFatorDeltaH = FatorDeltaH;
    if (!executa(malid, true))
        return false;
    Valor = VValor;
    deltah = VDeltaH;
    FatorValor = VFatorValor;
    FatorDeltaH = VFatorDeltaH;
    return true;
}

void TfrmAlteraNos::btnAlteraOkClick()
{
    // isHidden reports only the explicit hiding done in executa. isVisible would also be false
    // while the window itself is not shown, and delta h would then be ignored.
    const bool comDeltaH = !txtDeltaH->isHidden();
    std::optional<double> valor, deltaH;
    // Both edits are parsed before any field is written, so a bad number in either one leaves the
    // V fields as they were and the dialog open.
    try {
        valor = numero(txtValor);
        if (comDeltaH)
            deltaH = numero(txtDeltaH);
    } catch (const std::exception&) {
        corvane::showMessageBox(this, mtWarning, traduz("Por favor digite um valor para o(s) nó(s) selecionado(s)"),
                                mbOK);
        return;
    }
    // In the two-value form one of the two is enough.
    if (comDeltaH && !valor && !deltaH) {
        corvane::showMessageBox(this, mtWarning,
                                traduz("Entre um valor de concentração ou de delta h para o(s) nó(s) selecioando(s)"),
                                mbOK);
        return;
    }
    if (!comDeltaH && !valor) {
        corvane::showMessageBox(this, mtWarning, traduz("Por favor digite um valor para o(s) nó(s) selecionado(s)"),
                                mbOK);
        return;
    }
    // An edit left empty becomes kVazio: with 2.5 typed as value and no delta h, VValor is 2.5 and
    // VDeltaH 9999999999.
    VValor = valor.value_or(kVazio);
    VDeltaH = deltaH.value_or(kVazio);
    VFatorValor = txtFatorValor->Value();
    VFatorDeltaH = txtFatorDeltaH->Value();
    // Must be set before done, because executa returns BtnOK and not the result of the modal loop.
    BtnOK = true;
    done(mrOk);
}
