/*
 * Two small dialogs that turn typed or listed entries into values for the initial condition. The
 * bulk edit dialog reads its four text fields through leOpcional, both to decide whether OK may
 * close it and to build the result. The import dialog stores each time as item data beside its
 * text and returns the number, not the text.
 */
#include "DialogosEntrada1D.h"

#include "ConstrutorForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Reads a number with either decimal sign: " 1,5 " and "1.5" both give 1.5. The comma is turned
// into a point before parsing, so a thousands separator is not understood: "1.234,5" becomes
// "1.234.5" and gives no value. Blank and unreadable text give the same empty result.
std::optional<double> leOpcional(const QLineEdit* e)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

TdlgEditaCondicaoInicial1D::TdlgEditaCondicaoInicial1D(const TEdicaoCondInicial1D& e, const QString& rotuloValor,
                                                       bool vazao, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgEditaCondicaoInicial"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Condição Inicial")));
    auto* lay = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Soma o valor acima ao valor atual multiplicado pelo fator")), this);
    auto* f = new QFormLayout(grupo);
    txtElevacao = nomeado<QLineEdit>(grupo, "txtElevacao");
    txtVelocidade = nomeado<QLineEdit>(grupo, "txtVelocidade");
    txtFatorElevacao = nomeado<QLineEdit>(grupo, "txtFatorElevacao");
    txtFatorVelocidade = nomeado<QLineEdit>(grupo, "txtFatorVelocidade");
    // An absent value leaves its field blank, which edicao() reads back as absent; writing 0
    // instead would turn it into a real value.
    if (e.elevacao)
        txtElevacao->setText(QString::number(*e.elevacao, 'f', 4));
    if (e.velocidade)
        txtVelocidade->setText(QString::number(*e.velocidade, 'f', 4));
    // The text is what edicao() parses later, so a factor survives only to six decimals and the
    // values above to four.
    txtFatorElevacao->setText(QString::number(e.fatorElevacao, 'f', 6));
    txtFatorVelocidade->setText(QString::number(e.fatorVelocidade, 'f', 6));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Elevação (m)")), txtElevacao);
    f->addRow(rotuloValor, txtVelocidade);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Fator Elevação")), txtFatorElevacao);
    f->addRow(vazao ? traduz(QT_TRANSLATE_NOOP("Corvane", "Fator Vazão"))
                    : traduz(QT_TRANSLATE_NOOP("Corvane", "Fator Velocidade")),
              txtFatorVelocidade);
    lay->addWidget(grupo);
    auto* nota = new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane",
                                 "As alterações serão aplicadas a todos os nós da tabela, a menos que, "
                                 "previamente, o usuário selecione na tabela os nós a serem modificados. Dica: "
                                 "use as funções de filtro da tabela.")),
        this);
    nota->setWordWrap(true);
    lay->addWidget(nota);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The box's accepted signal goes through aceita() first, so OK with nothing usable typed
    // leaves the dialog open.
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (aceita())
            accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
}

TEdicaoCondInicial1D TdlgEditaCondicaoInicial1D::edicao() const
{
    TEdicaoCondInicial1D e;
    e.elevacao = leOpcional(txtElevacao);
    e.velocidade = leOpcional(txtVelocidade);
    // A blank or unreadable factor counts as 1, the neutral multiplier, whereas a blank value
    // stays absent.
    e.fatorElevacao = leOpcional(txtFatorElevacao).value_or(1);
    e.fatorVelocidade = leOpcional(txtFatorVelocidade).value_or(1);
    return e;
}

bool TdlgEditaCondicaoInicial1D::aceita() const
{
    // Tests whether a value is present, not its size, so a typed 0 is enough. Factors alone do not
    // count.
    return leOpcional(txtElevacao) || leOpcional(txtVelocidade);
}

TdlgImportaCondInicial1D::TdlgImportaCondInicial1D(const QStringList& textos, const std::vector<double>& tempos,
                                                   QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgImportaCondInicial"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importa Cond. Inicial")));
    auto* f = new QFormLayout(this);
    cmbTempoCondInicial = nomeado<QComboBox>(this, "cmbTempoCondInicial");
    cmbTempoCondInicial->setMinimumWidth(160);
    // Texts and times are paired by position and the shorter list sets the end: three texts with
    // two times give two items.
    for (int i = 0; i < textos.size() && i < static_cast<int>(tempos.size()); ++i)
        cmbTempoCondInicial->addItem(textos[i], tempos[static_cast<std::size_t>(i)]);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo:")), cmbTempoCondInicial);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    f->addRow(botoes);
}

std::optional<double> TdlgImportaCondInicial1D::tempo() const
{
    // With no times listed there is no current item; without this test the missing data would read
    // as time 0.
    if (cmbTempoCondInicial->currentIndex() < 0)
        return std::nullopt;
    return cmbTempoCondInicial->currentData().toDouble();
}
