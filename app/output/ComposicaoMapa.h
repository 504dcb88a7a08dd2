// Composition of a map in the map program through the data module's
// automation object: the output plot with the study's base map, layers
// fitted to the base map's scale, the mesh layers, the map limits, and the
// frames of an animated GIF.
//
// The order is always: DesenhaMapaBase, then the layers (each fitted by
// AplicaEscalaMapaBase), then AjustaLimitesMapa. The base map's frame is
// recorded by the first and read by the layers' fitting; one map is composed
// at a time, in the window thread.
#pragma once

#include <memory>
#include <string>

#include "GifImage.h"
#include "TAppSurfer.h"

class QImage;
class QWidget;

namespace corvane {
class ContourLayer;
class Layer;
class MapFrame;
class PlotDocument;
class Shape;
} // namespace corvane

using TPlotDocument = std::shared_ptr<corvane::PlotDocument>;

// The data module's automation object, used by every window and map routine
// (made on first use). The program body or a test may put its own in place.
TAppSurfer& SurferDoModulo();
void DefineSurferDoModulo(std::unique_ptr<TAppSurfer> surfer);

// The recorded base-map frame: position (from 1) in the output plot's shapes
// of the first shape with a map scale, and that scale (x scale -1: none).
struct TQuadroMapaBase {
    int posicao = 0;
    double escalaX = -1, escalaY = 0;
};
const TQuadroMapaBase& QuadroMapaBase();

// Chooses or creates the output plot and pastes the base map into it (with
// its page set-up). Asks whether to reuse a visible plot unless a new
// document is wanted. Throws "Não foi possível abrir o mapa base com o
// programa Surfer." when the base map fails to open.
void DesenhaMapaBase(TPlotDocument& plot, std::string arquivoMapaBase, bool usaMapaBase, bool sempreNovo,
                     bool avisaAusente);

// Fits a new layer to the base map: every map joined into one frame, the
// layer sent behind the earlier ones, the frame given the base map's scale.
// Failures of the map program are ignored.
void AplicaEscalaMapaBase(const TPlotDocument& plot, const std::shared_ptr<corvane::Layer>& camada);

// The mesh outline, its internal lines and the label layers (element
// numbers, node numbers, depths, roughness); nothing unless `desenhaMalha`.
void DesenhaMapaMalha(const TPlotDocument& plot, bool desenhaMalha, bool numElementos, bool numNos,
                      bool rotuloProfundidade, bool rotuloRugosidade, bool naoUsado, int linhasInternas,
                      const std::string& arquivoMalha, const std::string& arquivoLinhasInternas,
                      const std::string& arquivoNumElementos, const std::string& arquivoPropNos,
                      const std::string& fonte, double tamanhoFonte);

// With `defineLimites`: the plot's map frame (its first shape, whether or
// not a base map was drawn) takes the limits and each of its four axes shows
// its labels, and the colour scale of each of its layers stands against the
// limited frame (ColocaEscalaCores); throws when the plot holds no map
// frame. Then the window state and the zoom. Returns the frame limited (null
// without limits).
std::shared_ptr<corvane::MapFrame> AjustaLimitesMapa(const TPlotDocument& plot, bool defineLimites, double xMin,
                                                     double xMax, double yMin, double yMax);

// The colour scale `escala` of `camada` placed against the map frame
// `quadro` where the layer's placement was not given: the frame's height,
// its left edge at the frame's right edge, its top at the frame's top.
void ColocaEscalaCores(corvane::Shape& escala, const corvane::ContourLayer& camada, const corvane::Shape& quadro);

// The plot's first map frame, whatever shapes (a label, a colour scale) come
// before it; null when it holds none.
std::shared_ptr<corvane::MapFrame> PrimeiroQuadroMapa(const corvane::PlotDocument& plot);

// An animated GIF written picture by picture, nothing of a picture kept
// once it is written: the first frame carries the looping block, every
// frame a 30-hundredths delay; a frame added as transparent takes as its
// transparent colour the first frame's bottom-left pixel, found in its own
// palette. Throws std::runtime_error naming the file; the file there was
// stays until Fecha.
class TGravadorAnimacaoGIF {
public:
    explicit TGravadorAnimacaoGIF(const std::string& arquivo) : gif_(arquivo) {}
    // The frame written, as its picture was turned into 256 colours.
    const corvane::GifFrame& AdicionaQuadro(const QImage& quadro, bool transparente);
    int Quadros() const { return gif_.frames(); }
    void Fecha() { gif_.close(); }

private:
    corvane::GifWriter gif_;
    corvane::GifFrame ultimo_;
    QRgb canto_ = 0;
};

// Texts of the routines.
namespace textos_mapa {
inline constexpr const char* kSaidaNoMapa = "Deseja que a saída seja feita no mapa %s?";
inline constexpr const char* kNaoEhPlot =
    "O arquivo com o mapa base não será desenhado pois não é do tipo 'Plot Document'.";
inline constexpr const char* kFalhaMapaBase = "Não foi possível abrir o mapa base com o programa Surfer.";
inline constexpr const char* kMapaBaseAusente = "O arquivo com o mapa base não foi encontrado.";
inline constexpr const char* kSemQuadroLimites = "O mapa não tem quadro para os limites: nenhuma camada foi desenhada.";
inline constexpr const char* kMalha = "Malha";
inline constexpr const char* kLinhasInternas = "Linhas Internas";
inline constexpr const char* kNumeroElementos = "Numero dos Elementos";
inline constexpr const char* kNumeroNos = "Numero dos Nos";
inline constexpr const char* kBatimetria = "Batimetria";
inline constexpr const char* kRugosidade = "NumRugosidade";
} // namespace textos_mapa
