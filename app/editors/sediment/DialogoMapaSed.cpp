/*
 * Collects the choices for a Surfer map or a GIF animation and hands them over as one
 * TEscolhasMapaSed; no map is drawn here. The constructor builds the pages once, and prepara
 * adapts them to a mode and its data before a showing. The Click handlers turn the check boxes
 * into access levels for the controls that depend on them. On accepting, btnChamaSurferClick takes
 * a snapshot with escolhas and lets ChecaEscolhasMapaSed decide whether the dialog may close.
 * modo_, porFormula_ and formulas_ carry what prepara received on to that snapshot.
 */
#include "DialogoMapaSed.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "OpcoesFramesMapa.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"
#include "VetoresResultado.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Fills row by row: with three columns, index 4 goes to row 1, column 1. The buttons are appended
// to `saida` in the order of `itens`, so a vector index is the option's number elsewhere. They
// share the group box as parent, which makes them exclusive among themselves.
QGroupBox* radios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                  std::vector<QRadioButton*>& saida, int colunas = 1)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    if (titulo)
        g->setTitle(traduz(titulo));
    auto* l = new QGridLayout(g);
    int i = 0;
    for (const char* t : itens) {
        auto* r = new QRadioButton(traduz(t), g);
        l->addWidget(r, i / colunas, i % colunas);
        saida.push_back(r);
        ++i;
    }
    return g;
}

// Returns the index of the marked option, or -1 when none is marked, as happens in `metodos`
// before a method is chosen.
int marcado(const std::vector<QRadioButton*>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

double numero(const QLineEdit* e)
{
    // Starts at 0, the value meant for a blank or unreadable edit; no message is given here.
    double v = 0;
    TryStrToFloat(e->text().trimmed(), v, FormatoPrograma());
    return v;
}

QCheckBox* caixa(QWidget* pai, QLayout* lay, const char* nome, const char* texto, bool marcada)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(traduz(texto));
    // The state is set before the constructor makes its connections, so no handler runs on
    // half-built pages.
    c->setChecked(marcada);
    lay->addWidget(c);
    return c;
}

QLineEdit* numeroEm(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo, const QString& valor)
{
    auto* e = nomeado<QLineEdit>(pai, nome);
    e->setText(valor);
    f->addRow(traduz(rotulo), e);
    return e;
}

// Windows RGB (red in the low byte) to a style sheet colour.
QString corPainel(int rgb)
{
    // Takes the bytes from low to high: 0xFF8000 has red 0, green 128 and blue 255, and gives
    // "#0080ff".
    return QStringLiteral("background-color: %1;")
        .arg(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name());
}

// A group and its edits: plain edits take a read-only level only of their own.
void nivelGrupo(QWidget* grupo, TAccessLevel nivel)
{
    DefineNivelAcesso(grupo, nivel);
    // findChildren also goes into nested widgets, so every line edit below the group gets the
    // level, but buttons do not.
    for (QLineEdit* e : grupo->findChildren<QLineEdit*>())
        DefineNivelAcesso(e, nivel);
}

} // namespace

TdlgSurferMapaSed::TdlgSurferMapaSed(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSurferMapa"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    auto* lay = new QVBoxLayout(this);

    auto* tipos = nomeado<QGroupBox>(this, "grpTipoDoGrafico");
    auto* lt = new QHBoxLayout(tipos);
    chkVetores = caixa(tipos, lt, "chkVetores", QT_TRANSLATE_NOOP("Corvane", "Vetores"), false);
    chkIsolinhas = caixa(tipos, lt, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    chkMalha = caixa(tipos, lt, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    chkClasses = caixa(tipos, lt, "chkClasses", QT_TRANSLATE_NOOP("Corvane", "Classes Sedimento"), false);
    chkMapaBase = caixa(tipos, lt, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    chkComLegendaMapaClasses =
        caixa(tipos, lt, "chkComLegendaMapaClasses", QT_TRANSLATE_NOOP("Corvane", "Com Legenda"), true);
    lay->addWidget(tipos);

    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    // montaIsolinhas adds its own tab and is therefore first in the row. The other pages are only
    // created here and enter through mostraAba, so that they can be taken out again.
    tabIsolinhas = montaIsolinhas();
    tabVetores = montaVetores();
    tabMalha = nomeado<QWidget>(bokSurferMapa, "tabMalha");
    auto* lm = new QVBoxLayout(tabMalha);
    fraMalha = new TframeMalha(tabMalha);
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    lm->addWidget(fraMalha);
    lm->addStretch(1);
    tabClasses = montaClasses();
    // The animation frame scrolls too on a small screen.
    auto* rolagem = new TScrollBoxZv(bokSurferMapa);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    fraAnima = new TFrameAnimacao(rolagem);
    fraAnima->setObjectName(QStringLiteral("fraAnima"));
    fraAnima->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial Narrow")));
    rolagem->setWidget(fraAnima);
    // The scroll area, not the frame inside it, is the page that indexOf and mostraAba have to be
    // given.
    tabAnimacao = rolagem;
    // It is already a child of the tab widget but has no tab yet; left visible it would be drawn
    // over the other pages.
    rolagem->hide();
    mostraAba(tabVetores, QT_TRANSLATE_NOOP("Corvane", "&Vetores"), true);
    mostraAba(tabMalha, QT_TRANSLATE_NOOP("Corvane", "&Malha"), true);
    mostraAba(tabClasses, QT_TRANSLATE_NOOP("Corvane", "Classes"), true);
    lay->addWidget(bokSurferMapa, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // Closes with 1 only when the choices pass the check. Cancela closes with 2, while Esc gives
    // QDialog's own 0, so a caller should compare with 1 and not test for non-zero.
    btnChamaSurfer = botao(this, "btnChamaSurfer", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr,
                           corvane::guarded(this,
                                            [this] {
                                                if (btnChamaSurferClick())
                                                    done(1);
                                            }),
                           botoes);
    btnSaiSurfer = botao(
        this, "btnSaiSurfer", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { done(2); }, botoes);
    lay->addLayout(botoes);

    // toggled also fires for setChecked from code, but only when the state really changes; prepara
    // calls some handlers by hand for that reason.
    connect(chkVetores, &QCheckBox::toggled, this, corvane::guarded(chkVetores, [this] { chkVetoresClick(); }));
    connect(chkIsolinhas, &QCheckBox::toggled, this, corvane::guarded(chkIsolinhas, [this] { chkIsolinhasClick(); }));
    connect(chkMalha, &QCheckBox::toggled, this, corvane::guarded(chkMalha, [this] { chkMalhaClick(); }));
    connect(chkClasses, &QCheckBox::toggled, this, corvane::guarded(chkClasses, [this] { chkClassesClick(); }));
    connect(chkDefineEscala, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineEscala, [this] { chkDefineEscalaClick(); }));
    connect(chkDefineLImites, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLImites, [this] { chkDefineLImitesClick(); }));
    // The colour scale and level file groups depend on their own box and on chkIsolinhas together,
    // so both boxes reuse the handler that looks at all three.
    connect(fraIsoConc->chkEscalaCores, &QCheckBox::toggled, this,
            corvane::guarded(fraIsoConc->chkEscalaCores, [this] { chkIsolinhasClick(); }));
    connect(fraIsoConc->chkUsaPadraoIsolinha, &QCheckBox::toggled, this,
            corvane::guarded(fraIsoConc->chkUsaPadraoIsolinha, [this] { chkIsolinhasClick(); }));
    // The default colour picker; being a std::function, it can be replaced. The colour goes in and
    // out with red in the low byte, so red 255, green 128, blue 0 is 33023. Cancelling returns
    // false and leaves `cor` untouched.
    escolheCor = [this](int& cor) {
        const QColor c = QColorDialog::getColor(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF), this);
        if (!c.isValid())
            return false;
        cor = c.red() | (c.green() << 8) | (c.blue() << 16);
        return true;
    };
    // The boxes got their first states before they were connected, so the levels are applied once
    // here. The arrow scale needs no call of its own because chkVetoresClick ends with it.
    chkVetoresClick();
    chkIsolinhasClick();
    chkMalhaClick();
    chkClassesClick();
    chkDefineLImitesClick();
}

QWidget* TdlgSurferMapaSed::montaIsolinhas()
{
    // The isoline sheet scrolls: its frames are taller than a small screen.
    auto* rolagem = new TScrollBoxZv(bokSurferMapa);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* aba = nomeado<QWidget>(rolagem, "tabIsolinhas");
    rolagem->setWidget(aba);
    bokSurferMapa->addTab(rolagem, traduz(QT_TRANSLATE_NOOP("Corvane", "&Isolinhas")));
    // Two columns: the kind, its class and the limits beside the isoline
    // settings (one above another they are taller than a full HD screen).
    auto* colunas = new QHBoxLayout(aba);
    auto* l = new QVBoxLayout;
    colunas->addLayout(l);

    auto* linha = new QHBoxLayout;
    grpTipoIsolinha =
        radios(aba, "grpTipoIsolinha", QT_TRANSLATE_NOOP("Corvane", "Tipo "),
               {QT_TRANSLATE_NOOP("Corvane", "Delta h"), QT_TRANSLATE_NOOP("Corvane", "Delta Z"),
                QT_TRANSLATE_NOOP("Corvane", "h + Delta h (Batimetria)"),
                QT_TRANSLATE_NOOP("Corvane", "Z + Delta Z (Cota do Fundo)"),
                QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida"), QT_TRANSLATE_NOOP("Corvane", "% Classe de Sedimento")},
               rgrTipoIsolinha);
    // Delta h is the starting kind, so the group has a marked option from the beginning.
    rgrTipoIsolinha.front()->setChecked(true);
    // Runs parallel to the captions above; a kind added or moved there must be added or moved
    // here, and tipoIsolinha returns these same positions.
    const char* nomes[] = {"rgrDeltaH",      "rgrDeltaZ",      "rgrBatimetria",
                           "rgrCotadoFundo", "rgrVazaoSolida", "rgrPercentagemClasseSedimento"};
    for (std::size_t i = 0; i < rgrTipoIsolinha.size(); ++i)
        rgrTipoIsolinha[i]->setObjectName(QLatin1String(nomes[i]));
    linha->addWidget(grpTipoIsolinha);
    // No method is marked at this point, since the choice comes from prepara. The order matters,
    // because MetodoPreSelecionadoSed returns an index into it. The doubled ampersand shows as one
    // and avoids a shortcut key.
    rgrMetodoCalculo =
        radios(aba, "rgrMetodoCalculo", QT_TRANSLATE_NOOP("Corvane", "Método de Cálculo"),
               {QT_TRANSLATE_NOOP("Corvane", "Ackers && White"), QT_TRANSLATE_NOOP("Corvane", "Engelund && Hansen"),
                QT_TRANSLATE_NOOP("Corvane", "van Rijn (2007)"), QT_TRANSLATE_NOOP("Corvane", "Madsen"),
                QT_TRANSLATE_NOOP("Corvane", "Meyer-Peter && Müller"), QT_TRANSLATE_NOOP("Corvane", "Nielsen"),
                QT_TRANSLATE_NOOP("Corvane", "van Rijn (1984)"), QT_TRANSLATE_NOOP("Corvane", "Yalin")},
               metodos, 3);
    linha->addWidget(rgrMetodoCalculo, 1);
    l->addLayout(linha);

    auto* classe = new QFormLayout;
    cmbClasseSedimento = nomeado<QComboBox>(aba, "cmbClasseSedimento");
    cmbClasseSedimento->setMinimumContentsLength(16);
    classe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Classe de Sedimento")), cmbClasseSedimento);
    txtTamanhoSimbolo = nomeado<QLineEdit>(aba, "txtTamanhoSimbolo");
    txtTamanhoSimbolo->setText(FormatFloat(QStringLiteral("0.0000"), 0.03));
    classe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tamanho do Símbolo (cm)")), txtTamanhoSimbolo);
    l->addLayout(classe);

    fraIsoConc = new TframeIsolinha(aba);
    fraIsoConc->setObjectName(QStringLiteral("fraIsoConc"));
    colunas->addWidget(fraIsoConc, 0, Qt::AlignTop);

    auto* extras = new QHBoxLayout;
    chkDefineLImites =
        caixa(aba, extras, "chkDefineLImites", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    chkUsaRNProjeto_Surfer =
        caixa(aba, extras, "chkUsaRNProjeto_Surfer", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    extras->addStretch(1);
    l->addLayout(extras);
    grpLimites = nomeado<QGroupBox>(aba, "grpLimites");
    grpLimites->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Limites do Mapa")));
    auto* ll = new QFormLayout(grpLimites);
    const QString zero = FormatFloat(QStringLiteral("0.000"), 0.0);
    txtXminimo = numeroEm(grpLimites, ll, "txtXminimo", QT_TRANSLATE_NOOP("Corvane", "X mínimo"), zero);
    txtXmaximo = numeroEm(grpLimites, ll, "txtXmaximo", QT_TRANSLATE_NOOP("Corvane", "X máximo"), zero);
    txtYMinimo = numeroEm(grpLimites, ll, "txtYMinimo", QT_TRANSLATE_NOOP("Corvane", "Y mínimo"), zero);
    txtYMaximo = numeroEm(grpLimites, ll, "txtYMaximo", QT_TRANSLATE_NOOP("Corvane", "Y máximo"), zero);
    auto* base = new QHBoxLayout;
    txtArqMapaBaseAlternativo = nomeado<QLineEdit>(grpLimites, "txtArqMapaBaseAlternativo");
    base->addWidget(txtArqMapaBaseAlternativo, 1);
    // Cancelling the file dialog gives an empty name, and the path already in the edit is kept.
    btnProcuraMapaBaseAlternativo = botao(
        grpLimites, "btnProcuraMapaBaseAlternativo", "...", nullptr,
        [this] {
            const QString a = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.srf"));
            if (!a.isEmpty())
                txtArqMapaBaseAlternativo->setText(a);
        },
        base);
    // The field is a layout, and prepara finds this row by searching the field layouts for
    // txtArqMapaBaseAlternativo. Wrapping the pair in a widget would make that search miss it.
    ll->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Mapa base alternativo")), base);
    l->addWidget(grpLimites);
    l->addStretch(1);
    // Returns the inner page, although the tab holds the scroll area around it; indexOf with this
    // pointer would give -1.
    return aba;
}

QWidget* TdlgSurferMapaSed::montaVetores()
{
    auto* aba = nomeado<QWidget>(bokSurferMapa, "tabVetores");
    auto* l = new QVBoxLayout(aba);
    auto* arq = new QHBoxLayout;
    txtArqSurfer = nomeado<QLineEdit>(aba, "txtArqSurfer");
    arq->addWidget(txtArqSurfer, 1);
    btnAbreArqVetores = botao(
        aba, "btnAbreArqVetores", "...", nullptr,
        [this] {
            // A save dialog, so a name that does not exist yet can be given; it opens at the
            // present path.
            const QString a = QFileDialog::getSaveFileName(this, QString(), txtArqSurfer->text());
            if (!a.isEmpty())
                txtArqSurfer->setText(a);
        },
        arq);
    auto* fa = new QFormLayout;
    fa->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo de Vetores")), arq);
    l->addLayout(fa);
    grpPosicaoVetores =
        radios(aba, "grpPosicaoVetores", QT_TRANSLATE_NOOP("Corvane", "Posição dos Vetores"),
               {QT_TRANSLATE_NOOP("Corvane", "(A) Nós"), QT_TRANSLATE_NOOP("Corvane", "(B) Nós e 1 intermediário"),
                QT_TRANSLATE_NOOP("Corvane", "(C) Nós e 2 intermediários"),
                QT_TRANSLATE_NOOP("Corvane", "(a) Pontos intermédios de A"),
                QT_TRANSLATE_NOOP("Corvane", "(b) Pontos intermédios de B"),
                QT_TRANSLATE_NOOP("Corvane", "(c) Pontos intermédios de C"), QT_TRANSLATE_NOOP("Corvane", "A + a"),
                QT_TRANSLATE_NOOP("Corvane", "B + b"), QT_TRANSLATE_NOOP("Corvane", "C + c"),
                QT_TRANSLATE_NOOP("Corvane", "Centro dos Elementos")},
               posicoes, 2);
    // The enumerators of TPosicaoVetores serve as indexes here, so they must follow the order of
    // the captions above.
    posicoes[static_cast<std::size_t>(TPosicaoVetores::a)]->setChecked(true);
    l->addWidget(grpPosicaoVetores);
    chkDefineEscala = caixa(aba, l, "chkDefineEscala", QT_TRANSLATE_NOOP("Corvane", "Define Escala da Seta"), false);
    auto* linha = new QHBoxLayout;
    grpLimiteEscala = nomeado<QGroupBox>(aba, "grpLimiteEscala");
    auto* fe = new QFormLayout(grpLimiteEscala);
    const auto n = [](double v) { return FormatFloat(QStringLiteral("0.000"), v); };
    // The starting scale maps value 0 to 0 cm and value 1 to 1 cm. These edits count only once
    // chkDefineEscala opens them.
    txtAlturaMinima =
        numeroEm(grpLimiteEscala, fe, "txtAlturaMinima", QT_TRANSLATE_NOOP("Corvane", "Altura mínima (cm)"), n(0));
    txtValorMinimo =
        numeroEm(grpLimiteEscala, fe, "txtValorMinimo", QT_TRANSLATE_NOOP("Corvane", "Valor mínimo"), n(0));
    txtAlturaMaxima =
        numeroEm(grpLimiteEscala, fe, "txtAlturaMaxima", QT_TRANSLATE_NOOP("Corvane", "Altura máxima (cm)"), n(1));
    txtValorMaximo =
        numeroEm(grpLimiteEscala, fe, "txtValorMaximo", QT_TRANSLATE_NOOP("Corvane", "Valor máximo"), n(1));
    linha->addWidget(grpLimiteEscala);
    rgrProporcaoModulo =
        radios(aba, "rgrProporcaoModulo", QT_TRANSLATE_NOOP("Corvane", "Proporção do Módulo"),
               {QT_TRANSLATE_NOOP("Corvane", "Linear"), QT_TRANSLATE_NOOP("Corvane", "Raiz Quadrada")}, proporcoes);
    proporcoes.front()->setChecked(true);
    linha->addWidget(rgrProporcaoModulo);
    rgrSimbolo = radios(
        aba, "rgrSimbolo", QT_TRANSLATE_NOOP("Corvane", "Posição da Seta"),
        {QT_TRANSLATE_NOOP("Corvane", "Seta centrada no ponto"), QT_TRANSLATE_NOOP("Corvane", "Raiz da seta no ponto")},
        simbolos);
    simbolos.front()->setChecked(true);
    linha->addWidget(rgrSimbolo);
    l->addLayout(linha);
    l->addStretch(1);
    return aba;
}

// Makes one button per class, numbered from 1 in names and captions and from 0 in the tables. They
// stand five to a row: k = 12 is pnlClasse13, in row 2, column 2.
QWidget* TdlgSurferMapaSed::montaClasses()
{
    auto* aba = nomeado<QWidget>(bokSurferMapa, "tabClasses");
    auto* g = new QGridLayout(aba);
    const TCoresClassesSed paineis = CoresPaineisClassesSed();
    for (int k = 0; k < 30; ++k) {
        auto* p = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Classe %1")).arg(k + 1), aba);
        p->setObjectName(QStringLiteral("pnlClasse%1").arg(k + 1));
        p->setStyleSheet(corPainel(paineis[static_cast<std::size_t>(k)]));
        // The style sheet only paints the button. The number itself is kept in the "cor" property,
        // from which pnlClasseClick reads it back.
        p->setProperty("cor", paineis[static_cast<std::size_t>(k)]);
        connect(p, &QPushButton::clicked, this, corvane::guarded(p, [this, k] { pnlClasseClick(k + 1); }));
        g->addWidget(p, k / 5, k % 5);
        pnlClasse.push_back(p);
    }
    return aba;
}

void TdlgSurferMapaSed::pnlClasseClick(int entrada)
{
    // `entrada` counts from 1 to 30, as the captions do, while pnlClasse and cores_ count from 0.
    QPushButton* p = pnlClasse[static_cast<std::size_t>(entrada - 1)];
    int cor = p->property("cor").toInt();
    if (escolheCor && escolheCor(cor)) {
        // Property and style are changed together, so what is shown stays equal to what is stored.
        p->setProperty("cor", cor);
        p->setStyleSheet(corPainel(cor));
    }
    // The panel's colour reaches the table also when the dialog was cancelled.
    cores_[static_cast<std::size_t>(entrada - 1)] = p->property("cor").toInt();
}

void TdlgSurferMapaSed::mostraAba(QWidget* aba, const char* titulo, bool visivel)
{
    // Asking for the present tab first makes repeated calls harmless: a page is neither added
    // twice nor removed when absent. A page shown again goes to the end of the row, and its title
    // is used only at that moment. removeTab does not delete the page.
    const int i = bokSurferMapa->indexOf(aba);
    if (visivel && i < 0)
        bokSurferMapa->addTab(aba, traduz(titulo));
    else if (!visivel && i >= 0)
        bokSurferMapa->removeTab(i);
    if (!visivel)
        aba->hide(); // a page out of the tab row stays the tab widget's child
}

// Resets the dialog for one showing. Mode 2 adds the animation page and mode 3 takes the vectors
// away. Settings not touched here, such as the map limits, keep what the user left from the last
// time.
void TdlgSurferMapaSed::prepara(const TPreparoMapaSed& p)
{
    modo_ = p.modo;
    porFormula_ = p.porFormula;
    formulas_ = p.formulas;
    // An exclusive group refuses to uncheck its marked button, so exclusivity is lifted for the
    // moment of clearing. Without this the method of the previous showing would stay marked.
    for (QRadioButton* r : metodos)
        r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    // A negative result leaves every method unmarked, and metodo() then returns -1.
    const int item = MetodoPreSelecionadoSed(p.porFormula, p.formulaHidro, p.formulas);
    if (item >= 0)
        metodos[static_cast<std::size_t>(item)]->setChecked(true);
    // The names are appended directly to the folder, with no separator added here.
    txtArqSurfer->setText(p.pastaRascunho + kArquivoVetores);
    fraMalha->txtArqNumElem->setText(p.pastaRascunho + kArquivoNumerosElementos);
    fraMalha->txtArqNumProp->setText(p.pastaRascunho + kArquivoNumerosPropriedades);
    chkDefineLImitesClick();
    bokSurferMapa->setCurrentIndex(0);
    chkIsolinhas->setChecked(true);
    const bool probabilidade = p.modo == 3;
    // The box is unchecked before it is disabled and its page removed; otherwise escolhas would
    // still report vectors that the user can no longer see or turn off.
    if (probabilidade)
        chkVetores->setChecked(false);
    chkVetores->setEnabled(!probabilidade);
    mostraAba(tabVetores, QT_TRANSLATE_NOOP("Corvane", "&Vetores"), !probabilidade);
    // The presence of this page is also what escolhas reports as paginaAnimacao.
    mostraAba(tabAnimacao, QT_TRANSLATE_NOOP("Corvane", "&Animação"), p.modo == 2);
    rgrMetodoCalculo->setVisible(!probabilidade);
    grpTipoIsolinha->setVisible(!probabilidade);
    // Other modes leave the title as it stands.
    if (p.modo == 1)
        setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    else if (p.modo == 2)
        setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera Animação GIF")));
    if (p.modo == 2) {
        fraAnima->AtualizaCombos(p.tempos);
        fraAnima->DataInicialDoModelo(p.dataInicial);
        // The selection gives the time range: first 4 with 3 selected sets items 4 to 6. With
        // nothing selected, -1 and 0, both ends become item 0.
        const int a = std::max(p.primeiraSelecionada, 0);
        fraAnima->cmbTempoInicial->setCurrentIndex(a);
        fraAnima->cmbTempoFinal->setCurrentIndex(std::max(a, a + p.numSelecionadas - 1));
    }
    // The alternative base map row, its caption included, is no choice of an
    // animation.
    auto* limites = static_cast<QFormLayout*>(grpLimites->layout());
    // The row is found by its content and not by number, so rows may be added to the group without
    // touching this loop. setRowVisible hides the caption with the field.
    for (int r = 0; r < limites->rowCount(); ++r)
        if (QLayoutItem* campo = limites->itemAt(r, QFormLayout::FieldRole);
            campo && campo->layout() && campo->layout()->indexOf(txtArqMapaBaseAlternativo) >= 0)
            limites->setRowVisible(r, p.modo != 2);
    // setChecked above sends nothing when the box was already in that state, so these levels are
    // applied by hand.
    chkIsolinhasClick();
    chkClassesClick();
    chkMalhaClick();
    cmbClasseSedimento->clear();
    cmbClasseSedimento->addItems(p.classes);
    // A focused class that is not in the list gives index -1: no class is selected, and escolhas
    // returns an empty name.
    cmbClasseSedimento->setCurrentIndex(static_cast<int>(p.classes.indexOf(p.classeFocada)));
    // With vectors on, the position is chosen again for the mesh: the nodes when it has triangles,
    // the intermediate points of A otherwise. With vectors off, the earlier position stays.
    if (chkVetores->isChecked())
        posicoes[static_cast<std::size_t>(p.temTriangulo ? TPosicaoVetores::A : TPosicaoVetores::a)]->setChecked(true);
}

void TdlgSurferMapaSed::chkVetoresClick()
{
    const bool v = chkVetores->isChecked();
    for (QWidget* c : {static_cast<QWidget*>(grpPosicaoVetores), static_cast<QWidget*>(chkDefineEscala),
                       static_cast<QWidget*>(btnAbreArqVetores)})
        DefineNivelAcesso(c, v ? alFull : alDenied);
    // The kind and the arrow's position stay open while either vectors or isolines are wanted.
    const TAccessLevel tipo = v || chkIsolinhas->isChecked() ? alFull : alDenied;
    DefineNivelAcesso(grpTipoIsolinha, tipo);
    DefineNivelAcesso(rgrSimbolo, tipo);
    // The path becomes read-only and not denied, so prepara's suggested name can still be read.
    DefineNivelAcesso(txtArqSurfer, v ? alFull : alReadOnly);
    // The arrow scale depends on chkVetores as well, so it has to follow each change of that box.
    chkDefineEscalaClick();
}

void TdlgSurferMapaSed::chkIsolinhasClick()
{
    const bool iso = chkIsolinhas->isChecked();
    DefineNivelAcesso(grpTipoIsolinha, iso ? alFull : alDenied);
    DefineNivelAcesso(fraIsoConc->grpGridIsolinha, iso ? alFull : alReadOnly);
    for (QWidget* c :
         {static_cast<QWidget*>(fraIsoConc->cmbMetodoInterpolacao), static_cast<QWidget*>(fraIsoConc->chkEscalaCores),
          static_cast<QWidget*>(fraIsoConc->chkUsaPadraoIsolinha),
          static_cast<QWidget*>(fraIsoConc->rgrModoSubdivisao)})
        DefineNivelAcesso(c, iso ? alFull : alDenied);
    // Needs both boxes: a ticked colour scale stays closed while isolines are off, and opens again
    // with them without being ticked anew.
    DefineNivelAcesso(fraIsoConc->grpEscalaCores, iso && fraIsoConc->chkEscalaCores->isChecked() ? alFull : alDenied);
    DefineNivelAcesso(fraIsoConc->grpArqIsolinha,
                      iso && fraIsoConc->chkUsaPadraoIsolinha->isChecked() ? alFull : alDenied);
}

void TdlgSurferMapaSed::chkMalhaClick()
{
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapaSed::chkClassesClick()
{
    // Only the symbol size depends on this box; the class colours can be edited with it off.
    DefineNivelAcesso(txtTamanhoSimbolo, chkClasses->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapaSed::chkDefineEscalaClick()
{
    // Both boxes must be ticked. The limits then stay readable when closed, while the proportion
    // choice is denied altogether.
    const bool e = chkDefineEscala->isChecked() && chkVetores->isChecked();
    nivelGrupo(grpLimiteEscala, e ? alFull : alReadOnly);
    DefineNivelAcesso(rgrProporcaoModulo, e ? alFull : alDenied);
}

void TdlgSurferMapaSed::chkDefineLImitesClick()
{
    const TAccessLevel n = chkDefineLImites->isChecked() ? alFull : alReadOnly;
    nivelGrupo(grpLimites, n);
    // nivelGrupo passes the level to line edits only, so the search button needs its own call.
    DefineNivelAcesso(btnProcuraMapaBaseAlternativo, n);
    DefineNivelAcesso(txtArqMapaBaseAlternativo, n);
}

int TdlgSurferMapaSed::tipoIsolinha() const
{
    // The first checked of the first five wins; none of them is the class percentage.
    for (int k = 0; k < 5; ++k)
        if (rgrTipoIsolinha[static_cast<std::size_t>(k)]->isChecked() && (k > 0 || chkIsolinhas->isChecked()))
            return k;
    return 5;
}

int TdlgSurferMapaSed::metodo() const
{
    return marcado(metodos);
}

// A snapshot of the controls that changes none of them. It also copies values of closed groups, so
// their own flag has to be looked at first.
TEscolhasMapaSed TdlgSurferMapaSed::escolhas() const
{
    TEscolhasMapaSed e;
    e.isolinhas = chkIsolinhas->isChecked();
    e.vetores = chkVetores->isChecked();
    e.malha = chkMalha->isChecked();
    e.classes = chkClasses->isChecked();
    e.usaPadraoIsolinha = fraIsoConc->chkUsaPadraoIsolinha->isChecked();
    e.arquivoNiveis = fraIsoConc->txtNomeArquivoLVL->text().trimmed();
    // The kind group is hidden in mode 3, so whatever was marked there before is ignored and 0 is
    // used.
    e.tipoIsolinha = modo_ == 3 ? 0 : tipoIsolinha();
    e.porFormula = porFormula_;
    // The text is taken only with a real selection; an empty name means that no class was chosen.
    e.classe = cmbClasseSedimento->currentIndex() >= 0 ? cmbClasseSedimento->currentText() : QString();
    e.arquivoVetores = txtArqSurfer->text().trimmed();
    e.numElementos = fraMalha->chkNumElem->isChecked();
    // One flag stands for node, roughness and depth numbers, since the three share one output
    // file.
    e.numPropriedades =
        fraMalha->chkNumNos->isChecked() || fraMalha->chkNumRug->isChecked() || fraMalha->chkNumProf->isChecked();
    e.arquivoNumElementos = fraMalha->txtArqNumElem->text().trimmed();
    e.arquivoNumPropriedades = fraMalha->txtArqNumProp->text().trimmed();
    e.metodo = metodo();
    e.formulas = formulas_;
    // Read from the tab row, so it is true only after prepara in mode 2. geraAnimacao is the
    // user's own box and has to be seen together with it.
    e.paginaAnimacao = bokSurferMapa->indexOf(tabAnimacao) >= 0;
    e.geraAnimacao = fraAnima->chkGeraAnima->isChecked();
    e.arquivoAnimacao = fraAnima->txtArqAnimacao->text().trimmed();
    // Date information is wanted when time is included in the animation and is not shown as a
    // plain counter.
    e.informacaoTempoData = fraAnima->chkIncluiAnimacaoTempo->isChecked() &&
                            fraAnima->chkTipoSaidaTempo->ItemIndex() != TFrameAnimacao::kTipoContador;
    // The start date is filled only when it is needed and valid, as ISO text; otherwise the field
    // keeps its default.
    if (e.informacaoTempoData && fraAnima->dataInicial().isValid())
        e.dataInicial = fraAnima->dataInicial().toString(Qt::ISODate);
    e.defineLimites = chkDefineLImites->isChecked();
    // The four limits are read even with defineLimites false, so they mean something only when
    // that flag is set.
    e.xMin = numero(txtXminimo);
    e.xMax = numero(txtXmaximo);
    e.yMin = numero(txtYMinimo);
    e.yMax = numero(txtYMaximo);
    return e;
}

bool TdlgSurferMapaSed::btnChamaSurferClick()
{
    // The check receives its access to disk and user as two functions. With no `pergunta` set,
    // each question is answered no.
    const TArquivosMapaSed arquivos{[](const QString& a) { return QFileInfo::exists(a); },
                                    [this](const QString& q) { return pergunta && pergunta(q); }};
    QString texto;
    // Passing the check closes the dialog through the caller's done(1); this function only reports
    // the outcome.
    if (ChecaEscolhasMapaSed(escolhas(), arquivos, texto))
        return true;
    // A refusal may come without text, for instance after a question answered no; the dialog then
    // stays open with no message.
    if (!texto.isEmpty() && erro)
        erro(texto);
    return false;
}
