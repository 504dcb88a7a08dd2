/*
 * Asks for changes to boundary nodes, where a box left empty means that the value is not to be
 * altered. The constructor builds the form for an open or a land boundary; the land form adds the
 * node types. limpa and preenche set the entries, while terra and aberta read them back as
 * optional values. OK calls accept, which first refuses unreadable or disallowed numbers and then
 * an entry that changes nothing, and closes the dialog only after both checks.
 */
#include "TdlgFronteiraTransporte.h"

#include "ConstrutorForm.h"
#include "FronteirasTransporte.h"
#include "MessageDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// Accepts a comma or a point as the decimal sign, so "1,5" gives 1.5, while "1.234,5" becomes
// "1.234.5" and fails. Empty and unreadable text both return no value; confereNumeros tells them
// apart.
std::optional<double> numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

TdlgAlteraFronteira::TdlgAlteraFronteira(bool aberta, QWidget* parent) : QDialog(parent), aberta_(aberta)
{
    setObjectName(aberta ? QStringLiteral("dlgAlteraFronteiraAberta") : QStringLiteral("dlgAlteraFronteiraTerra"));
    setWindowTitle(traduz(aberta ? QT_TRANSLATE_NOOP("Corvane", "Altera Fronteira Aberta")
                                 : QT_TRANSLATE_NOOP("Corvane", "Altera Fronteira de Terra")));
    auto* lay = new QVBoxLayout(this);
    auto* nota =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "As alterações valem para todas as linhas da tabela, a menos que elas "
                                            "sejam antes restringidas pelo filtro da tabela.")),
                   this);
    nota->setWordWrap(true);
    lay->addWidget(nota);
    auto* f = new QFormLayout;
    txtValor = nomeado<QLineEdit>(this, aberta ? "txtLimiteConcentracao" : "txtConcentracaoTerra");
    f->addRow(
        traduz(aberta ? QT_TRANSLATE_NOOP("Corvane", "Valor Limite") : QT_TRANSLATE_NOOP("Corvane", "Fluxo ou Valor")),
        txtValor);
    txtTransicao = nomeado<QLineEdit>(this, aberta ? "txtPeriodoTransicao" : "txtTempoTransicao");
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Transição")), txtTransicao);
    lay->addLayout(f);
    if (!aberta) {
        auto* g = nomeado<QGroupBox>(this, "rgrTipoNo");
        g->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo do Nó")));
        auto* gl = new QVBoxLayout(g);
        auto* grupo = new QButtonGroup(g);
        // The "no change" button comes first, so a button's index is the node type plus one. The
        // methods below rely on this shift.
        std::vector<const char*> itens = {QT_TRANSLATE_NOOP("Corvane", "Não Altera")};
        itens.insert(itens.end(), TiposNoTerra().begin(), TiposNoTerra().end());
        for (const char* item : itens) {
            auto* r = new QRadioButton(traduz(item), g);
            grupo->addButton(r);
            gl->addWidget(r);
            rgrTipoNo.push_back(r);
        }
        lay->addWidget(g);
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &TdlgAlteraFronteira::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
    // Comes last because it needs the boxes and buttons to exist; it also checks "no change" in
    // the land form.
    limpa();
}

void TdlgAlteraFronteira::limpa()
{
    txtValor->clear();
    txtTransicao->clear();
    if (!rgrTipoNo.empty())
        rgrTipoNo.front()->setChecked(true);
}

void TdlgAlteraFronteira::preenche(double valor, double transicao, int tipoNo)
{
    txtValor->setText(QString::number(valor, 'g', 15));
    // Fifteen digits keep a typed decimal as it was: 0.1 shows as "0.1", where seventeen would
    // show 0.10000000000000001.
    txtTransicao->setText(QString::number(transicao, 'g', 15));
    // Type 0 checks button 1. A type outside the list leaves the checked button as it is, and the
    // open form has no buttons, so the test fails there for any type.
    if (tipoNo >= 0 && size_t(tipoNo) + 1 < rgrTipoNo.size())
        rgrTipoNo[size_t(tipoNo) + 1]->setChecked(true);
}

TAlteracaoTerra TdlgAlteraFronteira::terra() const
{
    TAlteracaoTerra a;
    a.valor = numero(txtValor);
    a.transicao = numero(txtTransicao);
    // Starts at 1 to skip "no change"; with that button checked, tipoNo stays without a value.
    for (size_t i = 1; i < rgrTipoNo.size(); ++i)
        if (rgrTipoNo[i]->isChecked())
            a.tipoNo = int(i) - 1;
    return a;
}

TAlteracaoAberta TdlgAlteraFronteira::aberta() const
{
    return {numero(txtValor), numero(txtTransicao)};
}

std::optional<QString> TdlgAlteraFronteira::confereNumeros() const
{
    // A box that holds text must hold a number: it is never taken as empty.
    for (const QLineEdit* e : {txtValor, txtTransicao})
        if (!e->text().trimmed().isEmpty() && !numero(e))
            return traduz(QT_TRANSLATE_NOOP("Corvane", "O valor \"%1\" não é um número.")).arg(e->text().trimmed());
    // A lateral source of normal flux takes no negative flux.
    if (!aberta_ && rgrTipoNo.size() > 3 && rgrTipoNo[3]->isChecked() && terra().valor && *terra().valor < 0)
        return traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "O fluxo de um nó do tipo 2 - Prescrição do Fluxo Normal Tipo Fonte Lateral "
                                        "não pode ser negativo."));
    return std::nullopt;
}

void TdlgAlteraFronteira::accept()
{
    // Must come before the test for an empty entry: numero gives no value for "abc" either, so
    // that text would otherwise be reported as nothing entered.
    if (const std::optional<QString> erro = confereNumeros()) {
        if (recusa)
            recusa(*erro);
        else
            corvane::showMessageBox(this, mtError, *erro);
        return;
    }
    // One filled box or a chosen node type is enough. A typed 0 counts as a change, because the
    // test asks whether a value is present and not what it is.
    const bool vazio =
        aberta_ ? !aberta().valor && !aberta().periodo : !terra().valor && !terra().transicao && !terra().tipoNo;
    if (vazio) {
        const QString texto =
            traduz(aberta_ ? QT_TRANSLATE_NOOP("Corvane", "Especifique um valor limite ou um período de transição.")
                           : QT_TRANSLATE_NOOP("Corvane",
                                               "Especifique um fluxo ou valor, ou tempo de transição ou um "
                                               "tipo de nó."));
        if (recusa)
            recusa(texto);
        else
            corvane::showMessageBox(this, mtError, texto);
        return;
    }
    QDialog::accept();
}
