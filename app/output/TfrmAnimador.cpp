/*
 * Opens a GIF, shows its structure as a tree with properties and a preview beside it, and lets the
 * user edit, optimise and save it. GIF is the model; montaArvore derives the tree from it, and the
 * nodes hold addresses of objects inside GIF, so a change of structure has to be followed by a
 * rebuild. A selection change runs noMudando, which decides the visible elements, and then
 * noMudou, which fills the properties and calls mostraPrevia. Playback starts in reiniciaAnimacao,
 * and proximoQuadro then rearms a one-shot timer for each frame. DoCloseFile brings everything
 * back to the empty state and precedes each load.
 */
#include "TfrmAnimador.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AnimadorViews.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "FrameParts.h"

using frameparts::tr;
using namespace gif;

// The window built last; the destructor clears it only if it still points to the window being
// destroyed, so a newer one stays registered.
TfrmAnimador* frmAnimador = nullptr;

namespace {

const char* const kGifMime = "image/gif";
const QStringList kFiltroGif{"GIF Image (*.gif)"};

// Text blocks are read as UTF-8 when they are valid UTF-8, else as Latin-1
// (older files); edits are stored as UTF-8.
QString textoDoBloco(const std::string& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error. A lone byte E9, for
    // example, is an unfinished UTF-8 sequence and is therefore read as the Latin-1 "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return utf8.hasError() ? QString::fromLatin1(bytes.c_str()) : s;
}

} // namespace

// The order of the steps matters. The layout needs the menu bar, and DoCloseFile touches the
// player, the tree, the previews and the actions, and copies eventos_ into the new image, so it
// has to come after all of them.
TfrmAnimador::TfrmAnimador(QWidget* owner) : TFormZv(owner)
{
    setObjectName("frmAnimador");
    setWindowTitle(tr("Corvane - Gerende de Animação GIF"));
    resize(760, 560);
    criaMenus();
    criaArvoreEPreview();
    criaDialogoVelocidade();
    player = new QTimer(this);
    // One shot only, because each frame has its own delay; proximoQuadro starts the timer again
    // when another frame is due.
    player->setSingleShot(true);
    connect(player, &QTimer::timeout, this, [this] { proximoQuadro(); });
    ligaEventosImagem();
    // The program's command line names a database, not a picture: nothing is opened from it.
    Filename = QCoreApplication::applicationFilePath();
    DoCloseFile();
    frmAnimador = this;
}

TfrmAnimador::~TfrmAnimador()
{
    if (frmAnimador == this)
        frmAnimador = nullptr;
}

// The callbacks are kept in eventos_ as well as in GIF, because DoCloseFile replaces GIF by a
// fresh object and has to hand them over again.
void TfrmAnimador::ligaEventosImagem()
{
    eventos_.OnProgress = [this](TGIFProgressStage etapa, int pct, const std::string& mensagem) {
        mostraProgresso(etapa, pct, QString::fromStdString(mensagem));
    };
    eventos_.OnWarning = [this](const std::string& fonte, TGIFSeverity gravidade, const std::string& mensagem) {
        Aviso(QString::fromStdString(fonte), gravidade, QString::fromStdString(mensagem));
    };
    GIF.Events = eventos_;
}

void TfrmAnimador::mostraProgresso(TGIFProgressStage etapa, int pct, const QString& mensagem)
{
    if (etapa == TGIFProgressStage::Ending) {
        ProgressBar->setValue(0);
        StatusPanel[0]->setText(QString());
    } else {
        // The bar takes 0 to 100; a reported 130 is shown as 100.
        ProgressBar->setValue(std::clamp(pct, 0, 100));
        StatusPanel[0]->setText(mensagem);
    }
    // Loading runs on the window thread without returning to the event loop, so update() would
    // show nothing until the end; repaint() draws at once.
    ProgressBar->repaint();
    StatusPanel[0]->repaint();
}

QString TextoAvisoGIF(const QString& fonte, TGIFSeverity gravidade, const QString& mensagem)
{
    const char* nivel = gravidade == TGIFSeverity::Info      ? "Info"
                        : gravidade == TGIFSeverity::Warning ? "Warning"
                                                             : "Error";
    // The arg call with three texts replaces all the places in one pass, so a "%1" inside the
    // source or the message stays as it is.
    return QStringLiteral("GIF Warning:\nSource:   %1\nSeverity: %2\nMessage:  %3")
        .arg(fonte, QLatin1String(nivel), mensagem);
}

// Warnings stay silent until mnuAvisos is checked, and it starts unchecked. Ignore carries on, All
// unchecks the item so that later warnings are silent, and Abort throws out of the callback into
// the GIF operation that raised the warning.
void TfrmAnimador::Aviso(const QString& fonte, TGIFSeverity gravidade, const QString& mensagem)
{
    if (!acao("mnuAvisos")->isChecked())
        return;
    const int r =
        corvane::showMessageBox(this, mtWarning, TextoAvisoGIF(fonte, gravidade, mensagem), mbAbort | mbIgnore | mbAll);
    if (r == mrAll)
        acao("mnuAvisos")->setChecked(false);
    else if (r == mrAbort)
        throw std::runtime_error(kGifAbortado);
}

// Each action is registered twice: in textos_ with its source caption, so that traduzTextos can
// translate it again, and in acoes_ under its name, which is how the other methods reach it.
QAction* TfrmAnimador::item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key, bool toggle)
{
    auto* a = menu->addAction(tr(caption));
    textos_.emplace_back(a, caption);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setCheckable(toggle);
    acoes_[name] = a;
    return a;
}

QMenu* TfrmAnimador::submenu(QMenu* pai, const char* caption)
{
    // Without a parent menu the new one goes on the menu bar, so MainMenu1 must exist by then.
    QMenu* m = pai ? pai->addMenu(tr(caption)) : MainMenu1->addMenu(tr(caption));
    textos_.emplace_back(m->menuAction(), caption);
    return m;
}

// Translates from the stored source captions and not from the text on screen, so repeated language
// changes do not build on an earlier translation.
void TfrmAnimador::traduzTextos()
{
    for (const auto& [a, fonte] : textos_)
        a->setText(tr(fonte));
    ListViewInfo->setHeaderLabels({tr("Propriedade"), tr("Valor")});
    rotuloVelocidade_->setText(tr("Velocidade"));
    btnSai_->setText(tr("Sair"));
}

void TfrmAnimador::changeEvent(QEvent* e)
{
    // The texts follow a language module installed after the window was built.
    if (e->type() == QEvent::LanguageChange && MainMenu1 && ListViewInfo && btnSai_)
        traduzTextos();
    TFormZv::changeEvent(e);
}

// An unknown name gives null, and the callers here use the result directly; a name must be
// registered in criaMenus before it is used.
QAction* TfrmAnimador::acao(const char* name) const
{
    auto it = acoes_.find(name);
    return it == acoes_.end() ? nullptr : it->second;
}

void TfrmAnimador::criaMenus()
{
    MainMenu1 = new QMenuBar(this);
    QMenu* arquivo = submenu(nullptr, "&Arquivo");
    connect(item(arquivo, "mnuAbrir", "&Abrir Arquivo", Qt::Key_F3), &QAction::triggered, this,
            [this] { abreArquivo(false); });
    connect(item(arquivo, "mnuAbrirPrevia", "A&brir com visualização prévia", Qt::CTRL | Qt::Key_F3),
            &QAction::triggered, this, [this] { abreArquivo(true); });
    connect(item(arquivo, "mnuAbrirClipboard", "Ab&rir da área de transferência"), &QAction::triggered, this,
            [this] { AbreDaAreaDeTransferencia(); });
    connect(item(arquivo, "mnuSalvar", "&Salvar", Qt::Key_F2), &QAction::triggered, this, [this] { Salva(Filename); });
    connect(item(arquivo, "mnuSalvarComo", "S&alvar como...", Qt::CTRL | Qt::Key_F2), &QAction::triggered, this,
            [this] { salvaComo(); });
    connect(item(arquivo, "mnuFechar", "&Fechar", Qt::ALT | Qt::Key_F3), &QAction::triggered, this,
            [this] { DoCloseFile(); });
    arquivo->addSeparator();
    connect(item(arquivo, "mnuFundo", "Selecionar &fundo"), &QAction::triggered, this, [this] { selecionaFundo(); });
    arquivo->addSeparator();
    connect(item(arquivo, "mnuSair", "Sa&ir", Qt::ALT | Qt::Key_X), &QAction::triggered, this, [this] { close(); });
    // The clipboard item is offered only when the clipboard holds a GIF.
    connect(arquivo, &QMenu::aboutToShow, this, [this] {
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        // The clipboard may offer no data object at all, hence the null test.
        acao("mnuAbrirClipboard")->setEnabled(m && m->hasFormat(kGifMime));
    });

    QMenu* exibir = submenu(nullptr, "&Exibir");
    item(exibir, "mnuPropriedade", "&Propriedade", {}, true)->setChecked(true);
    item(exibir, "mnuPrevia", "P&révia", {}, true)->setChecked(true);
    item(exibir, "mnuAvisos", "&Avisos", {}, true);
    // The handlers hang on triggered, which setChecked does not emit. The initial checks in this
    // method therefore run no handler, and they must not, because the tree and the previews are
    // built only afterwards.
    connect(acao("mnuPropriedade"), &QAction::triggered, this, [this] {
        ListViewInfo->setVisible(acao("mnuPropriedade")->isChecked());
        noMudou();
    });
    connect(acao("mnuPrevia"), &QAction::triggered, this, [this] {
        if (acao("mnuPrevia")->isChecked())
            noMudou();
        else
            PageControl->hide();
    });

    QMenu* animacao = submenu(nullptr, "A&nimação");
    const std::pair<const char*, const char*> opcoes[] = {{"mnuAnima", "A&nima"},
                                                          {"mnuCiclo", "&Ciclo"},
                                                          {"mnuRenovaCiclo", "&Renova no ciclo"},
                                                          {"mnuMultiTarefa", "&Multi-tarefa"},
                                                          {"mnuUsaCache", "&Usa cache"},
                                                          {"mnuEncheTela", "&Enche a tela"},
                                                          {"mnuLadoALado", "&Lado a lado"},
                                                          {"mnuTransparente", "T&ransparente"},
                                                          {"mnuColoracao", "&Coloração"},
                                                          {"mnuColoracaoAuto", "C&oloração automática"},
                                                          {"mnuFundoLadoALado", "&Fundo lado a lado"}};
    for (const auto& [name, caption] : opcoes)
        connect(item(animacao, name, caption, {}, true), &QAction::triggered, this, [this] { aplicaOpcoesAnimacao(); });
    acao("mnuAnima")->setChecked(true);
    acao("mnuCiclo")->setChecked(true);
    acao("mnuTransparente")->setChecked(true);
    QMenu* velocidade = submenu(animacao, "Velocidade");
    for (int pct : {50, 100, 200, 400, 800}) {
        // The percentages need no translation, so these actions skip item() and textos_. They are
        // still entered in acoes_, where DefineVelocidade finds them by the same constructed name.
        const std::string name = "mnuVelocidade" + std::to_string(pct);
        auto* a = velocidade->addAction(QString("%1%").arg(pct));
        a->setObjectName(QString::fromStdString(name));
        a->setCheckable(true);
        acoes_[name] = a;
        connect(a, &QAction::triggered, this, [this, pct] { DefineVelocidade(pct); });
    }
    connect(item(velocidade, "mnuVelocidadeN", "n % ..."), &QAction::triggered, this, [this] { dlgSpeed->show(); });

    mnuOtimizar = submenu(nullptr, "&Otimizar");
    mnuOtimizar->menuAction()->setObjectName("mnuOtimizar");
    connect(item(mnuOtimizar, "mnuOtimizaTudo", "&Otimiza tudo", Qt::Key_F12), &QAction::triggered, this,
            [this] { Otimiza(ooCrop | ooMerge | ooCleanup | ooColorMap, false); });
    connect(item(mnuOtimizar, "mnuRemoveTransparentes", "&Remove áreas transparentes"), &QAction::triggered, this,
            [this] { Otimiza(ooCrop, false); });
    connect(item(mnuOtimizar, "mnuFundeIguais", "&Funde imagens iguais"), &QAction::triggered, this,
            [this] { Otimiza(ooMerge, false); });
    connect(item(mnuOtimizar, "mnuRemovePassivos", "&Remove elementos passivos"), &QAction::triggered, this,
            [this] { Otimiza(ooCleanup, false); });
    connect(item(mnuOtimizar, "mnuCompactaCores", "&Seleciona e compacta padrões de cores"), &QAction::triggered, this,
            [this] { Otimiza(ooColorMap, false); });
    // Options of 0 skip Optimize, so this entry only builds the global colour map.
    connect(item(mnuOtimizar, "mnuMapaGlobal", "C&ria mapa de cores globais"), &QAction::triggered, this,
            [this] { Otimiza(0, true); });
}

void TfrmAnimador::criaArvoreEPreview()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setMenuBar(MainMenu1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    TreeViewGIF = new QTreeWidget(split);
    TreeViewGIF->setObjectName("TreeViewGIF");
    TreeViewGIF->setHeaderHidden(true);
    TreeViewGIF->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* direita = new QSplitter(Qt::Vertical, split);
    ListViewInfo = new QTreeWidget(direita);
    ListViewInfo->setObjectName("ListViewInfo");
    ListViewInfo->setColumnCount(2);
    ListViewInfo->setHeaderLabels({tr("Propriedade"), tr("Valor")});
    ListViewInfo->setRootIsDecorated(false);
    auto* previa = new QWidget(direita);
    auto* pl = new QVBoxLayout(previa);
    pl->setContentsMargins(0, 0, 0, 0);
    // mostraPrevia selects pages by the pg constants, so the order in which the pages are added
    // below must match them: animation, frame, palette, text.
    PageControl = new QStackedWidget(previa);
    PageControl->setObjectName("PageControl");
    auto* animScroll = new QScrollArea(PageControl);
    // Created without a parent; the scroll area takes ownership in setWidget. The same goes for
    // FrameBox.
    ImagePreviewAnimate = new QLabel;
    ImagePreviewAnimate->setObjectName("ImagePreviewAnimate");
    ImagePreviewAnimate->setAlignment(Qt::AlignCenter);
    animScroll->setWidget(ImagePreviewAnimate);
    animScroll->setWidgetResizable(true);
    PageControl->addWidget(animScroll);
    auto* frameScroll = new QScrollArea(PageControl);
    FrameBox = new animador::FrameBox;
    frameScroll->setWidget(FrameBox);
    frameScroll->setAlignment(Qt::AlignCenter);
    PageControl->addWidget(frameScroll);
    PaletteBox = new animador::PaletteBox(PageControl);
    PageControl->addWidget(PaletteBox);
    MemoText = new QPlainTextEdit(PageControl);
    PageControl->addWidget(MemoText);
    pl->addWidget(PageControl, 1);
    PanelPaletteInfo = new QLabel(previa);
    pl->addWidget(PanelPaletteInfo);
    split->setStretchFactor(1, 3);
    root->addWidget(split, 1);
    auto* status = new QHBoxLayout;
    StatusPanel[0] = new QLabel(this);
    StatusPanel[1] = new QLabel(this);
    ProgressBar = new QProgressBar(this);
    status->addWidget(StatusPanel[0], 1);
    status->addWidget(StatusPanel[1], 1);
    status->addWidget(ProgressBar);
    root->addLayout(status);

    // Both views write to the same line below the preview.
    auto info = [this](const QString& t) { PanelPaletteInfo->setText(t); };
    PaletteBox->onInfo = info;
    FrameBox->onInfo = info;
    PaletteBox->onCor = [this](int i, QRgb c) {
        if (PaletteBox->map())
            AlteraCor(*PaletteBox->map(), i, c);
    };
    connect(TreeViewGIF, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
        // noMudando has to run first: it sets CurrentElements, which noMudou and mostraPrevia
        // read. A cleared selection arrives here as a null item, which is not in nos_ and counts
        // as no node.
        noMudando(now);
        noMudou();
    });
    connect(MemoText, &QPlainTextEdit::textChanged, this, [this] { textoEditado(); });
    connect(TreeViewGIF, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const TNoGIF* n = noSelecionado();
        QMenu m;
        auto* del = m.addAction(tr("Delete"));
        // The enabled states repeat the checks made by ApagaSelecionado and
        // LimpaPaletaSelecionada.
        del->setEnabled(n && (n->tipo == TNoGIF::Quadro || n->tipo == TNoGIF::Extensao));
        auto* clr = m.addAction(tr("Clear"));
        clr->setEnabled(n && n->tipo == TNoGIF::Paleta);
        // Closing the menu without a choice returns null, which matches neither action.
        QAction* chosen = m.exec(TreeViewGIF->viewport()->mapToGlobal(at));
        if (chosen == del)
            ApagaSelecionado();
        else if (chosen == clr)
            LimpaPaletaSelecionada();
    });
}

void TfrmAnimador::criaDialogoVelocidade()
{
    dlgSpeed = new TFormZv(this);
    dlgSpeed->setObjectName("dlgSpeed");
    dlgSpeed->setWindowTitle("Animation Speed");
    // Not modal, so the speed can be changed while the animation is playing.
    dlgSpeed->setModal(false);
    dlgSpeed->setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QHBoxLayout(dlgSpeed);
    rotuloVelocidade_ = new QLabel(tr("Velocidade"), dlgSpeed);
    l->addWidget(rotuloVelocidade_);
    EditSpeed = new QSpinBox(dlgSpeed);
    EditSpeed->setObjectName("EditSpeed");
    // 0 is a valid value and holds the picture still.
    EditSpeed->setRange(0, 1000);
    EditSpeed->setSingleStep(10);
    EditSpeed->setValue(100);
    l->addWidget(EditSpeed);
    auto* sai = btnSai_ = new QPushButton(tr("Sair"), dlgSpeed);
    sai->setObjectName("btnSai");
    l->addWidget(sai);
    connect(sai, &QPushButton::clicked, dlgSpeed, &QWidget::close);
    // Connected after setValue(100), so the initial value triggers nothing. Without an image a new
    // value is not stored in GIF.
    connect(EditSpeed, &QSpinBox::valueChanged, this, [this](int v) {
        if (!GIF.Images.empty()) {
            GIF.AnimationSpeed = v;
            reiniciaAnimacao();
        }
    });
}

// What points into GIF is let go before GIF is replaced: the timer stops, the selection is cleared
// while its nodes still exist, nos_ goes before arvore_, whose nodes it refers to, and both
// preview boxes are detached. Replacing GIF earlier would leave them with dangling addresses.
void TfrmAnimador::DoCloseFile()
{
    player->stop();
    TreeViewGIF->setCurrentItem(nullptr);
    TreeViewGIF->clear();
    nos_.clear();
    arvore_ = {};
    ListViewInfo->clear();
    PageControl->hide();
    CurrentNode = nullptr;
    composicao_.reset();
    PaletteBox->setMap(nullptr);
    FrameBox->setFrame(nullptr, nullptr);
    GIF = TGIFImage();
    // The fresh image has no callbacks of its own; without this line progress and warnings would
    // be lost.
    GIF.Events = eventos_;
    acao("mnuSalvar")->setEnabled(false);
    acao("mnuSalvarComo")->setEnabled(false);
    mnuOtimizar->setEnabled(false);
}

void TfrmAnimador::DoOpenFile(const QString& name)
{
    HourGlass(true);
    // The destructor puts the cursor back even when loading throws.
    struct Restore {
        TfrmAnimador* w;
        ~Restore() { w->HourGlass(false); }
    } restore{this};
    DoCloseFile();
    Filename = QFileInfo(name).absoluteFilePath();
    // Loaded into a local image after the old file has been closed, so a failed load leaves an
    // empty window with saving and optimising disabled.
    TGIFImage img = TGIFImage::LoadFromFile(Filename.toStdString(), eventos_);
    img.AnimationSpeed = 100;
    GIF = std::move(img);
    DefineVelocidade(100);
    montaArvore(QFileInfo(Filename).fileName());
    // Reached only after a successful load; montaArvore enables the other entries but not this
    // one, because a clipboard picture has no file to save to.
    acao("mnuSalvar")->setEnabled(true);
}

void TfrmAnimador::AbreDaAreaDeTransferencia()
{
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    // Tested before anything is closed, so without a GIF on the clipboard the open file stays.
    if (!m || !m->hasFormat(kGifMime))
        return;
    HourGlass(true);
    struct Restore {
        TfrmAnimador* w;
        ~Restore() { w->HourGlass(false); }
    } restore{this};
    DoCloseFile();
    // A marker and not a path. The methods that rebuild the tree compare Filename with this exact
    // text to show it unchanged as the root name.
    Filename = "[Clipboard]";
    const QByteArray bytes = m->data(kGifMime);
    GIF = TGIFImage::LoadFromBytes(bytes.toStdString(), Filename.toStdString(), eventos_);
    montaArvore(Filename);
    acao("mnuSalvar")->setEnabled(false);
}

void TfrmAnimador::abreArquivo(bool comPrevia)
{
    TFileDialogZv d(TFileDialogZv::Open, tr("Seleciona Arquivo GIF"), "gif", kFiltroGif, 1, true);
    // The only difference between the two open commands: this one starts in the directory of the
    // current file.
    if (comPrevia)
        d.setInitialDir(QFileInfo(Filename).absolutePath());
    if (d.Execute(this))
        DoOpenFile(d.FileName());
}

void TfrmAnimador::salvaComo()
{
    TFileDialogZv d(TFileDialogZv::Save, tr("Salva arquivo GIF"), "gif", kFiltroGif);
    d.setFileName(Filename);
    if (d.Execute(this))
        Salva(d.FileName());
}

void TfrmAnimador::Salva(const QString& fileName)
{
    // The display speed goes into the file's delays; a speed of 0 (paused)
    // keeps them as they are.
    const int speed = GIF.AnimationSpeed;
    // At speed 200 the divisor is 2, so a delay of 10 is written as 5; at 50 it is 0.5 and the 10
    // becomes 20.
    const double s = speed > 0 ? speed / 100.0 : 1.0;
    std::vector<int> antes;
    for (const auto& f : GIF.Images)
        if (auto* g = f->GraphicControlExtension()) {
            // Only frames with a control extension have a delay. antes is filled in frame order
            // and restaura reads it in the same order, so the frames and their extensions must not
            // change in between.
            antes.push_back(g->Delay);
            g->Delay = int(Round(g->Delay / s));
        }
    auto restaura = [&] {
        size_t k = 0;
        for (const auto& f : GIF.Images)
            if (auto* g = f->GraphicControlExtension())
                g->Delay = antes[k++];
    };
    // Absolute paths are compared, so a relative name of the open file still counts as the same
    // file.
    const bool mesmo = QFileInfo(fileName).absoluteFilePath() == QFileInfo(Filename).absoluteFilePath();
    try {
        GIF.SaveToFile(fileName.toStdString());
    } catch (...) {
        // A failed save must not leave the scaled delays in memory, or the next attempt would
        // scale them again.
        restaura();
        throw;
    }
    if (!mesmo)
        restaura(); // the window keeps showing the file it has open
    else
        DefineVelocidade(100);
    acao("mnuSalvar")->setEnabled(true);
}

void TfrmAnimador::DefineVelocidade(int percent)
{
    GIF.AnimationSpeed = percent;
    // The marks are set one by one, so at most one is on; a value such as 150 leaves all five off.
    for (int pct : {50, 100, 200, 400, 800})
        acao(("mnuVelocidade" + std::to_string(pct)).c_str())->setChecked(pct == percent);
    // Without the block the spin box handler would restart the animation, which
    // aplicaOpcoesAnimacao does anyway.
    const QSignalBlocker block(EditSpeed);
    EditSpeed->setValue(percent);
    aplicaOpcoesAnimacao();
}

void TfrmAnimador::Otimiza(TGIFOptimizeOptions options, bool mapaGlobal)
{
    if (options != 0)
        Optimize(GIF, options);
    if (mapaGlobal)
        OptimizeColorMap(GIF);
    // DoCloseFile disables saving, so the state is carried across; a clipboard picture stays
    // without Save and an opened file keeps it.
    const bool salvar = acao("mnuSalvar")->isEnabled();
    // Moved out because DoCloseFile replaces GIF; it only serves here to release the tree and the
    // previews, whose objects the optimisation may have removed.
    TGIFImage img = std::move(GIF);
    DoCloseFile();
    GIF = std::move(img);
    montaArvore(Filename == "[Clipboard]" ? Filename : QFileInfo(Filename).fileName());
    acao("mnuSalvar")->setEnabled(salvar);
}

void TfrmAnimador::selecionaFundo()
{
    TFileDialogZv d(TFileDialogZv::Open, tr("Seleciona Fundo"), "", {"Imagens (*.png *.jpg *.bmp *.gif)"}, 1, true);
    if (!d.Execute(this))
        return;
    // A picture that cannot be loaded leaves fundo_ null, which proximoQuadro treats as no
    // background. The choice outlives the file, since DoCloseFile does not touch it.
    fundo_.load(d.FileName());
    aplicaOpcoesAnimacao();
}

void TfrmAnimador::montaArvore(const QString& nome)
{
    // The objects the previews showed may be gone.
    PaletteBox->setMap(nullptr);
    FrameBox->setFrame(nullptr, nullptr);
    // arvore_ owns the nodes and nos_ maps each tree item to the address of its node, so arvore_
    // must stay unchanged until the next rebuild.
    arvore_ = MontaArvore(GIF, nome);
    // Emptied before the widget is cleared, so that a selection change raised by clearing finds no
    // outdated entry.
    nos_.clear();
    TreeViewGIF->clear();
    std::function<QTreeWidgetItem*(const TNoGIF&)> cria = [&](const TNoGIF& n) {
        auto* it = new QTreeWidgetItem({n.texto});
        it->setData(0, Qt::UserRole + 1, n.icone);
        nos_[it] = &n;
        for (const auto& f : n.filhos)
            it->addChild(cria(f));
        return it;
    };
    auto* raiz = cria(arvore_);
    TreeViewGIF->addTopLevelItem(raiz);
    raiz->setExpanded(true);
    setWindowTitle(tr("Gerende de Animação GIF") + nome);
    acao("mnuSalvarComo")->setEnabled(true);
    mnuOtimizar->setEnabled(true);
    reiniciaAnimacao();
    // Comes last because it raises the selection signal, and the handlers need nos_, GIF and the
    // animation ready to fill the properties and the preview.
    TreeViewGIF->setCurrentItem(raiz);
}

const TNoGIF* TfrmAnimador::noSelecionado() const
{
    auto it = nos_.find(TreeViewGIF->currentItem());
    return it == nos_.end() ? nullptr : it->second;
}

// Looks for the object by address and selects its item, which updates the views through the
// selection signal. Returns false and keeps the selection when no node refers to the object.
bool TfrmAnimador::SelecionaObjeto(const void* objeto)
{
    for (const auto& [item, no] : nos_)
        if (no->objeto == objeto) {
            TreeViewGIF->setCurrentItem(const_cast<QTreeWidgetItem*>(item));
            return true;
        }
    return false;
}

void TfrmAnimador::noMudando(QTreeWidgetItem* novo)
{
    auto it = nos_.find(novo);
    const TNoGIF* n = it == nos_.end() ? nullptr : it->second;
    const TVisibleElements e = ElementosDoNo(n, acao("mnuPropriedade")->isChecked(), acao("mnuPrevia")->isChecked());
    // CurrentElements still holds the previous selection's elements here, so this test must
    // precede the assignment below. Leaving the animation stops the timer and closes the speed
    // dialog; moving between two nodes that both show it does not.
    if ((CurrentElements & vePainter) && !(e & vePainter)) {
        player->stop();
        dlgSpeed->close();
    }
    if (!(e & veStatus))
        StatusPanel[1]->clear();
    if (!(e & vePaletteInfo))
        PanelPaletteInfo->hide();
    CurrentElements = e;
    CurrentNode = n ? n->objeto : nullptr;
}

void TfrmAnimador::noMudou()
{
    const TNoGIF* n = noSelecionado();
    // Cleared before the null test, so an empty selection also empties the list.
    ListViewInfo->clear();
    if (!n)
        return;
    // objeto is an untyped address and tipo alone says what it points to; a node whose tipo did
    // not match would be read as the wrong class. Kinds other than the three tested are taken as
    // extensions.
    if (n->tipo == TNoGIF::Imagem)
        mostraPropriedades(PropriedadesDaImagem(GIF, QFileInfo(Filename).fileName()));
    else if (n->tipo == TNoGIF::Quadro)
        mostraPropriedades(PropriedadesDoQuadro(*static_cast<const TGIFFrame*>(n->objeto)));
    else if (n->tipo == TNoGIF::Paleta)
        mostraPropriedades(PropriedadesDaPaleta(*static_cast<const TGIFColorMap*>(n->objeto)));
    else
        mostraPropriedades(PropriedadesDaExtensao(*static_cast<const TGIFExtension*>(n->objeto)));
    ListViewInfo->setVisible(CurrentElements & veProperties);
    mostraPrevia(*n);
}

void TfrmAnimador::mostraPropriedades(const TLinhasPropriedade& linhas)
{
    for (const auto& [nome, valor] : linhas)
        ListViewInfo->addTopLevelItem(new QTreeWidgetItem({nome, valor}));
}

namespace {

// The frame that holds an extension.
const TGIFFrame* quadroDaExtensao(const TGIFImage& img, const void* ext)
{
    // The extension is matched by address; null means that no frame holds it, and mostraPrevia
    // then hides the preview.
    for (const auto& f : img.Images)
        for (const auto& e : f->Extensions)
            if (e.get() == ext)
                return f.get();
    return nullptr;
}

} // namespace

void TfrmAnimador::mostraPrevia(const TNoGIF& n)
{
    // A working copy, because an empty frame may still take the preview away; the result goes back
    // into CurrentElements at the end.
    TVisibleElements e = CurrentElements;
    // Clearing the memo emits textChanged. Without the flag textoEditado would take this for
    // typing and overwrite the selected comment or text extension with an empty text.
    editandoTexto_ = true;
    MemoText->clear();
    editandoTexto_ = false;
    if (e & vePainter) {
        PageControl->setCurrentIndex(pgAnimacao);
        aplicaOpcoesAnimacao();
    } else if (e & veTextView) {
        const auto* ext = static_cast<const TGIFExtension*>(n.objeto);
        QString texto;
        if (auto* c = dynamic_cast<const TGIFCommentExtension*>(ext))
            texto = textoDoBloco(c->Text);
        else if (auto* t = dynamic_cast<const TGIFTextExtension*>(ext))
            texto = textoDoBloco(t->Text);
        else if (auto* a = dynamic_cast<const TGIFApplicationExtension*>(ext))
            texto = DumpBlocos(*a);
        editandoTexto_ = true;
        MemoText->setPlainText(texto);
        editandoTexto_ = false;
        // An application extension is shown as a dump of its blocks, which textoEditado does not
        // write back, so it must not be editable.
        MemoText->setReadOnly(dynamic_cast<const TGIFApplicationExtension*>(ext) != nullptr);
        PageControl->setCurrentIndex(pgTexto);
    } else if (e & veFrame) {
        // For an extension without a text view the frame that holds it is shown instead.
        const TGIFFrame* f =
            n.tipo == TNoGIF::Quadro ? static_cast<const TGIFFrame*>(n.objeto) : quadroDaExtensao(GIF, n.objeto);
        if (!f || f->Empty()) {
            e &= ~vePreview;
        } else {
            FrameBox->setFrame(&GIF, f);
            PageControl->setCurrentIndex(pgQuadro);
        }
    } else if (e & vePaletteView) {
        // The tree stores constant addresses, but the palette view edits colours, so the constness
        // is removed here; the map belongs to GIF and is not itself constant.
        PaletteBox->setMap(const_cast<TGIFColorMap*>(static_cast<const TGIFColorMap*>(n.objeto)));
        PageControl->setCurrentIndex(pgPaleta);
    }
    CurrentElements = e;
    PageControl->setVisible(e & vePreview);
    PanelPaletteInfo->setVisible(e & vePaletteInfo);
}

void TfrmAnimador::textoEditado()
{
    // Set while mostraPrevia fills the memo, so only the user's edits get past this point.
    if (editandoTexto_)
        return;
    const TNoGIF* n = noSelecionado();
    if (!n || n->tipo != TNoGIF::Extensao)
        return;
    auto* ext = const_cast<TGIFExtension*>(static_cast<const TGIFExtension*>(n->objeto));
    const std::string texto = MemoText->toPlainText().toStdString();
    // Each change goes straight into the extension and there is no cancel. Extensions of other
    // classes match neither cast and stay as they are.
    if (auto* c = dynamic_cast<TGIFCommentExtension*>(ext))
        c->Text = texto;
    else if (auto* t = dynamic_cast<TGIFTextExtension*>(ext))
        t->Text = texto;
}

void TfrmAnimador::ApagaSelecionado()
{
    const TNoGIF* n = noSelecionado();
    if (!n || (n->tipo != TNoGIF::Quadro && n->tipo != TNoGIF::Extensao))
        return;
    // Only compared after this point and not dereferenced, because the first erase may already
    // have destroyed the object. A frame is found in the first pass, an extension in the second.
    const void* alvo = n->objeto;
    std::erase_if(GIF.Images, [&](const auto& f) { return f.get() == alvo; });
    for (auto& f : GIF.Images)
        std::erase_if(f->Extensions, [&](const auto& e) { return e.get() == alvo; });
    // Must follow at once: the nodes, the frame view and the composition may still refer to what
    // was erased.
    montaArvore(Filename == "[Clipboard]" ? Filename : QFileInfo(Filename).fileName());
}

void TfrmAnimador::LimpaPaletaSelecionada()
{
    const TNoGIF* n = noSelecionado();
    if (!n || n->tipo != TNoGIF::Paleta)
        return;
    auto* mapa = const_cast<TGIFColorMap*>(static_cast<const TGIFColorMap*>(n->objeto));
    // The frames that use the palette are found before it is emptied, since a frame whose own map
    // is empty falls back to the global one and would no longer match.
    for (auto& f : GIF.Images)
        if (&GIF.ActiveColorMap(*f) == mapa)
            f->Rebuild = true;
    // A frame left without any palette would no longer be a picture: a local
    // map is emptied only when the global one can take over, the global one
    // only when every frame has its own.
    const bool global = mapa == &GIF.GlobalColorMap;
    // With three frames of which one has no map of its own, the global map stays. With no frames
    // at all the test is true and the map is emptied.
    const bool podeLimpar = global ? std::all_of(GIF.Images.begin(), GIF.Images.end(),
                                                 [](const auto& f) { return f->ColorMap.Count() > 0; })
                                   : GIF.GlobalColorMap.Count() > 0;
    if (podeLimpar)
        mapa->cores.clear();
    montaArvore(Filename == "[Clipboard]" ? Filename : QFileInfo(Filename).fileName());
}

void TfrmAnimador::AlteraCor(TGIFColorMap& mapa, int indice, QRgb cor)
{
    // An index outside the map is ignored.
    if (indice < 0 || indice >= mapa.Count())
        return;
    mapa.cores[size_t(indice)] = cor;
    // Only the frames drawn with this map are marked for rebuilding; a change to the global map
    // leaves frames with an active map of their own untouched.
    for (auto& f : GIF.Images)
        if (&GIF.ActiveColorMap(*f) == &mapa)
            f->Rebuild = true;
    PaletteBox->update();
    // The composition was made with the old colours, so it is built again and playback returns to
    // the first frame.
    reiniciaAnimacao();
}

void TfrmAnimador::aplicaOpcoesAnimacao()
{
    const bool anima = acao("mnuAnima")->isChecked();
    acao("mnuCiclo")->setEnabled(anima);
    acao("mnuColoracaoAuto")->setEnabled(acao("mnuColoracao")->isChecked());
    acao("mnuUsaCache")->setEnabled(acao("mnuMultiTarefa")->isChecked());
    // Filling the screen and tiling exclude each other: checking one disables the other, and the
    // loop below unchecks whatever is disabled. With both unchecked, both can be chosen.
    acao("mnuLadoALado")->setEnabled(!acao("mnuEncheTela")->isChecked());
    acao("mnuEncheTela")->setEnabled(!acao("mnuLadoALado")->isChecked());
    for (const char* n : {"mnuLadoALado", "mnuEncheTela"})
        if (!acao(n)->isEnabled())
            acao(n)->setChecked(false);
    // The menu states above are kept right without a picture too; the rest needs frames.
    if (GIF.Images.empty())
        return;
    ImagePreviewAnimate->setScaledContents(acao("mnuEncheTela")->isChecked() || acao("mnuLadoALado")->isChecked());
    // The automatic item counts only while mnuColoracao is checked; its own mark alone leaves the
    // mode Off.
    Coloracao = !acao("mnuColoracao")->isChecked()      ? gif::DitherMode::Off
                : acao("mnuColoracaoAuto")->isChecked() ? gif::DitherMode::Auto
                                                        : gif::DitherMode::On;
    reiniciaAnimacao();
}

// Builds the composition anew from GIF, so it must be called after each change to frames, palettes
// or speed that should show. Playback starts again from the first frame.
void TfrmAnimador::reiniciaAnimacao()
{
    player->stop();
    composicao_ = std::make_unique<gif::TComposicaoAnimacao>(GIF);
    // With -1 the next index is 0, and proximoQuadro does not mistake the start for the end of a
    // run.
    quadroAtual = -1;
    if (composicao_->Quadros() > 0)
        proximoQuadro();
}

void TfrmAnimador::proximoQuadro()
{
    if (!composicao_ || composicao_->Quadros() == 0)
        return;
    const bool ciclo = acao("mnuCiclo")->isChecked();
    int next = quadroAtual + 1;
    if (next >= composicao_->Quadros()) {
        // After the last of three frames next is 3. With the cycle on it becomes 0; with it off
        // the method returns before the timer is started, and the last frame stays on screen.
        if (!ciclo && quadroAtual >= 0)
            return;
        next = 0;
    }
    quadroAtual = next;
    const gif::TQuadroAnimado quadro = composicao_->Quadro(next);
    QImage shown = quadro.imagem;
    // With transparency on and no background the frame is shown with its own transparent pixels.
    // Otherwise it is painted over a base filled with the window colour, which then shows through
    // them.
    if (!acao("mnuTransparente")->isChecked() || !fundo_.isNull()) {
        QImage base(shown.size(), QImage::Format_ARGB32);
        base.fill(palette().window().color());
        QPainter p(&base);
        if (!fundo_.isNull() && acao("mnuFundoLadoALado")->isChecked())
            p.drawTiledPixmap(base.rect(), QPixmap::fromImage(fundo_));
        p.drawImage(0, 0, shown);
        // The painter must let go of base before the image is copied into shown.
        p.end();
        shown = base;
    }
    ImagePreviewAnimate->setPixmap(QPixmap::fromImage(gif::DitherForDisplay(shown, Coloracao, depth())));
    StatusPanel[1]->setText(QString("%1 / %2").arg(next + 1).arg(composicao_->Quadros()));
    // Speed in percent of the stored delays; 0 holds the picture.
    const int speed = GIF.AnimationSpeed;
    if (acao("mnuAnima")->isChecked() && speed > 0 && composicao_->Quadros() > 1) {
        // Delays are in hundredths of a second: 10 gives 100 ms, and at speed 200 the timer gets
        // 50 ms. A stored 0 counts as 1, which is 10 ms at speed 100. The outer max keeps the
        // interval at 1 ms or more.
        const int delay = std::max(quadro.atraso, 1) * 10;
        player->start(std::max(1, int(Round(delay * 100.0 / speed))));
    }
}

void TfrmAnimador::resizeEvent(QResizeEvent* e)
{
    TFormZv::resizeEvent(e);
    // The palette is laid out again only while it is among the visible elements.
    if (CurrentElements & vePaletteView)
        PaletteBox->relayout();
}
