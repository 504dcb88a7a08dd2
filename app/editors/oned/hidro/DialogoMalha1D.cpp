/*
 * Lets the user pick one mesh from a dataset. The constructor copies titles and ids into the
 * combo, and the accept button passes the chosen id to the aceita callback, which decides whether
 * the dialog closes.
 */
#include "DialogoMalha1D.h"

#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "SqlDataset.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

TdlgSelecionaMalha1D::TdlgSelecionaMalha1D(corvane::SqlDataset& malhas, int atual, QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSelecionaMalha"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona Malha")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbMalha = nomeado<QComboBox>(this, "cmbMalha");
    cmbMalha->setMinimumWidth(260);
    // A closed dataset leaves the list empty. The walk moves the dataset's own cursor and leaves
    // it at the end. Each item carries its M1DID as data, which escolhe and escolhida rely on.
    if (malhas.Active())
        for (malhas.First(); !malhas.Eof(); malhas.Next())
            cmbMalha->addItem(malhas.FieldByName(QString::fromLatin1(col::MALHA1D::M1DTITULO)).AsString(),
                              malhas.FieldByName(QString::fromLatin1(col::MALHA1D::M1DID)).AsInteger());
    // Runs after the list is filled, since it searches the items for the id.
    escolhe(atual);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")), cmbMalha);
    lay->addLayout(f);
    auto* botoes = new QDialogButtonBox(this);
    btnAceitaMalha = botao(this, "btnAceitaMalha", QT_TRANSLATE_NOOP("Corvane", "Aceita"));
    btnCancelaMalha = botao(this, "btnCancelaMalha", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    botoes->addButton(btnAceitaMalha, QDialogButtonBox::AcceptRole);
    botoes->addButton(btnCancelaMalha, QDialogButtonBox::RejectRole);
    connect(btnAceitaMalha, &QPushButton::clicked, this,
            corvane::guarded(btnAceitaMalha, [this] { btnAceitaMalhaClick(); }));
    connect(btnCancelaMalha, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(botoes);
}

int TdlgSelecionaMalha1D::escolhida() const
{
    return cmbMalha->currentIndex() < 0 ? 0 : cmbMalha->currentData().toInt();
}

void TdlgSelecionaMalha1D::escolhe(int m1did)
{
    // An id that is not listed keeps the present selection, which after filling is the first mesh.
    const int i = cmbMalha->findData(m1did);
    if (i >= 0)
        cmbMalha->setCurrentIndex(i);
}

void TdlgSelecionaMalha1D::btnAceitaMalhaClick()
{
    // With an empty list the callback receives 0.
    if (!aceita || aceita(escolhida()))
        accept();
}
