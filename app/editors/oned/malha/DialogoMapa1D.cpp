/*
 * Builds the dialog that asks how a 1D mesh is to be drawn in Surfer, and turns its controls into
 * a TOpcoesMapa1D. The constructor creates the controls, prepara() loads the two frames for one
 * mesh and its limits, and opcoes() reads the answers afterwards. aplicaEscolhas() keeps the
 * frames in step with the mesh and isoline boxes, and runs at construction, on each toggle of
 * those two boxes and after each load.
 */
#include "DialogoMapa1D.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ScreenFit.h"
#include "SettingsFrames.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The state is set before any signal is connected, so creating a box does not trigger
// aplicaEscolhas() on controls that do not exist yet.
QCheckBox* marca(QWidget* pai, const char* nome, const char* texto, bool marcada)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(traduz(texto));
    c->setChecked(marcada);
    return c;
}

} // namespace

TDialogoMapa1D::TDialogoMapa1D(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSurferMalha1D"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    auto* lay = new QVBoxLayout(this);
    auto* escolhas = new QHBoxLayout;
    chkMalha = marca(this, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), true);
    chkIsolinhas = marca(this, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    chkMapaBase = marca(this, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    chkUsaRNProjeto = marca(this, "chkUsaRNProjeto", QT_TRANSLATE_NOOP("Corvane", "Adota RNO de Projeto"), false);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMalha, chkIsolinhas, chkMapaBase, chkUsaRNProjeto})
        escolhas->addWidget(w);
    lay->addLayout(escolhas);
    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    // Created without a parent; the scroll box takes ownership when it receives the page, and the
    // tab widget then owns the scroll box.
    fraMalha = new TframeMalha;
    AjustaQuadroMalha1D(*fraMalha);
    // The pages scroll on a small screen (the isoline frame is tall).
    const auto rolante = [](QWidget* pagina) {
        auto* r = new TScrollBoxZv;
        // Lets the page grow with the scroll box; without it the page would keep its own size when
        // the dialog is enlarged.
        r->setWidgetResizable(true);
        r->setFrameShape(QFrame::NoFrame);
        r->setWidget(pagina);
        return r;
    };
    bokSurferMapa->addTab(rolante(fraMalha), traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* iso = new QWidget;
    auto* layIso = new QVBoxLayout(iso);
    rgrTipoProp = new TRadioGroupZv(iso);
    rgrTipoProp->setObjectName(QStringLiteral("rgrTipoProp"));
    rgrTipoProp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Variável")));
    rgrTipoProp->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Batimetria (h = - Z)")),
                           traduz(QT_TRANSLATE_NOOP("Corvane", "Rugosidade")),
                           traduz(QT_TRANSLATE_NOOP("Corvane", "Cota do Fundo (Z)"))});
    // Bathymetry is the choice from the start, so opcoes() has a valid index even if the user
    // never opens this tab.
    rgrTipoProp->setItemIndex(0);
    layIso->addWidget(rgrTipoProp);
    fraIso = new TframeIsolinha(iso);
    layIso->addWidget(fraIso, 1);
    bokSurferMapa->addTab(rolante(iso), traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas")));
    lay->addWidget(bokSurferMapa, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(botoes);
    // Only these two boxes govern other controls. The base map and datum boxes are simply read in
    // opcoes().
    for (QCheckBox* c : {chkMalha, chkIsolinhas})
        QObject::connect(c, &QCheckBox::toggled, this, corvane::guarded(c, [this] { aplicaEscolhas(); }));
    // No toggle has happened yet, so the first state of the frames has to be applied by hand.
    aplicaEscolhas();
    // At the size its choices ask for, not two thirds of the screen.
    corvane::sizeToContent(this);
}

void TDialogoMapa1D::aplicaEscolhas()
{
    // The mesh frame goes read-only instead of being disabled as a whole, so its settings stay
    // visible while the mesh is not drawn.
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
    const bool on = chkIsolinhas->isChecked();
    // The isoline controls are switched one by one, not through their frame; a control added to
    // that frame is not covered until it is listed here.
    for (QWidget* w :
         std::initializer_list<QWidget*>{rgrTipoProp, fraIso->cmbMetodoInterpolacao, fraIso->chkEscalaCores,
                                         fraIso->chkUsaPadraoIsolinha, fraIso->rgrModoSubdivisao})
        w->setEnabled(on);
    fraIso->grpGridIsolinha->setEnabled(on);
}

void TDialogoMapa1D::prepara(int m1did, double minX, double maxX, double minY, double maxY)
{
    PreparaQuadrosMapa1D(*fraMalha, *fraIso, m1did, minX, maxX, minY, maxY);
    bokSurferMapa->setCurrentIndex(0);
    // Run again after the load so that the enabled state follows the check boxes, whatever the
    // load did to the frames' controls.
    aplicaEscolhas();
}

TOpcoesMapa1D TDialogoMapa1D::opcoes() const
{
    TOpcoesMapa1D o;
    o.malha = chkMalha->isChecked();
    o.isolinhas = chkIsolinhas->isChecked();
    o.mapaBase = chkMapaBase->isChecked();
    // Fills the frames' part of the options in place; the variable's type and title are set after
    // it, so the radio group has the last word on them.
    LeQuadrosMapa1D(*fraMalha, *fraIso, o);
    o.tipoProp = rgrTipoProp->ItemIndex();
    // The title is the translated text of the choice: index 1 gives the roughness item. value()
    // returns an empty title for an index outside the list, such as -1 for no choice.
    o.tituloProp = rgrTipoProp->Items().value(o.tipoProp);
    o.usaRN = chkUsaRNProjeto->isChecked();
    return o;
}
