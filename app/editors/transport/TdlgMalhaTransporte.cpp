/*
 * Lets the user pick a mesh of one study and returns its key, with 0 standing for no choice. The
 * list pairs each mesh name with its key as item data. The caller fills the list before showing
 * the dialog, since the fill also decides whether OK can be pressed.
 */
#include "TdlgMalhaTransporte.h"

#include "ConstrutorForm.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TdlgMalhaTransporte::TdlgMalhaTransporte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMalha"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona Malha")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbMalha = nomeado<QComboBox>(this, "cmbMalha");
    cmbMalha->setMinimumContentsLength(30);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")), cmbMalha);
    lay->addLayout(f);
    botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
}

bool TdlgMalhaTransporte::carrega(int estid)
{
    cmbMalha->clear();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MALID, MALNOME FROM MALHA WHERE ESTID = :ESTID ORDER BY MALNOME"));
    q.SetParam(QStringLiteral("ESTID"), estid);
    // Column 1 (MALNOME) is what the user sees and column 0 (MALID) is what malha() returns, so
    // the order of the SELECT columns matters here.
    for (q.Open(); !q.Eof(); q.Next())
        cmbMalha->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
    botoes->button(QDialogButtonBox::Ok)->setEnabled(cmbMalha->count() > 0);
    return cmbMalha->count() > 0;
}

int TdlgMalhaTransporte::malha() const
{
    // An empty list has index -1, which becomes 0.
    return cmbMalha->currentIndex() >= 0 ? cmbMalha->currentData().toInt() : 0;
}

int EscolheMalhaTransporte(QWidget* pai, int estid)
{
    TdlgMalhaTransporte d(pai);
    // The result of carrega is not needed: for a study without meshes the dialog still opens, with
    // OK disabled, and the call ends in 0.
    d.carrega(estid);
    return d.exec() == QDialog::Accepted ? d.malha() : 0;
}
