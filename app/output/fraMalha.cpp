/*
 * Builds the mesh drawing settings frame: a reduction factor, the treatment of inner lines in
 * quadratic elements, and a numbering group with its files, choices and font. The four numbering
 * boxes decide, through numberingClicked, which of the two file fields can be used. A caller opens
 * or closes the frame as a whole with setInterfaceLevel, whose level is kept in the numbering
 * group and read back from there.
 */
#include "SettingsFrames.h"

#include "FrameParts.h"

#include "EditNum.h"
#include "Extensions.h"
#include "FileDialogs.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QCoreApplication>
#include <QFontComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace frameparts;

} // namespace

// Makes the controls with their defaults, connects them, and ends with numberingClicked, which
// touches both file rows and the four boxes and so needs all of them to exist.
TframeMalha::TframeMalha(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frameMalha"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(label(this, "lblFatordereduo", "Fator de redução"), 0, 0);
    txtFatordereducao = named(new TEditNumKqz(this), "txtFatordereducao");
    txtFatordereducao->setDecimalPlaces(2);
    txtFatordereducao->setValue(1.0);
    top->addWidget(txtFatordereducao, 0, 1);
    layout->addLayout(top);
    rgrLinhasInternas = named(new TRadioGroupZv(this), "rgrLinhasInternas");
    rgrLinhasInternas->setTitle(tr("Traça linhas internas em elementos quadráticos"));
    rgrLinhasInternas->setItems(
        {tr("Não"), tr("Quadriláteros e triangulos lineares"), tr("Triangulariza todos os elementos quadráticos")});
    rgrLinhasInternas->setItemIndex(1);
    layout->addWidget(rgrLinhasInternas);

    grpNumeracao = named(new TGroupBoxZv(this), "grpNumeracao");
    grpNumeracao->setTitle(tr("Numeração "));
    auto* g = new QGridLayout(grpNumeracao);
    g->addWidget(label(grpNumeracao, "lblArquivocomanmera", "Arquivo com a numeração dos elementos"), 0, 0, 1, 2);
    txtArqNumElem = named(new TEditZv(grpNumeracao), "txtArqNumElem");
    btnAbreArqNumElem = named(new TBitBtnZv(grpNumeracao), "btnAbreArqNumElem");
    g->addWidget(txtArqNumElem, 1, 0);
    g->addWidget(btnAbreArqNumElem, 1, 1);
    g->addWidget(label(grpNumeracao, "lblArqNumProp", "Arquivo com a numeração das propriedades"), 2, 0, 1, 2);
    txtArqNumProp = named(new TEditZv(grpNumeracao), "txtArqNumProp");
    btnAbreArqNumProp = named(new TBitBtnZv(grpNumeracao), "btnAbreArqNumProp");
    g->addWidget(txtArqNumProp, 3, 0);
    g->addWidget(btnAbreArqNumProp, 3, 1);
    for (TBitBtnZv* b : {btnAbreArqNumElem, btnAbreArqNumProp}) {
        b->setText(QStringLiteral("..."));
        b->setToolTip(tr("Procura o arquivo"));
    }
    const char* checks[4][2] = {{"chkNumProf", "Batimetria (h = -Z do fundo)"},
                                {"chkNumRug", "Rugosidade"},
                                {"chkNumNos", "Nós"},
                                {"chkNumElem", "Elementos"}};
    // Holds the addresses of the members, so the loop can both create each box and store it in its
    // member.
    TCheckBoxZv** boxes[4] = {&chkNumProf, &chkNumRug, &chkNumNos, &chkNumElem};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = named(new TCheckBoxZv(grpNumeracao), checks[i][0]);
        (*boxes[i])->setText(tr(checks[i][1]));
        // Two boxes to a row: i = 0 and 1 go to row 4, i = 2 and 3 to row 5, which leaves row 6
        // free for the font size.
        g->addWidget(*boxes[i], 4 + i / 2, i % 2);
        // clicked answers only to the user. Code that ticks a box with setChecked does not refresh
        // the file fields this way.
        connect(*boxes[i], &QCheckBox::clicked, this, [this] { numberingClicked(); });
    }
    g->addWidget(label(grpNumeracao, "LabelPl1", "Tam. Fonte"), 6, 0);
    txtTamFonte = named(new TEditNumKqz(grpNumeracao), "txtTamFonte");
    txtTamFonte->setDecimalPlaces(2);
    txtTamFonte->setValue(0.20);
    g->addWidget(txtTamFonte, 6, 1);
    g->addWidget(label(grpNumeracao, "LabelZv2", "Fonte"), 7, 0);
    cmbFonte = named(new QFontComboBox(grpNumeracao), "cmbFonte");
    cmbFonte->setFontFilters(QFontComboBox::ScalableFonts);
    cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial Narrow")));
    g->addWidget(cmbFonte, 7, 1);
    layout->addWidget(grpNumeracao);

    // Shared by both file buttons. The connections keep their own copies of the lambda, since this
    // local one is gone when the constructor returns. If the dialog is not accepted, the field
    // keeps its text.
    auto pick = [this](TEditZv* edit) {
        TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
        if (d.Execute(this))
            edit->setText(d.FileName());
    };
    connect(btnAbreArqNumElem, &QPushButton::clicked, this, [pick, this] { pick(txtArqNumElem); });
    connect(btnAbreArqNumProp, &QPushButton::clicked, this, [pick, this] { pick(txtArqNumProp); });
    // No box is ticked yet, so both file rows start read-only.
    numberingClicked();
}

// The numbering group stands for the whole frame, as setInterfaceLevel gives it the level
// unchanged.
TAccessLevel TframeMalha::interfaceLevel() const
{
    return grpNumeracao->S()->InterfaceLevel();
}

// Passes the level on to the parts of the frame. The group and the reduction factor take it as it
// is, but the choices know only open or denied: with alReadOnly the factor becomes read-only while
// the radio group and the four boxes become alDenied.
void TframeMalha::setInterfaceLevel(TAccessLevel v)
{
    grpNumeracao->S()->setInterfaceLevel(v);
    txtFatordereducao->S()->setInterfaceLevel(v);
    const TAccessLevel choices = v == alFull ? alFull : alDenied;
    corvane::attachExtensions(rgrLinhasInternas)->setInterfaceLevel(choices);
    for (TCheckBoxZv* c : {chkNumProf, chkNumRug, chkNumNos, chkNumElem})
        c->S()->setInterfaceLevel(choices);
}

// Sets the access of each file field together with its button. The element file depends on
// chkNumElem alone; the property file is open while at least one of the other three is ticked.
// With only chkNumNos ticked, the property file is open and the element file read-only. Names
// already entered are not cleared when a row closes.
void TframeMalha::numberingClicked()
{
    const TAccessLevel elem = chkNumElem->isChecked() ? alFull : alReadOnly;
    const TAccessLevel prop =
        (chkNumRug->isChecked() || chkNumProf->isChecked() || chkNumNos->isChecked()) ? alFull : alReadOnly;
    txtArqNumElem->S()->setInterfaceLevel(elem);
    btnAbreArqNumElem->S()->setInterfaceLevel(elem);
    txtArqNumProp->S()->setInterfaceLevel(prop);
    btnAbreArqNumProp->S()->setInterfaceLevel(prop);
}
