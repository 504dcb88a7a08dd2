/*
 * Builds a map document step by step through one shared automation object, and writes map pictures
 * into an animated GIF. DesenhaMapaBase picks the output plot, pastes the base map and records a
 * frame position and scale in `quadro`. Each mesh layer then goes through camadaAjustada and
 * AplicaEscalaMapaBase, which read that record, so DesenhaMapaBase has to run before them.
 * AjustaLimitesMapa comes last and finds its frame afresh instead of using the record. The GIF
 * writer shares none of this state.
 */
#include "ComposicaoMapa.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlotDocument.h"
#include "TAppControl.h"

using namespace corvane;

namespace {

std::unique_ptr<TAppSurfer>& surferSlot()
{
    static std::unique_ptr<TAppSurfer> s;
    return s;
}

// Shared by the whole composition and overwritten by the next DesenhaMapaBase. A negative escalaX
// means that no scale is recorded, and `posicao` then has no meaning.
TQuadroMapaBase quadro;

// Gives a null parent when the program runs without a QApplication, since activeWindow belongs to
// the widget application.
QWidget* janelaAtiva()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

int caixa(TMsgDlgType tipo, const std::string& texto, TMsgDlgButtons botoes = mbOK)
{
    return showMessageBox(janelaAtiva(), tipo, QString::fromStdString(texto), botoes);
}

void registra(const std::string& texto)
{
    if (AppControl)
        AppControl->AddLog(QString::fromStdString(texto));
}

// The plot's shape i as a map frame, or null.
std::shared_ptr<MapFrame> quadroEm(const PlotDocument& plot, int i)
{
    // Shapes are numbered from 1 to Count() inclusive, so 0 and Count() + 1 both give null.
    if (i < 1 || i > plot.Count())
        return nullptr;
    auto s = plot.Item(i);
    return s->Type() == ShapeType::MapFrame ? std::static_pointer_cast<MapFrame>(s) : nullptr;
}

// Step 2: whether the output goes to a new document; `ativo` the active plot otherwise.
bool escolheNovoDocumento(TAppSurfer& s, bool sempreNovo, std::shared_ptr<PlotDocument>& ativo)
{
    // The question below is put only when a visible program already holds a document; otherwise a
    // new plot is chosen silently.
    if (sempreNovo || !s.GetVisible() || s.GetNumDocs() < 1)
        return true;
    auto doc = s.GetActiveDocument();
    // Only a plot can take the map: any other document gets a new plot.
    if (!doc || doc->Type() != DocumentType::Plot)
        return true;
    const QString pergunta = Format(textos_mapa::kSaidaNoMapa, {QString::fromStdString(doc->Name)});
    // Whatever the answer, only Yes reuses the plot; closing the box counts as wanting a new
    // document.
    if (caixa(mtConfirmation, pergunta.toStdString(), mbYes | mbNo) != mrYes)
        return true;
    ativo = std::static_pointer_cast<PlotDocument>(doc);
    return false;
}

// Step 3.1: opens the base map and copies its shapes; a document that is not
// a plot is closed and the map drawn without it.
std::shared_ptr<Document> abreMapaBase(TAppSurfer& s, std::string& arquivo)
{
    try {
        auto doc = s.OpenMapX(arquivo);
        if (doc->Type() == DocumentType::Plot) {
            auto& base = static_cast<PlotDocument&>(*doc);
            base.SelectAll();
            // The shapes travel by the clipboard to the Paste in DesenhaMapaBase. The document is
            // returned still open because its page set-up is read there too.
            base.Copy();
            return doc;
        }
        caixa(mtInformation, textos_mapa::kNaoEhPlot);
        // Clearing the caller's name, together with the null result, makes DesenhaMapaBase skip
        // the paste.
        arquivo.clear();
        doc->Close(kSaveChangesNo, "");
        return nullptr;
    } catch (const std::exception& e) {
        registra(std::string(textos_mapa::kFalhaMapaBase) + e.what());
        // Override cursors form a stack, so one restore could leave a busy cursor showing after
        // the error; the loop empties it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        throw std::runtime_error(textos_mapa::kFalhaMapaBase);
    }
}

// Stops at the first frame whose x scale is not negative. With a label as shape 1 and a frame of
// scale 250 as shape 2, it records position 2 and scale 250. If no shape is a frame, escalaX keeps
// the -1 set by DesenhaMapaBase.
void registraQuadroBase(const PlotDocument& plot)
{
    if (plot.Count() < 1) {
        quadro.escalaX = -1;
        return;
    }
    for (int i = 1; i <= plot.Count(); ++i) {
        quadro.posicao = i;
        auto f = quadroEm(plot, i);
        if (!f)
            continue; // a shape without a map scale
        quadro.escalaX = f->xMapPerPU();
        quadro.escalaY = f->yMapPerPU();
        if (quadro.escalaX >= 0)
            break;
    }
}

// The first layer of the new frame, fitted to the base map.
template <class L>
std::shared_ptr<L> camadaAjustada(const TPlotDocument& plot, const std::shared_ptr<MapFrame>& f)
{
    // The cast checks that the added map has the layer type the caller will style; at(0) itself
    // throws if the frame has no layer.
    auto camada = std::dynamic_pointer_cast<L>(f->Overlays.at(0));
    if (!camada)
        throw std::runtime_error("O mapa adicionado não tem a camada esperada.");
    AplicaEscalaMapaBase(plot, camada);
    return camada;
}

void camadaContorno(const TPlotDocument& plot, const std::string& arquivo, const char* nome)
{
    auto l = camadaAjustada<BaseLayer>(plot, plot->AddBaseMap(arquivo, ""));
    l->Fill.Pattern = "None";
    l->name = nome;
    l->Line.ForeColor = MapColor::fromBgr(8421504);
    l->Line.Style = "Solid";
    l->Line.width = 0;
}

// How one label layer differs from another: `coluna` is the data file's column holding the label,
// counted from 1, and `escalaFonte` multiplies the caller's font size.
struct TRotulo {
    int coluna;
    const char* nome;
    int casas; // -1: the text of the file
    double escalaFonte;
    int32_t cor;
    bool negrito;
};

void camadaRotulos(const TPlotDocument& plot, const std::string& arquivo, const TRotulo& r, const std::string& fonte,
                   double tamanho)
{
    // Positions come from columns 1 and 2 of the file, so both label files must begin with x and
    // y.
    auto l = camadaAjustada<PostLayer>(plot, plot->AddPostMap(arquivo, 1, 2, r.coluna, 0, 0));
    l->name = r.nome;
    l->Symbol.Set = "Arial";
    l->Symbol.Index = 0;
    l->LabelPos = 1;
    l->LabelFont.Face = fonte;
    // A negative `casas` leaves the layer's own label format alone; 0 is a real choice and gives
    // whole numbers.
    if (r.casas >= 0) {
        LabelFormatProps f;
        f.NumDigits = r.casas;
        f.type = 1;
        l->LabelFormat = f;
    }
    l->LabelFont.Size = tamanho * r.escalaFonte;
    l->LabelFont.Color = r.cor;
    if (r.negrito)
        l->LabelFont.Bold = true;
}

} // namespace

TAppSurfer& SurferDoModulo()
{
    auto& s = surferSlot();
    if (!s)
        s = std::make_unique<TAppSurfer>();
    return *s;
}

// Takes ownership and destroys the object held before, so references obtained earlier from
// SurferDoModulo must not be used afterwards. Passing null makes the next SurferDoModulo call
// create a new object.
void DefineSurferDoModulo(std::unique_ptr<TAppSurfer> surfer)
{
    surferSlot() = std::move(surfer);
}

const TQuadroMapaBase& QuadroMapaBase()
{
    return quadro;
}

// `arquivo` is taken by value because abreMapaBase may clear it. `plot` is output only: whatever
// the caller had in it is replaced.
void DesenhaMapaBase(TPlotDocument& plot, std::string arquivo, bool usaMapaBase, bool sempreNovo, bool avisaAusente)
{
    TAppSurfer& s = SurferDoModulo();
    s.SetPageUnits(2);
    quadro.escalaX = -1;
    std::shared_ptr<PlotDocument> ativo;
    // Chosen before the base map is opened, because the choice looks at the active document and
    // opening another could change which one that is.
    const bool novo = escolheNovoDocumento(s, sempreNovo, ativo);
    std::shared_ptr<Document> base;
    if (usaMapaBase && !arquivo.empty()) {
        // A missing base map does not stop the drawing. It goes unreported only when a new
        // document was demanded and `avisaAusente` is false.
        if (std::filesystem::exists(arquivo))
            base = abreMapaBase(s, arquivo);
        else if (!sempreNovo || avisaAusente)
            caixa(mtInformation, textos_mapa::kMapaBaseAusente);
    }
    plot = novo ? std::static_pointer_cast<PlotDocument>(s.AddDocumentX(int(DocumentType::Plot))) : ativo;
    if (usaMapaBase && base && !arquivo.empty() && std::filesystem::exists(arquivo)) {
        plot->Paste(1);
        plot->pageSetup = static_cast<PlotDocument&>(*base).pageSetup;
        // Closed without saving, and only after the paste and the page set-up copy, which both
        // depend on it.
        base->Close(kSaveChangesNo, "");
    }
    // Runs without a base map too: a reused plot that already holds a scaled frame has that frame
    // recorded, and new layers are fitted to it.
    registraQuadroBase(*plot);
}

void AplicaEscalaMapaBase(const TPlotDocument& plot, const std::shared_ptr<Layer>& camada)
{
    // A single shape has nothing to be joined with and keeps its own scale.
    if (plot->Count() <= 1)
        return;
    try {
        plot->SelectAll();
        plot->OverlayMaps();
        plot->setZOrder(camada.get(), 2);
    } catch (const std::exception&) {
    }
    // Stands in its own try so that a failed overlay does not prevent the scale from being set.
    // The position was recorded before the maps were joined, so quadroEm checks again that a frame
    // is there.
    if (quadro.escalaX >= 0) {
        try {
            if (auto f = quadroEm(*plot, quadro.posicao))
                f->SetScale(quadro.escalaX, quadro.escalaY);
        } catch (const std::exception&) {
        }
    }
}

// The files must already be written. The label columns match the rows made in ContornoMalha.cpp:
// the element file has the number in column 3, and the node file has depth in 3, roughness in 4
// and the node number in 6.
void DesenhaMapaMalha(const TPlotDocument& plot, bool desenhaMalha, bool numElementos, bool numNos,
                      bool rotuloProfundidade, bool rotuloRugosidade, bool, int linhasInternas,
                      const std::string& arquivoMalha, const std::string& arquivoLinhasInternas,
                      const std::string& arquivoNumElementos, const std::string& arquivoPropNos,
                      const std::string& fonte, double tamanhoFonte)
{
    if (!desenhaMalha)
        return;
    camadaContorno(plot, arquivoMalha, textos_mapa::kMalha);
    if (linhasInternas > 0)
        camadaContorno(plot, arquivoLinhasInternas, textos_mapa::kLinhasInternas);
    if (numElementos)
        camadaRotulos(plot, arquivoNumElementos, {3, textos_mapa::kNumeroElementos, -1, 2, 3368448, true}, fonte,
                      tamanhoFonte);
    if (numNos)
        camadaRotulos(plot, arquivoPropNos, {6, textos_mapa::kNumeroNos, 0, 1, 16711680, false}, fonte, tamanhoFonte);
    if (rotuloProfundidade)
        camadaRotulos(plot, arquivoPropNos, {3, textos_mapa::kBatimetria, 2, 1, 0, false}, fonte, tamanhoFonte);
    if (rotuloRugosidade)
        camadaRotulos(plot, arquivoPropNos, {4, textos_mapa::kRugosidade, 2, 1, 255, false}, fonte, tamanhoFonte);
}

// Fills in only the values the layer leaves unset. A frame with Left 2 and Width 10 puts the scale
// at Left 12. The parameter `quadro` hides the recorded frame of the same name.
void ColocaEscalaCores(Shape& escala, const ContourLayer& camada, const Shape& quadro)
{
    const ColorScaleProps& dado = camada.ColorScale;
    if (!dado.height)
        escala.Height = quadro.Height;
    if (!dado.Left)
        escala.Left = quadro.Left + quadro.Width; // against the map's right edge
    if (!dado.top)
        escala.Top = quadro.Top;
}

std::shared_ptr<MapFrame> PrimeiroQuadroMapa(const PlotDocument& plot)
{
    for (int i = 1; i <= plot.Count(); ++i)
        if (auto f = quadroEm(plot, i))
            return f;
    return nullptr;
}

std::shared_ptr<MapFrame> AjustaLimitesMapa(const TPlotDocument& plot, bool defineLimites, double xMin, double xMax,
                                            double yMin, double yMax)
{
    TAppSurfer& s = SurferDoModulo();
    std::shared_ptr<MapFrame> f;
    if (defineLimites) {
        // The plot's first shape is its map frame, with or without a base
        // map; a base map whose first shape is no frame leaves the first
        // frame after it. Nothing recorded for an earlier plot is read.
        f = PrimeiroQuadroMapa(*plot);
        if (!f)
            throw std::runtime_error(textos_mapa::kSemQuadroLimites);
        // Comes before the colour scales are placed, since they are positioned from the frame's
        // size after limiting.
        f->SetLimits(xMin, xMax, yMin, yMax);
        for (AxisProps& eixo : f->Axes)
            eixo.ShowLabels = true;
        // The frame shrinks to its limits: its layers' colour scales follow.
        for (int i = 1; i <= plot->Count(); ++i) {
            const auto s = plot->Item(i);
            if (s->Type() != ShapeType::ColorScale)
                continue;
            // The scale holds its layer weakly, so lock() gives null once the layer is gone.
            // Scales whose layer lies in another frame are left where they are.
            const auto camada = static_cast<const ColorScaleShape&>(*s).layer.lock();
            if (camada &&
                std::any_of(f->Overlays.begin(), f->Overlays.end(), [&](const auto& l) { return l == camada; }))
                ColocaEscalaCores(*s, *camada, *f);
        }
    }
    if (s.GetVisible())
        s.SetWindowState(1);
    plot->Zoom(1);
    return f;
}

namespace {

// The index of a colour in a palette: the exact entry, else the nearest.
int indiceDaCor(const QImage& img, QRgb cor)
{
    const QList<QRgb> tabela = img.colorTable();
    int melhor = 0;
    long melhorDist = std::numeric_limits<long>::max();
    for (int k = 0; k < tabela.size(); ++k) {
        const long dr = qRed(tabela[k]) - qRed(cor), dg = qGreen(tabela[k]) - qGreen(cor),
                   db = qBlue(tabela[k]) - qBlue(cor);
        const long d = dr * dr + dg * dg + db * db;
        if (d < melhorDist) {
            melhorDist = d;
            melhor = k;
        }
        if (d == 0)
            break;
    }
    return melhor;
}

} // namespace

// The returned reference is to `ultimo_`, which the next call overwrites, so a caller needing the
// frame longer must copy it.
const GifFrame& TGravadorAnimacaoGIF::AdicionaQuadro(const QImage& quadro, bool transparente)
{
    ultimo_ = GifImage::makeFrame(quadro);
    GifFrame& f = ultimo_;
    if (gif_.frames() == 0) {
        f.loopCount = 0;
        // Read from the picture already reduced to 256 colours, and only while no frame is
        // written; later frames reuse this colour even if their own corner differs.
        canto_ = f.image.pixel(0, f.image.height() - 1);
    }
    f.hasControl = true;
    f.delayCs = 30;
    if (transparente) {
        f.transparent = true;
        // Palettes can differ between frames, so the index is searched for in each one and not
        // carried over from the first.
        f.transparentIndex = indiceDaCor(f.image, canto_);
    }
    gif_.put(f);
    return f;
}
