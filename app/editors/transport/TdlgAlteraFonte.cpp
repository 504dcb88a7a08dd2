/*
 * Collects the values to write into a range of source nodes. The constructor builds the boxes for
 * every source type and hides the rows the given type has no use for, so reading them back needs
 * no case by type. The node lists start empty: listaNos has to fill them before escolheNoInicial
 * can find a node. OK goes through btnOKFonteClick, which reads the entries with alteracao and
 * closes the dialog once the node range holds.
 */
#include "TdlgAlteraFonte.h"

#include "ConstrutorForm.h"
#include "MessageDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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
    cmbNoInicialFonte = nomeado<QComboBox>(this, "cmbNoInicialFonte");
    f->addRow(traduz("Nó Inicial"), cmbNoInicialFonte);
    cmbNoFinalFonte = nomeado<QComboBox>(this, "cmbNoFinalFonte");
    f->addRow(traduz("Nó Final"), cmbNoFinalFonte);
    txtConcentracao = caixa("txtConcentracaoAltera", "Concentração");
    txtDiluicao = caixa("txtDiluicaoAltera", "Diluição");
    txtConcMax = caixa("txtConcMaxAltera", "Conc. Max.");
    txtConcMin = caixa("txtConcMinAltera", "Conc. Min.");
    txtHoraInicial = caixa("txtHoraInicialAltera", "Hora Inicial");
    txtHoraFinal = caixa("txtHoraFinalAltera", "Hora Final");
    // A letter other than P and T gets the maximum and minimum boxes; the dilution row stays
    // visible for every type.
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

void TdlgAlteraFonte::listaNos(const TItensGrade& nos)
{
    for (QComboBox* c : {cmbNoInicialFonte, cmbNoFinalFonte}) {
        c->clear();
        for (const TItemGrade& i : nos)
            c->addItem(i.texto, i.valor);
        // Qt selects the first item added to an empty combo box, so the choice is cleared again;
        // otherwise the first node would pass as the user's choice.
        c->setCurrentIndex(-1);
    }
}

void TdlgAlteraFonte::escolheNoInicial(int no)
{
    cmbNoInicialFonte->setCurrentIndex(cmbNoInicialFonte->findText(QString::number(no)));
}

TAlteracaoFonte TdlgAlteraFonte::alteracao() const
{
    TAlteracaoFonte a;
    // With no node chosen the text is empty and toInt gives 0, which the OK check takes as not
    // chosen.
    a.noInicial = cmbNoInicialFonte->currentText().trimmed().toInt();
    a.noFinal = cmbNoFinalFonte->currentText().trimmed().toInt();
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
    // The final node may stay unchosen, and then noFinal is 0 and is not compared. With initial
    // node 12, a final node 7 is refused and 12 is accepted.
    if (cmbNoFinalFonte->currentIndex() >= 0 && a.noFinal < a.noInicial)
        return aviso("O nó final deve ser maior ou igual ao inicial.");
    accept();
}
