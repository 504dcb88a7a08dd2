/*
 * Gathers one number and one factor in a small form and hands both back through getters that parse
 * the edits' text at each call. No parsed copy is kept, so whatever the edits hold when the caller
 * asks is the result. The class itself changes no table: combining the value with the current ones
 * and choosing the nodes is left to the caller.
 */
#include "DialogoEdicaoSecoes1D.h"

#include "ConstrutorForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Tries the default locale first and plain C notation second. Under a Portuguese locale "1,5"
// gives 1.5, while "1.500" reads as 1500 because the dot groups thousands there. Blank and
// unreadable text both give nullopt.
std::optional<double> numero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

TdlgEdicaoSecoes1D::TdlgEdicaoSecoes1D(const QString& titulo, const QString& rotuloValor, const QString& rotuloFator,
                                       std::optional<double> valor, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgEdicaoSecoes1D"));
    setWindowTitle(titulo);
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txtValor = nomeado<QLineEdit>(this, "txtValor");
    // This text is what valor() reads back, so a starting value of 0.12346 becomes 0.1235.
    if (valor)
        txtValor->setText(QLocale().toString(*valor, 'f', 4));
    f->addRow(rotuloValor, txtValor);
    lay->addLayout(f);
    auto* soma = new QGroupBox(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Soma o valor acima ao valor atual multiplicado pelo fator")), this);
    auto* fs = new QFormLayout(soma);
    txtFator = nomeado<QLineEdit>(soma, "txtFator");
    txtFator->setText(QLocale().toString(1.0, 'f', 6));
    fs->addRow(rotuloFator, txtFator);
    lay->addWidget(soma);
    auto* nota =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "As alterações serão aplicadas a todos os nós da tabela, a menos que, "
                                            "previamente, o usuário selecione na tabela os nós a serem modificados. "
                                            "Dica: use as funções de filtro da tabela.")),
                   this);
    nota->setWordWrap(true);
    lay->addWidget(nota);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (aceita())
            accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
}

std::optional<double> TdlgEdicaoSecoes1D::valor() const
{
    return numero(txtValor->text());
}

double TdlgEdicaoSecoes1D::fator() const
{
    // A blank or unreadable factor counts as 1, leaving the current value unscaled.
    return numero(txtFator->text()).value_or(1.0);
}

bool TdlgEdicaoSecoes1D::aceita()
{
    return valor().has_value();
}
