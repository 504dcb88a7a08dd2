/*
 * Builds the settings frame for a filter: a repetition count, check boxes for what is to be
 * preserved, a list of selected nodes and a pair of limit values. The constructor makes and wires
 * the controls, and the node group and the limits group are opened only while their check boxes
 * are ticked. Nodes go from the combo box to the grid and out again through two buttons. The grid
 * cells themselves are the list, so the insert and remove handlers must agree on its row layout.
 */
#include "SettingsFrames.h"

#include "FrameParts.h"

#include "DatabaseError.h"
#include "EditNum.h"
#include "Extensions.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "StrGdZv.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace frameparts;

// Sets the initial tick before the caller has connected anything, so no toggled handler sees it.
// What depends on the tick has to be set by hand in the constructor.
TCheckBoxZv* check(QWidget* parent, const char* name, const char* text, bool checked)
{
    auto* c = named(new TCheckBoxZv(parent), name);
    c->setText(tr(text));
    c->setChecked(checked);
    return c;
}

} // namespace

TframeFiltragem::TframeFiltragem(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frameFiltragem"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(label(this, "LabelPl29", "Repetições:"), 0, 0);
    spnNumRepeticoes = named(new TSpinEditzv(this), "spnNumRepeticoes");
    spnNumRepeticoes->setRange(1, 100);
    spnNumRepeticoes->setValue(1);
    top->addWidget(spnNumRepeticoes, 0, 1);
    layout->addLayout(top);
    chkUtilizaCoord = check(this, "chkUtilizaCoord", "Pondera pelas coordenadas da malha", false);
    chkPreservaFronteiraTerra =
        check(this, "chkPreservaFronteiraTerra", "Preserva valores em fronteira de terra", true);
    chkPreservaValoresEsp = check(this, "chkPreservaValoresEsp", "Preserva valores em Nós Selecionados", false);
    for (QWidget* w : {static_cast<QWidget*>(chkUtilizaCoord), static_cast<QWidget*>(chkPreservaFronteiraTerra),
                       static_cast<QWidget*>(chkPreservaValoresEsp)})
        layout->addWidget(w);

    grpNosPreservados = named(new TGroupBoxZv(this), "grpNosPreservados");
    auto* nodes = new QGridLayout(grpNosPreservados);
    nodes->addWidget(label(grpNosPreservados, "LabelPl30", "Nó"), 0, 0);
    nodes->addWidget(label(grpNosPreservados, "LabelPl32", "Nós Selecionados"), 0, 2);
    cmbNoPreservado = named(new QComboBox(grpNosPreservados), "cmbNoPreservado");
    // Must come before the returnPressed connection below: a combo box that is not editable has no
    // line edit, and lineEdit() would return null.
    cmbNoPreservado->setEditable(true);
    nodes->addWidget(cmbNoPreservado, 1, 0);
    btnInsereNoLista = named(new TBitBtnZv(grpNosPreservados), "btnInsereNoLista");
    btnInsereNoLista->setText(QStringLiteral(">"));
    btnInsereNoLista->setToolTip(tr("Seleciona o nó"));
    btnRemoveNoLista = named(new TBitBtnZv(grpNosPreservados), "btnRemoveNoLista");
    btnRemoveNoLista->setText(QStringLiteral("<"));
    btnRemoveNoLista->setToolTip(tr("Desseleciona o nó"));
    nodes->addWidget(btnInsereNoLista, 1, 1);
    nodes->addWidget(btnRemoveNoLista, 2, 1);
    grdNoSel = named(new TStringGridZv(grpNosPreservados), "grdNoSel");
    grdNoSel->setColCount(1);
    // Row 0 is the heading and row 1 a blank cell, which is how an empty list looks. The grid
    // never has fewer than these two rows.
    grdNoSel->setRowCount(2);
    grdNoSel->setCells(0, 0, tr("Nó"));
    grdNoSel->setSelectionBehavior(QAbstractItemView::SelectRows);
    nodes->addWidget(grdNoSel, 1, 2, 3, 1);
    layout->addWidget(grpNosPreservados);

    chkDefineLimites = check(this, "chkDefineLimites", "Define Valores Limitantes", false);
    layout->addWidget(chkDefineLimites);
    grpValoresLimites = named(new TGroupBoxZv(this), "grpValoresLimites");
    auto* limits = new QGridLayout(grpValoresLimites);
    limits->addWidget(label(grpValoresLimites, "LabelPl33", "Minimum"), 0, 0);
    limits->addWidget(label(grpValoresLimites, "LabelPl34", "Máximo"), 0, 1);
    txtValorMinFiltro = named(new TEditNumKqz(grpValoresLimites), "txtValorMinFiltro");
    txtValorMaxFiltro = named(new TEditNumKqz(grpValoresLimites), "txtValorMaxFiltro");
    for (TEditNumKqz* e : {txtValorMinFiltro, txtValorMaxFiltro}) {
        e->setDecimalPlaces(4);
        e->setNegativeAccepted(true);
    }
    limits->addWidget(txtValorMinFiltro, 1, 0);
    limits->addWidget(txtValorMaxFiltro, 1, 1);
    layout->addWidget(grpValoresLimites);
    chkPreservaFronteiraAberta =
        check(this, "chkPreservaFronteiraAberta", "Preserva valores em fronteira aberta", true);
    layout->addWidget(chkPreservaFronteiraAberta);

    // Both check boxes start clear, and toggled fires only on a change, so the matching read-only
    // state of the two groups is set here.
    grpNosPreservados->S()->setInterfaceLevel(alReadOnly);
    grpValoresLimites->S()->setInterfaceLevel(alReadOnly);
    connect(chkPreservaValoresEsp, &QCheckBox::toggled, this,
            [this](bool on) { grpNosPreservados->S()->setInterfaceLevel(on ? alFull : alReadOnly); });
    connect(chkDefineLimites, &QCheckBox::toggled, this,
            [this](bool on) { grpValoresLimites->S()->setInterfaceLevel(on ? alFull : alReadOnly); });
    // Enter in the combo box only moves the focus to the insert button; the node is not added
    // until that button is clicked.
    connect(cmbNoPreservado->lineEdit(), &QLineEdit::returnPressed, this, [this] { btnInsereNoLista->setFocus(); });
    connect(btnInsereNoLista, &QPushButton::clicked, this, [this] {
        // Refusals arrive as exceptions, which must not escape from a slot into Qt's event loop,
        // so they are shown as a message here.
        try {
            btnInsereNoListaClick();
        } catch (const std::exception& e) {
            corvane::showException(this, e);
        }
    });
    connect(btnRemoveNoLista, &QPushButton::clicked, this, [this] { btnRemoveNoListaClick(); });
}

// Adds the combo box text to the list. Empty and repeated entries are refused before anything is
// changed, so after a refusal the typed text is still there to correct.
void TframeFiltragem::btnInsereNoListaClick()
{
    const QString node = cmbNoPreservado->currentText().trimmed();
    if (node.isEmpty())
        throw corvane::ComponentError(tr("Selecione primeiro um nó"));
    // Starts at 1 to leave the heading out. The comparison is between texts, with the outer blanks
    // of the new one already trimmed.
    for (int r = 1; r < grdNoSel->RowCount(); ++r)
        if (grdNoSel->Cells(0, r) == node)
            throw corvane::ComponentError(tr("Este nó já foi selecionado"));
    // The blank row of an empty list is filled first. With 2 rows and row 1 blank the node goes
    // into row 1; with row 1 taken the grid grows to 3 rows and the node goes into row 2.
    if (!grdNoSel->Cells(0, 1).isEmpty())
        grdNoSel->setRowCount(grdNoSel->RowCount() + 1);
    grdNoSel->setCells(0, grdNoSel->RowCount() - 1, node);
    cmbNoPreservado->setCurrentText(QString());
    cmbNoPreservado->setFocus();
}

void TframeFiltragem::btnRemoveNoListaClick()
{
    // With no current cell, or with the heading current, the first node is the one removed.
    const int row = std::max(1, grdNoSel->currentRow());
    // The last node is blanked instead of its row being removed, which keeps the two-row form that
    // the insert handler expects.
    if (grdNoSel->RowCount() <= 2) {
        grdNoSel->setCells(0, 1, QString());
        return;
    }
    // Moves the later nodes up one row, then drops the last row, now a repeat. With 5, 8, 9 in
    // rows 1 to 3 and row 2 current, 9 is copied into row 2 and the count goes from 4 to 3.
    for (int r = row; r < grdNoSel->RowCount() - 1; ++r)
        grdNoSel->setCells(0, r, grdNoSel->Cells(0, r + 1));
    grdNoSel->setRowCount(grdNoSel->RowCount() - 1);
}
