/*
 * One class serves two dialogs, and the flag given to the constructor decides which controls
 * exist. The weight limits and the law's type are common to both; the pivot list belongs to one
 * form, the group title and the rectangle's boxes to the other. Controls of the form not built
 * stay null, so nos may be called only without the rectangle and grupo only with it. OK runs
 * confirma, which closes the dialog when recusa returns an empty text.
 */
#include "TdlgCoefAbsorcao.h"

#include "ConstrutorForm.h"
#include "u_str.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* numero(QWidget* pai, const char* nome, double minimo, double maximo, double valor)
{
    auto* e = nomeado<QDoubleSpinBox>(pai, nome);
    e->setRange(minimo, maximo);
    e->setDecimals(2);
    e->setSingleStep(0.1);
    e->setValue(valor);
    return e;
}

// Text that StrToReal rejects by throwing counts as 0. For length and width this means that an
// unreadable entry is refused by the same test as a zero.
double real(const QLineEdit* e)
{
    try {
        return StrToReal(AllTrim(e->text()));
    } catch (...) {
        return 0;
    }
}

} // namespace

TdlgCoefAbsorcao::TdlgCoefAbsorcao(bool retangulo, QWidget* parent) : QDialog(parent), retangulo_(retangulo)
{
    setObjectName(QString::fromLatin1(retangulo ? "dlgInsereAutoNos" : "dlgRecalculaCoefAbsorcao"));
    setWindowTitle(retangulo ? traduz("Grupo da Absorção") : traduz("Calcula Coeficientes"));
    auto* lay = new QVBoxLayout(this);
    if (retangulo) {
        lblGrupo = nomeado<QLabel>(this, "lblGrupo");
        lay->addWidget(lblGrupo);
    }
    auto* f = new QFormLayout;
    if (!retangulo) {
        cmbNoPrincipal = nomeado<QComboBox>(this, "cmbNoPrincipal");
        cmbNoPrincipal->setMinimumContentsLength(8);
        f->addRow(traduz("Nó Principal"), cmbNoPrincipal);
    }
    edtPesoMaximo = numero(this, "edtPesoMaximo", 0.1, 1.0, 1.0);
    f->addRow(traduz("Peso Máximo"), edtPesoMaximo);
    edtAlfa = numero(this, "edtAlfa", 0.1, 10.0, 2.0);
    f->addRow(traduz("Alfa"), edtAlfa);
    auto* tipo = nomeado<QGroupBox>(this, "rgrTipo");
    tipo->setTitle(traduz("Tipo"));
    auto* t = new QHBoxLayout(tipo);
    // Both buttons share the group box as parent, which makes them exclusive in Qt; lei can
    // therefore test the second alone and take type 1 otherwise.
    rbTipo1 = nomeado<QRadioButton>(tipo, "rbTipo1");
    rbTipo1->setText(traduz("Tipo 1"));
    rbTipo1->setChecked(true);
    rbTipo2 = nomeado<QRadioButton>(tipo, "rbTipo2");
    rbTipo2->setText(traduz("Tipo 2"));
    t->addWidget(rbTipo1);
    t->addWidget(rbTipo2);
    lay->addLayout(f);
    lay->addWidget(tipo);
    if (retangulo) {
        auto* r = new QFormLayout;
        const auto caixa = [&](const char* nome, const char* rotulo) {
            auto* e = nomeado<QLineEdit>(this, nome);
            e->setText(QStringLiteral("0"));
            r->addRow(traduz(rotulo), e);
            return e;
        };
        edtX = caixa("edtX", "Coordenada X");
        edtY = caixa("edtY", "Coordenada Y");
        edtAngulo = caixa("edtAngulo", "Ângulo");
        edtComprimento = caixa("edtComprimento", "Comprimento");
        edtLargura = caixa("edtLargura", "Largura");
        lay->addLayout(r);
    }
    botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, [this] { confirma(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
}

void TdlgCoefAbsorcao::nos(const std::vector<int>& nos)
{
    cmbNoPrincipal->clear();
    for (const int n : nos)
        cmbNoPrincipal->addItem(QString::number(n), n);
    // Leaves the pivot unchosen, so that OK is refused until the user picks one.
    cmbNoPrincipal->setCurrentIndex(-1);
}

void TdlgCoefAbsorcao::grupo(const QString& titulo)
{
    lblGrupo->setText(titulo);
}

TLeiAbsorcao TdlgCoefAbsorcao::lei() const
{
    return {edtPesoMaximo->value(), edtAlfa->value(), rbTipo2->isChecked() ? 2 : 1};
}

int TdlgCoefAbsorcao::pivo() const
{
    // 0 stands for no pivot, both when nothing is chosen and in the rectangle form, where the list
    // is null.
    return cmbNoPrincipal && cmbNoPrincipal->currentIndex() >= 0 ? cmbNoPrincipal->currentData().toInt() : 0;
}

TRetanguloAbsorcaoMT TdlgCoefAbsorcao::retangulo() const
{
    if (!retangulo_)
        return {};
    return {real(edtX), real(edtY), real(edtAngulo), real(edtComprimento), real(edtLargura)};
}

QString TdlgCoefAbsorcao::recusa() const
{
    // The pivot form has just this one check, since the spin boxes already hold their values
    // within range.
    if (!retangulo_)
        return pivo() > 0 ? QString() : traduz("Selecione um nó para ser o nó pivot.");
    const TRetanguloAbsorcaoMT r = retangulo();
    // The boxes start at "0", so OK is refused until length and width are filled in; position and
    // angle may remain 0.
    if (r.comprimento <= 0)
        return traduz("O comprimento deve ser preenchido com um valor maior que 0");
    if (r.largura <= 0)
        return traduz("A largura deve ser preenchido com um valor maior que 0");
    return {};
}

void TdlgCoefAbsorcao::confirma()
{
    const QString r = recusa();
    if (r.isEmpty())
        return accept();
    // The dialog stays open on either path, as accept is not reached.
    if (avisa)
        avisa(r);
    else
        QMessageBox::warning(this, windowTitle(), r);
}
