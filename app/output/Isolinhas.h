// Isoline (filled contour) layers: a data file gridded, blanked and
// smoothed, drawn as a contour layer of the output plot with its levels,
// colour ramp and colour scale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ComposicaoMapa.h"
#include "GeraGrade.h"

class QWidget;

namespace corvane {
class ContourLayer;
}

// The gridding of the windows: the data module's automation object, the
// offer asked over `janela`, a failed gridding shown there and ended silently
// (corvane::EAbort).
void GeraGradeSurfer(QWidget* janela, int32_t& metodo, const TParamGrade& p);

// The arguments of DesenhaIsolinhas after the owner window, the plot and the
// method code, in the routine's order.
struct TParamIsolinhas {
    bool desenha = true;           // nothing at all is done when false
    bool niveisPrescritos = false; // use `arquivoNiveis` as the levels
    bool naoUsado = false;
    bool escalaCores = false; // show and place the colour scale
    bool apagaDados = false;  // delete the data file after use
    bool apagaGrade = false;  // delete the grid file after use
    std::string titulo;       // the layer's name; the scale's is "CS-" + it
    std::string arquivoDados; // x, y, value table
    std::string arquivoGrade; // grid written, blanked, filtered and drawn
    std::string arquivoNiveis;
    double escalaEsquerda = -1, escalaTopo = -1, escalaAltura = -1, escalaLargura = -1; // -1: from the frame
    double minimo = 0, maximo = 0;
    double gradeXMin = 0, gradeXMax = 0, gradeYMin = 0, gradeYMax = 0;
    double subDivisoesX = 0, subDivisoesY = 0;
    double extensaoX = 0, extensaoY = 0;
    int32_t numPontos = 0;
    int32_t colunaValor = 3;
    uint8_t modoEscala = 0;
    int32_t formatoRotulo = 0, casasDecimais = 2, digitosSignificativos = 3;
    int32_t passesFiltro = 0;  // smoothing passes; 0 = none
    std::string arquivoBranco; // outline blanking the grid; empty = none
    bool perguntaRefazGrade = false;
    bool inverteNiveis = false;              // the level option
    double limiteRaioX = 0, limiteRaioY = 0; // the two gridding values
    double valorLimite = 0;                  // the level value
    std::string pastaRascunho;               // where "escala.lvl" is written; empty = the study's
};

// `modoEscala` of the isoline frame's subdivision mode (item 0, 1 or 2 of
// rgrModoSubdivisao): 0, 6, 3.
inline uint8_t ModoEscalaSubdivisao(int item)
{
    return item == 1 ? 6 : item == 2 ? 3 : 0;
}

// Draws the contour layer and returns it (null when `desenha` is false).
// `ofereceGrande` is handed to the gridding and cleared after it. Throws
// "Não é possível fazer mapa de isolinhas, ..." for a constant field.
std::shared_ptr<corvane::ContourLayer> DesenhaIsolinhas(QWidget* janela, const TPlotDocument& plot, int32_t& metodo,
                                                        bool& ofereceGrande, TParamIsolinhas p);

namespace textos_isolinhas {
inline constexpr const char* kCampoConstante =
    "Não é possível fazer mapa de isolinhas, porque todos os valores da variável são iguais. Neste caso, o "
    "Surfer indica dados tipo 'horizontal planar' ";
inline constexpr const char* kRefazGrade = "Refaz a interpolação da grade ?";
} // namespace textos_isolinhas
