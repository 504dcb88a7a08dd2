/*
 * Builds the two node dialogs and keeps value fields and smoothing ticks consistent. The
 * constructor creates the controls, then connects both cancel buttons and the two ticks whose
 * smoothing replaces a typed value. A tick on either one clears and locks its field through the
 * matching click method. The accept buttons are left unconnected here, and all controls are public
 * for the code that fills and reads them.
 */
#include "dlgEditaNo.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"

#include <QGroupBox>
#include <QSpinBox>

namespace meshview {

TDialogosEditaNo::TDialogosEditaNo(QWidget* janela) : QObject(janela)
{
    montaEditaNo(janela);
    montaNoModSed(janela);
    // clicked fires when the user operates the box, not when code calls setChecked. Code that
    // changes the tick itself must call chkSuavizahClick() afterwards, or the field keeps its
    // former lock state.
    connect(chkSuavizah, &QCheckBox::clicked, this, [this] { chkSuavizahClick(); });
    connect(chkSuavizarugosidade, &QCheckBox::clicked, this, [this] { chkSuavizarugosidadeClick(); });
    connect(btnCancelaEdicaoNo, &QPushButton::clicked, this, [this] { dlgEditaNo->Close(mrCancel); });
    connect(btnCancelaEdicaoNoModSed, &QPushButton::clicked, this, [this] { dlgEditaNoModSed->Close(mrCancel); });
}

void TDialogosEditaNo::montaEditaNo(QWidget* janela)
{
    dlgEditaNo = new TDialogZv(janela);
    dlgEditaNo->setObjectName(QStringLiteral("dlgEditaNo"));
    dlgEditaNo->setCaption(textoDialogo("Edita Nó"));
    dlgEditaNo->resize(420, 300);
    QWidget* d = dlgEditaNo;
    txtCotaDoFundo = campoNumerico(d, "txtCotaDoFundo", "h = - Z do fundo (m)", {12, 30, 150, 24}, 4);
    txtRugosidade = campoNumerico(d, "txtRugosidade", "Rugosidade (m)", {12, 80, 150, 24}, 0);
    txtRugosidade->setMask(QStringLiteral("0.0000E+00"));
    auto* fatores = new QGroupBox(textoDialogo("Soma o valor acima ao valor atual multiplicado pelo fator"), d);
    fatores->setGeometry(176, 8, 232, 104);
    txtFatorZfundo = campoNumerico(fatores, "txtFatorZfundo", nullptr, {12, 26, 120, 24}, 6);
    txtFatorRugosidade = campoNumerico(fatores, "txtFatorRugosidade", nullptr, {12, 66, 120, 24}, 6);
    // By the group's caption the result is typed value plus current value times factor. A factor
    // of 1 thus makes the typed value a plain offset: 0.5 typed over 2.0 gives 2.5, while a factor
    // of 0 would give 0.5.
    txtFatorZfundo->setValue(1.0);
    txtFatorRugosidade->setValue(1.0);
    chkSuaviza = caixaMarcacao(d, "chkSuaviza", "Suaviza coordenadas X e Y", {12, 128, 260, 22});
    chkSuavizah = caixaMarcacao(d, "chkSuavizah", "Suaviza h = - Z", {12, 154, 260, 22});
    chkSuavizarugosidade = caixaMarcacao(d, "chkSuavizarugosidade", "Suaviza rugosidade", {12, 180, 260, 22});
    (new QLabel(textoDialogo("Número de vezes"), d))->setGeometry(12, 212, 140, 22);
    spnNumVezesFiltro = new QSpinBox(d);
    spnNumVezesFiltro->setObjectName(QStringLiteral("spnNumVezesFiltro"));
    // The lower bound keeps the repeat count at one or more, so a ticked smoothing can't be paired
    // with zero passes.
    spnNumVezesFiltro->setRange(1, 1000);
    spnNumVezesFiltro->setValue(1);
    spnNumVezesFiltro->setGeometry(156, 210, 80, 24);
    btnAceitaEdicaoNo = botaoDialogo(d, "btnAceitaEdicaoNo", "Aceita", {110, 256, 90, 28});
    btnCancelaEdicaoNo = botaoDialogo(d, "btnCancelaEdicaoNo", "Cancela", {210, 256, 90, 28});
}

void TDialogosEditaNo::montaNoModSed(QWidget* janela)
{
    dlgEditaNoModSed = new TDialogZv(janela);
    dlgEditaNoModSed->setObjectName(QStringLiteral("dlgEditaNoModSed"));
    dlgEditaNoModSed->setCaption(textoDialogo("Edita Nó"));
    dlgEditaNoModSed->resize(260, 147);
    QWidget* d = dlgEditaNoModSed;
    txtLimiteErosao = campoNumerico(d, "txtLimiteErosao", "Limite Erosão (m)", {12, 26, 120, 24}, 4);
    // The label is created apart from its field, which gets nullptr as its caption, so that a
    // pointer to it remains and both can be shown or hidden together.
    lblTipoNoFrontTerraMS = new QLabel(textoDialogo("Tipo do Nó"), d);
    lblTipoNoFrontTerraMS->setObjectName(QStringLiteral("lblTipoNoFrontTerraMS"));
    lblTipoNoFrontTerraMS->setGeometry(140, 8, 110, 18);
    txtTipoNoFrontTerraMS = campoNumerico(d, "txtTipoNoFrontTerraMS", nullptr, {140, 26, 100, 24}, 0);
    // The buttons sit at the bottom of the shorter (107) and the taller (147) form alike.
    btnAceitaEdicaoNoModSed = botaoDialogo(d, "btnAceitaEdicaoNoModSed", "Aceita", {30, 64, 90, 28});
    // With y 64 and height 28 the buttons end at 92, which leaves them fully visible even at a
    // form height of 107.
    btnCancelaEdicaoNoModSed = botaoDialogo(d, "btnCancelaEdicaoNoModSed", "Cancela", {130, 64, 90, 28});
}

// Unticking only unlocks the field: the text erased by the tick isn't kept anywhere and doesn't
// come back.
void TDialogosEditaNo::chkSuavizahClick()
{
    const bool on = chkSuavizah->isChecked();
    if (on)
        txtCotaDoFundo->setText(QString());
    txtCotaDoFundo->setReadOnly(on);
}

// Works like chkSuavizahClick() on the roughness field. chkSuaviza needs no counterpart, as this
// dialog has no field for X and Y.
void TDialogosEditaNo::chkSuavizarugosidadeClick()
{
    const bool on = chkSuavizarugosidade->isChecked();
    if (on)
        txtRugosidade->setText(QString());
    txtRugosidade->setReadOnly(on);
}

} // namespace meshview
