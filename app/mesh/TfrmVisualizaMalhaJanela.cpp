// The mesh view's frame: its controls, showing and closing, the toolbar
// actions kept in line with the active tool, and the mesh check.
#include "TfrmVisualizaMalha.h"

#include "ColorMap.h"
#include "MeshViewRoutines.h"
#include "PlainContainers.h"
#include "TAppControl.h"
#include "TDutosMH.h"
#include "TSoleirasMH.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

namespace meshview {

namespace {

// The context name passed here must match the one in the translation files; a text without a
// translation comes back unchanged, so the source strings double as the default labels.
QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// Names the widget and hands back the same pointer with its own type, so creation, naming and
// assignment fit in one expression. The template avoids a cast from QWidget at each call.
template <class W>
W* com(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

// The order matters: montaControles creates imgMapa, which the contours object takes in its
// constructor.
TfrmVisualizaMalha::TfrmVisualizaMalha(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmVisualizaMalha"));
    setWindowTitle(txt("Visualiza Malha"));
    resize(1000, 720);
    montaControles();
    contornos = std::make_unique<TContornosMalha>(imgMapa);
    FormZvCreate();
    ligaMouse();
}

// The colour scale is a separate form, so it is taken down here too. If FormClose has already done
// it, the call returns at once because the flag is false by then.
TfrmVisualizaMalha::~TfrmVisualizaMalha()
{
    fechaEscalaCores();
}

namespace {

// With alterna true the action keeps an on/off state that its handler reads through isChecked().
// With false it is a plain command whose isChecked() stays false. In the texts a single "&" marks
// the shortcut letter and "&&" shows one ampersand, so "&Dist. && Ang." reads "Dist. & Ang.".
QAction* novaAcao(QToolBar* barra, const char* nome, const QString& texto, bool alterna)
{
    auto* a = barra->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    a->setCheckable(alterna);
    return a;
}

} // namespace

void TfrmVisualizaMalha::montaAcoes()
{
    atbMenu = com(new QToolBar(this), "atbMenu");
    actZoom = novaAcao(atbMenu, "actZoom", txt("&Zoom"), true);
    actZoomAnterior = novaAcao(atbMenu, "actZoomAnterior", txt("Z&oom Anterior"), false);
    actRenovaMapa = novaAcao(atbMenu, "actRenovaMapa", txt("&Renova Mapa"), false);
    actCalculaDistancia = novaAcao(atbMenu, "actCalculaDistancia", txt("&Dist. && Ang."), true);
    actTrilhaAng = novaAcao(atbMenu, "actTrilhaAng", txt("&Trilha && Ang"), true);
    actSelecionaNos = novaAcao(atbMenu, "actSelecionaNos", txt("Sel. Nós"), true);
    actSelElementos = novaAcao(atbMenu, "actSelElementos", txt("Sel. Ele&mentos"), true);
    actEdicao = novaAcao(atbMenu, "actEdicao", txt("&Edita"), true);
    actCriaContorno = novaAcao(atbMenu, "actCriaContorno", txt("&Cria Contorno"), true);
    // Not checkable: each trigger runs the whole command, with no state to switch off afterwards.
    actBarreira = novaAcao(atbMenu, "actBarreira", txt("&Barreira"), false);
    actEstrutura = novaAcao(atbMenu, "actEstrutura", txt("Co&ntorno de Estrutura"), true);
    actGerarMalha = novaAcao(atbMenu, "actGerarMalha", txt("&Gerar Malha"), true);
    actVerificar = novaAcao(atbMenu, "actVerificar", txt("&Verificar"), false);
    actSair = novaAcao(atbMenu, "actSair", txt("S&air"), false);
}

void TfrmVisualizaMalha::montaPainelVisualizacao(QWidget* pai)
{
    pnlVisualizacao = com(new QGroupBox(txt("Configuração de Visualização"), pai), "pnlVisualizacao");
    auto* v = new QVBoxLayout(pnlVisualizacao);
    auto chk = [&](const char* nome, const char* texto) {
        auto* c = com(new QCheckBox(txt(texto), pnlVisualizacao), nome);
        v->addWidget(c);
        return c;
    };
    chkMalha = chk("chkMalha", "Malha");
    chkNos = chk("chkNos", "Nós");
    chkProfundidade = chk("chkProfundidade", "h = - Z do Fundo (m)");
    chkRugosidade = chk("chkRugosidade", "Rugosidade (m)");
    chkTipoNoTerra = chk("chkTipoNoTerra", "Tipo de Nó da Front. de Terra");
    chkTipoNoAberta = chk("chkTipoNoAberta", "Tipo de Nó da Front. Aberta");
    chkLimiteErosao = chk("chkLimiteErosao", "Limite Erosão");
    chkDutosSoleiras = chk("chkDutosSoleiras", "Dutos && Soleiras");
    chkContornos = chk("chkContornos", "Mapas de Terra e Água");
    chkContornoMapa = chk("chkContornoMapa", "Contorno de mapas ");
    chkImagem = chk("chkImagem", "Imagem");
    chkContornoMalha = chk("chkContornoMalha", "Contorno de malha");
    chkNosSelecionados = chk("chkNosSelecionados", "Nós Selecionados");
    // These two start on and FormShow does not reset them, so the user's choice carries over when
    // the same form is shown again.
    chkContornos->setChecked(true);
    chkImagem->setChecked(true);
    cmbTipoSubst = com(new QComboBox(pnlVisualizacao), "cmbTipoSubst");
    v->addWidget(cmbTipoSubst);
    auto* iso = com(new QGroupBox(txt("Isolinhas"), pnlVisualizacao), "rgrIsolinha");
    auto* vi = new QVBoxLayout(iso);
    // The three buttons share the parent iso, which is what makes them exclusive: checking one
    // clears the others.
    rgrSemIsolinha = com(new QRadioButton(txt("Nenhuma"), iso), "rgrSemIsolinha");
    rgrIsolinhaZFundo = com(new QRadioButton(txt("h = -Z do Fundo"), iso), "rgrIsolinhaZFundo");
    rgrIsolinhaRugosidade = com(new QRadioButton(txt("Rugosidade"), iso), "rgrIsolinhaRugosidade");
    for (QRadioButton* r : {rgrSemIsolinha, rgrIsolinhaZFundo, rgrIsolinhaRugosidade})
        vi->addWidget(r);
    rgrSemIsolinha->setChecked(true);
    v->addWidget(iso);
}

void TfrmVisualizaMalha::montaPainelBusca(QWidget* pai)
{
    pngBusca = com(new QGroupBox(txt("Busca"), pai), "pngBusca");
    auto* g = new QGridLayout(pngBusca);
    cmbNo = com(new QComboBox(pngBusca), "cmbNo");
    cmbelemento = com(new QComboBox(pngBusca), "cmbelemento");
    cmbMalha1d = com(new QComboBox(pngBusca), "cmbMalha1d");
    cmbSecao1d = com(new QComboBox(pngBusca), "cmbSecao1d");
    // The mesh combo is left out: a node, element or section can be typed in, while the 1D mesh
    // can only be picked from the list.
    for (QComboBox* c : {cmbNo, cmbelemento, cmbSecao1d})
        c->setEditable(true);
    btnAchaNo = com(new QPushButton(txt("Acha"), pngBusca), "btnAchaNo");
    btnAchaElemento = com(new QPushButton(txt("Acha"), pngBusca), "btnAchaElemento");
    btnAchaSecao = com(new QPushButton(txt("Acha"), pngBusca), "btnAchaSecao");
    // The buttons as wide as their word: the combos keep room in the narrow
    // side panel.
    for (QPushButton* b : {btnAchaNo, btnAchaElemento, btnAchaSecao})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    g->addWidget(new QLabel(txt("Nó"), pngBusca), 0, 0);
    g->addWidget(cmbNo, 0, 1);
    g->addWidget(btnAchaNo, 0, 2);
    g->addWidget(new QLabel(txt("Elemento"), pngBusca), 1, 0);
    g->addWidget(cmbelemento, 1, 1);
    g->addWidget(btnAchaElemento, 1, 2);
    g->addWidget(new QLabel(txt("Malha 1D:"), pngBusca), 2, 0);
    g->addWidget(cmbMalha1d, 2, 1);
    g->addWidget(new QLabel(txt("Seção 1D"), pngBusca), 3, 0);
    g->addWidget(cmbSecao1d, 3, 1);
    g->addWidget(btnAchaSecao, 3, 2);
}

// Builds the widgets from the top down. The toolbar comes first because the root layout takes it
// as its first row, and ligaEventos comes last because it connects to widgets that must already
// exist.
void TfrmVisualizaMalha::montaControles()
{
    montaAcoes();
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(atbMenu);
    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);
    imgMapa = com(new TImageMap(this), "imgMapa");
    imgMapa->setBackGroundColor(Qt::white);
    imgMapa->setToolTip(txt("O contorno deve envolver pelo menos 1 nó da malha"));
    imgMapa->setMinimumSize(300, 300);
    // The stretch of 1 gives the map the width gained when the window grows; the side column has a
    // fixed width.
    corpo->addWidget(imgMapa, 1);
    pnlAtributos = com(new QWidget(this), "pnlAtributos");
    pnlAtributos->setFixedWidth(260);
    auto* lado = new QVBoxLayout(pnlAtributos);
    pnlEdicaoEstrutura = com(new QGroupBox(txt("Edição de Estrutura"), pnlAtributos), "pnlEdicaoEstrutura");
    pnlGeraMalha = com(new QGroupBox(txt("Geração de Malha"), pnlAtributos), "pnlGeraMalha");
    lblLadoMedio = com(new QLabel(txt("Lado Médio (m)"), pnlGeraMalha), "lblLadoMedio");
    (new QVBoxLayout(pnlGeraMalha))->addWidget(lblLadoMedio);
    pnlEdicaoContorno = com(new QGroupBox(txt("Edição de Contorno"), pnlAtributos), "pnlEdicaoContorno");
    montaPaineisEdicao();
    montaPainelVisualizacao(pnlAtributos);
    pnlInformacao = com(new QGroupBox(txt("Informação"), pnlAtributos), "pnlInformacao");
    txtInformacao = com(new QPlainTextEdit(pnlInformacao), "txtInformacao");
    txtInformacao->setReadOnly(true);
    (new QVBoxLayout(pnlInformacao))->addWidget(txtInformacao);
    montaPainelBusca(pnlAtributos);
    cmbTipoValor = com(new QComboBox(pnlAtributos), "cmbTipoValor");
    cmbSedimento = com(new QComboBox(pnlAtributos), "cmbSedimento");
    cmbBarreira = com(new QComboBox(pnlAtributos), "cmbBarreira");
    for (QWidget* w :
         std::initializer_list<QWidget*>{pnlEdicaoEstrutura, pnlGeraMalha, pnlEdicaoContorno, pnlVisualizacao,
                                         pnlInformacao, pngBusca, cmbTipoValor, cmbSedimento, cmbBarreira})
        lado->addWidget(w);
    // These combos have a place in the column but start hidden, so they take no room until
    // something shows them.
    cmbTipoValor->hide();
    cmbSedimento->hide();
    cmbBarreira->hide();
    lado->addStretch();
    // The side panels scroll down where the screen is lower than they are
    // (the search rows of a coupled river under the view settings).
    auto* rolagem = com(new TScrollBoxZv(this), "sbxAtributos");
    // Lets the scroll area size the panel itself, so its height follows the groups being shown and
    // hidden by AtualizaAcoes.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(pnlAtributos);
    // The scroll bar's width is added to the panel's so that the bar never covers the controls.
    // With the panel at 260 and a bar hint of 15, the area is 275 wide. This matters because the
    // horizontal bar is switched off and a cut edge could not be reached.
    rolagem->setFixedWidth(pnlAtributos->width() + rolagem->verticalScrollBar()->sizeHint().width());
    corpo->addWidget(rolagem);
    popEditaNO = com(new QMenu(this), "popEditaNO");
    montaMenuNo();
    connect(popEditaNO, &QMenu::aboutToShow, this, [this] { popMenuAberto = true; });
    // A menu closed without a choice no longer keeps the hover's position
    // frozen; a chosen item's handler runs first and clears it as well.
    connect(popEditaNO, &QMenu::aboutToHide, this, [this] {
        // The menu announces its hiding before the chosen action is triggered, so clearing the
        // flag directly would be too early. The queued call waits for the event loop, after the
        // handler has used the frozen position.
        QMetaObject::invokeMethod(
            this, [this] { popMenuAberto = false; }, Qt::QueuedConnection);
    });
    ligaEventos();
}

// Connects to clicked and triggered, not toggled. Those signals follow a user's action and are not
// sent by setChecked(), so FormShow and AtualizaAcoes can set the marks without starting tools or
// redrawing the map over and over.
void TfrmVisualizaMalha::ligaEventos()
{
    imgMapa->setOnOverRegion([this](TImageMap*, int x, int y, int r) { imgMapaOverRegion(x, y, r); });
    // Each redraw of the image map gets the mesh layer drawn again through AtualizaMapa. A nonzero
    // tagMapa suspends this while code here changes the map and will redraw by itself later.
    imgMapa->setOnAfterDraw([this](TImageMap* m) {
        if (tagMapa == 0 && m)
            AtualizaMapa();
    });
    imgMapa->setOnEndZoom([this](TImageMap*) { actZoom->setChecked(false); });
    for (QCheckBox* c : {chkMalha, chkNos, chkProfundidade, chkRugosidade, chkTipoNoTerra, chkTipoNoAberta,
                         chkLimiteErosao, chkDutosSoleiras, chkContornoMalha, chkNosSelecionados})
        connect(c, &QCheckBox::clicked, this, [this] { AtualizaMapa(); });
    for (QCheckBox* c : {chkContornos, chkContornoMapa, chkImagem})
        connect(c, &QCheckBox::clicked, this, [this] { chkContornosClick(); });
    for (QRadioButton* r : {rgrSemIsolinha, rgrIsolinhaZFundo, rgrIsolinhaRugosidade})
        connect(r, &QRadioButton::clicked, this, [this] { rgIsolinhaClick(); });
    connect(actZoom, &QAction::triggered, this, [this] {
        // While an element is still being built in edit mode, zooming is refused. Qt has already
        // flipped the mark when triggered arrives, so flipping it once more restores the former
        // state.
        if (actEdicao->isChecked() && MalhaID > 0 && !Elementos.empty() && !Elementos.back().fechado) {
            actZoom->setChecked(!actZoom->isChecked());
            AtualizaMapa();
            return;
        }
        imgMapa->SetZoomIn(actZoom->isChecked());
        // Zooming ends a distance measurement: the mark and funcaoAtiva are changed together, so
        // that a later AtualizaAcoes does not set the mark again.
        if (actCalculaDistancia->isChecked()) {
            actCalculaDistancia->setChecked(false);
            funcaoAtiva = TFuncoes::EmEspera;
        }
    });
    connect(actZoomAnterior, &QAction::triggered, this, [this] { imgMapa->ZoomOut(); });
    connect(actRenovaMapa, &QAction::triggered, this, [this] { imgMapa->ZoomClear(); });
    connect(actCalculaDistancia, &QAction::triggered, this,
            [this] { executaDistancia(actCalculaDistancia, TFuncoes::CalcDistancia); });
    connect(actTrilhaAng, &QAction::triggered, this,
            [this] { executaDistancia(actTrilhaAng, TFuncoes::TrilhaAngulo); });
    connect(actSelecionaNos, &QAction::triggered, this, [this] { executaSelecionaNos(); });
    connect(actSelElementos, &QAction::triggered, this, [this] { executaSelElementos(); });
    connect(actEdicao, &QAction::triggered, this, [this] { executaEdicao(); });
    connect(actGerarMalha, &QAction::triggered, this, [this] {
        // Refusals arrive as exceptions from executaGerarMalha. They are turned into a message
        // here because an exception must not travel through Qt's signal delivery.
        try {
            executaGerarMalha();
        } catch (const std::exception& e) {
            MessageDlg(QString::fromStdString(e.what()), mtError, mbOK, 0);
        }
    });
    connect(actCriaContorno, &QAction::triggered, this, [this] {
        const bool on = actCriaContorno->isChecked();
        funcaoAtiva = on ? TFuncoes::CriaContorno : TFuncoes::EmEspera;
        if (on) {
            actEdicao->setChecked(false);
            // Has to be cleared by hand: AtualizaAcoes derives most marks from funcaoAtiva but
            // only reads this one, and would otherwise keep the generation panel open beside the
            // contour panel.
            actGerarMalha->setChecked(false);
        }
        selecionaNos = on ? 1 : 0;
        // Dragging the map is off while a contour is being drawn and comes back when the tool is
        // switched off.
        arrasto(!on);
        AtualizaAcoes();
        modoEdicao = 0;
        AtualizaMapa();
    });
    connect(actBarreira, &QAction::triggered, this, [this] {
        selecionaNos = 0;
        funcaoAtiva = TFuncoes::EmEspera;
        // Selected may point at no barrier, so it is checked against both ends of the list before
        // use. The tool state is reset in either case.
        if (Selected >= 0 && Selected < static_cast<int>(barreira.size()))
            barreira[Selected].pontos.clear();
        AtualizaMapa();
    });
    connect(actVerificar, &QAction::triggered, this, [this] {
        try {
            Verificar();
        } catch (const std::exception& e) {
            MessageDlg(QString::fromStdString(e.what()), mtError, mbOK, 0);
        }
    });
    connect(actSair, &QAction::triggered, this, [this] { close(); });
    connect(btnAchaNo, &QPushButton::clicked, this, [this] {
        try {
            btnAchaNoClick();
        } catch (const std::exception& e) {
            MessageDlg(QString::fromStdString(e.what()), mtError, mbOK, 0);
        }
    });
    connect(btnAchaSecao, &QPushButton::clicked, this, [this] { btnAchaSecaoClick(); });
}

// Changes the map's drag mode with the after-draw callback suspended, so the mesh is not redrawn
// halfway through a tool change. Its callers run AtualizaMapa themselves afterwards. The flag goes
// back to 0 and not to its former value, so do not call this inside another stretch that holds
// tagMapa at 1.
void TfrmVisualizaMalha::arrasto(bool ligado)
{
    tagMapa = 1;
    imgMapa->SetArrasto(ligado);
    tagMapa = 0;
}

void TfrmVisualizaMalha::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Running FormShow then would clear the mesh and load it again under the user's
    // work.
    if (!e->spontaneous())
        FormShow();
}

// FormClose can open a question and close another form, so done() could be entered again before it
// returns. The flag makes the closing work run once, while the base class still receives each
// call.
void TfrmVisualizaMalha::done(int r)
{
    if (!fechando_) {
        fechando_ = true;
        FormClose();
        fechando_ = false;
    }
    TFormZv::done(r);
}

void TfrmVisualizaMalha::closeEvent(QCloseEvent* e)
{
    TFormZv::closeEvent(e);
}

void TfrmVisualizaMalha::resizeEvent(QResizeEvent* e)
{
    TFormZv::resizeEvent(e);
    // Only records that the size changed; nothing is redrawn here.
    Resize = true;
}

// Prepares the form for a new showing: state left by the previous one is cleared, the data is
// loaded, and then the controls are set from what was loaded. Visibility depends on MalhaID and
// malha1D, so those lines must stay after CarregaDados.
void TfrmVisualizaMalha::FormShow()
{
    HourGlass(true);
    ElementoMarcado = NoMarcado = malha1dMarcada = Secao1dMarcada = -1;
    cmbNo->setCurrentText(QString());
    cmbelemento->setCurrentText(QString());
    actSelElementos->setChecked(false);
    actCriaContorno->setChecked(false);
    actGerarMalha->setChecked(false);
    otimiza = false;
    // In these two modes a selection already present when the form opens is kept; in the others
    // the form starts with none.
    if (ModoOperacao != TModoOperacao::selecaoNoFront && ModoOperacao != TModoOperacao::selecaoElementos)
        ElemsSelecionados.clear();
    Elementos.clear();
    NosM.clear();
    Regioes.clear();
    imgMapa->Map().clear();
    doNo = 0;
    daSecao = SobreNo = sobreElemento = SobreSecao1D = -1;
    LastRegion = -2;
    falhaCarga = false;
    erroCarga.clear();
    imgMapa->Loaded();
    try {
        CarregaDados();
    } catch (const std::exception& e) {
        // What failed is shown, and this showing writes nothing back on close.
        falhaCarga = true;
        erroCarga = QString::fromStdString(e.what());
    }
    // ZoomClear redraws the map, and the mesh layer would be drawn with controls not yet set. The
    // flag holds it back until the single AtualizaMapa near the end.
    tagMapa = 1;
    imgMapa->ZoomClear();
    tagMapa = 0;
    chkMalha->setChecked(true);
    for (QCheckBox* c :
         {chkNos, chkDutosSoleiras, chkProfundidade, chkRugosidade, chkTipoNoAberta, chkTipoNoTerra, chkLimiteErosao})
        c->setChecked(false);
    chkContornoMalha->setVisible(MalhaID > 0 && actCriaContorno->isVisible());
    Resize = true;
    strDistancia.clear();
    PosFimDistY = -50;
    // The substance combo appears only when there is a real choice: with one entry or none it
    // stays hidden, even in Brisol mode.
    cmbTipoSubst->setVisible(ModoOperacao == TModoOperacao::Brisol && cmbTipoSubst->count() > 1);
    if (cmbTipoSubst->count() > 0)
        cmbTipoSubst->setCurrentIndex(0);
    pnlEdicaoContorno->hide();
    pnlEdicaoEstrutura->hide();
    pnlVisualizacao->show();
    DesmarcaAcoes(nullptr);
    AtualizaAcoes();
    // With a 1D mesh loaded the same box covers the sections as well, and its label reads "Nós &
    // Seções".
    chkNos->setText(malha1D.empty() ? txt("Nós") : txt("Nós") + QStringLiteral(" && ") + txt("Seções"));
    // The two search groups are decided separately: node and element search needs a mesh number
    // above zero, section search needs at least one 1D mesh. A form holding both shows both.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbNo, btnAchaNo, btnAchaElemento, cmbelemento})
        w->setVisible(MalhaID > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbSecao1d, cmbMalha1d, btnAchaSecao})
        w->setVisible(!malha1D.empty());
    semIsolinha = 0;
    rgrSemIsolinha->setChecked(true);
    HourGlass(false);
    AtualizaMapa();
    // The load error is held until here so that the message opens with the normal cursor and the
    // form fully set up, not in the middle of the load.
    if (falhaCarga)
        MessageDlg(erroCarga, mtError, mbOK, 0);
}

// Can be called repeatedly: the flag and the pointer are reset together, so a second call does
// nothing. AppControl is tested because the form may be torn down when it is no longer there.
void TfrmVisualizaMalha::fechaEscalaCores()
{
    if (!flagColorMapExists)
        return;
    if (escala_) {
        escala_->close();
        if (AppControl)
            AppControl->DestroiForm(escala_);
    }
    escala_ = nullptr;
    flagColorMapExists = false;
}

// Runs once per closing, from done(). It saves what may be saved and then releases the data, so
// each save has to stay ahead of the clear that empties its source.
void TfrmVisualizaMalha::FormClose()
{
    fechaEscalaCores();
    actCalculaDistancia->setChecked(false);
    // The line being measured runs from the last fixed point to PosFimDistX and PosFimDistY. It
    // has to be erased before PosFimDistY is reset below, or the wrong line would be addressed.
    if (!trilha.SeqPosCalcDist.empty()) {
        const QPoint a = pixel(trilha.SeqPosCalcDist.back().x, trilha.SeqPosCalcDist.back().y);
        ApagaLinhaDistancia(a.x(), a.y(), PosFimDistX, PosFimDistY);
    }
    PosFimDistY = -50;
    strDistancia.clear();
    selecionaNos = 0;
    if (actCriaContorno->isVisible() && MalhaID > 0) {
        // After a failed load the contours in memory may be incomplete, and saving them would
        // overwrite the stored ones. They are still discarded from memory either way.
        if (!falhaCarga)
            contornos->SalvaContornosBD(MalhaID, extensaoAoGravar());
        contornos->apaga();
    }
    Bmp.clear();
    BmpElemSel.clear();
    alteracaoMalha = 0;
    if (!malha1D.empty() && !falhaCarga) {
        // A reference into the first mesh, not a copy: setting estado to 0 below also clears that
        // mesh's own change mark. The first mesh speaks for the whole list.
        int& estado = malha1D.front()->tipoAlteracao;
        if (estado == 1 || estado == 2) {
            QString pergunta =
                estado == 1 ? txt("A malha 1D foi modificada, se existirem, os resultados dos modelos associados serão "
                                  "removidos. Confirma as alterações?")
                            : txt("A malha 1D foi alterada, se existirem, os modelos associados serão removidos. "
                                  "Confirma as alterações?");
            // A kept change of the sections removes the mesh's models; the
            // coupled ones only lose their results, and are named apart.
            const QStringList modelos = estado == 1 ? modelos1D + acoplados1D : modelos1D;
            if (!modelos.isEmpty())
                pergunta += QLatin1Char('\n') + txt("Modelos: %1.").arg(modelos.join(QStringLiteral(", ")));
            if (estado == 2 && !acoplados1D.isEmpty())
                pergunta += QLatin1Char('\n') + txt("Os resultados dos modelos acoplados também serão removidos: %1.")
                                                    .arg(acoplados1D.join(QStringLiteral(", ")));
            // Any answer but yes, including closing the box, drops the changes: estado becomes 0,
            // so no mesh is saved and alteracaoMalha reports no change.
            if (MessageDlg(pergunta, mtConfirmation, mbYes | mbNo, 0) != mrYes)
                estado = 0;
        }
        alteracaoMalha = estado;
        // The mark is read from the first mesh alone, but a confirmed change saves every mesh in
        // the list.
        if (estado != 0)
            for (auto& m : malha1D)
                m->SalvaMalha();
    }
    malha1D.clear();
    EstModelo1D.clear();
    MalhaID1D.clear();
    soleira.reset();
    duto.reset();
}

// Clears check marks only and leaves funcaoAtiva alone. Pass actCalculaDistancia to keep its mark;
// with a null pointer it is cleared as well.
void TfrmVisualizaMalha::DesmarcaAcoes(QAction* acao)
{
    actZoom->setChecked(false);
    actEdicao->setChecked(false);
    actSelecionaNos->setChecked(false);
    if (acao != actCalculaDistancia)
        actCalculaDistancia->setChecked(false);
}

// Brings the toolbar and side panels in line with funcaoAtiva, so callers must set that field
// first. Creating contours, for example, checks its action, shows the contour panel, hides the
// view settings and disables the mesh check. actGerarMalha and actEstrutura are not derived here:
// their own marks decide their panels.
void TfrmVisualizaMalha::AtualizaAcoes()
{
    actCalculaDistancia->setChecked(funcaoAtiva == TFuncoes::CalcDistancia);
    actTrilhaAng->setChecked(funcaoAtiva == TFuncoes::TrilhaAngulo);
    actCriaContorno->setChecked(funcaoAtiva == TFuncoes::CriaContorno);
    actEdicao->setChecked(funcaoAtiva == TFuncoes::EditaMalha);
    actSelecionaNos->setChecked(funcaoAtiva == TFuncoes::SelNos || funcaoAtiva == TFuncoes::SelNosFrontTerra);
    actSelElementos->setChecked(funcaoAtiva == TFuncoes::SelElementos);
    // Contour and mesh generation follow the edit action: hiding that one hides both, as does a
    // form without a mesh number.
    const bool gera = actEdicao->isVisible() && MalhaID > 0;
    actCriaContorno->setVisible(gera);
    actGerarMalha->setVisible(gera);
    pnlEdicaoContorno->setVisible(actCriaContorno->isChecked());
    pnlEdicaoEstrutura->setVisible(actEstrutura->isChecked());
    pnlGeraMalha->setVisible(actGerarMalha->isChecked());
    pnlVisualizacao->setVisible(!actCriaContorno->isChecked() && !actGerarMalha->isChecked());
    actSelecionaNos->setEnabled(funcaoAtiva != TFuncoes::EditaMalha);
    actSelElementos->setEnabled(funcaoAtiva != TFuncoes::EditaMalha);
    actVerificar->setEnabled(funcaoAtiva != TFuncoes::CriaContorno);
}

// Shared by both measuring tools. Going from distance to trail finds on and estava both true: the
// old drawing is wiped by the redraw, funcaoAtiva changes, and AtualizaAcoes unchecks the first
// tool. Starting from a tool that does not measure skips the redraw, since no measured line is on
// the map.
void TfrmVisualizaMalha::executaDistancia(QAction* acao, TFuncoes ferramenta)
{
    selecionaNos = 0;
    const bool estava = funcaoAtiva == TFuncoes::CalcDistancia || funcaoAtiva == TFuncoes::TrilhaAngulo;
    const bool on = acao->isChecked();
    if (!on || estava)
        AtualizaMapa();
    funcaoAtiva = on ? ferramenta : TFuncoes::EmEspera;
    strDistancia.clear();
    AtualizaAcoes();
}

void TfrmVisualizaMalha::executaSelecionaNos()
{
    const bool on = actSelecionaNos->isChecked();
    const TModoOperacao m = ModoOperacao;
    // In these four modes the tool discards an earlier selection, and does so both when switched
    // on and when switched off. The other modes gather nodes inside a polygon and act on them when
    // the tool is switched off.
    if (m == TModoOperacao::EditarBarreira || m == TModoOperacao::MarcarPosicao || m == TModoOperacao::selecaoNoFront ||
        m == TModoOperacao::selecaoNos) {
        if (m == TModoOperacao::EditarBarreira && Selected >= 0 && Selected < static_cast<int>(barreira.size())) {
            barreira[Selected].pontos.clear();
            AtualizaMapa();
        }
        if (m == TModoOperacao::MarcarPosicao) {
            polig.clear();
            AtualizaMapa();
        }
        // The question is asked only if something is selected. On a no the nodes stay selected,
        // but the tool still changes state below.
        if (!nosSelecionados.empty() &&
            MessageDlg(txt("Remove a seleção dos nós?"), mtConfirmation, mbYes | mbNo, 0) == mrYes) {
            // The mark on each node and the list of selected nodes describe the same selection, so
            // both are cleared together.
            for (TNo& n : NosM)
                n.Selecionado = false;
            nosSelecionados.clear();
            RegiaoFoiModificada = true;
            AtualizaMapa();
        }
        selecionaNos = on ? 1 : 0;
    } else if (on) {
        polig.clear();
        selecionaNos = 4;
    } else {
        // Switching the tool off is what hands over the gathered nodes; this runs while
        // funcaoAtiva still names the selection tool.
        EditaNosSelecionados();
    }
    funcaoAtiva =
        on ? (m == TModoOperacao::selecaoNoFront ? TFuncoes::SelNosFrontTerra : TFuncoes::SelNos) : TFuncoes::EmEspera;
    AtualizaAcoes();
}

void TfrmVisualizaMalha::executaSelElementos()
{
    const bool on = actSelElementos->isChecked();
    if (!ElemsSelecionados.empty()) {
        // In these modes the selection may have been there before the form opened, so dropping it
        // needs a yes. In the others it is dropped without asking.
        const bool pergunta =
            ModoOperacao == TModoOperacao::selecaoNoFront || ModoOperacao == TModoOperacao::selecaoElementos;
        if (!pergunta || MessageDlg(txt("Remove a seleção dos elementos?"), mtConfirmation, mbYes | mbNo, 0) == mrYes) {
            // ElemsSelecionados holds element numbers counted from 1, so number 5 is Elementos[4].
            // Numbers outside the current mesh are skipped.
            for (int e : ElemsSelecionados)
                if (e >= 1 && e <= static_cast<int>(Elementos.size())) {
                    Elementos[e - 1].Selecionado = false;
                    DesenhaElemento(e, false, false);
                }
            ElemsSelecionados.clear();
            RegiaoFoiModificada = true;
        }
    }
    selecionaNos = 0;
    if (on) {
        funcaoAtiva = TFuncoes::SelElementos;
        selecionaNos = 1;
    } else {
        funcaoAtiva = TFuncoes::EmEspera;
        AtualizaMapa();
    }
    AtualizaAcoes();
}

// Switching on stops map dragging and makes editing the active tool; switching off restores
// dragging and drops an element left unfinished. Both ways end with no element selected.
void TfrmVisualizaMalha::executaEdicao()
{
    const bool on = actEdicao->isChecked();
    if (on) {
        actCriaContorno->setChecked(false);
        arrasto(false);
        funcaoAtiva = TFuncoes::EditaMalha;
        ElementoMarcado = -1;
    } else {
        arrasto(true);
        funcaoAtiva = TFuncoes::EmEspera;
        if (!Elementos.empty() && !Elementos.back().fechado) {
            // The half-built element goes with its corners that no element uses.
            const TElemento el = Elementos.back();
            Elementos.pop_back();
            int orfaos = 0;
            for (int k = 0; k < el.numvertices; ++k)
                if (el.vertice[k] >= 0 && el.vertice[k] < static_cast<int>(NosM.size()) &&
                    NosM[el.vertice[k]].elemento.empty())
                    ++orfaos;
            // The corners are cut from the end of the list, which relies on nodes added for the
            // unfinished element being the last ones. With 101 nodes and a triangle having two
            // corners shared with finished elements, one is unused and 100 remain. The min keeps
            // the unsigned subtraction from wrapping.
            NosM.resize(NosM.size() - std::min<size_t>(orfaos, NosM.size()));
        }
    }
    // Runs after the unfinished element may have been removed, so a selected number can now lie
    // past the end; the range test covers that.
    for (int e : ElemsSelecionados)
        if (e >= 1 && e <= static_cast<int>(Elementos.size()))
            Elementos[e - 1].Selecionado = false;
    ElemsSelecionados.clear();
    selecionaNos = 0;
    // Must come before AtualizaAcoes, which clears both selection marks while editing is active
    // and would make this test always pass in that case.
    if (!actSelecionaNos->isChecked() && !actSelElementos->isChecked())
        MontaCombos();
    AtualizaAcoes();
    AtualizaMapa();
}

void TfrmVisualizaMalha::executaGerarMalha()
{
    if (actGerarMalha->isChecked()) {
        // The script is written with a decimal point in any locale, and the
        // mesh file is read back the same way, so a comma is no obstacle.
        if (contornos->NumContornos() == 0)
            throw std::runtime_error(txt("Defina um contorno antes de gerar a malha.").toStdString());
        if (contornos->ExisteContornoAberto())
            throw std::runtime_error(txt("Existe contorno ainda aberto.").toStdString());
        // Without a quadtree there is nothing to test against and generation goes ahead. A contour
        // that does not cross the mesh leaves the existing elements in place, with no question
        // asked.
        if (quadtree && contornos->InterceptaMalha(*quadtree)) {
            if (MessageDlg(txt("Algum contorno intercepta a malha existente. Para gerar nova malha, a existente será "
                               "removida, caso queira mantê-la crie antes uma cópia desta malha usando as "
                               "Ferramentas do Corvane na tela principal. Confirma remover a malha existente?"),
                           mtConfirmation, mbYes | mbNo, 0) != mrYes)
                return;
            for (int e = 1; e <= static_cast<int>(Elementos.size()); ++e)
                RemoveElemento(e, true);
            // The selection holds element numbers, which mean nothing once those elements are
            // removed.
            ElemsSelecionados.clear();
        }
        selecionaNos = 1;
        funcaoAtiva = TFuncoes::GeraMalha;
    } else {
        actCriaContorno->setChecked(false);
        funcaoAtiva = TFuncoes::EmEspera;
        selecionaNos = 0;
    }
    arrasto(true);
    modoEdicao = 0;
    AtualizaAcoes();
    AtualizaMapa();
    // For a mesh in geographic coordinates the side length is given in degrees, otherwise in
    // metres.
    lblLadoMedio->setText(geografico ? txt("Lado Médio (°)") : txt("Lado Médio (m)"));
    AjustaPainelGeracao();
}

// An empty list means no element has bad angles. Otherwise the result is thrown, so the button's
// handler shows it as an error, while success is reported here as plain information.
void TfrmVisualizaMalha::Verificar()
{
    const QString lista = ElementosComAngulosRuins(NosM, Elementos);
    if (!lista.isEmpty())
        throw std::runtime_error(MensagemVerificacao(lista).toStdString());
    MessageDlg(txt("Malha adequada."), mtInformation, mbOK, 0);
}

} // namespace meshview
