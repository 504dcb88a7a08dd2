/*
 * Builds the contour map settings frame and keeps its grid fields consistent: limits, spacing and
 * subdivisions in X and Y. ConfiguraCampos fills them when the mesh changes and stores the box
 * that chkLimitesMalha puts back and that Largura and Altura measure. An edit by the user goes
 * through redimensiona, which lets SincronizaGrade bring spacing and subdivisions into line.
 * ocupado_ is raised while code writes the limits and is handed on to that call. The remaining
 * controls choose the interpolation, the colour scale, a prescribed level file and the number
 * format.
 */
#include "SettingsFrames.h"

#include "FrameParts.h"

#include "EditNum.h"
#include "Extensions.h"
#include "FileDialogs.h"
#include "GridDivisions.h"
#include "GridSync.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ProjectFiles.h"
#include "ShellState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {

using namespace frameparts;

// Makes a number field. Coordinates accept a minus sign; spacings, counts, sizes and digit counts
// do not.
TEditNumKqz* number(QWidget* parent, const char* name, int decimals, bool negatives)
{
    auto* e = named(new TEditNumKqz(parent), name);
    e->setDecimalPlaces(decimals);
    e->setNegativeAccepted(negatives);
    return e;
}

} // namespace

// Makes the controls, gives them their defaults and only then connects most of the handlers. The
// calls to formatChanged and setDecimals come last because they need the fields to exist and the
// choices to be set.
TframeIsolinha::TframeIsolinha(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frameIsolinha"));
    auto* layout = new QVBoxLayout(this);
    grpGridIsolinha = named(new TGroupBoxZv(this), "grpGridIsolinha");
    grpGridIsolinha->setTitle(tr("Geometria da Grade"));
    auto* g = new QGridLayout(grpGridIsolinha);
    g->addWidget(label(grpGridIsolinha, "lblDireoX", "Direção X"), 1, 0);
    g->addWidget(label(grpGridIsolinha, "lblDireoY", "Direção Y"), 2, 0);
    g->addWidget(label(grpGridIsolinha, "lblMnimo", "Mínimo"), 0, 1);
    g->addWidget(label(grpGridIsolinha, "lblMximo", "Máximo"), 0, 2);
    g->addWidget(label(grpGridIsolinha, "lblEspaamento", "Espaçamento"), 0, 3);
    g->addWidget(label(grpGridIsolinha, "lblSubdivises", "Subdivisões"), 0, 4);
    // The decimals given here for limits and spacings are provisional: setDecimals replaces them
    // at the end of the constructor.
    txtMinimoDirX = number(grpGridIsolinha, "txtMinimoDirX", 3, true);
    txtMinimoDirY = number(grpGridIsolinha, "txtMinimoDirY", 3, true);
    txtMaximoDirX = number(grpGridIsolinha, "txtMaximoDirX", 3, true);
    txtMaximoDirY = number(grpGridIsolinha, "txtMaximoDirY", 3, true);
    txtEspacamentoDirX = number(grpGridIsolinha, "txtEspacamentoDirX", 3, false);
    txtEspacamentoDirY = number(grpGridIsolinha, "txtEspacamentoDirY", 3, false);
    txtSubDivisoesDirX = number(grpGridIsolinha, "txtSubDivisoesDirX", 0, false);
    txtSubDivisoesDirY = number(grpGridIsolinha, "txtSubDivisoesDirY", 0, false);
    for (TEditNumKqz* e : {txtEspacamentoDirX, txtEspacamentoDirY, txtSubDivisoesDirX, txtSubDivisoesDirY})
        e->setZeroAsBlank(true);
    for (TEditNumKqz* e : {txtSubDivisoesDirX, txtSubDivisoesDirY}) {
        // A subdivision count can be missing, which is different from zero. It starts missing,
        // shown as dashes, until ConfiguraCampos or an edit supplies one.
        e->setAllowMissing(true);
        e->setMissingDisplay(QStringLiteral("- - -"));
        e->setValue(e->MissingSign());
    }
    // The table mirrors the screen: one row per direction, in the order of the column headings.
    // The +1 offsets skip the labels, so txtEspacamentoDirY, rows[1][2], lands in grid row 2,
    // column 3, under its heading.
    TEditNumKqz* rows[2][4] = {{txtMinimoDirX, txtMaximoDirX, txtEspacamentoDirX, txtSubDivisoesDirX},
                               {txtMinimoDirY, txtMaximoDirY, txtEspacamentoDirY, txtSubDivisoesDirY}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            g->addWidget(rows[r][c], r + 1, c + 1);
            TEditNumKqz* e = rows[r][c];
            // editingFinished comes from the user leaving the field or pressing Enter, not from
            // setValue, so values written by code do not start a resize by themselves.
            connect(e, &QLineEdit::editingFinished, this, [this, e] { redimensiona(e); });
        }
    layout->addWidget(grpGridIsolinha);

    auto* method = new QHBoxLayout;
    method->addWidget(label(this, "lblMtododeInterpola", "Método de Interpolação:"));
    cmbMetodoInterpolacao = named(new QComboBox(this), "cmbMetodoInterpolacao");
    for (const char* m : {"Kriging", "Vizinho mais Próximo", "Triangulação Linear", "Distância Inversa Quadrática",
                          "Vizinho Natural", "Curvatura Mínima", "Média Movel"})
        cmbMetodoInterpolacao->addItem(tr(m));
    method->addWidget(cmbMetodoInterpolacao);
    layout->addLayout(method);

    chkEscalaCores = named(new TCheckBoxZv(this), "chkEscalaCores");
    chkEscalaCores->setText(tr("Escala de Cores"));
    chkEscalaCores->setChecked(true);
    layout->addWidget(chkEscalaCores);
    grpEscalaCores = named(new TGroupBoxZv(this), "grpEscalaCores");
    auto* scale = new QGridLayout(grpEscalaCores);
    const char* scaleLabels[4][2] = {{"lblEscalaLeft", "X na tela (cm)"},
                                     {"LabelPl5", "Y na tela (cm)"},
                                     {"LabelPl6", "Largura (cm)"},
                                     {"LabelPl7", "Altura (cm)"}};
    txtEscalaLeft = number(grpEscalaCores, "txtEscalaLeft", 2, false);
    txtEscalaTop = number(grpEscalaCores, "txtEscalaTop", 2, false);
    txtEscalaLargura = number(grpEscalaCores, "txtEscalaLargura", 2, false);
    txtEscalaAltura = number(grpEscalaCores, "txtEscalaAltura", 2, false);
    TEditNumKqz* scaleEdits[4] = {txtEscalaLeft, txtEscalaTop, txtEscalaLargura, txtEscalaAltura};
    for (int i = 0; i < 4; ++i) {
        scale->addWidget(label(grpEscalaCores, scaleLabels[i][0], scaleLabels[i][1]), 0, i);
        scaleEdits[i]->setAllowMissing(true);
        // Here -1 stands for "not given" and is shown as a blank. These fields refuse negative
        // entries, so the mark cannot be confused with a typed measure, and 0 stays a usable
        // position.
        scaleEdits[i]->setMissingSign(-1);
        scaleEdits[i]->setMissingDisplay(QString());
        scaleEdits[i]->setValue(-1);
        scale->addWidget(scaleEdits[i], 1, i);
    }
    layout->addWidget(grpEscalaCores);

    chkUsaPadraoIsolinha = named(new TCheckBoxZv(this), "chkUsaPadraoIsolinha");
    chkUsaPadraoIsolinha->setText(tr("Padrão de isolinhas prescrito"));
    layout->addWidget(chkUsaPadraoIsolinha);
    grpArqIsolinha = named(new TGroupBoxZv(this), "grpArqIsolinha");
    auto* lvl = new QHBoxLayout(grpArqIsolinha);
    lvl->addWidget(label(grpArqIsolinha, "lblNomeArquivoPrescrito", "Nome do Arquivo (*.lvl)"));
    txtNomeArquivoLVL = named(new TEditZv(grpArqIsolinha), "txtNomeArquivoLVL");
    btnAbreArqLVL = named(new TBitBtnZv(grpArqIsolinha), "btnAbreArqLVL");
    btnAbreArqLVL->setText(QStringLiteral("..."));
    btnAbreArqLVL->setToolTip(tr("Procura o arquivo"));
    lvl->addWidget(txtNomeArquivoLVL);
    lvl->addWidget(btnAbreArqLVL);
    layout->addWidget(grpArqIsolinha);

    chkLimitesMalha = named(new TCheckBoxZv(this), "chkLimitesMalha");
    chkLimitesMalha->setText(tr("Usa os limites da malha"));
    layout->addWidget(chkLimitesMalha);
    rgrModoSubdivisao = named(new TRadioGroupZv(this), "rgrModoSubdivisao");
    rgrModoSubdivisao->setTitle(tr("Modo de Subdivisões"));
    rgrModoSubdivisao->setItems({tr("Automática"), tr("Gaussiana"), tr("Linear")});
    rgrModoSubdivisao->setItemIndex(0);
    rgrFormatoLabel = named(new TRadioGroupZv(this), "rgrFormatoLabel");
    rgrFormatoLabel->setTitle(tr("Formato Numérico"));
    rgrFormatoLabel->setItems({tr("Exponencial"), tr("Decimal"), tr("Compacto")});
    rgrFormatoLabel->setItemIndex(1);
    auto* digits = new QGridLayout;
    digits->addWidget(label(this, "lblDigitosDecimais", "Dígitos Decimais"), 0, 0);
    txtDigitosDecimais = number(this, "txtDigitosDecimais", 0, false);
    txtDigitosDecimais->setValue(2);
    digits->addWidget(txtDigitosDecimais, 0, 1);
    digits->addWidget(label(this, "lblDigitosSignificativos", "Dígitos Signif."), 1, 0);
    txtDigitosSig = number(this, "txtDigitosSig", 0, false);
    txtDigitosSig->setValue(5);
    digits->addWidget(txtDigitosSig, 1, 1);
    // The subdivision mode, the number format and its digits side by side:
    // one above another they made the map dialogs taller than a full HD
    // screen.
    auto* labels = new QHBoxLayout;
    labels->addWidget(rgrModoSubdivisao);
    labels->addWidget(rgrFormatoLabel);
    labels->addLayout(digits);
    labels->addStretch();
    layout->addLayout(labels);

    // toggled also fires when code changes the tick, so these two groups follow their boxes
    // whoever changes them.
    connect(chkEscalaCores, &QCheckBox::toggled, this,
            [this](bool on) { grpEscalaCores->S()->setInterfaceLevel(on ? alFull : alReadOnly); });
    connect(chkUsaPadraoIsolinha, &QCheckBox::toggled, this,
            [this](bool on) { grpArqIsolinha->S()->setInterfaceLevel(on ? alFull : alReadOnly); });
    // The box starts clear without having fired toggled, so the file group is made read-only by
    // hand.
    grpArqIsolinha->S()->setInterfaceLevel(alReadOnly);
    // clicked, unlike toggled, is not emitted by setChecked. A tick set by code is therefore taken
    // up later, in enterEvent.
    connect(chkLimitesMalha, &QCheckBox::clicked, this, [this] { chkLimitesMalhaClick(); });
    connect(btnAbreArqLVL, &QPushButton::clicked, this, [this] {
        TFileDialogZv& d = corvane::dmResources().dlgAbreArqLVL;
        // The name is taken over only when the call succeeds; otherwise the field keeps what it
        // had.
        if (CopiaArquivoParaProjeto(d, QStringLiteral("Mapas"), this))
            txtNomeArquivoLVL->setText(d.FileName());
    });
    // The buttons are looked up once, so the items must already be set; buttons created afterwards
    // would not be connected. One change of choice toggles two buttons and runs formatChanged
    // twice, which does no harm as it reads the index afresh.
    for (QRadioButton* b : rgrFormatoLabel->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::toggled, this, [this] { formatChanged(); });
    formatChanged();
    setDecimals();
}

// Opens one of the two digit fields and makes the other read-only. Index 2 is the compact format,
// which uses significant digits; the other two use decimals. The test depends on the order of the
// items set in the constructor.
void TframeIsolinha::formatChanged()
{
    const bool compact = rgrFormatoLabel->ItemIndex() == 2;
    txtDigitosSig->S()->setInterfaceLevel(compact ? alFull : alReadOnly);
    txtDigitosDecimais->S()->setInterfaceLevel(compact ? alReadOnly : alFull);
}

// Asks for the mesh's kind on each call, so it can be repeated whenever that may have changed. One
// degree of latitude is about 111 km: 3 decimals would stop at some 111 m, while 7 reach about 1
// cm. Spacings get one decimal more than limits.
void TframeIsolinha::setDecimals()
{
    // Degrees need more decimals than metres for the same resolution.
    const bool geo = MalhaGeografica();
    for (TEditNumKqz* e : {txtMinimoDirX, txtMinimoDirY, txtMaximoDirX, txtMaximoDirY})
        e->setDecimalPlaces(geo ? 7 : 3);
    for (TEditNumKqz* e : {txtEspacamentoDirX, txtEspacamentoDirY})
        e->setDecimalPlaces(geo ? 8 : 4);
}

// Opens or denies the main groups as a whole. The number format, its digit fields and
// chkLimitesMalha are not in the list and keep their state. attachExtensions is used in place of
// S() because the list holds plain QWidget pointers, one of them to an ordinary QComboBox.
void TframeIsolinha::Abilita(bool abilita)
{
    const TAccessLevel v = abilita ? alFull : alDenied;
    for (QWidget* w :
         std::initializer_list<QWidget*>{grpGridIsolinha, cmbMetodoInterpolacao, grpEscalaCores, chkEscalaCores,
                                         grpArqIsolinha, rgrModoSubdivisao, chkUsaPadraoIsolinha})
        if (TExtensions* s = corvane::attachExtensions(w))
            s->setInterfaceLevel(v);
}

// Prepares the fields for a mesh. The block runs only when malid differs from the last one
// configured, so reopening the same mesh keeps what the user typed; new limits passed with the
// same malid are not taken up.
void TframeIsolinha::ConfiguraCampos(int malid, double LimiteMinX, double LimiteMaxX, double LimiteMinY,
                                     double LimiteMaxY, double LimiteMinXMalha, double LimiteMaxXMalha,
                                     double LimiteMinYMalha, double LimiteMaxYMalha, int SubDivisoesPressuposta,
                                     int NumSubMinimo)
{
    if (malid != configuredMesh_) {
        setDecimals();
        // The stored box is the mesh's own when it has a positive X extent, which decides for both
        // axes; otherwise it is the given limits. The edits get the given limits in either case.
        // With limits 10 to 90 and a mesh from 0 to 100, the edits show 10 and 90, Largura gives
        // 100, and ticking chkLimitesMalha brings 0 and 100.
        if (LimiteMaxXMalha - LimiteMinXMalha > 0) {
            MinimoX = LimiteMinXMalha, MinimoY = LimiteMinYMalha, MaximoX = LimiteMaxXMalha, MaximoY = LimiteMaxYMalha;
        } else {
            MinimoX = LimiteMinX, MinimoY = LimiteMinY, MaximoX = LimiteMaxX, MaximoY = LimiteMaxY;
        }
        ocupado_ = true;
        txtMinimoDirX->setValue(LimiteMinX);
        txtMaximoDirX->setValue(LimiteMaxX);
        txtMinimoDirY->setValue(LimiteMinY);
        txtMaximoDirY->setValue(LimiteMaxY);
        // A missing count is no count: DimensionaGrade then gives its default.
        auto count = [](TEditNumKqz* e) {
            // Rounds instead of truncating, so a count held as 24.9999999 gives 25 and not 24.
            return e->IsMissing(e->Value()) ? 0 : static_cast<int>(std::nearbyint(e->Value()));
        };
        int nx = count(txtSubDivisoesDirX), ny = count(txtSubDivisoesDirY);
        double dx = 0, dy = 0;
        // Counts already in the fields go in as the starting point; the counts and spacings
        // written to the fields below are the ones left by this call.
        DimensionaGrade(LimiteMaxX - LimiteMinX, LimiteMaxY - LimiteMinY, nx, ny, dx, dy, NumSubMinimo,
                        SubDivisoesPressuposta);
        txtSubDivisoesDirX->setValue(nx);
        txtSubDivisoesDirY->setValue(ny);
        txtEspacamentoDirX->setValue(dx);
        txtEspacamentoDirY->setValue(dy);
        ocupado_ = false;
        configuredMesh_ = malid;
    }
    // Checked on each call, also for the same mesh: a prescribed pattern without a file name
    // cannot stay chosen. Clearing the box fires toggled, which makes the file group read-only
    // again.
    if (chkUsaPadraoIsolinha->isChecked() && txtNomeArquivoLVL->text().trimmed().isEmpty())
        chkUsaPadraoIsolinha->setChecked(false);
}

// Brings counts and spacings into line after an edit. The sender tells which side the user gave: a
// spacing field passes false as the first argument, while a limit, a count or the frame itself
// passes true.
void TframeIsolinha::redimensiona(QObject* sender)
{
    setDecimals();
    const bool spacingGiven = sender == txtEspacamentoDirX || sender == txtEspacamentoDirY;
    SincronizaGrade(!spacingGiven, ocupado_, txtMaximoDirX->Value(), txtMaximoDirY->Value(), txtMinimoDirX->Value(),
                    txtMinimoDirY->Value(), txtSubDivisoesDirX, txtSubDivisoesDirY, txtEspacamentoDirX,
                    txtEspacamentoDirY);
}

// Applies the state of the check box. When ticked, the stored box overwrites the four limits and
// locks them; when cleared, the limits keep their present values and are opened for editing.
void TframeIsolinha::chkLimitesMalhaClick()
{
    const bool on = chkLimitesMalha->isChecked();
    if (on) {
        ocupado_ = true;
        txtMinimoDirX->setValue(MinimoX);
        txtMinimoDirY->setValue(MinimoY);
        txtMaximoDirX->setValue(MaximoX);
        txtMaximoDirY->setValue(MaximoY);
        ocupado_ = false;
    }
    for (TEditNumKqz* e : {txtMinimoDirX, txtMinimoDirY, txtMaximoDirX, txtMaximoDirY})
        e->S()->setInterfaceLevel(on ? alReadOnly : alFull);
    // The frame passes itself as sender, which is not a spacing field, so the change is treated
    // like an edited limit.
    redimensiona(this);
}

// Applies the check box again each time the pointer enters the frame, which picks up a tick or a
// stored box that code changed without a click. While ticked, the limits are rewritten from the
// stored box.
void TframeIsolinha::enterEvent(QEnterEvent* e)
{
    QFrame::enterEvent(e);
    chkLimitesMalhaClick();
}

// Width of the stored box, not of the limits now in the edits: typing other limits does not change
// it. Altura does the same for Y.
double TframeIsolinha::Largura() const
{
    return std::fabs(MaximoX - MinimoX);
}
double TframeIsolinha::Altura() const
{
    return std::fabs(MaximoY - MinimoY);
}
