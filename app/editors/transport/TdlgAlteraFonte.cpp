#include "TdlgAlteraFonte.h"

#include "ConstrutorForm.h"
#include "MessageDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgAlteraFonte::TdlgAlteraFonte(QChar tipo, QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgAlteraFonte"));
    setWindowTitle(traduz("Altera Fonte "));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    const auto caixa = [&](const char* nome, const char* rotulo) {
        auto* e = nomeado<QLineEdit>(this, nome);
        f->addRow(traduz(rotulo), e);
        return e;
    };
    cmbNoInicialFonte = caixa("cmbNoInicialFonte", "Nó Inicial");
    cmbNoFinalFonte = caixa("cmbNoFinalFonte", "Nó Final");
    for (QLineEdit* e : {cmbNoInicialFonte, cmbNoFinalFonte})
        e->setValidator(new QIntValidator(1, 99999999, e));
    txtConcentracao = caixa("txtConcentracaoAltera", "Concentração");
    txtDiluicao = caixa("txtDiluicaoAltera", "Diluição");
    txtConcMax = caixa("txtConcMaxAltera", "Conc. Max.");
    txtConcMin = caixa("txtConcMinAltera", "Conc. Min.");
    txtHoraInicial = caixa("txtHoraInicialAltera", "Hora Inicial");
    txtHoraFinal = caixa("txtHoraFinalAltera", "Hora Final");
    const bool p = tipo == QLatin1Char('P'), t = tipo == QLatin1Char('T');
    const auto mostra = [f](QLineEdit* e, bool sim) { f->setRowVisible(e, sim); };
    mostra(txtConcentracao, p || t);
    mostra(txtHoraInicial, t);
    mostra(txtHoraFinal, t);
    mostra(txtConcMax, !p && !t);
    mostra(txtConcMin, !p && !t);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->setObjectName(QStringLiteral("bbxAlteraFonte"));
    connect(botoes, &QDialogButtonBox::accepted, this, [this] { btnOKFonteClick(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
}

TAlteracaoFonte TdlgAlteraFonte::alteracao() const
{
    TAlteracaoFonte a;
    a.noInicial = cmbNoInicialFonte->text().trimmed().toInt();
    a.noFinal = cmbNoFinalFonte->text().trimmed().toInt();
    a.concentracao = txtConcentracao->text();
    a.diluicao = txtDiluicao->text();
    a.concMax = txtConcMax->text();
    a.concMin = txtConcMin->text();
    a.horaInicial = txtHoraInicial->text();
    a.horaFinal = txtHoraFinal->text();
    return a;
}

void TdlgAlteraFonte::btnOKFonteClick()
{
    const auto aviso = [this](const char* texto) {
        if (avisa)
            avisa(traduz(texto));
        else
            corvane::showMessageBox(this, mtWarning, traduz(texto));
    };
    const TAlteracaoFonte a = alteracao();
    if (a.noInicial <= 0)
        return aviso("Selecione um nó inicial.");
    if (!cmbNoFinalFonte->text().trimmed().isEmpty() && a.noFinal < a.noInicial)
        return aviso("O nó final deve ser maior ou igual ao inicial.");
    accept();
}
