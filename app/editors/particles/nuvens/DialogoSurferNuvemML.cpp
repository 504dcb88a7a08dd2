/*
 * Builds the cloud output dialog with its cloud, isoline, mesh and animation pages, and keeps each
 * control's access level in step with the choices it depends on. Small click handlers do this
 * through nivel and se, and some call one another so that a change reaches the controls further
 * down. Work that belongs to the owner is left to optional callbacks: choosing files and colours,
 * preparing the isolines, checking for sedimentation data and accepting. Class colours live in
 * coresPaineis_ and, when a table is attached, are written there as well. opcoes finally gathers
 * the state into one structure.
 */
#include "DialogoSurferNuvemML.h"

#include "ConstrutorForm.h"
#include "CoresClassesML.h"
#include "EditNum.h"
#include "Extensions.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PaginaEntradas.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The level of a control: through its extension object when it has one,
// else enabled only at alFull.
void nivel(QWidget* w, TAccessLevel n)
{
    // For a control without an extension object there are just two outcomes, so alReadOnly
    // disables it exactly as alDenied does. With an extension object the level is passed on
    // unchanged, and the difference between the two is up to that object.
    if (TExtensions* s = TExtensions::GetExtensions(w))
        s->setInterfaceLevel(n);
    else
        w->setEnabled(n == alFull);
}

// Turns a condition into an access level. The second argument is the level for a false condition:
// callers leave it out to deny the control and pass alReadOnly for the mesh frame, the class file
// and the map limits.
TAccessLevel se(bool condicao, TAccessLevel nao = alDenied)
{
    return condicao ? alFull : nao;
}

QCheckBox* caixa(QWidget* pai, const char* nome, const char* texto, bool marcada)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(traduz(texto));
    c->setChecked(marcada);
    return c;
}

// Creates a titled radio group whose entries are later recognised by position alone. Handlers and
// opcoes compare ItemIndex with fixed numbers, so inserting or moving an entry means changing
// those comparisons too.
TRadioGroupZv* grupoRadios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                           int inicial)
{
    auto* g = nomeado<TRadioGroupZv>(pai, nome);
    g->setTitle(traduz(titulo));
    QStringList textos;
    for (const char* i : itens)
        textos << traduz(i);
    g->setItems(textos);
    // Set after the entries, so that the index refers to one that exists.
    g->setItemIndex(inicial);
    return g;
}

// A page of the dialog's tabs, scrolled on a small screen; returns the
// widget that holds its controls.
QWidget* pagina(QTabWidget* abas, const char* nome, const char* titulo)
{
    auto* rolagem = nomeado<TScrollBoxZv>(abas, nome);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The controls go into this inner widget, while the scroll box around it is the page the tab
    // widget knows.
    auto* w = new QWidget(rolagem);
    rolagem->setWidget(w);
    abas->addTab(rolagem, traduz(titulo));
    return w;
}

} // namespace

// The panel colours are loaded in the initialiser list because the loop that creates the panels
// reads one for each of them. The list must hold at least kNumPaineisClasses entries.
TDialogoSurferNuvemML::TDialogoSurferNuvemML(QWidget* pai) : QDialog(pai), coresPaineis_(CoresPaineisIniciais())
{
    setObjectName(QStringLiteral("dlgSurferNuvem"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída de Nuvem")));
    auto* lay = new QVBoxLayout(this);
    auto* tipos = new QHBoxLayout;
    chkMapaBase = caixa(this, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    chkMalha = caixa(this, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    chkNuvem = caixa(this, "chkNuvem", QT_TRANSLATE_NOOP("Corvane", "Nuvem"), true);
    chkIsolinhas = caixa(this, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), false);
    for (QCheckBox* c : {chkMapaBase, chkMalha, chkNuvem, chkIsolinhas})
        tipos->addWidget(c);
    tipos->addStretch(1);
    lay->addLayout(tipos);
    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    lay->addWidget(bokSurferMapa, 1);

    // Cloud.
    auto* pn = pagina(bokSurferMapa, "tabNuvemSurfer", QT_TRANSLATE_NOOP("Corvane", "&Nuvem"));
    auto* ln = new QGridLayout(pn);
    rgrTipoNuvem = grupoRadios(
        pn, "rgrTipoNuvem", QT_TRANSLATE_NOOP("Corvane", "Tipo da Nuvem"),
        {QT_TRANSLATE_NOOP("Corvane", "Nuvem Simples"), QT_TRANSLATE_NOOP("Corvane", "Nuvem Classificada")}, 0);
    rgrClassificarPor =
        grupoRadios(pn, "rgrClassificarPor", QT_TRANSLATE_NOOP("Corvane", "Classificar nuvem por"),
                    {QT_TRANSLATE_NOOP("Corvane", "Fonte ou Região"), QT_TRANSLATE_NOOP("Corvane", "Massa"),
                     QT_TRANSLATE_NOOP("Corvane", "Tempo de vida")},
                    2);
    rgrLocalizacaoNuvem = grupoRadios(
        pn, "rgrLocalizacaoNuvem", QT_TRANSLATE_NOOP("Corvane", "Opções"),
        {QT_TRANSLATE_NOOP("Corvane", "Partículas na água"), QT_TRANSLATE_NOOP("Corvane", "Zona de sedimentação")}, 0);
    ln->addWidget(rgrTipoNuvem, 0, 0);
    ln->addWidget(rgrClassificarPor, 0, 1);
    ln->addWidget(rgrLocalizacaoNuvem, 0, 2);
    auto* fn = new QFormLayout;
    txtTamanhoParticula = EditNumerico(pn, "txtTamanhoParticula", 4, false);
    txtTamanhoParticula->setValue(0.03);
    fn->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tamanho das Particulas (cm)")), txtTamanhoParticula);
    cmbFonteNuvem = nomeado<QComboBox>(pn, "cmbFonteNuvem");
    cmbFonteNuvem->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Todas")));
    fn->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Fonte (Evento)")), cmbFonteNuvem);
    ln->addLayout(fn, 1, 0);
    chkcomPartAbsorvida =
        caixa(pn, "chkcomPartAbsorvida", QT_TRANSLATE_NOOP("Corvane", "Com Partículas Absorvidas"), false);
    chkUsaPadraoClasses =
        caixa(pn, "chkUsaPadraoClasses", QT_TRANSLATE_NOOP("Corvane", "Padrão de classes prescrito"), false);
    ln->addWidget(chkcomPartAbsorvida, 1, 1);
    ln->addWidget(chkUsaPadraoClasses, 1, 2);
    grpArqClasses = nomeado<QGroupBox>(pn, "grpArqClasses");
    grpArqClasses->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Arquivo (*.cls)")));
    auto* la = new QHBoxLayout(grpArqClasses);
    txtNomeArquivoCLS = nomeado<QLineEdit>(grpArqClasses, "txtNomeArquivoCLS");
    la->addWidget(txtNomeArquivoCLS, 1);
    btnAbreArqLVL =
        botao(grpArqClasses, "btnAbreArqLVL", "...", nullptr,
              corvane::guarded(this,
                               [this] {
                                   // Without a callback the button does nothing. An empty result,
                                   // as from a cancelled choice, keeps the name already in the
                                   // field.
                                   if (escolheArquivo)
                                       if (const QString a = escolheArquivo(QStringLiteral("*.cls")); !a.isEmpty())
                                           txtNomeArquivoCLS->setText(a);
                               }),
              la);
    ln->addWidget(grpArqClasses, 2, 0, 1, 3);
    grpCores = nomeado<QGroupBox>(pn, "grpCores");
    grpCores->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Cores das Classes")));
    auto* lc = new QGridLayout(grpCores);
    for (int k = 1; k <= kNumPaineisClasses; ++k) {
        // The temporary byte array lives until the end of this statement, so its pointer is valid
        // for the call but must not be kept.
        auto* p = nomeado<QPushButton>(grpCores, QStringLiteral("pnlCorClasse%1").arg(k).toLatin1().constData());
        // The number goes in after the translation, so a translated text has to keep the %1.
        p->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Classe %1")).arg(k));
        p->setProperty("Tag", k);
        // k is captured by value, as each panel needs its own class number after the loop has
        // ended.
        connect(p, &QPushButton::clicked, this, corvane::guarded(this, [this, k] { pnlClasseClick(k); }));
        // Six panels to a row: class 8 lands in row 1, column 1, and the 30 classes fill five
        // rows.
        lc->addWidget(p, (k - 1) / 6, (k - 1) % 6);
        // The panel must be in the list before its colour is set, because defineCorPainel looks it
        // up at position k - 1. Panels are added in class order for the same reason.
        pnlCorClasse.push_back(p);
        defineCorPainel(k, coresPaineis_[std::size_t(k - 1)]);
    }
    ln->addWidget(grpCores, 3, 0, 1, 3);

    // Isolines.
    auto* pi = pagina(bokSurferMapa, "tabIsolinhasSurfer", QT_TRANSLATE_NOOP("Corvane", "&Isolinhas"));
    auto* li = new QVBoxLayout(pi);
    auto* opcoesIso = new QHBoxLayout;
    rgrLocalizacaoIsolinhas = grupoRadios(pi, "rgrLocalizacaoIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Opções"),
                                          {QT_TRANSLATE_NOOP("Corvane", "Partículas na água (Massa)"),
                                           QT_TRANSLATE_NOOP("Corvane", "Partículas na água (TpVida)"),
                                           QT_TRANSLATE_NOOP("Corvane", "Zona de sedimentação")},
                                          0);
    rgrTipoGraficoSedimento = grupoRadios(
        pi, "rgrTipoGraficoSedimento", QT_TRANSLATE_NOOP("Corvane", "Visualização do Sedimentado"),
        {QT_TRANSLATE_NOOP("Corvane", "Massa Sedimentada"), QT_TRANSLATE_NOOP("Corvane", "Altura Sedimentada")}, 0);
    opcoesIso->addWidget(rgrLocalizacaoIsolinhas);
    opcoesIso->addWidget(rgrTipoGraficoSedimento);
    auto* fm = new QFormLayout;
    txtMassaEspecifica = EditNumerico(pi, "txtMassaEspecifica", 2, false);
    txtMassaEspecifica->setValue(2000);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Densidade de Bloco")), txtMassaEspecifica);
    opcoesIso->addLayout(fm);
    li->addLayout(opcoesIso);
    fraIsoAcumulacao = new TframeIsolinha(pi);
    fraIsoAcumulacao->setObjectName(QStringLiteral("fraIsoAcumulacao"));
    fraIsoAcumulacao->cmbMetodoInterpolacao->setCurrentIndex(0);
    li->addWidget(fraIsoAcumulacao, 1);

    // Mesh.
    auto* pm = pagina(bokSurferMapa, "tabMalhaSurfer", QT_TRANSLATE_NOOP("Corvane", "&Malha"));
    auto* lm = new QVBoxLayout(pm);
    fraMalha = new TframeMalha(pm);
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    fraMalha->chkNumNos->setChecked(false);
    fraMalha->chkNumElem->setChecked(false);
    lm->addWidget(fraMalha);
    lm->addStretch(1);

    // Animation.
    auto* pa = pagina(bokSurferMapa, "tabAnimacaoSurfer", QT_TRANSLATE_NOOP("Corvane", "&Animação"));
    // Remembers the scroll box added last, since mostraAnimacao needs the page itself to find the
    // tab and pa is only its content. A page added between these two lines would be taken instead.
    tabAnimacaoSurfer = bokSurferMapa->widget(bokSurferMapa->count() - 1);
    auto* lan = new QVBoxLayout(pa);
    fraAnima = new TFrameAnimacao(pa);
    fraAnima->setObjectName(QStringLiteral("fraAnima"));
    fraAnima->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial Narrow")));
    lan->addWidget(fraAnima);
    lan->addStretch(1);

    // Map limits and the alternative base map.
    auto* limites = new QHBoxLayout;
    chkDefineLImitesNuvem =
        caixa(this, "chkDefineLImitesNuvem", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    limites->addWidget(chkDefineLImitesNuvem);
    grpLimitesNuvem = nomeado<QGroupBox>(this, "grpLimitesNuvem");
    auto* lg = new QGridLayout(grpLimitesNuvem);
    // The address of each member pointer lets the loop store the edit it creates. rotulos is read
    // with the same index, so both lists must keep the order X minimum, X maximum, Y minimum, Y
    // maximum.
    const std::pair<const char*, TEditNum**> eds[] = {{"txtXMinimoNuvem", &txtXMinimoNuvem},
                                                      {"txtXMaximoNuvem", &txtXMaximoNuvem},
                                                      {"txtYMinimoNuvem", &txtYMinimoNuvem},
                                                      {"txtYMaximoNuvem", &txtYMaximoNuvem}};
    const char* rotulos[] = {QT_TRANSLATE_NOOP("Corvane", "X Mínimo"), QT_TRANSLATE_NOOP("Corvane", "X Máximo"),
                             QT_TRANSLATE_NOOP("Corvane", "Y Mínimo"), QT_TRANSLATE_NOOP("Corvane", "Y Máximo")};
    for (int k = 0; k < 4; ++k) {
        *eds[k].second = EditNumerico(grpLimitesNuvem, eds[k].first, 3, true);
        (*eds[k].second)->setValue(0);
        // Two fields to a row, each a label and an edit: k = 3 puts the label in row 1, column 2
        // and the edit in column 3.
        lg->addWidget(new QLabel(traduz(rotulos[k]), grpLimitesNuvem), k / 2, 2 * (k % 2));
        lg->addWidget(*eds[k].second, k / 2, 2 * (k % 2) + 1);
    }
    limites->addWidget(grpLimitesNuvem, 1);
    lay->addLayout(limites);
    auto* alternativo = new QHBoxLayout;
    lblArqMapaBaseAlternativoNuvem =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo com mapa base alternativo (*.srf)")), this);
    alternativo->addWidget(lblArqMapaBaseAlternativoNuvem);
    txtArqMapaBaseAlternativoNuvem = nomeado<QLineEdit>(this, "txtArqMapaBaseAlternativoNuvem");
    alternativo->addWidget(txtArqMapaBaseAlternativoNuvem, 1);
    btnProcuraMapaBaseAlternativoNuvem =
        botao(this, "btnProcuraMapaBaseAlternativoNuvem", "...", nullptr,
              corvane::guarded(this,
                               [this] {
                                   if (escolheArquivo)
                                       if (const QString a = escolheArquivo(QStringLiteral("*.srf")); !a.isEmpty())
                                           txtArqMapaBaseAlternativoNuvem->setText(a);
                               }),
              alternativo);
    chkUsaRNProjeto_SurferNuvem =
        caixa(this, "chkUsaRNProjeto_SurferNuvem", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    alternativo->addWidget(chkUsaRNProjeto_SurferNuvem);
    lay->addLayout(alternativo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnChamaSurferNuvem = botao(this, "btnChamaSurferNuvem", QT_TRANSLATE_NOOP("Corvane", "Aceita"),
                                QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, botoes);
    btnCancelaSurferNuvem =
        botao(this, "btnCancelaSurferNuvem", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, nullptr, botoes);
    lay->addLayout(botoes);
    connect(btnChamaSurferNuvem, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                // The dialog closes only when a callback is set and returns true; otherwise it
                // stays open with its settings.
                if (aoAceitar && aoAceitar())
                    accept();
            }));
    connect(btnCancelaSurferNuvem, &QPushButton::clicked, this, &QDialog::reject);

    // The handlers are connected after all the pages are built and the starting values set. They
    // reach across pages and groups, so a signal fired earlier could meet a control that doesn't
    // exist yet.
    connect(chkNuvem, &QCheckBox::toggled, this, corvane::guarded(chkNuvem, [this] { chkNuvemClick(); }));
    connect(chkMalha, &QCheckBox::toggled, this, corvane::guarded(chkMalha, [this] { chkMalhaClick(); }));
    connect(chkIsolinhas, &QCheckBox::toggled, this, corvane::guarded(this, [this] { chkIsolinhasClick(); }));
    connect(chkUsaPadraoClasses, &QCheckBox::toggled, this,
            corvane::guarded(chkUsaPadraoClasses, [this] { chkUsaPadraoClassesClick(); }));
    connect(chkDefineLImitesNuvem, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLImitesNuvem, [this] { chkDefineLImitesNuvemClick(); }));
    connect(rgrTipoNuvem, &TRadioGroupZv::itemIndexChanged, this, [this] { rgrTipoNuvemClick(); });
    connect(rgrLocalizacaoNuvem, &TRadioGroupZv::itemIndexChanged, this, [this] { rgrLocalizacaoNuvemClick(); });
    connect(rgrLocalizacaoIsolinhas, &TRadioGroupZv::itemIndexChanged, this,
            corvane::guarded(this, [this] { rgrLocalizacaoIsolinhasClick(); }));
    connect(rgrTipoGraficoSedimento, &TRadioGroupZv::itemIndexChanged, this,
            corvane::guarded(this, [this] { rgrLocalizacaoIsolinhasClick(); }));
    // The starting values raised no signal, so the handlers run once by hand to set the matching
    // access levels. The order counts for grpArqClasses: rgrLocalizacaoNuvemClick denies it
    // through rgrTipoNuvemClick, as the cloud starts simple, and chkUsaPadraoClassesClick then has
    // the last word and sets it to read-only.
    chkNuvemClick();
    chkMalhaClick();
    rgrLocalizacaoNuvemClick();
    chkUsaPadraoClassesClick();
    chkDefineLImitesNuvemClick();
    // Isolines start unticked, so their controls are closed directly. The sediment view and the
    // density stay closed until the sedimentation zone is chosen on the isoline page.
    nivel(rgrLocalizacaoIsolinhas, alDenied);
    fraIsoAcumulacao->Abilita(false);
    rgrTipoGraficoSedimento->setEnabled(false);
    txtMassaEspecifica->setEnabled(false);
}

void TDialogoSurferNuvemML::mostraAnimacao(bool animacao)
{
    animacao_ = animacao;
    // The tab is looked up by its page, so it is still found if the order of the tabs changes.
    bokSurferMapa->setTabVisible(bokSurferMapa->indexOf(tabAnimacaoSurfer), animacao);
    for (QWidget* w : std::initializer_list<QWidget*>{lblArqMapaBaseAlternativoNuvem, txtArqMapaBaseAlternativoNuvem,
                                                      btnProcuraMapaBaseAlternativoNuvem})
        w->setVisible(!animacao);
    // Nothing has been clicked in the frame, so its handlers are called directly to bring its
    // controls in line with its current settings.
    fraAnima->chktipoClick();
    fraAnima->chkGeraAnimaClick();
    fraAnima->chkIncluiAnimacaoTempoClick();
    fraAnima->chkTipoSaidaTempoClick();
}

// The cloud type is open while the cloud is drawn. The classification criterion also needs the
// classified type, so ticking the cloud with the simple type selected opens the first group and
// leaves the second denied.
void TDialogoSurferNuvemML::chkNuvemClick()
{
    nivel(rgrTipoNuvem, se(chkNuvem->isChecked()));
    nivel(rgrClassificarPor, se(chkNuvem->isChecked() && rgrTipoNuvem->ItemIndex() == 1));
}

void TDialogoSurferNuvemML::chkMalhaClick()
{
    fraMalha->setInterfaceLevel(se(chkMalha->isChecked(), alReadOnly));
}

// Entry 1 is the classified cloud. The criterion, the prescribed-classes box and the class file
// have a meaning only there, so all three get the same level: full for entry 1, denied for the
// simple cloud.
void TDialogoSurferNuvemML::rgrTipoNuvemClick()
{
    const TAccessLevel n = se(rgrTipoNuvem->ItemIndex() == 1);
    nivel(rgrClassificarPor, n);
    nivel(chkUsaPadraoClasses, n);
    nivel(grpArqClasses, n);
}

void TDialogoSurferNuvemML::rgrLocalizacaoNuvemClick()
{
    const bool sedimentacao = rgrLocalizacaoNuvem->ItemIndex() == 1;
    // The sedimentation zone is drawn as a simple cloud only, so the type is forced to entry 0
    // before its group is locked. Going back to particles in the water unlocks the group but
    // doesn't bring back an earlier classified choice.
    if (sedimentacao)
        rgrTipoNuvem->setItemIndex(0);
    nivel(rgrTipoNuvem, se(!sedimentacao));
    nivel(chkcomPartAbsorvida, se(!sedimentacao));
    // Called directly because the type may already have been simple, in which case nothing changed
    // that could trigger it, and the classification controls still have to follow.
    rgrTipoNuvemClick();
}

// The class file can be edited only while prescribed classes are ticked; otherwise its group is
// read-only.
void TDialogoSurferNuvemML::chkUsaPadraoClassesClick()
{
    nivel(grpArqClasses, se(chkUsaPadraoClasses->isChecked(), alReadOnly));
}

// The limit fields, the alternative base map and its browse button share one level, so a different
// base map can be chosen only together with limits defined by hand.
void TDialogoSurferNuvemML::chkDefineLImitesNuvemClick()
{
    const TAccessLevel n = se(chkDefineLImitesNuvem->isChecked(), alReadOnly);
    nivel(grpLimitesNuvem, n);
    nivel(btnProcuraMapaBaseAlternativoNuvem, n);
    nivel(txtArqMapaBaseAlternativoNuvem, n);
}

// Opens or closes the isoline controls and, when the box is ticked, lets the owner prepare them
// through configuraIsolinhas. It also runs after each accepted change of the isoline quantity or
// sediment view, so the callback has to cope with being called repeatedly.
void TDialogoSurferNuvemML::chkIsolinhasClick()
{
    const bool marcado = chkIsolinhas->isChecked();
    nivel(rgrLocalizacaoIsolinhas, se(marcado));
    fraIsoAcumulacao->Abilita(marcado);
    if (marcado && configuraIsolinhas)
        configuraIsolinhas();
}

// Serves both the choice of quantity and the choice of sediment view. Entry 2, the sedimentation
// zone, is allowed only if guardaSedimentacao confirms that values were stored; with no callback
// set it is accepted unasked. After that the isoline settings are prepared again for the new
// choice and the sediment controls follow.
void TDialogoSurferNuvemML::rgrLocalizacaoIsolinhasClick()
{
    const bool sedimentacao = rgrLocalizacaoIsolinhas->ItemIndex() == 2;
    if (sedimentacao && guardaSedimentacao && !guardaSedimentacao()) {
        corvane::showMessageBox(
            this, mtError,
            traduz(QT_TRANSLATE_NOOP("Corvane",
                                     "Não foram guardados valores de sedimentação, é necessário rodar "
                                     "novamente o modelo e selecionar a grade de sedimentação.")));
        // The choice moves to entry 1, whatever was selected before, and the return skips the
        // steps meant for entry 2.
        rgrLocalizacaoIsolinhas->setItemIndex(1);
        return;
    }
    chkIsolinhasClick();
    rgrTipoGraficoSedimento->setEnabled(sedimentacao);
    // The density is needed only to show a height, so it takes both the sedimentation zone and
    // entry 1 of the sediment view to open the field.
    txtMassaEspecifica->setEnabled(sedimentacao && rgrTipoGraficoSedimento->ItemIndex() == 1);
}

// Stores the colour of a class and paints its panel with it. Classes count from 1 and both lists
// from 0, so classe must lie between 1 and the number of panels; nothing here checks it.
void TDialogoSurferNuvemML::defineCorPainel(int classe, int cor)
{
    coresPaineis_[std::size_t(classe - 1)] = cor;
    // Red sits in the low byte, the reverse of the usual hexadecimal notation: 0x80FFFF gives red
    // 255, green 255 and blue 128, a pale yellow. Its lightness is above 128, so the caption is
    // black; on a dark colour it turns white.
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    pnlCorClasse[std::size_t(classe - 1)]->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2").arg(c.name(), c.lightness() < 128 ? "white" : "black"));
}

// Lets the user pick a new colour for a class, starting from its present one. The escolheCor
// callback replaces the standard colour dialog when it is set. Cancelling either one returns
// before anything is stored, so panel and table keep their colour.
void TDialogoSurferNuvemML::pnlClasseClick(int classe)
{
    int cor = coresPaineis_[std::size_t(classe - 1)];
    if (escolheCor) {
        if (!escolheCor(cor))
            return;
    } else {
        const QColor c = QColorDialog::getColor(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF), this);
        if (!c.isValid())
            return;
        // Packs the colour back with red in the low byte: red 255, green 128 and blue 0 become 255
        // + 128 * 256 = 33023.
        cor = c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    defineCorPainel(classe, cor);
    // The attached table is optional and may be shorter than the row of panels. A class beyond its
    // end changes only the panel, while class 5, for example, also goes to entry 4 of the table.
    if (cores && classe <= int(cores->size()))
        (*cores)[std::size_t(classe - 1)] = cor;
}

// Returns a copy, so changing the result leaves the panels as they are.
std::vector<int> TDialogoSurferNuvemML::coresPaineis() const
{
    return coresPaineis_;
}

TOpcoesMapaNuvem TDialogoSurferNuvemML::opcoes() const
{
    TOpcoesMapaNuvem o;
    o.mapaBase = chkMapaBase->isChecked();
    o.malha = chkMalha->isChecked();
    o.nuvem = chkNuvem->isChecked();
    o.isolinhas = chkIsolinhas->isChecked();
    o.classificada = rgrTipoNuvem->ItemIndex() == 1;
    // The entry number becomes the enumeration value directly, so the radio entries and
    // TClasseNuvem must keep the same order. With no entry selected the index is negative and is
    // raised to 0, the classification by source or region.
    o.classificarPor = TClasseNuvem(std::max(0, rgrClassificarPor->ItemIndex()));
    o.tamanho = txtTamanhoParticula->Value();
    o.fonte = cmbFonteNuvem->currentText();
    o.zonaSedimentacao = rgrLocalizacaoNuvem->ItemIndex() == 1;
    o.comAbsorvidas = chkcomPartAbsorvida->isChecked();
    o.usaPadraoClasses = chkUsaPadraoClasses->isChecked();
    o.arquivoClasses = txtNomeArquivoCLS->text().trimmed();
    // Here too a missing selection counts as entry 0.
    o.localizacaoIsolinhas = std::max(0, rgrLocalizacaoIsolinhas->ItemIndex());
    o.alturaSedimentada = rgrTipoGraficoSedimento->ItemIndex() == 1;
    // A blank density is passed on as 0, not as the field's starting value of 2000.
    o.massaEspecifica = txtMassaEspecifica->text().trimmed().isEmpty() ? 0 : txtMassaEspecifica->Value();
    o.iso = LeFrameIsolinha(*fraIsoAcumulacao);
    o.malhaFrame = LeFrameMalha(*fraMalha);
    o.defineLimites = chkDefineLImitesNuvem->isChecked();
    // The four limits are read even while their group is closed, so whoever uses them has to look
    // at defineLimites first.
    o.xMin = txtXMinimoNuvem->Value();
    o.xMax = txtXMaximoNuvem->Value();
    o.yMin = txtYMinimoNuvem->Value();
    o.yMax = txtYMaximoNuvem->Value();
    o.mapaBaseAlternativo = txtArqMapaBaseAlternativoNuvem->text().trimmed();
    o.usaRNProjeto = chkUsaRNProjeto_SurferNuvem->isChecked();
    return o;
}
