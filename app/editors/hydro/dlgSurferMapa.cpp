/*
 * Builds the dialog that sets up a Surfer map, checks the user's choices on OK and hands them over
 * as plain structs. The constructor creates every page and control; defineModo then fixes the mode
 * and defineFrameAnimacao plugs in the animation settings, both before dlgSurferMapaExecute, which
 * arranges the pages and fills in names and times for one showing. executa runs the dialog, and
 * its OK button passes a snapshot from verificacao through VerificaSaidaSurfer, closing only when
 * that returns true. opcoes reads the same controls into the struct for the map routine. modo_ and
 * pagina3D_ are the state these steps share, while the choices themselves live in the widgets.
 */
#include "dlgSurferMapa.h"

#include "AbasModelo.h"
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "MeshMaps.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "TAppSurfer.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QFontComboBox>
#include <cmath>
#include <stdexcept>
#include "OpcoesAnimacao.h"
#include "TFrameAnimacao.h"

namespace ts = textos_saida_surfer;

namespace {

// Refusals travel as exceptions, so a caller needs no return value to test and nothing after the
// call runs. The text is carried as UTF-8, which is what toStdString produces.
[[noreturn]] void recusa(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Callers pass the untranslated text, since traduz is applied here. The tick is set before liga
// connects any handler, so dependent controls have to be brought into line by calling the handlers
// by hand.
TCheckBoxZv* marca(QWidget* pai, const char* nome, const char* texto, const QRect& g, bool marcado)
{
    auto* c = nomeia(new TCheckBoxZv(pai), nome, g);
    c->setText(traduz(texto));
    c->setChecked(marcado);
    return c;
}

// The first item is chosen by default; a caller that wants another one sets it afterwards, as
// buildVetores does with item 6. An empty list is accepted too, for a group whose items are filled
// in later.
TRadioGroupZv* grupo(QWidget* pai, const char* nome, const char* titulo, const QStringList& itens, const QRect& g)
{
    auto* r = nomeia(new TRadioGroupZv(pai), nome, g);
    r->setTitle(traduz(titulo));
    QStringList t;
    // The temporary made by toUtf8 lives until the end of the full expression, so the pointer
    // stays valid while traduz runs. It must not be kept in a variable for later use.
    for (const QString& i : itens)
        t << traduz(i.toUtf8().constData());
    r->setItems(t);
    r->setItemIndex(0);
    return r;
}

TEditNumKqz* numero(QWidget* pai, const char* nome, int casas, bool negativos, const QRect& g)
{
    auto* e = nomeia(new TEditNumKqz(pai), nome, g);
    e->setDecimalPlaces(casas);
    e->setNegativeAccepted(negativos);
    return e;
}

TGroupBoxZv* caixa(QWidget* pai, const char* nome, const char* titulo, const QRect& g)
{
    auto* b = nomeia(new TGroupBoxZv(pai), nome, g);
    b->setTitle(traduz(titulo));
    return b;
}

// A file that exists is overwritten only on Yes.
bool sobrescreve(const QString& arquivo, const std::function<bool(const QString&)>& pergunta)
{
    // The question is asked only when the file exists; a new name passes without any box.
    return !QFileInfo::exists(arquivo) ||
           pergunta(Format(traduz("O arquivo %s já existe. Deseja sobrescreve-lo?"), {arquivo}));
}

// The flow variable's word in an isoline item: "Velocidade" or "Vazão".
QString trocaVariavel(QString item, bool vazao)
{
    // Both words are translated before the search, because the items on screen are translated as
    // well. An item without the word, such as "Elevação", comes back unchanged. The item is taken
    // by value, so the caller's copy is untouched.
    const QString velocidade = traduz("Velocidade"), vazaoTxt = traduz("Vazão");
    return vazao ? item.replace(velocidade, vazaoTxt) : item.replace(vazaoTxt, velocidade);
}

void trocaItens(TRadioGroupZv* r, bool vazao)
{
    QStringList itens = r->Items();
    for (int i = 0; i < std::min<int>(3, itens.size()); ++i)
        itens[i] = trocaVariavel(itens[i], vazao);
    // The index is read before the items are replaced and set again afterwards, so the user's
    // choice survives whatever setItems does to it.
    const int indice = r->ItemIndex();
    r->setItems(itens);
    r->setItemIndex(indice);
}

} // namespace

// There are three outcomes: a wrong or missing entry throws through recusa, a refused overwrite or
// a missing level file returns false, and only a full pass returns true. The first failure ends
// the run, so later checks are not reached and the questions already answered are asked again on
// the next OK. Nothing is written to disk here.
bool VerificaSaidaSurfer(const TVerificacaoSaidaSurfer& v, const std::function<bool(const QString&)>& pergunta,
                         const std::function<void(const QString&)>& erro)
{
    // The level file is read, not produced, so it has to exist already; the other files below are
    // outputs and need a consent to overwrite instead. Names are tested trimmed, so one made of
    // blanks counts as empty.
    if (v.isolinhas && v.niveisPrescritos) {
        if (v.arquivoNiveis.trimmed().isEmpty())
            recusa(traduz("Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer."));
        if (!QFileInfo::exists(v.arquivoNiveis.trimmed())) {
            erro(Format(traduz("O arquivo %s não foi encontrado"), {v.arquivoNiveis.trimmed()}));
            return false;
        }
    }
    if (v.vetores) {
        if (v.arquivoVetores.trimmed().isEmpty())
            recusa(traduz("Especifique o arquivo de vetores, que será utilizado pelo Surfer."));
        if (!sobrescreve(v.arquivoVetores.trimmed(), pergunta))
            return false;
    }
    // The numbering files matter only while the mesh itself is drawn. Ticks left on the mesh page
    // with the mesh switched off ask for nothing.
    if (v.malha && v.numElem) {
        if (v.arqNumElem.trimmed().isEmpty())
            recusa(traduz("Especifique o arquivo de numeração dos elementos, que será utilizado pelo Surfer."));
        if (!sobrescreve(v.arqNumElem.trimmed(), pergunta))
            return false;
    }
    if (v.malha && v.numProp) {
        if (v.arqNumProp.trimmed().isEmpty())
            recusa(traduz("Especifique o arquivo de numeração das propriedades, que será utilizado pelo Surfer."));
        if (!sobrescreve(v.arqNumProp.trimmed(), pergunta))
            return false;
    }
    // The base map does not count as a kind of map here: with only that box ticked the dialog
    // still refuses.
    if (!v.malha && !v.vetores && !v.isolinhas)
        recusa(traduz("Selecione o tipo de visualização a ser feita."));
    // The name is required only when the animation page is on offer and a file is to be generated,
    // so settings left over from another mode do not block a still map.
    if (v.paginaAnimacao && v.animacao.geraAnimacao) {
        if (v.animacao.arquivoAnimacao.trimmed().isEmpty())
            recusa(traduz("Especifique o nome do arquivo de animação a ser gerado."));
        if (!sobrescreve(v.animacao.arquivoAnimacao.trimmed(), pergunta))
            return false;
    }
    // Time type 2 is an image counter and needs no date. Types 0 and 1 print dates, so they need a
    // start to count from.
    if (v.modo == 2 && v.animacao.incluiTempo && v.animacao.tipoTempo != 2 &&
        v.animacao.dataInicial.trimmed().isEmpty())
        recusa(traduz("A data de início da informação de tempo deve ser preenchida."));
    // The comparison is negated on purpose of equality and NaN: limits of 5 and 5 are refused just
    // like 7 and 5, and so is a value that is not a number. Without the tick for own limits the
    // four values are ignored.
    if (v.defineLimites && !(v.xMin < v.xMax))
        recusa(traduz("O X mínimo do mapa deve ser menor que o X máximo."));
    if (v.defineLimites && !(v.yMin < v.yMax))
        recusa(traduz("O Y mínimo do mapa deve ser menor que o Y máximo."));
    return true;
}

// The build order matters. buildCorpo lays out the page control and groups made before it,
// PreencheTiposIsolinha2D reads rgrTipoFluxo, which buildCorpo creates, and liga needs every
// control and both frames to exist. The closing handler calls set the starting access levels,
// because initial ticks do not trigger them.
TdlgSurferMapa::TdlgSurferMapa(QWidget* janela) : QObject(janela), janela_(janela)
{
    dlgSurferMapa = new TDialogZv(janela);
    dlgSurferMapa->setObjectName(QStringLiteral("dlgSurferMapa"));
    dlgSurferMapa->setCaption(traduz(ts::kSaidaSurfer));
    dlgSurferMapa->resize(660, 731);
    bokSurferMapa = nomeia(new TPageControlZV(dlgSurferMapa), "bokSurferMapa", {8, 64, 644, 400});
    buildVetores();
    buildIsolinhas();
    tabMalha = new QWidget;
    tabMalha->setObjectName(QStringLiteral("tabMalha"));
    fraMalha = new TframeMalha(tabMalha);
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    fraMalha->setGeometry(4, 4, 630, 360);
    (new QVBoxLayout(tabMalha))->addWidget(fraMalha);
    bokSurferMapa->addTab(tabMalha, traduz("&Malha"));
    tabAnimacao = new QWidget;
    tabAnimacao->setObjectName(QStringLiteral("tabAnimacao"));
    // The page gets an empty layout now because defineFrameAnimacao adds the frame through
    // tabAnimacao->layout(), which would be null otherwise.
    new QVBoxLayout(tabAnimacao);
    bokSurferMapa->addTab(tabAnimacao, traduz("&Animação"));
    buildCorpo();
    PreencheTiposIsolinha2D(false);
    liga();
    // Only an explicit Yes counts as consent; closing the box in another way keeps the file. Both
    // functions are public members read at the moment of use, so a replacement set after
    // construction takes effect on the next OK.
    pergunta = [this](const QString& t) {
        return corvane::showMessageBox(janela_, mtConfirmation, t, mbYes | mbNo) == mrYes;
    };
    erro = [this](const QString& t) { corvane::showMessageBox(janela_, mtError, t); };
    chkVetoresClick();
    chkIsolinhasClick();
    chkMalhaClick();
}

void TdlgSurferMapa::buildVetores()
{
    tabVetores = new QWidget;
    tabVetores->setObjectName(QStringLiteral("tabVetores"));
    auto* rotulo = new QLabel(traduz("Arquivo de saída"), tabVetores);
    txtArqSurfer = nomeia(new TEditZv(tabVetores), "txtArqSurfer", {8, 26, 560, 24});
    btnAbreArqVetores = corvane::placeButton(tabVetores, "btnAbreArqVetores", QStringLiteral("..."), {574, 25, 40, 26});
    // The order of these ten items is a contract: opcoes casts the index 0 to 9 straight to
    // TPosicaoVetores. Inserting or moving an item here means changing that enumeration as well.
    grpPosicaoVetores = grupo(tabVetores, "grpPosicaoVetores", "Posição",
                              {"(A) Nós", "(B) Nós e 1 intermediário", "(C) Nós e 2 intermediários",
                               "(a) Pontos intermédios de A", "(b) Pontos intermédios de B",
                               "(c) Pontos intermédios de C", "A + a", "B + b", "C + c", "Centro dos Elementos"},
                              {8, 56, 300, 300});
    // Index 6 is "A + a", the nodes together with their intermediate points.
    grpPosicaoVetores->setItemIndex(6);
    grpLimiteEscala = caixa(tabVetores, "grpLimiteEscala", "", {316, 56, 310, 110});
    const char* tamanho = "Tamanho (cm) =";
    const char* valor = "corresponde ao valor ";
    auto* escala = new QGridLayout(grpLimiteEscala);
    txtAlturaMinima = numero(grpLimiteEscala, "txtAlturaMinima", 2, false, {});
    txtValorMinimo = numero(grpLimiteEscala, "txtValorMinimo", 2, false, {});
    txtAlturaMaxima = numero(grpLimiteEscala, "txtAlturaMaxima", 2, false, {});
    txtValorMaximo = numero(grpLimiteEscala, "txtValorMaximo", 2, false, {});
    // Each pair is one row of the grid, reading as an arrow size in centimetres and the value it
    // stands for: the minimum in row 0, the maximum in row 1.
    const std::pair<TEditNumKqz*, TEditNumKqz*> linhas[] = {{txtAlturaMinima, txtValorMinimo},
                                                            {txtAlturaMaxima, txtValorMaximo}};
    for (int i = 0; i < 2; ++i) {
        escala->addWidget(new QLabel(traduz(tamanho), grpLimiteEscala), i, 0);
        escala->addWidget(linhas[i].first, i, 1);
        escala->addWidget(new QLabel(traduz(valor), grpLimiteEscala), i, 2);
        escala->addWidget(linhas[i].second, i, 3);
    }
    txtAlturaMaxima->setValue(1);
    txtValorMaximo->setValue(1);
    rgrProporcaoModulo = grupo(tabVetores, "rgrProporcaoModulo", "Proporção do Módulo", {"Linear", "Raiz Quadrada"},
                               {316, 170, 310, 70});
    chkDefineEscala = marca(tabVetores, "chkDefineEscala", "Define Escala da Seta", {316, 246, 300, 22}, true);
    rgrSimbolo = grupo(tabVetores, "rgrSimbolo", "Posição da Seta", {"Seta centrada no ponto", "Raiz da seta no ponto"},
                       {316, 274, 310, 70});
    // The file on top; the positions on the left, the arrow's scale on the right.
    auto* pagina = new QGridLayout(tabVetores);
    pagina->addWidget(rotulo, 0, 0, 1, 2);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(txtArqSurfer, 1);
    arquivo->addWidget(btnAbreArqVetores);
    pagina->addLayout(arquivo, 1, 0, 1, 2);
    pagina->addWidget(grpPosicaoVetores, 2, 0);
    auto* direita = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{grpLimiteEscala, rgrProporcaoModulo, chkDefineEscala, rgrSimbolo})
        direita->addWidget(w);
    direita->addStretch();
    pagina->addLayout(direita, 2, 1);
    pagina->setRowStretch(2, 1);
    bokSurferMapa->addTab(tabVetores, traduz("&Vetores"));
}

void TdlgSurferMapa::buildIsolinhas()
{
    tabIsolinhas = new QWidget;
    tabIsolinhas->setObjectName(QStringLiteral("tabIsolinhas"));
    rgrTIpoIsolinha3D =
        grupo(tabIsolinhas, "rgrTIpoIsolinha3D", "Tipo",
              {"Elevação", "Módulo de Velocidade", "Velocidade em X (U)", "Velocidade em Y (V)"}, {4, 4, 626, 60});
    // The list starts empty because its wording depends on the flow variable and on waves;
    // PreencheTiposIsolinha2D fills it at the end of construction and again at each showing. It
    // shares the top of the page with the 3D group, and arranjaModo shows at most one of the two.
    rgrTipoISolinha2D = grupo(tabIsolinhas, "rgrTipoISolinha2D", "Tipo", {}, {4, 4, 626, 60});
    fraIsoConc = new TframeIsolinha(tabIsolinhas);
    fraIsoConc->setObjectName(QStringLiteral("fraIsoConc"));
    fraIsoConc->setGeometry(4, 68, 626, 300);
    auto* pagina = new QVBoxLayout(tabIsolinhas);
    pagina->addWidget(rgrTIpoIsolinha3D);
    pagina->addWidget(rgrTipoISolinha2D);
    pagina->addWidget(fraIsoConc, 1);
    bokSurferMapa->addTab(tabIsolinhas, traduz("&Isolinhas"));
}

void TdlgSurferMapa::buildCorpo()
{
    grpTipoDoGrafico = caixa(dlgSurferMapa, "grpTipoDoGrafico", "Tipo de Mapa", {8, 4, 330, 54});
    chkMalha = marca(grpTipoDoGrafico, "chkMalha", "Malha", {8, 22, 70, 24}, false);
    chkVetores = marca(grpTipoDoGrafico, "chkVetores", "Vetores", {80, 22, 80, 24}, true);
    chkIsolinhas = marca(grpTipoDoGrafico, "chkIsolinhas", "Isolinhas", {162, 22, 80, 24}, false);
    chkMapaBase = marca(grpTipoDoGrafico, "chkMapaBase", "Mapa Base", {244, 22, 84, 24}, true);
    rgrTipoFluxo = grupo(dlgSurferMapa, "rgrTipoFluxo", "Tipo de Variável de Escoamento",
                         {"Velocidade (m/s)", "Vazão (m³/s/m)"}, {344, 4, 308, 54});
    chkResidual = marca(dlgSurferMapa, "chkResidual", "Média Temporal (Escoamento Residual)", {12, 0, 330, 22}, false);
    grpResidual = caixa(dlgSurferMapa, "grpResidual", "", {8, 0, 644, 54});
    cmbTempoInicial = nomeia(new QComboBox(grpResidual), "cmbTempoInicial", {100, 16, 200, 26});
    cmbTempoFinal = nomeia(new QComboBox(grpResidual), "cmbTempoFinal", {410, 16, 200, 26});
    auto* tempos = new QHBoxLayout(grpResidual);
    tempos->addWidget(new QLabel(traduz("Tempo Inicial"), grpResidual));
    tempos->addWidget(cmbTempoInicial, 1);
    tempos->addWidget(new QLabel(traduz("Tempo Final"), grpResidual));
    tempos->addWidget(cmbTempoFinal, 1);
    chkIncluiMeioPorosoMapas =
        marca(dlgSurferMapa, "chkIncluiMeioPorosoMapas", "Inclui meio poroso", {12, 0, 200, 22}, false);
    chkUsaRNProjeto_Surfer =
        marca(dlgSurferMapa, "chkUsaRNProjeto_Surfer", "Adota RNO de Projeto", {220, 0, 220, 22}, false);
    chkDefineLImites = marca(dlgSurferMapa, "chkDefineLImites", "Define Limites do Mapa", {12, 0, 260, 22}, false);
    grpLimites = caixa(dlgSurferMapa, "grpLimites", "", {8, 0, 644, 100});
    const char* nomes[] = {"txtXminimo", "txtXmaximo", "txtYMinimo", "txtYMaximo"};
    const char* rotulos[] = {"X Mínimo", "X Máximo", "Y Mínimo", "Y Máximo"};
    // The array holds the addresses of the member pointers, so the loop below creates the edits
    // and stores them in the members in one go. The three arrays must keep the same order.
    TEditNumKqz** edits[] = {&txtXminimo, &txtXmaximo, &txtYMinimo, &txtYMaximo};
    auto* limites = new QGridLayout(grpLimites);
    // X over Y, the minimum beside the maximum: the group fits beside the pages.
    for (int i = 0; i < 4; ++i) {
        // Labels go on even rows with their edits one row below. For i = 2, Y minimum, the label
        // lands in row 2, column 0 and the edit in row 3, column 0; for i = 3 both move to column
        // 1. Rows 4 and 5 stay free for the alternative base map.
        limites->addWidget(new QLabel(traduz(rotulos[i]), grpLimites), 2 * (i / 2), i % 2);
        *edits[i] = numero(grpLimites, nomes[i], 3, true, {8 + 150 * i, 26, 140, 24});
        limites->addWidget(*edits[i], 2 * (i / 2) + 1, i % 2);
    }
    lblArqMapaBaseAlternativo = new QLabel(traduz("Arquivo com mapa base alternativo (*.srf)"), grpLimites);
    limites->addWidget(lblArqMapaBaseAlternativo, 4, 0, 1, 2);
    txtArqMapaBaseAlternativo = nomeia(new TEditZv(grpLimites), "txtArqMapaBaseAlternativo", {8, 70, 580, 24});
    btnProcuraMapaBaseAlternativo =
        corvane::placeButton(grpLimites, "btnProcuraMapaBaseAlternativo", QStringLiteral("..."), {594, 69, 40, 26});
    auto* alternativo = new QHBoxLayout;
    alternativo->addWidget(txtArqMapaBaseAlternativo, 1);
    alternativo->addWidget(btnProcuraMapaBaseAlternativo);
    limites->addLayout(alternativo, 5, 0, 1, 2);
    btnChamaSurfer = corvane::placeButton(dlgSurferMapa, "btnChamaSurfer", traduz("OK"), {230, 0, 90, 28});
    btnSaiSurfer = corvane::placeButton(dlgSurferMapa, "btnSaiSurfer", traduz("Cancela"), {330, 0, 90, 28});
    auto* tipo = new QHBoxLayout(grpTipoDoGrafico);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMalha, chkVetores, chkIsolinhas, chkMapaBase})
        tipo->addWidget(w);
    // This comes last because the layout places controls from all the build methods; one created
    // later would not be in it.
    layOut();
}

// The kind of map on top, the pages below it with the choices for every
// page beside them, each group shown only when it applies (a hidden one
// takes no room); the pages ask for the room of the page shown, and the
// choices scroll on a screen too short for it, with OK and Cancela always
// below them.
void TdlgSurferMapa::layOut()
{
    auto* janela = new QVBoxLayout(dlgSurferMapa);
    auto* rolagem = new TScrollBoxZv(dlgSurferMapa);
    rolagem->setObjectName(QStringLiteral("rolSurferMapa"));
    // Lets the content grow with the scroll area, so the pages use the full width instead of
    // staying at their preferred size.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* corpo = new QWidget;
    auto* lay = new QVBoxLayout(corpo);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* topo = new QHBoxLayout;
    topo->addWidget(grpTipoDoGrafico, 1);
    topo->addWidget(rgrTipoFluxo, 1);
    lay->addLayout(topo);
    auto* meio = new QHBoxLayout;
    lay->addLayout(meio, 1);
    meio->addWidget(bokSurferMapa, 3);
    // The dialog opens with room for the tallest page and keeps its size
    // while the pages change.
    bokSurferMapa->setSizeFollowsCurrentPage(true);
    auto* direita = new QVBoxLayout;
    meio->addLayout(direita, 2);
    direita->addWidget(chkResidual);
    direita->addWidget(grpResidual);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(chkIncluiMeioPorosoMapas);
    opcoes->addWidget(chkUsaRNProjeto_Surfer);
    opcoes->addStretch();
    direita->addLayout(opcoes);
    direita->addWidget(chkDefineLImites);
    direita->addWidget(grpLimites);
    direita->addStretch();
    rolagem->setWidget(corpo);
    janela->addWidget(rolagem, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnChamaSurfer);
    botoes->addWidget(btnSaiSurfer);
    botoes->addStretch();
    janela->addLayout(botoes);
}

// The check boxes are connected through clicked, which Qt emits for the user's action and not for
// setChecked. Code that ticks a box must therefore call the matching handler itself, as
// dlgSurferMapaExecute does after arranjaModo.
void TdlgSurferMapa::liga()
{
    connect(chkVetores, &QCheckBox::clicked, this, corvane::guarded(chkVetores, [this] { chkVetoresClick(); }));
    connect(chkIsolinhas, &QCheckBox::clicked, this, corvane::guarded(chkIsolinhas, [this] { chkIsolinhasClick(); }));
    connect(chkMalha, &QCheckBox::clicked, this, corvane::guarded(chkMalha, [this] { chkMalhaClick(); }));
    connect(chkResidual, &QCheckBox::clicked, this, corvane::guarded(chkResidual, [this] { chkResidualClick(); }));
    connect(chkDefineLImites, &QCheckBox::clicked, this,
            corvane::guarded(chkDefineLImites, [this] { chkDefineLImitesClick(); }));
    connect(chkDefineEscala, &QCheckBox::clicked, this,
            corvane::guarded(chkDefineEscala, [this] { chkDefineEscalaClick(); }));
    connect(rgrTipoFluxo, &TRadioGroupZv::itemIndexChanged, this, [this] { rgrTipoFluxoClick(); });
    // These two boxes belong to the isoline frame, but their ticks decide which of its groups are
    // open, so they run the same handler as the main isoline box.
    connect(fraIsoConc->chkUsaPadraoIsolinha, &QCheckBox::clicked, this,
            corvane::guarded(fraIsoConc->chkUsaPadraoIsolinha, [this] { chkIsolinhasClick(); }));
    connect(fraIsoConc->chkEscalaCores, &QCheckBox::clicked, this,
            corvane::guarded(fraIsoConc->chkEscalaCores, [this] { chkIsolinhasClick(); }));
    // The dialog closes only on a true result. When a check throws, Close is skipped and the
    // user's entries stay as they are.
    connect(btnChamaSurfer, &QPushButton::clicked, janela_, corvane::guarded(janela_, [this] {
                if (btnChamaSurferClick())
                    dlgSurferMapa->Close(mrOk);
            }));
    connect(btnSaiSurfer, &QPushButton::clicked, this,
            corvane::guarded(btnSaiSurfer, [this] { dlgSurferMapa->Close(mrCancel); }));
    connect(btnAbreArqVetores, &QPushButton::clicked, janela_, corvane::guarded(btnAbreArqVetores, [this] {
                TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
                if (d.Execute(janela_))
                    txtArqSurfer->setText(d.FileName());
            }));
    connect(btnProcuraMapaBaseAlternativo, &QPushButton::clicked, janela_,
            corvane::guarded(btnProcuraMapaBaseAlternativo, [this] {
                // This is a reference to a shared file dialog, not a copy, so the filter is set on
                // each use instead of relying on what an earlier user left there.
                TFileDialogZv& d = corvane::dmResources().dlgAbreArquivoMapa;
                d.setFilters({QStringLiteral("*.srf (*.srf)")});
                d.setFilterIndex(1);
                if (d.Execute(janela_))
                    txtArqMapaBaseAlternativo->setText(d.FileName());
            }));
}

// The groups below the pages, top to bottom, each shown only when visible.
void TdlgSurferMapa::posicionaInferior()
{
    if (dlgSurferMapa->layout()) {
        // The layout places the groups; a hidden one takes no room.
        dlgSurferMapa->layout()->invalidate();
        return;
    }
    int y = 470;
    auto poe = [&y](QWidget* w, int altura, int x = -1) {
        if (w->isHidden())
            return;
        w->move(x < 0 ? w->x() : x, y);
        y += altura;
    };
    poe(chkResidual, 24);
    poe(grpResidual, 58);
    chkUsaRNProjeto_Surfer->move(chkUsaRNProjeto_Surfer->x(), y);
    poe(chkIncluiMeioPorosoMapas, 26);
    poe(chkDefineLImites, 24);
    poe(grpLimites, 104);
    btnChamaSurfer->move(btnChamaSurfer->x(), y + 4);
    btnSaiSurfer->move(btnSaiSurfer->x(), y + 4);
}

// Out-of-range modes are clamped, so 0 acts as 1 and 7 as 3, which also keeps the array index
// valid. Halves round to the even number: mode 1 at scale 1.5 gives 1096.5 and so 1096, while mode
// 2 at 1.25 gives 877.5 and so 878. The mode has to be set before dlgSurferMapaExecute, which
// arranges the pages by it.
void TdlgSurferMapa::defineModo(int modo, double escala)
{
    static const int alturas[] = {731, 702, 606};
    modo_ = std::clamp(modo, 1, 3);
    dlgSurferMapa->resize(dlgSurferMapa->width(), static_cast<int>(RoundHalfEven(alturas[modo_ - 1] * escala)));
}

void TdlgSurferMapa::PreencheTiposIsolinha2D(bool comOndas)
{
    // The choice is remembered by its text, not its index, because the list changes length. With
    // no item selected, value returns an empty string instead of failing.
    const QString anterior = rgrTipoISolinha2D->Items().value(rgrTipoISolinha2D->ItemIndex());
    QStringList itens{traduz("Elevação"),
                      rgrTipoFluxo->ItemIndex() == 1 ? traduz("Módulo de Vazão") : traduz("Módulo de Velocidade"),
                      traduz("Módulo de T. de Fundo"), traduz("Coluna de Água (H)")};
    if (comOndas)
        itens << QStringLiteral("Hs") << traduz("Ubmax");
    rgrTipoISolinha2D->setColumns(comOndas ? 3 : 2);
    rgrTipoISolinha2D->setItems(itens);
    // A choice that no longer exists falls back to the first item. With "Hs" selected and waves
    // now off, indexOf gives -1 and the maximum turns it into 0, "Elevação".
    rgrTipoISolinha2D->setItemIndex(std::max(0, static_cast<int>(itens.indexOf(anterior))));
}

// Applies modo_ to the controls: mode 3 has isolines only, and the animation page appears in mode
// 2 alone. It changes ticks without running their handlers, so the caller must refresh the access
// levels afterwards.
void TdlgSurferMapa::arranjaModo(bool pagina3D)
{
    const bool ocorrencia = modo_ == 3;
    // The pages are looked up by widget, so the tab order can change without touching this method.
    const int iVetores = bokSurferMapa->indexOf(tabVetores), iAnimacao = bokSurferMapa->indexOf(tabAnimacao);
    bokSurferMapa->setTabVisible(iVetores, !ocorrencia);
    bokSurferMapa->setTabVisible(iAnimacao, modo_ == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{rgrTipoFluxo, grpResidual, chkResidual})
        w->setVisible(!ocorrencia);
    // In mode 3 both type groups are hidden; otherwise exactly one is shown, depending on whether
    // the map is of 3D results.
    rgrTIpoIsolinha3D->setVisible(!ocorrencia && pagina3D);
    rgrTipoISolinha2D->setVisible(!ocorrencia && !pagina3D);
    if (ocorrencia) {
        chkVetores->setChecked(false);
        chkVetores->setEnabled(false);
        chkIsolinhas->setChecked(true);
        bokSurferMapa->setCurrentWidget(tabIsolinhas);
    } else {
        chkVetores->setEnabled(true);
        bokSurferMapa->setCurrentWidget(tabVetores);
    }
    dlgSurferMapa->setCaption(traduz(modo_ == 2 ? ts::kGeraAnimacao : ts::kSaidaSurfer));
    // The animation frame is optional, so it is tested before use here and in the other methods
    // that reach it.
    if (modo_ == 2 && fraAnima_)
        fraAnima_->fonteArialSeVazia();
    // The alternative base map only where the animation's own one is not offered.
    const bool alternativo = modo_ != 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lblArqMapaBaseAlternativo, txtArqMapaBaseAlternativo,
                                                      btnProcuraMapaBaseAlternativo})
        w->setVisible(alternativo);
    posicionaInferior();
}

void TdlgSurferMapa::preencheTempos(const TPreparoSaidaSurfer& p)
{
    for (QComboBox* c : {cmbTempoInicial, cmbTempoFinal}) {
        c->clear();
        c->addItems(p.tempos2D);
        // Filling an empty combo box makes Qt select its first row. Clearing that afterwards
        // leaves the averaging period unset until the user picks it, and opcoes then reports -1
        // for both ends.
        c->setCurrentIndex(-1);
    }
    if (modo_ == 2 && fraAnima_) {
        // The selection is const and may come in any order, so a copy is sorted to find its lowest
        // row.
        std::vector<int> s = p.selecionadas;
        std::sort(s.begin(), s.end());
        const int inicio = s.empty() ? 0 : s.front();
        // With nothing selected the animation spans all times: 10 times give rows 0 to 9. Selected
        // rows 4, 5 and 6 give start 4 and end 4 + 3 - 1 = 6. An empty time list with no selection
        // ends at -1, which means no row.
        const int fim = s.empty() ? static_cast<int>(p.tempos2D.size()) - 1 : inicio + static_cast<int>(s.size()) - 1;
        fraAnima_->AtualizaCombos(p.tempos2D, inicio, fim);
        fraAnima_->DataInicialDoModelo(p.dataInicial);
        chkResidual->setChecked(false);
    }
    // A temporal mean is a single map, so the option is closed while an animation is being set up.
    chkResidual->S()->setAccessLevel(modo_ == 2 ? alDenied : alFull);
}

// The refusals come first, before any control is changed, so a refused showing leaves the dialog
// as it was. It has to finish without throwing before executa is called.
void TdlgSurferMapa::dlgSurferMapaExecute(const TPreparoSaidaSurfer& p)
{
    if (p.pagina3D && p.porNivel && p.nivelVazio) {
        // The focus is moved before the refusal because recusa never returns. The combo is
        // optional and may be null.
        if (p.cmbNivelZMapa)
            p.cmbNivelZMapa->setFocus();
        recusa(traduz(ts::kSemNivelZ));
    }
    if (p.pagina3D && !p.porNivel && p.profundidadeVazia) {
        if (p.cmbProfundidadeMapa3D)
            p.cmbProfundidadeMapa3D->setFocus();
        recusa(traduz(ts::kSemProfundidade));
    }
    if (fraAnima_)
        fraAnima_->zeraPulados();
    // The output names are set again at each showing, so names typed in an earlier one are
    // replaced by those in the scratch folder.
    const QDir rascunho(p.pastaRascunho);
    txtArqSurfer->setText(rascunho.filePath(kArquivoVetores));
    fraMalha->txtArqNumElem->setText(rascunho.filePath(kArquivoNumerosElementos));
    fraMalha->txtArqNumProp->setText(rascunho.filePath(kArquivoNumerosPropriedades));
    const TLimitesMalha l = LeLimitesMalha(p.malid);
    fraIsoConc->ConfiguraCampos(p.malid, l.minX, l.maxX, l.minY, l.maxY, 0, 0, 0, 0, 100, 40);
    // Kept for later, since tresD and opcoes need to know which type of results the dialog was
    // opened for.
    pagina3D_ = p.pagina3D;
    arranjaModo(p.pagina3D);
    // The handlers run after arranjaModo because it may have changed the ticks, and they turn the
    // current ticks into access levels.
    chkVetoresClick();
    chkIsolinhasClick();
    chkMalhaClick();
    chkResidualClick();
    chkDefineLImitesClick();
    preencheTempos(p);
    // The mesh is loaded only when some kind of map is ticked. The callback is tested as well,
    // since calling an empty std::function throws.
    if ((chkMalha->isChecked() || chkVetores->isChecked() || chkIsolinhas->isChecked()) && p.carregaMalha)
        p.carregaMalha();
    PreencheTiposIsolinha2D(p.comOndas);
}

// Only the OK button closes with mrOk, so Cancela gives false.
bool TdlgSurferMapa::executa()
{
    return dlgSurferMapa->Execute() == mrOk;
}

bool TdlgSurferMapa::btnChamaSurferClick()
{
    // The connection comes before the checks, so it is attempted even when a check then refuses.
    // Closing the dialog is left to the button's handler in liga.
    SurferDoModulo().Connect(true, false);
    return VerificaSaidaSurfer(verificacao(), pergunta, erro);
}

// The flow variable serves vectors and isolines alike, so it stays open while either is ticked.
// chkIsolinhasClick uses the same rule, which makes the order of the two handlers irrelevant for
// it. The last call is needed because the scale groups also depend on the vector tick.
void TdlgSurferMapa::chkVetoresClick()
{
    const bool vetores = chkVetores->isChecked(), algum = vetores || chkIsolinhas->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{grpPosicaoVetores, chkDefineEscala, btnAbreArqVetores})
        DefineNivelAcesso(w, vetores ? alFull : alDenied);
    txtArqSurfer->S()->setAccessLevel(vetores ? alFull : alReadOnly);
    rgrTipoFluxo->S()->setAccessLevel(algum ? alFull : alDenied);
    rgrSimbolo->S()->setAccessLevel(algum ? alFull : alDenied);
    chkDefineEscalaClick();
}

void TdlgSurferMapa::chkIsolinhasClick()
{
    const bool iso = chkIsolinhas->isChecked();
    rgrTipoFluxo->S()->setAccessLevel(iso || chkVetores->isChecked() ? alFull : alDenied);
    for (QWidget* w : std::initializer_list<QWidget*>{rgrTipoISolinha2D, rgrTIpoIsolinha3D,
                                                      fraIsoConc->cmbMetodoInterpolacao, fraIsoConc->chkEscalaCores,
                                                      fraIsoConc->chkUsaPadraoIsolinha, fraIsoConc->rgrModoSubdivisao})
        DefineNivelAcesso(w, iso ? alFull : alDenied);
    DefineNivelAcesso(fraIsoConc->grpGridIsolinha, iso ? alFull : alReadOnly);
    // The level file and the colour scale each need two ticks, the isolines and their own option.
    // Unticking the isolines locks both but keeps the inner ticks for later.
    DefineNivelAcesso(fraIsoConc->grpArqIsolinha,
                      iso && fraIsoConc->chkUsaPadraoIsolinha->isChecked() ? alFull : alReadOnly);
    DefineNivelAcesso(fraIsoConc->grpEscalaCores, iso && fraIsoConc->chkEscalaCores->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapa::chkMalhaClick()
{
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapa::chkResidualClick()
{
    grpResidual->S()->setAccessLevel(chkResidual->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapa::chkDefineLImitesClick()
{
    const TAccessLevel n = chkDefineLImites->isChecked() ? alFull : alReadOnly;
    grpLimites->S()->setAccessLevel(n);
    txtArqMapaBaseAlternativo->S()->setAccessLevel(n);
    btnProcuraMapaBaseAlternativo->S()->setAccessLevel(n);
}

// The scale can be edited only when both the vectors and the scale option are ticked, so this runs
// after a change of either one.
void TdlgSurferMapa::chkDefineEscalaClick()
{
    const bool escala = chkDefineEscala->isChecked() && chkVetores->isChecked();
    grpLimiteEscala->S()->setAccessLevel(escala ? alFull : alReadOnly);
    rgrProporcaoModulo->S()->setAccessLevel(escala ? alFull : alDenied);
}

// Both lists are rewritten, the hidden one too, because arranjaModo only changes which is visible
// and does not rebuild the 3D items.
void TdlgSurferMapa::rgrTipoFluxoClick()
{
    const bool vazao = rgrTipoFluxo->ItemIndex() == 1;
    trocaItens(rgrTipoISolinha2D, vazao);
    trocaItens(rgrTIpoIsolinha3D, vazao);
}

// Ownership is split: the unique_ptr keeps the adapter, while the widget becomes a child of the
// animation page and is deleted with it. A null frame is accepted and leaves the dialog without
// animation settings.
void TdlgSurferMapa::defineFrameAnimacao(std::unique_ptr<TFrameAnimacaoMapa> frame)
{
    fraAnima_ = std::move(frame);
    if (fraAnima_ && fraAnima_->widget()) {
        fraAnima_->widget()->setParent(tabAnimacao);
        fraAnima_->widget()->setGeometry(4, 4, 630, 360);
        tabAnimacao->layout()->addWidget(fraAnima_->widget());
    }
}

TVerificacaoSaidaSurfer TdlgSurferMapa::verificacao() const
{
    TVerificacaoSaidaSurfer v;
    v.isolinhas = chkIsolinhas->isChecked();
    v.niveisPrescritos = fraIsoConc->chkUsaPadraoIsolinha->isChecked();
    v.arquivoNiveis = fraIsoConc->txtNomeArquivoLVL->text();
    v.vetores = chkVetores->isChecked();
    v.arquivoVetores = txtArqSurfer->text();
    v.malha = chkMalha->isChecked();
    v.numElem = fraMalha->chkNumElem->isChecked();
    // One file carries all three node and property numberings, so any of the ticks makes its name
    // necessary.
    v.numProp =
        fraMalha->chkNumNos->isChecked() || fraMalha->chkNumRug->isChecked() || fraMalha->chkNumProf->isChecked();
    v.arqNumElem = fraMalha->txtArqNumElem->text();
    v.arqNumProp = fraMalha->txtArqNumProp->text();
    v.paginaAnimacao = bokSurferMapa->isTabVisible(bokSurferMapa->indexOf(tabAnimacao));
    v.modo = modo_;
    // The flag must be cleared by hand when there is no frame, because it defaults to true and the
    // checks could then demand the name of an animation file that nobody can enter.
    if (fraAnima_)
        v.animacao = fraAnima_->verificacao();
    else
        v.animacao.geraAnimacao = false;
    v.defineLimites = chkDefineLImites->isChecked();
    v.xMin = txtXminimo->Value();
    v.xMax = txtXmaximo->Value();
    v.yMin = txtYMinimo->Value();
    v.yMax = txtYMaximo->Value();
    return v;
}

// Copies the controls as they stand, without checking them; the checks belong to verificacao and
// VerificaSaidaSurfer.
TOpcoesMapasResultado TdlgSurferMapa::opcoes() const
{
    TOpcoesMapasResultado o;
    o.malha = chkMalha->isChecked();
    o.vetores = chkVetores->isChecked();
    o.isolinhas = chkIsolinhas->isChecked();
    o.mapaBase = chkMapaBase->isChecked();
    o.vazao = rgrTipoFluxo->ItemIndex() == 1;
    o.residual = chkResidual->isChecked();
    o.mediaInicio = cmbTempoInicial->currentIndex();
    o.mediaFim = cmbTempoFinal->currentIndex();
    o.meioPoroso = chkIncluiMeioPorosoMapas->isChecked();
    // The limits are copied even when the option is off, so a reader has to test defineLimites
    // before using them. The same holds for the arrow scale and defineEscala.
    o.defineLimites = chkDefineLImites->isChecked();
    o.xMin = txtXminimo->Value();
    o.xMax = txtXmaximo->Value();
    o.yMin = txtYMinimo->Value();
    o.yMax = txtYMaximo->Value();
    o.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    o.usaRNProjeto = chkUsaRNProjeto_Surfer->isChecked();
    // Trimmed here as in the checks, so the name used is the one that was tested for overwriting.
    o.arquivoVetores = txtArqSurfer->text().trimmed();
    // The index is clamped before the cast, so a group with no selection, index -1, yields
    // position 0 instead of a value outside the enumeration.
    o.posicaoVetores = static_cast<TPosicaoVetores>(std::clamp(grpPosicaoVetores->ItemIndex(), 0, 9));
    o.defineEscala = chkDefineEscala->isChecked();
    o.alturaMinima = txtAlturaMinima->Value();
    o.alturaMaxima = txtAlturaMaxima->Value();
    o.valorMinimo = txtValorMinimo->Value();
    o.valorMaximo = txtValorMaximo->Value();
    o.proporcaoModulo = rgrProporcaoModulo->ItemIndex();
    o.simbolo = rgrSimbolo->ItemIndex();
    o.pagina2D = !pagina3D_;
    // The type is read from the group that matches the results on show. Index 1 means the modulus
    // in both lists, but index 2 is the bottom stress in 2D and the X velocity in 3D, so
    // tipoIsolinha has to be read together with pagina2D.
    const TRadioGroupZv* tipo = o.pagina2D ? rgrTipoISolinha2D : rgrTIpoIsolinha3D;
    o.tipoIsolinha = std::max(0, tipo->ItemIndex());
    o.textoTipoIsolinha = tipo->Items().value(o.tipoIsolinha);
    o.iso = LeFrameIsolinha(*fraIsoConc);
    o.malhaFrame = LeFrameMalha(*fraMalha);
    if (fraAnima_)
        o.animacao = fraAnima_->config();
    return o;
}

// The frame starts without a parent and belongs to this object until defineFrameAnimacao hands it
// to the page.
TFrameAnimacaoDialogo::TFrameAnimacaoDialogo() : fraAnima(new TFrameAnimacao)
{
    fraAnima->setObjectName(QStringLiteral("fraAnima"));
}

// A frame that was never placed is deleted here; one with a parent is left to Qt, which avoids a
// double deletion. If the page went first, the QPointer is already null and nothing happens.
TFrameAnimacaoDialogo::~TFrameAnimacaoDialogo()
{
    // The dialog's page owns the frame once it is placed there.
    if (fraAnima && !fraAnima->parent())
        delete fraAnima.data();
}

// Gives null once the page has deleted the frame. The methods below use the frame directly and so
// need it to be alive.
QWidget* TFrameAnimacaoDialogo::widget()
{
    return fraAnima;
}

void TFrameAnimacaoDialogo::zeraPulados()
{
    fraAnima->spnPulados->setValue(0);
}

void TFrameAnimacaoDialogo::fonteArialSeVazia()
{
    if (fraAnima->cmbFonte->currentText().trimmed().isEmpty())
        fraAnima->cmbFonte->setCurrentFont(QFont(QStringLiteral("Arial")));
}

void TFrameAnimacaoDialogo::AtualizaCombos(const QStringList& tempos, int inicio, int fim)
{
    // The lists are filled first because the two indices refer to rows of the new list. An index
    // of -1 leaves a combo without a selection.
    fraAnima->AtualizaCombos(tempos);
    fraAnima->cmbTempoInicial->setCurrentIndex(inicio);
    fraAnima->cmbTempoFinal->setCurrentIndex(fim);
}

void TFrameAnimacaoDialogo::DataInicialDoModelo(const QDateTime& data)
{
    fraAnima->DataInicialDoModelo(data);
}

TOpcoesAnimacao TFrameAnimacaoDialogo::config() const
{
    return LeOpcoesAnimacao(*fraAnima);
}

// Built on config, so the checks see the same values that the map routine gets.
TFrameAnimacaoMapa::Verificacao TFrameAnimacaoDialogo::verificacao() const
{
    const TOpcoesAnimacao o = config();
    Verificacao v;
    v.geraAnimacao = o.geraAnimacao;
    v.arquivoAnimacao = o.arquivoAnimacao;
    v.incluiTempo = o.incluiTempo;
    v.tipoTempo = o.tipoTempo;
    // An invalid date becomes an empty text, which is how VerificaSaidaSurfer recognises a missing
    // start date.
    v.dataInicial = o.dataInicial.isValid() ? o.dataInicial.toString(Qt::ISODate) : QString();
    return v;
}
