// The animation manager: the program's one window for animated GIF files.
// It opens a file (or a GIF on the clipboard), plays it at a chosen speed,
// shows its blocks as a tree with their properties and previews (frames,
// palettes, texts), edits palette colours and comments, deletes frames and
// extensions, optimises the image and saves it.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "FormZv.h"
#include "GIFDither.h"
#include "GIFImage.h"
#include "GIFOptimizer.h"
#include "GIFTree.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace animador {
class PaletteBox;
class FrameBox;
} // namespace animador

class TfrmAnimador : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmAnimador(QWidget* owner = nullptr);
    ~TfrmAnimador() override;

    gif::TGIFImage GIF;
    QString Filename; // full path; "[Clipboard]" after pasting
    const void* CurrentNode = nullptr;
    gif::TVisibleElements CurrentElements = gif::veProperties | gif::veSplitter | gif::vePreview;

    // Closes the current image, opens the file and builds the tree; load
    // errors reach the caller.
    void DoOpenFile(const QString& name);
    void DoCloseFile();
    // Opens the GIF of the clipboard ("image/gif").
    void AbreDaAreaDeTransferencia();
    // Saves to a file: the display speed goes into the delays of the saved file.
    void Salva(const QString& fileName);
    // Optimises with the given options, then one global colour map when asked.
    void Otimiza(gif::TGIFOptimizeOptions options, bool mapaGlobal);
    // The display speed in percent (the speed items and dialog).
    void DefineVelocidade(int percent);
    int Velocidade() const { return GIF.AnimationSpeed; }
    // Selects the tree node of an object (the image, a frame, a map or an extension).
    bool SelecionaObjeto(const void* objeto);
    // Deletes the selected frame or extension; clears the selected colour map.
    void ApagaSelecionado();
    void LimpaPaletaSelecionada();
    // Changes a palette entry (the colour dialog of the palette view).
    void AlteraCor(gif::TGIFColorMap& mapa, int indice, QRgb cor);
    // A warning of the GIF classes: only while "&Avisos" is ticked, a box
    // with Abort, Ignore and All; All unticks "&Avisos", Abort stops the
    // operation with kGifAbortado.
    void Aviso(const QString& fonte, gif::TGIFSeverity gravidade, const QString& mensagem);
    static constexpr const char* kGifAbortado = "GIF Aborted";

    QAction* acao(const char* name) const;
    QTreeWidget* TreeViewGIF = nullptr;
    QTreeWidget* ListViewInfo = nullptr;
    QStackedWidget* PageControl = nullptr;
    QPlainTextEdit* MemoText = nullptr;
    QLabel* ImagePreviewAnimate = nullptr;
    QLabel* PanelPaletteInfo = nullptr;
    QLabel* StatusPanel[2] = {nullptr, nullptr};
    QProgressBar* ProgressBar = nullptr;
    animador::PaletteBox* PaletteBox = nullptr;
    animador::FrameBox* FrameBox = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* mnuOtimizar = nullptr;
    QSpinBox* EditSpeed = nullptr;
    TFormZv* dlgSpeed = nullptr;
    QTimer* player = nullptr;
    int quadroAtual = 0;
    // The preview's dithering, as the animation options last set it.
    gif::DitherMode Coloracao = gif::DitherMode::Off;

    // The preview page's parts: 0 animation, 1 frame, 2 palette, 3 text.
    enum Pagina { pgAnimacao, pgQuadro, pgPaleta, pgTexto };

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void criaMenus();
    // The image's events: its progress on the progress bar and the first
    // status panel, its warnings through Aviso.
    void ligaEventosImagem();
    void mostraProgresso(gif::TGIFProgressStage etapa, int pct, const QString& mensagem);
    void criaArvoreEPreview();
    void criaDialogoVelocidade();
    // A menu of the main menu (pai null) or a submenu, its caption kept for translation.
    QMenu* submenu(QMenu* pai, const char* caption);
    // Every menu and item caption again in the program's language.
    void traduzTextos();
    QAction* item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key = {},
                  bool toggle = false);
    void abreArquivo(bool comPrevia);
    void salvaComo();
    void selecionaFundo();
    void montaArvore(const QString& nome);
    void aplicaOpcoesAnimacao();
    void arquivoAberto();
    void noMudando(QTreeWidgetItem* novo);
    void noMudou();
    void mostraPropriedades(const gif::TLinhasPropriedade& linhas);
    void mostraPrevia(const gif::TNoGIF& no);
    void reiniciaAnimacao();
    void proximoQuadro();
    void textoEditado();
    const gif::TNoGIF* noSelecionado() const;

    std::map<std::string, QAction*> acoes_;
    std::vector<std::pair<QAction*, const char*>> textos_; // caption sources of the menus and items
    QLabel* rotuloVelocidade_ = nullptr;
    QPushButton* btnSai_ = nullptr;
    gif::TNoGIF arvore_;
    std::map<const QTreeWidgetItem*, const gif::TNoGIF*> nos_;
    std::unique_ptr<gif::TComposicaoAnimacao> composicao_; // the pictures of GIF, composed as they are shown
    gif::TGIFEvents eventos_;
    QImage fundo_;
    int propertyHeight_ = 120;
    bool editandoTexto_ = false;
};

// The single instance, created at program start.
extern TfrmAnimador* frmAnimador;

// The text of the GIF warnings box: "GIF Warning:", then the source, the
// severity ("Info", "Warning" or "Error") and the message, a line each.
QString TextoAvisoGIF(const QString& fonte, gif::TGIFSeverity gravidade, const QString& mensagem);
