/*
 * Builds the concentration output dialog, keeps its controls consistent and hands its state over
 * as a plain options structure. The constructor creates the isoline, mesh and animation pages and
 * routes the controls that others depend on to aplicaRegras, which works out visibility and access
 * again from the current state. The accept button leaves the decision to the aoAceitar callback,
 * and opcoes reads the widgets into a value that no longer depends on the dialog. A caller that
 * serves both maps and animations switches between them with mostraAnimacao.
 */
#include "DialogoSurferConcML.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "Extensions.h"
#include "PaginaEntradas.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a named check box with its first state already set. As the state is set before the
// caller can connect to the box, this first setting triggers no handler.
QCheckBox* caixa(QWidget* pai, const char* nome, const char* texto, bool marcada)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(traduz(texto));
    c->setChecked(marcada);
    return c;
}

// Adds a scrolling tab page and returns the widget inside it, which is where the controls belong.
// The page the tab widget knows is the scroll box, so the returned widget can't be used with
// indexOf.
QWidget* pagina(QTabWidget* abas, const char* nome, const char* titulo)
{
    auto* rolagem = nomeado<TScrollBoxZv>(abas, nome);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* w = new QWidget(rolagem);
    rolagem->setWidget(w);
    abas->addTab(rolagem, traduz(titulo));
    return w;
}

} // namespace

TDialogoSurferConcML::TDialogoSurferConcML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSurferConcentracao"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída de Concentrações")));
    auto* lay = new QVBoxLayout(this);
    auto* tipos = new QHBoxLayout;
    chkMapaBaseConc = caixa(this, "chkMapaBaseConc", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    chkMalhaconcentracao = caixa(this, "chkMalhaconcentracao", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    chkConcentracao = caixa(this, "chkConcentracao", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    for (QCheckBox* c : {chkMapaBaseConc, chkMalhaconcentracao, chkConcentracao}) {
        tipos->addWidget(c);
        // aplicaRegras reaches the isoline frame, the mesh frame and the limit group, which don't
        // exist yet at this point. The connection is harmless only because nothing toggles these
        // boxes before the constructor ends; a setChecked added further down, ahead of those
        // widgets, would run the rules on null pointers.
        connect(c, &QCheckBox::toggled, this, corvane::guarded(c, [this] { aplicaRegras(); }));
    }
    tipos->addStretch(1);
    lay->addLayout(tipos);
    bokConcentracao = nomeado<QTabWidget>(this, "bokSurferConcentracao");
    lay->addWidget(bokConcentracao, 1);

    auto* pc = pagina(bokConcentracao, "tabConcentracao", QT_TRANSLATE_NOOP("Corvane", "&Isolinhas"));
    auto* lc = new QVBoxLayout(pc);
    auto* fc = new QFormLayout;
    txtConcMin = EditNumerico(pc, "txtConcMin", 8, false);
    txtConcMin->setValue(0);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração Mínima")), txtConcMin);
    cmbDesenhaFonte = nomeado<QComboBox>(pc, "cmbDesenhaFonte");
    cmbDesenhaFonte->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Todas")));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Fonte")), cmbDesenhaFonte);
    lc->addLayout(fc);
    rgrTipoSaidaConc = nomeado<TRadioGroupZv>(pc, "rgrTipoSaidaConc");
    rgrTipoSaidaConc->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Cálculo das Isolinhas")));
    rgrTipoSaidaConc->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "pelo conjunto de nuvens")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "por nuvem individual"))});
    rgrTipoSaidaConc->setItemIndex(0);
    connect(rgrTipoSaidaConc, &TRadioGroupZv::itemIndexChanged, this, [this] { aplicaRegras(); });
    connect(cmbDesenhaFonte, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Entry 0 stands for all the sources, so a higher index means one source was picked, and
        // the isolines then switch to the calculation by individual cloud. Going back to entry 0
        // leaves that switch as it is.
        if (i > 0)
            rgrTipoSaidaConc->setItemIndex(1);
        aplicaRegras();
    });
    lc->addWidget(rgrTipoSaidaConc);
    fraIsoConc = new TframeIsolinha(pc);
    fraIsoConc->setObjectName(QStringLiteral("fraIsoConc"));
    fraIsoConc->cmbMetodoInterpolacao->setCurrentIndex(0);
    lc->addWidget(fraIsoConc, 1);

    auto* pm = pagina(bokConcentracao, "tabMalhaConc", QT_TRANSLATE_NOOP("Corvane", "&Malha"));
    auto* lm = new QVBoxLayout(pm);
    fraMalhaConc = new TframeMalha(pm);
    fraMalhaConc->setObjectName(QStringLiteral("fraMalhaConc"));
    fraMalhaConc->chkNumNos->setChecked(false);
    fraMalhaConc->chkNumElem->setChecked(false);
    lm->addWidget(fraMalhaConc);
    lm->addStretch(1);

    auto* pa = pagina(bokConcentracao, "tabAnimacaoConc", QT_TRANSLATE_NOOP("Corvane", "&Animação"));
    // Keeps the scroll box that pagina has just added, not the inner widget pa, because
    // mostraAnimacao looks the tab up by its page. The line relies on the animation page being the
    // last one added so far.
    tabAnimacaoConc = bokConcentracao->widget(bokConcentracao->count() - 1);
    auto* la = new QVBoxLayout(pa);
    fraAnimaConc = new TFrameAnimacao(pa);
    fraAnimaConc->setObjectName(QStringLiteral("fraAnimaConc"));
    fraAnimaConc->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial Narrow")));
    la->addWidget(fraAnimaConc);
    la->addStretch(1);

    auto* limites = new QHBoxLayout;
    chkDefineLImites = caixa(this, "chkDefineLImites", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    connect(chkDefineLImites, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLImites, [this] { aplicaRegras(); }));
    limites->addWidget(chkDefineLImites);
    grpLimites = nomeado<QGroupBox>(this, "grpLimites");
    auto* lg = new QGridLayout(grpLimites);
    // Pairs each object name with the address of its member pointer, so the loop can fill the
    // fields. This list and rotulos are read with the same k and must keep the same order.
    const std::pair<const char*, TEditNum**> eds[] = {{"txtXminimo", &txtXminimo},
                                                      {"txtXmaximo", &txtXmaximo},
                                                      {"txtYMinimo", &txtYMinimo},
                                                      {"txtYMaximo", &txtYMaximo}};
    const char* rotulos[] = {QT_TRANSLATE_NOOP("Corvane", "X Mínimo"), QT_TRANSLATE_NOOP("Corvane", "X Máximo"),
                             QT_TRANSLATE_NOOP("Corvane", "Y Mínimo"), QT_TRANSLATE_NOOP("Corvane", "Y Máximo")};
    for (int k = 0; k < 4; ++k) {
        *eds[k].second = EditNumerico(grpLimites, eds[k].first, 3, true);
        (*eds[k].second)->setValue(0);
        lg->addWidget(new QLabel(traduz(rotulos[k]), grpLimites), k / 2, 2 * (k % 2));
        lg->addWidget(*eds[k].second, k / 2, 2 * (k % 2) + 1);
    }
    limites->addWidget(grpLimites, 1);
    lay->addLayout(limites);
    auto* alternativo = new QHBoxLayout;
    lblArqMapaBaseAlternativo =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo com mapa base alternativo (*.srf)")), this);
    alternativo->addWidget(lblArqMapaBaseAlternativo);
    txtArqMapaBaseAlternativo = nomeado<QLineEdit>(this, "txtArqMapaBaseAlternativo");
    alternativo->addWidget(txtArqMapaBaseAlternativo, 1);
    chkUsaRNProjeto_SurferConc =
        caixa(this, "chkUsaRNProjeto_SurferConc", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    alternativo->addWidget(chkUsaRNProjeto_SurferConc);
    lay->addLayout(alternativo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnChamaSurferConcentracao =
        botao(this, "btnChamaSurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, nullptr, botoes);
    btnCancelaSurferConcentracao =
        botao(this, "btnCancelaSurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, nullptr, botoes);
    lay->addLayout(botoes);
    connect(btnChamaSurferConcentracao, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                // With no callback set, or when it returns false, the dialog stays open.
                if (aoAceitar && aoAceitar())
                    accept();
            }));
    connect(btnCancelaSurferConcentracao, &QPushButton::clicked, this, &QDialog::reject);
    // First run of the rules, once every widget they touch exists.
    aplicaRegras();
}

void TDialogoSurferConcML::mostraAnimacao(bool animacao)
{
    animacao_ = animacao;
    bokConcentracao->setTabVisible(bokConcentracao->indexOf(tabAnimacaoConc), animacao);
    lblArqMapaBaseAlternativo->setVisible(!animacao);
    txtArqMapaBaseAlternativo->setVisible(!animacao);
    // Showing the page clicks nothing, so the frame's own handlers are run by hand to bring its
    // controls in line with its boxes.
    fraAnimaConc->chktipoClick();
    fraAnimaConc->chkGeraAnimaClick();
    fraAnimaConc->chkIncluiAnimacaoTempoClick();
    fraAnimaConc->chkTipoSaidaTempoClick();
}

// Derives the state of the dependent controls from scratch, so it can be called at any time and as
// often as needed once the dialog is built. Code that changes porFontePermitido must call it
// afterwards, as a plain field raises no signal.
void TDialogoSurferConcML::aplicaRegras()
{
    const bool iso = chkConcentracao->isChecked();
    rgrTipoSaidaConc->setVisible(iso && porFontePermitido);
    // The grid and interpolation settings apply to isolines of the whole set of clouds, entry 0,
    // so choosing individual clouds hides them.
    fraIsoConc->grpGridIsolinha->setVisible(iso && rgrTipoSaidaConc->ItemIndex() == 0);
    fraIsoConc->cmbMetodoInterpolacao->setVisible(iso && rgrTipoSaidaConc->ItemIndex() == 0);
    fraMalhaConc->setInterfaceLevel(chkMalhaconcentracao->isChecked() ? alFull : alReadOnly);
    const bool limites = chkDefineLImites->isChecked();
    grpLimites->setEnabled(limites);
    // The alternative base map can be typed only while the map limits are defined by hand.
    txtArqMapaBaseAlternativo->setEnabled(limites);
}

TOpcoesMapaConcentracao TDialogoSurferConcML::opcoes() const
{
    TOpcoesMapaConcentracao o;
    o.mapaBase = chkMapaBaseConc->isChecked();
    o.malha = chkMalhaconcentracao->isChecked();
    o.isolinhas = chkConcentracao->isChecked();
    // A blank threshold counts as 0.
    o.concMin = txtConcMin->text().trimmed().isEmpty() ? 0 : txtConcMin->Value();
    o.porFonte = rgrTipoSaidaConc->ItemIndex() == 1;
    o.fonte = cmbDesenhaFonte->currentText();
    o.iso = LeFrameIsolinha(*fraIsoConc);
    o.malhaFrame = LeFrameMalha(*fraMalhaConc);
    o.defineLimites = chkDefineLImites->isChecked();
    // The limits are copied whether or not the box is ticked; defineLimites goes along to tell
    // whether they were asked for.
    o.xMin = txtXminimo->Value();
    o.xMax = txtXmaximo->Value();
    o.yMin = txtYMinimo->Value();
    o.yMax = txtYMaximo->Value();
    o.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    o.usaRNProjeto = chkUsaRNProjeto_SurferConc->isChecked();
    return o;
}
