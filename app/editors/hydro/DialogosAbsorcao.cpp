/*
 * Builds two forms in code and checks their input before they close as accepted. Each constructor
 * lays out its fields and calls tipoEBotoes for the kind choice and the buttons. OK leads to the
 * dialog's own click method, which either shows an error and leaves the dialog open or calls
 * accept(); Cancel rejects at once. The getters read the widgets at the moment of the call, so the
 * dialog must still exist when its result is fetched.
 */
#include "DialogosAbsorcao.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "MessageDlg.h"
#include "PaginaEntradas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The range is set ahead of the value, so the initial value goes to an edit that already has its
// limits. Both dialogs pass the same numbers: 0.1 to 1 starting at 1 for the maximum weight, and
// 0.1 to 10 starting at 2 for alfa.
TEditNum* limitado(QWidget* pai, const char* nome, double inicial, double minimo, double maximo)
{
    TEditNum* e = EditNumerico(pai, nome, 4, false);
    e->setMinValue(minimo);
    e->setMaxValue(maximo);
    e->setValue(inicial);
    return e;
}

// "Tipo 1" (the default) and "Tipo 2" in a group, and the OK and Cancel buttons.
QDialogButtonBox* tipoEBotoes(QDialog* d, QVBoxLayout* lay, QRadioButton*& t1, QRadioButton*& t2, const char* ok,
                              const char* cancela)
{
    // Radio buttons with the same parent exclude each other, so both must stay children of this
    // group box. The readers test just the first button and take kind 2 when it is not checked.
    auto* grp = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo")), d);
    auto* gl = new QHBoxLayout(grp);
    t1 = new QRadioButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo 1")), grp);
    t2 = new QRadioButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo 2")), grp);
    t1->setChecked(true);
    gl->addWidget(t1);
    gl->addWidget(t2);
    lay->addWidget(grp);
    // The box is returned with accepted still unconnected, so that each constructor can join it to
    // its own check. Connecting it to QDialog::accept here would close the dialog before the
    // values are checked.
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    bb->button(QDialogButtonBox::Ok)->setObjectName(QString::fromLatin1(ok));
    bb->button(QDialogButtonBox::Cancel)->setObjectName(QString::fromLatin1(cancela));
    QObject::connect(bb, &QDialogButtonBox::rejected, d, &QDialog::reject);
    lay->addWidget(bb);
    return bb;
}

} // namespace

TdlgInsereAutoNos::TdlgInsereAutoNos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgInsereAutoNos"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Grupo da Absorção")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout();
    txtTituloGrupo = new QLineEdit(this);
    txtTituloGrupo->setObjectName(QStringLiteral("txtTituloGrupo"));
    // The user can't type here and the constructor leaves it empty; the title can be filled
    // through the public member.
    txtTituloGrupo->setReadOnly(true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Grupo")), txtTituloGrupo);
    lay->addLayout(f);
    auto* centro = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada do Centro")), this);
    auto* fc = new QFormLayout(centro);
    txtCentroX = EditNumerico(centro, "txtCentroX", 4, true);
    txtCentroY = EditNumerico(centro, "txtCentroY", 4, true);
    txtAnguloCentro = EditNumerico(centro, "txtAnguloCentro", 4, true);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada X")), txtCentroX);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada Y ")), txtCentroY);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Ângulo")), txtAnguloCentro);
    lay->addWidget(centro);
    auto* dim = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Dimensão")), this);
    auto* fd = new QFormLayout(dim);
    txtComprimento = EditNumerico(dim, "txtComprimento", 4, false);
    txtLargura = EditNumerico(dim, "txtLargura", 4, false);
    fd->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Comprimento")), txtComprimento);
    fd->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Largura")), txtLargura);
    lay->addWidget(dim);
    auto* fp = new QFormLayout();
    txtPesoMaximo = limitado(this, "txtPesoMaximo", 1, 0.1, 1);
    txtAlfa = limitado(this, "txtAlfa", 2, 0.1, 10);
    fp->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Peso Máximo")), txtPesoMaximo);
    fp->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Alfa")), txtAlfa);
    lay->addLayout(fp);
    auto* bb = tipoEBotoes(this, lay, rgrTipo1, rgrTipo2, "btnCalculaAutoNos", "btnCancelaAutoNos");
    connect(bb, &QDialogButtonBox::accepted, this, &TdlgInsereAutoNos::btnCalculaAutoNosClick);
}

// Gives whatever the widgets hold, checked or not. A length and width above 0 are assured once the
// dialog has been accepted, because the click method tests both before accept().
TRetanguloAbsorcao TdlgInsereAutoNos::retangulo() const
{
    TRetanguloAbsorcao r;
    r.x0 = txtCentroX->Value();
    r.y0 = txtCentroY->Value();
    r.angulo = txtAnguloCentro->Value();
    r.comprimento = txtComprimento->Value();
    r.largura = txtLargura->Value();
    r.pesoMaximo = txtPesoMaximo->Value();
    r.alfa = txtAlfa->Value();
    r.tipo = rgrTipo1->isChecked() ? 1 : 2;
    return r;
}

void TdlgInsereAutoNos::btnCalculaAutoNosClick()
{
    // The negated comparison refuses 0 and negatives, and also a NaN, which a plain <= 0 test
    // would let through.
    if (!(txtComprimento->Value() > 0)) {
        corvane::showMessageBox(
            this, mtError,
            traduz(QT_TRANSLATE_NOOP("Corvane", "O comprimento deve ser preenchido com um valor maior que 0.")));
        return;
    }
    if (!(txtLargura->Value() > 0)) {
        corvane::showMessageBox(
            this, mtError,
            traduz(QT_TRANSLATE_NOOP("Corvane", "A largura deve ser preenchida com um valor maior que 0.")));
        return;
    }
    accept();
}

TdlgRecalculaCoefAbsorcao::TdlgRecalculaCoefAbsorcao(const std::vector<int>& nos, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRecalculaCoefAbsorcao"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Calcula Coeficientes")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout();
    cmbNoPivot = new QComboBox(this);
    cmbNoPivot->setObjectName(QStringLiteral("cmbNoPivot"));
    // The blank entry comes first, so it is the current one at opening, and it carries no data.
    // Node entries hold their number as item data as well as text, and both the check and pivo()
    // read the data.
    cmbNoPivot->addItem(QString());
    for (const int n : nos)
        cmbNoPivot->addItem(QString::number(n), n);
    rxtPesoMaximoAbs = limitado(this, "rxtPesoMaximoAbs", 1, 0.1, 1);
    txtAlfaAbs = limitado(this, "txtAlfaAbs", 2, 0.1, 10);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Principal")), cmbNoPivot);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Peso Máximo")), rxtPesoMaximoAbs);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Alfa")), txtAlfaAbs);
    lay->addLayout(f);
    auto* bb = tipoEBotoes(this, lay, rgrTipoAbs1, rgrTipoAbs2, "btnRecalculaCoefAbsorcao", "btnCancelaCalculo");
    connect(bb, &QDialogButtonBox::accepted, this, &TdlgRecalculaCoefAbsorcao::btnRecalculaCoefAbsorcaoClick);
}

// Returns 0 while the blank entry is chosen, since an invalid QVariant converts to 0. After
// acceptance it is one of the nodes given to the constructor.
int TdlgRecalculaCoefAbsorcao::pivo() const
{
    return cmbNoPivot->currentData().toInt();
}
double TdlgRecalculaCoefAbsorcao::pesoMaximo() const
{
    return rxtPesoMaximoAbs->Value();
}
double TdlgRecalculaCoefAbsorcao::alfa() const
{
    return txtAlfaAbs->Value();
}
int TdlgRecalculaCoefAbsorcao::tipo() const
{
    return rgrTipoAbs1->isChecked() ? 1 : 2;
}

void TdlgRecalculaCoefAbsorcao::btnRecalculaCoefAbsorcaoClick()
{
    // This tests for missing data and not for the value 0, so a node numbered 0 would still count
    // as a choice.
    if (cmbNoPivot->currentData().isNull()) {
        corvane::showMessageBox(this, mtError,
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó para ser o nó pivot.")));
        return;
    }
    accept();
}
