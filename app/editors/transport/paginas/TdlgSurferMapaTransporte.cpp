/*
 * Collects and checks the options of a Surfer map or a GIF animation, with isolines, mesh, base
 * map, limits and temporal mean on one sheet and the animation on a second. The constructor builds
 * the widgets for every use; prepara() then stores the output tag and the kind of result and shows
 * only what applies to them. Small handlers keep dependent controls in step while the user works,
 * and they read the stored tag, so prepara() has to set it before calling them.
 * btnChamaSurferClick() validates on accept, and escolha() returns the isoline choice as one
 * value.
 */
#include "TdlgSurferMapaTransporte.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "OpcoesFramesMapa.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ScreenFit.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Kinds 1 to 10 choose their values from the ticked list of items; kinds 0 and 20 have a page of
// radio buttons each. The page shown and the check on accept both depend on this range.
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// Ends the running check by exception, so code after a call can rely on the condition having been
// met.
[[noreturn]] void recusa(const char* texto)
{
    throw corvane::ComponentError(traduz(texto));
}

// A null `titulo` leaves the frame without a caption. `itens` must not be empty and `saida` must
// arrive empty, because the first button of the vector is the one checked. The position in `itens`
// is the index that marcado() later returns.
QGroupBox* radios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                  std::vector<QRadioButton*>& saida)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    if (titulo)
        g->setTitle(traduz(titulo));
    auto* l = new QVBoxLayout(g);
    for (const char* t : itens) {
        auto* r = new QRadioButton(traduz(t), g);
        l->addWidget(r);
        saida.push_back(r);
    }
    saida.front()->setChecked(true);
    return g;
}

// Position of the checked button in its group; 0, the constructor's default choice, if none is
// checked.
int marcado(const std::vector<QRadioButton*>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

// Reads the field in the program's own number format, not the system's. The value starts at 0 and
// is what returns unless the conversion writes another.
double numero(const QLineEdit* e)
{
    double v = 0;
    TryStrToFloat(e->text().trimmed(), v, FormatoPrograma());
    return v;
}

} // namespace

// Builds all pages at once, whatever the later use. Signals are connected only after their group
// has its default button, and the handlers run once at the end, when the widgets they touch all
// exist.
TdlgSurferMapaTransporte::TdlgSurferMapaTransporte(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSurferMapa"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera animação GIF")));
    auto* lay = new QVBoxLayout(this);
    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    bokSurferMapa->setTabBarAutoHide(true); // a map alone has no tab row
    // The isoline sheet scrolls: its frames are taller than a small screen.
    auto* rolagem = new TScrollBoxZv(bokSurferMapa);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    tabIsolinhas = nomeado<QWidget>(rolagem, "tabIsolinhas");
    rolagem->setWidget(tabIsolinhas);
    bokSurferMapa->addTab(rolagem, traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas")));
    auto* li = new QVBoxLayout(tabIsolinhas);

    auto* visao = new QHBoxLayout;
    const auto caixa = [&](QCheckBox*& c, const char* nome, const char* texto, bool m) {
        c = nomeado<QCheckBox>(tabIsolinhas, nome);
        c->setText(traduz(texto));
        c->setChecked(m);
        visao->addWidget(c);
    };
    caixa(chkIsolinhas, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    caixa(chkMalha, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    caixa(chkMapaBase, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    caixa(chkDefineLImites, "chkDefineLImites", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    caixa(chkUsaRNProjeto_Surfer, "chkUsaRNProjeto_Surfer", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    li->addLayout(visao);
    // Two columns: the kind, its mean and the mesh beside the isoline
    // settings and the limits (one above another they are taller than a full
    // HD screen).
    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);
    li->addLayout(colunas);

    // The layer of the kind.
    bokTipoSaidaIsolinha = nomeado<QStackedWidget>(tabIsolinhas, "bokTipoSaidaIsolinha");
    tabTipoIsolinhaSedimentoCoesivo = nomeado<QWidget>(bokTipoSaidaIsolinha, "tabTipoIsolinhaSedimentoCoesivo");
    auto* lc = new QVBoxLayout(tabTipoIsolinhaSedimentoCoesivo);
    // The order matters: escolha() takes the position minus one, so a new entry in the middle
    // would shift the options after it.
    lc->addWidget(radios(
        tabTipoIsolinhaSedimentoCoesivo, "grpTipoIsolinhaCoesivo", nullptr,
        {QT_TRANSLATE_NOOP("Corvane", "Concentração (mg/L)"), QT_TRANSLATE_NOOP("Corvane", "Delta h (m)"),
         QT_TRANSLATE_NOOP("Corvane", "Delta Z (m)"), QT_TRANSLATE_NOOP("Corvane", "h + Delta h (Batimetria) (m)"),
         QT_TRANSLATE_NOOP("Corvane", "Z + Delta Z (Cota do Fundo) (m)"),
         QT_TRANSLATE_NOOP("Corvane", "Massa Depositada (kg/m²)")},
        rgrCoesivo));
    bokTipoSaidaIsolinha->addWidget(tabTipoIsolinhaSedimentoCoesivo);
    tabTipoIsolinhaMQA = nomeado<QWidget>(bokTipoSaidaIsolinha, "tabTipoIsolinhaMQA");
    auto* lq = new QVBoxLayout(tabTipoIsolinhaMQA);
    lq->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Valor:")), tabTipoIsolinhaMQA));
    cmbTipoConc = nomeado<QListWidget>(tabTipoIsolinhaMQA, "cmbTipoConc");
    cmbTipoConc->setMinimumHeight(4 * cmbTipoConc->fontMetrics().height() + 8);
    lq->addWidget(cmbTipoConc);
    bokTipoSaidaIsolinha->addWidget(tabTipoIsolinhaMQA);
    tabTipoIsolinhaEuleriano = nomeado<QWidget>(bokTipoSaidaIsolinha, "tabTipoIsolinhaEuleriano");
    auto* le = new QHBoxLayout(tabTipoIsolinhaEuleriano);
    // Position 2, the time to reach a target value, is tested by number in
    // rgrTipoIsolinhaEulerianoClick() and in btnChamaSurferClick(); keep it in place when adding
    // entries.
    le->addWidget(
        radios(tabTipoIsolinhaEuleriano, "rgrTipoIsolinhaEuleriano", nullptr,
               {QT_TRANSLATE_NOOP("Corvane", "Concentração"), QT_TRANSLATE_NOOP("Corvane", "Idade da Água (tempos)"),
                QT_TRANSLATE_NOOP("Corvane", "Tempos para Valor Alvo")},
               rgrTipoIsolinhaEuleriano));
    le->addWidget(radios(tabTipoIsolinhaEuleriano, "rgrTemposSaida", QT_TRANSLATE_NOOP("Corvane", "Tempos"),
                         {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                          QT_TRANSLATE_NOOP("Corvane", "Dias")},
                         rgrTemposSaida));
    grpConcAlvo = nomeado<QGroupBox>(tabTipoIsolinhaEuleriano, "grpConcAlvo");
    grpConcAlvo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Valor Alvo")));
    auto* la = new QVBoxLayout(grpConcAlvo);
    txtConcAlvo = nomeado<QLineEdit>(grpConcAlvo, "txtConcAlvo");
    la->addWidget(txtConcAlvo);
    la->addWidget(radios(grpConcAlvo, "rgrTipoBusca", nullptr,
                         {QT_TRANSLATE_NOOP("Corvane", "Subindo"), QT_TRANSLATE_NOOP("Corvane", "Descendo")},
                         rgrTipoBusca));
    le->addWidget(grpConcAlvo);
    bokTipoSaidaIsolinha->addWidget(tabTipoIsolinhaEuleriano);
    esquerda->addWidget(bokTipoSaidaIsolinha);
    // The three groups share one handler, which works out the whole state again from the buttons
    // and so doesn't need to know which one changed.
    for (auto* grupo : {&rgrTipoIsolinhaEuleriano, &rgrTemposSaida, &rgrTipoBusca})
        for (QRadioButton* r : *grupo)
            connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this] { rgrTipoIsolinhaEulerianoClick(); }));

    // The temporal mean.
    chkMediaTemporal = nomeado<QCheckBox>(tabIsolinhas, "chkMediaTemporal");
    chkMediaTemporal->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Média Temporal (Transporte Residual)")));
    connect(chkMediaTemporal, &QCheckBox::toggled, this,
            corvane::guarded(chkMediaTemporal, [this] { chkMediaTemporalClick(); }));
    esquerda->addWidget(chkMediaTemporal);
    grpMediaTemporal = nomeado<QGroupBox>(tabIsolinhas, "grpMediaTemporal");
    auto* lm = new QFormLayout(grpMediaTemporal);
    // Both boxes stay empty until prepara() fills them with the result times.
    cmbTempoInicial = nomeado<QComboBox>(grpMediaTemporal, "cmbTempoInicial");
    cmbTempoFinal = nomeado<QComboBox>(grpMediaTemporal, "cmbTempoFinal");
    lm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial")), cmbTempoInicial);
    lm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Final")), cmbTempoFinal);
    esquerda->addWidget(grpMediaTemporal);

    fraIsolinhas = new TframeIsolinha(tabIsolinhas);
    fraIsolinhas->setObjectName(QStringLiteral("fraIsolinhas"));
    direita->addWidget(fraIsolinhas);
    fraMalha = new TframeMalha(tabIsolinhas);
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    esquerda->addWidget(fraMalha);
    connect(chkMalha, &QCheckBox::toggled, this,
            corvane::guarded(chkMalha, [this](bool m) { fraMalha->setInterfaceLevel(m ? alFull : alReadOnly); }));
    // The mesh box starts unticked and sends no signal for that, so the matching read-only state
    // is set by hand.
    fraMalha->setInterfaceLevel(alReadOnly);

    grpLimites = nomeado<QGroupBox>(tabIsolinhas, "grpLimites");
    grpLimites->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Limites do Mapa")));
    auto* ll = new QFormLayout(grpLimites);
    const auto limite = [&](QLineEdit*& e, const char* nome, const char* rotulo) {
        e = nomeado<QLineEdit>(grpLimites, nome);
        ll->addRow(traduz(rotulo), e);
    };
    limite(txtXminimo, "txtXminimo", QT_TRANSLATE_NOOP("Corvane", "X mínimo"));
    limite(txtXmaximo, "txtXmaximo", QT_TRANSLATE_NOOP("Corvane", "X máximo"));
    limite(txtYMinimo, "txtYMinimo", QT_TRANSLATE_NOOP("Corvane", "Y mínimo"));
    limite(txtYMaximo, "txtYMaximo", QT_TRANSLATE_NOOP("Corvane", "Y máximo"));
    limite(txtArqMapaBaseAlternativo, "txtArqMapaBaseAlternativo",
           QT_TRANSLATE_NOOP("Corvane", "Mapa base alternativo"));
    direita->addWidget(grpLimites);
    direita->addStretch(1);
    esquerda->addStretch(1);
    // The limits and the alternative base map share one group, so this single box switches them
    // together.
    connect(chkDefineLImites, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLImites, [this] { chkDefineLImitesClick(); }));

    // The animation sheet scrolls too: with the tab row and the buttons it is
    // taller than a screen of 768 lines.
    auto* rolagemAnima = new TScrollBoxZv(bokSurferMapa);
    rolagemAnima->setWidgetResizable(true);
    rolagemAnima->setFrameShape(QFrame::NoFrame);
    fraAnima = new TFrameAnimacao(rolagemAnima);
    fraAnima->setObjectName(QStringLiteral("fraAnima"));
    rolagemAnima->setWidget(fraAnima);
    // Points to the scroll area and not to the frame inside it, since the scroll area is the page
    // that the tab widget knows. prepara() needs that pointer to find, remove and add the page.
    tabAnimacao = rolagemAnima;
    bokSurferMapa->addTab(tabAnimacao, traduz(QT_TRANSLATE_NOOP("Corvane", "Animação")));
    lay->addWidget(bokSurferMapa, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnChamaSurfer = botao(this, "btnChamaSurfer", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr,
                           corvane::guarded(this,
                                            [this] {
                                                // A refused overwrite returns false and a failed
                                                // check throws; in both cases accept() isn't called
                                                // and the entries remain for correction.
                                                if (btnChamaSurferClick())
                                                    accept();
                                            }),
                           botoes);
    btnCancelaSurfer = botao(
        this, "btnCancelaSurfer", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { reject(); }, botoes);
    lay->addLayout(botoes);
    // Sets the dependent controls to match the default choices, which sent no signals to the
    // handlers while the dialog was built.
    chkDefineLImitesClick();
    rgrTipoIsolinhaEulerianoClick();
    // At the size its sheets ask for, not two thirds of the screen.
    corvane::sizeToContent(this);
}

// Adapts the dialog to one use. A `tag` of 1 is a map, 2 an animation and 3 the probability output
// that escolha() reports. `primeiro` and `numSel` give the selected range of `tempos` and are used
// for an animation only.
void TdlgSurferMapaTransporte::prepara(int tag, int tipo, const QStringList& itens, const QStringList& tempos,
                                       int primeiro, int numSel, const QString& arqNumElem, const QString& arqNumProp)
{
    // Stored first because rgrTipoIsolinhaEulerianoClick(), called at the end, reads the tag to
    // decide on the temporal mean.
    tag_ = tag;
    tipo_ = tipo;
    fraMalha->txtArqNumElem->setText(arqNumElem);
    fraMalha->txtArqNumProp->setText(arqNumProp);
    chkDefineLImitesClick();
    const bool animacao = tag == 2;
    // The animation sheet is in the tab row only for an animation.
    const int aba = bokSurferMapa->indexOf(tabAnimacao);
    // The page is added or removed only when its state differs, so repeated calls don't add it
    // twice. removeTab() doesn't delete the page, which is why the same widget can be put back
    // later.
    if (animacao && aba < 0)
        bokSurferMapa->addTab(tabAnimacao, traduz(QT_TRANSLATE_NOOP("Corvane", "Animação")));
    else if (!animacao && aba >= 0)
        bokSurferMapa->removeTab(aba);
    bokSurferMapa->setCurrentIndex(0);
    if (tag == 1)
        setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    else if (tag == 2)
        setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera Animação GIF")));
    cmbTipoConc->clear();
    for (const QString& i : itens) {
        auto* item = new QListWidgetItem(i, cmbTipoConc);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Kinds 4 and 6 start with every item ticked, the others with none, so for those the user
        // has to pick before a map with isolines is accepted.
        item->setCheckState(tipo == 4 || tipo == 6 ? Qt::Checked : Qt::Unchecked);
    }
    cmbTempoInicial->clear();
    cmbTempoInicial->addItems(tempos);
    cmbTempoFinal->clear();
    cmbTempoFinal->addItems(tempos);
    if (animacao) {
        fraAnima->AtualizaCombos(tempos);
        // Turns first index and count into an inclusive range. First 3 with 5 selected gives 3 to
        // 7; no selection, passed as -1 and 0, gives 0 to 0, because the end is never allowed
        // before the start.
        const int a = std::max(primeiro, 0);
        fraAnima->cmbTempoInicial->setCurrentIndex(a);
        fraAnima->cmbTempoFinal->setCurrentIndex(std::max(a, a + numSel - 1));
        // An animation has no temporal mean, so a tick left from an earlier map is removed before
        // the box is disabled.
        chkMediaTemporal->setChecked(false);
    }
    chkMediaTemporal->setEnabled(!animacao);
    // The alternative base map row, its caption included, is no choice of an
    // animation.
    static_cast<QFormLayout*>(grpLimites->layout())->setRowVisible(txtArqMapaBaseAlternativo, !animacao);
    // The stack is hidden only for a tag above 2 with a kind other than 0 and 20; those two kinds
    // keep their radio pages in every use.
    bokTipoSaidaIsolinha->setVisible(tag <= 2 || tipo == 20 || tipo == 0);
    bokTipoSaidaIsolinha->setCurrentWidget(tipo == 20        ? tabTipoIsolinhaSedimentoCoesivo
                                           : qualidade(tipo) ? tabTipoIsolinhaMQA
                                                             : tabTipoIsolinhaEuleriano);
    if (tag > 2)
        tabTipoIsolinhaMQA->setVisible(false);
    // Comes last, since the tag may have changed whether the temporal mean is offered even though
    // no button was touched.
    rgrTipoIsolinhaEulerianoClick();
}

// Derives the state of the target value, the time units and the temporal mean from the chosen
// variable. It may run at any time and repeatedly, as it only reads buttons and sets the outcome.
void TdlgSurferMapaTransporte::rgrTipoIsolinhaEulerianoClick()
{
    const int item = marcado(rgrTipoIsolinhaEuleriano);
    DefineNivelAcesso(grpConcAlvo, item == 2 ? alFull : alReadOnly);
    // Target-value times are in days, so another unit is switched back at once. setChecked() fires
    // the signal and enters this method again; the test finds days checked by then, which ends the
    // recursion.
    if (item == 2 && !rgrTemposSaida[2]->isChecked())
        rgrTemposSaida[2]->setChecked(true);
    // Concentration, position 0, has no time unit to choose, so the unit buttons are usable only
    // for the two other variables.
    for (QRadioButton* r : rgrTemposSaida)
        r->setEnabled(item != 0);
    // A mean over time is offered only for a map, and not for times to a target value.
    const bool media = tag_ == 1 && item != 2;
    chkMediaTemporal->setVisible(media);
    grpMediaTemporal->setVisible(media);
    chkMediaTemporalClick();
}

// The time range can be edited only while the mean is ticked. rgrTipoIsolinhaEulerianoClick() ends
// with this call too, so the range also matches after it has been shown again.
void TdlgSurferMapaTransporte::chkMediaTemporalClick()
{
    DefineNivelAcesso(grpMediaTemporal, chkMediaTemporal->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapaTransporte::chkDefineLImitesClick()
{
    // Unticked, the limits and the alternative base map take nothing.
    grpLimites->setEnabled(chkDefineLImites->isChecked());
}

// Gathers the choice without checking it; btnChamaSurferClick() also uses it, for the ticks alone.
// Options that belong to another kind get neutral values, so leftovers on hidden pages don't reach
// the caller.
TEscolhaMapa TdlgSurferMapaTransporte::escolha() const
{
    TEscolhaMapa e;
    e.tipoModelo = tipo_;
    e.probabilidade = tag_ == 3;
    // Shifted by one so that concentration is -1, the same as for kinds without this page: Delta h
    // becomes 0, Delta Z 1 and the deposited mass 4.
    e.opcaoCoesivo = tipo_ == 20 ? marcado(rgrCoesivo) - 1 : -1;
    e.opcaoEuleriano = tipo_ == 0 ? marcado(rgrTipoIsolinhaEuleriano) : 0;
    e.itemSubdivisao = fraIsolinhas->rgrModoSubdivisao->ItemIndex();
    e.itemTemposSaida = marcado(rgrTemposSaida);
    // Names and ticks are filled in step, so the same index in both belongs to the same item.
    for (int i = 0; i < cmbTipoConc->count(); ++i) {
        e.itens << cmbTipoConc->item(i)->text();
        e.marcados.push_back(cmbTipoConc->item(i)->checkState() == Qt::Checked);
    }
    return e;
}

// Runs from the isolines over the mesh to the animation and the limits. A missing or wrong entry
// throws its message, a No to an overwrite question returns false, and true means that every check
// passed. Sections that are switched off are skipped, so their fields may be empty.
bool TdlgSurferMapaTransporte::btnChamaSurferClick()
{
    // True if the file is new or the user agrees to replace it. Without a `pergunta` function an
    // existing file is never agreed to.
    const auto sobrescreve = [this](const QString& arquivo) {
        return !QFileInfo::exists(arquivo) ||
               (pergunta &&
                pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?"))
                             .arg(arquivo)));
    };
    const bool isolinhas = chkIsolinhas->isChecked();
    if (isolinhas && fraIsolinhas->chkUsaPadraoIsolinha->isChecked()) {
        const QString lvl = fraIsolinhas->txtNomeArquivoLVL->text().trimmed();
        if (lvl.isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "Especifique o arquivo de níveis para padrão de isolinhas, que será "
                                     "utilizado pelo Surfer."));
        // The level file is read and not written, so here it must exist, in contrast to the files
        // below, for which existing leads to a question.
        if (!QFileInfo::exists(lvl))
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 não foi encontrado")).arg(lvl));
    }
    // The probability output is exempt, because prepara() hides the item list for it and the user
    // couldn't tick anything.
    if (isolinhas && tag_ != 3 && qualidade(tipo_)) {
        const std::vector<bool> m = escolha().marcados;
        if (std::find(m.begin(), m.end(), true) == m.end())
            recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione pelo menos um tipo de valor para se desenhar a isolinha."));
    }
    const bool malha = chkMalha->isChecked();
    if (malha && fraMalha->chkNumElem->isChecked()) {
        const QString a = fraMalha->txtArqNumElem->text().trimmed();
        if (a.isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "Especifique o arquivo de numeração dos elementos, que será utilizado "
                                     "pelo Surfer."));
        if (!sobrescreve(a))
            return false;
    }
    // Nodes, roughness and depth numbering share one file, so any one of the three makes its name
    // required, and the question is asked once.
    if (malha &&
        (fraMalha->chkNumNos->isChecked() || fraMalha->chkNumRug->isChecked() || fraMalha->chkNumProf->isChecked())) {
        const QString a = fraMalha->txtArqNumProp->text().trimmed();
        if (a.isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "Especifique o arquivo de numeração das propriedades, que será "
                                     "utilizado pelo Surfer."));
        if (!sobrescreve(a))
            return false;
    }
    // At least one of mesh, isolines and base map has to be drawn, otherwise the map would be
    // empty.
    if (!malha && !isolinhas && !chkMapaBase->isChecked())
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione o tipo de visualização a ser feita."));
    const bool animacao = tag_ == 2;
    if (animacao && fraAnima->chkGeraAnima->isChecked()) {
        const QString a = fraAnima->txtArqAnimacao->text().trimmed();
        if (a.isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane", "Especifique o nome do arquivo de animação a ser gerado."));
        if (!sobrescreve(a))
            return false;
    }
    // Position 2 is the time to a target value, the only variable that needs this field. Only an
    // empty text is refused here.
    if (isolinhas && tipo_ == 0 && marcado(rgrTipoIsolinhaEuleriano) == 2 && txtConcAlvo->text().trimmed().isEmpty())
        recusa(QT_TRANSLATE_NOOP("Corvane", "A concentração alvo deve ser preenchida."));
    // A counter needs no calendar date; the other ways of showing the time do, so the start date
    // must be valid for them.
    if (animacao && fraAnima->chkIncluiAnimacaoTempo->isChecked() &&
        fraAnima->chkTipoSaidaTempo->ItemIndex() != TFrameAnimacao::kTipoContador && !fraAnima->dataInicial().isValid())
        recusa(QT_TRANSLATE_NOOP("Corvane", "A data de início da informação de tempo deve ser preenchida."));
    if (chkDefineLImites->isChecked()) {
        // Equal limits are refused as well, since the map would have no width: 10 and 10 fails, 10
        // and 20 passes. The limits are compared only while their box is ticked.
        if (numero(txtXminimo) >= numero(txtXmaximo))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O X mínimo do mapa deve ser menor que o X máximo."));
        if (numero(txtYMinimo) >= numero(txtYMaximo))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O Y mínimo do mapa deve ser menor que o Y máximo."));
    }
    return true;
}
