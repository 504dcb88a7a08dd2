/*
 * Asks the user for one result time and hands it back as a number. A single hidden dialog is built
 * by the factory and kept in a function-local guarded pointer, which the accessor reads. Each
 * request refills the same list and runs the dialog modally, so the caller gets either a time from
 * its own vector or nothing.
 */
#include "TdlgImportaCondInicialEuleriano.h"

#include "ConstrutorForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPointer>
#include <QPushButton>

namespace {

// QPointer goes back to null by itself when the dialog is destroyed, so the accessor cannot return
// a dangling pointer.
QPointer<TdlgImportaCondInicialEuleriano>& instancia()
{
    static QPointer<TdlgImportaCondInicialEuleriano> d;
    return d;
}

} // namespace

TdlgImportaCondInicialEuleriano::TdlgImportaCondInicialEuleriano(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("dlgImportaCondInicialEuleriano"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importa Conição Inicial")));
    auto* f = new QFormLayout(this);
    cmbTempoResult = new QComboBox(this);
    cmbTempoResult->setObjectName(QStringLiteral("cmbTempoResult"));
    cmbTempoResult->setMinimumContentsLength(14);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo:")), cmbTempoResult);
    botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)
        ->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Realiza a Importação da Condição Inicial")));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    f->addRow(botoes);
}

TdlgImportaCondInicialEuleriano::~TdlgImportaCondInicialEuleriano() = default;

std::optional<double> TdlgImportaCondInicialEuleriano::EscolheTempo(const std::vector<double>& tempos)
{
    cmbTempoResult->clear();
    // The text is rounded to 15 significant digits, but the item data keeps the full double: 1/3
    // is listed as 0.333333333333333 and returned unrounded.
    for (double v : tempos)
        cmbTempoResult->addItem(QString::number(v, 'g', 15), v);
    // With an empty `tempos` the index stays -1, so even OK gives no time.
    if (exec() != QDialog::Accepted || cmbTempoResult->currentIndex() < 0)
        return std::nullopt;
    return cmbTempoResult->currentData().toDouble();
}

TdlgImportaCondInicialEuleriano* dlgImportaCondInicialEuleriano()
{
    return instancia();
}

QWidget* CriaDlgImportaCondInicialEuleriano()
{
    instancia() = new TdlgImportaCondInicialEuleriano();
    return instancia();
}
