/*
 * Builds the filter settings dialog and holds the three steps it is made of, which take a bare
 * frame: prepare it, refuse bad settings, read the result. ConfiguraFilro prepares the frame,
 * shows the dialog through `mostra` and reads the settings only after an OK. The accept button
 * closes with OK only once RecusaFiltragem returns an empty text, so reading does not repeat the
 * checks. The program's instance is kept in a guarded pointer that the factory fills.
 */
#include "TdlgFiltragem.h"

#include <QPointer>

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "Extensions.h"
#include "GuardedAction.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "StrGdZv.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

QString RecusaFiltragem(const TframeFiltragem& f, const QString& fim)
{
    // Row 1 is the first row LeFiltragem reads, so a blank cell there counts as no node given.
    if (f.chkPreservaValoresEsp->isChecked() && f.grdNoSel->Cells(0, 1).trimmed().isEmpty())
        return traduz("Especifique os nós a serem preservados") + fim;
    // Equal limits are refused as well: a minimum of 5 with a maximum of 5 gives the message. The
    // values are compared only while the limits box is ticked.
    if (f.chkDefineLimites->isChecked() && f.txtValorMinFiltro->Value() >= f.txtValorMaxFiltro->Value())
        return traduz("O valor máximo deve ser maior que o valor mínimo") + fim;
    return {};
}

void PreparaNosFiltragem(TframeFiltragem& f, int numNos)
{
    // An unchanged count leaves the combo alone, so its selection survives a second showing.
    // Another count rebuilds it, for example 3 nodes give "1", "2", "3".
    if (f.cmbNoPreservado->count() != numNos) {
        f.cmbNoPreservado->clear();
        for (int n = 1; n <= numNos; ++n)
            f.cmbNoPreservado->addItem(QString::number(n));
    }
    f.grpNosPreservados->S()->setInterfaceLevel(f.chkPreservaValoresEsp->isChecked() ? alFull : alReadOnly);
    f.grpValoresLimites->S()->setInterfaceLevel(f.chkDefineLimites->isChecked() ? alFull : alReadOnly);
}

TEscolhaFiltragem LeFiltragem(const TframeFiltragem& f, int malid)
{
    TEscolhaFiltragem e;
    // Blank cells and texts that are no number convert to 0 and are skipped along with negative
    // numbers. A node listed twice is kept twice.
    if (f.chkPreservaValoresEsp->isChecked())
        for (int r = 1; r < f.grdNoSel->RowCount(); ++r)
            if (const int n = f.grdNoSel->Cells(0, r).trimmed().toInt(); n > 0)
                e.nofixo.push_back(n);
    const bool terra = f.chkPreservaFronteiraTerra->isChecked(), aberta = f.chkPreservaFronteiraAberta->isChecked();
    if (terra || aberta)
        ListaNosFronteira(malid, e.noFront, terra, aberta);
    e.tipoFiltro = f.chkUtilizaCoord->isChecked() ? 1 : 0;
    e.deflimites = f.chkDefineLimites->isChecked() ? 1 : 0;
    e.numRepeticoes = f.spnNumRepeticoes->value();
    e.valorMin = f.txtValorMinFiltro->Value();
    e.valorMax = f.txtValorMaxFiltro->Value();
    return e;
}

TdlgFiltragem::TdlgFiltragem(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("dlgFiltragem"));
    setWindowTitle(traduz("Filtragem"));
    auto* l = new QVBoxLayout(this);
    fraFiltra = new TframeFiltragem(this);
    fraFiltra->setObjectName(QStringLiteral("fraFiltra"));
    fraFiltra->chkUtilizaCoord->setChecked(true);
    l->addWidget(fraFiltra);
    auto* b = new QHBoxLayout();
    btnFazFiltragemCondIni = new TBitBtnZv(this);
    btnFazFiltragemCondIni->setObjectName(QStringLiteral("btnFazFiltragemCondIni"));
    btnFazFiltragemCondIni->setText(traduz("Realiza a Importação da Condição Inicial"));
    btnCancelaFiltragemCondIni = new TBitBtnZv(this);
    btnCancelaFiltragemCondIni->setObjectName(QStringLiteral("btnCancelaFiltragemCondIni"));
    btnCancelaFiltragemCondIni->setText(traduz("Cancela a Importação"));
    b->addStretch(1);
    b->addWidget(btnFazFiltragemCondIni);
    b->addWidget(btnCancelaFiltragemCondIni);
    l->addLayout(b);
    connect(btnFazFiltragemCondIni, &QPushButton::clicked, this,
            corvane::guarded(btnFazFiltragemCondIni, [this] { btnFazFiltragemCondIniClick(); }));
    // Cancelling skips the checks; any result other than mrOk makes ConfiguraFilro return false.
    connect(btnCancelaFiltragemCondIni, &QPushButton::clicked, this,
            corvane::guarded(btnCancelaFiltragemCondIni, [this] { done(mrCancel); }));
    mostra = [](TdlgFiltragem& d) { return d.exec(); };
}

void TdlgFiltragem::btnFazFiltragemCondIniClick()
{
    const QString recusa = RecusaFiltragem(*fraFiltra);
    // A refusal leaves the dialog open with the settings as typed.
    if (!recusa.isEmpty()) {
        corvane::showMessageBox(this, mtError, recusa, mbOK);
        return;
    }
    done(mrOk);
}

bool TdlgFiltragem::ConfiguraFilro(int malid, int numNos, int& nfront, int& nesp, int& tipoFiltro, int& deflimites,
                                   int& numRepeticoes, double& valorMin, double& valorMax, TIntArray& noFront,
                                   TIntArray& nofixo)
{
    PreparaNosFiltragem(*fraFiltra, numNos);
    // This must come before the first write to an out-argument, because callers rely on them being
    // untouched after a cancel. An empty `mostra` counts as not accepted.
    if (!mostra || mostra(*this) != mrOk)
        return false;
    TEscolhaFiltragem e = LeFiltragem(*fraFiltra, malid);
    noFront = std::move(e.noFront);
    nofixo = std::move(e.nofixo);
    // The counts are taken from the out-arguments because the lists in `e` have just been moved
    // away.
    nfront = static_cast<int>(noFront.size());
    nesp = static_cast<int>(nofixo.size());
    tipoFiltro = e.tipoFiltro;
    deflimites = e.deflimites;
    numRepeticoes = e.numRepeticoes;
    valorMin = e.valorMin;
    valorMax = e.valorMax;
    return true;
}

namespace {

QPointer<TdlgFiltragem>& instanciaFiltragem()
{
    // QPointer turns null by itself when the dialog is destroyed, so dlgFiltragem() does not
    // return a dangling pointer.
    static QPointer<TdlgFiltragem> d;
    return d;
}

} // namespace

TdlgFiltragem* dlgFiltragem()
{
    return instanciaFiltragem();
}

QWidget* CriaDlgFiltragem()
{
    instanciaFiltragem() = new TdlgFiltragem();
    return instanciaFiltragem();
}
