// The map builder of the sediment window: for every chosen output time a plot
// of the map program with, as chosen, the base map, the solid-discharge
// vectors, the mesh, isolines of a bed quantity, of the discharge or of a
// class share, and the map of predominant classes; the same builder draws
// the occurrence-probability map and the frames of an animation.
//
// The choices come from the map dialog (TOpcoesMapaSed); the model, its mesh
// and the result readers from the window (TContextoMapaSed). Drawing goes
// through the map composition routines of app/output on the data module's
// automation object; window thread only.
#pragma once

#include "AnimacaoGIF.h"
#include "EscolhasMapaSed.h"
#include "EsperaModelo.h"
#include "LeitoresModSed.h"
#include "OpcoesAnimacao.h"
#include "OpcoesFramesMapa.h"
#include "VetoresResultado.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// What the dialog chose.
struct TOpcoesMapaSed {
    // "Com Legenda": the map program's classed layer has no legend to show yet.
    bool vetores = false, isolinhas = true, malha = false, classes = false, mapaBase = true, comLegenda = true;
    bool usaRNProjeto = false; // "Adota RN de Projeto"
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString mapaBaseAlternativo;
    int tipoIsolinha = 0;             // 0 Delta h, 1 Delta Z, 2 h + Delta h, 3 Z + Delta Z, 4 discharge, 5 class share
    int metodo = -1;                  // rgrMetodoCalculo item (formula code - 1)
    QString textoMetodo;              // its caption
    std::vector<int> classesMarcadas; // positions in the class list of cmbClasseSedimento
    // Vectors page.
    QString arquivoVetores;
    TPosicaoVetores posicao = TPosicaoVetores::a;
    bool defineEscala = false;
    double alturaMinima = 0, alturaMaxima = 1, valorMinimo = 0, valorMaximo = 1;
    int proporcao = 0; // 0 "Linear", 1 "Raiz Quadrada"
    int simbolo = 0;   // 0 centred on the point, 1 root on the point
    // Classes map.
    double tamanhoSimbolo = 0.03;
    TCoresClassesSed cores = CoresClassesSedPadrao();
    TOpcoesFrameIsolinha iso;
    TOpcoesFrameMalha malhaFrame;
    TOpcoesAnimacao animacao; // the animation page (its skip count is read in every mode)
};

// What the window gives: the model, its mesh, the result-time list and the
// services.
struct TContextoMapaSed {
    QWidget* janela = nullptr;
    QString pastaRascunho;     // the study's "Rascunho"
    QString pastaResultados;   // the model's results folder (its "GIF" folder holds the frames)
    QString diretorio;         // MSDDIRETORIO
    bool porFormula = true;    // MSDTIPOMODELO 1
    std::vector<int> formulas; // chosen-formula codes, in list order
    TClassesModSed classes;    // by CLSID
    // The mesh: connectivity by columns (11 per element), node arrays.
    std::vector<int32_t> nod;
    int numElementos = 0;
    std::vector<double> x, y, h, rh;
    double diferencaRN = 0; // MALDIFERENCARN
    QString mapaBaseMalha;  // the mesh's base map in the study's "Mapas"; empty: none
    // The result-time list: times (s), the texts of column 0, selected rows.
    std::vector<double> tempos;
    QStringList textos;
    std::vector<int> selecionadas;
    // The results of the time of a row; the occurrence probability per node
    // (false: cancelled, no map).
    std::function<TResultadoEspacialMS(int linha)> le;
    std::function<bool(std::vector<double>& probabilidade)> probabilidade;
    // Yes/No question; information box.
    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&)> informa;
    // The animation's wait window, pictures per inch and manager.
    std::shared_ptr<TEsperaModelo> espera;
    TJanelaAnimacao janelaAnimacao;
};

// The rows drawn, in order: an animation the frame's range; otherwise the
// selected block (every row with none selected or, for a probability map, a
// single one), only its first row for a probability map, and only the first
// when the user declines several maps; then every (skip + 1)-th of them.
std::vector<int> LinhasMapasSed(bool animacao, bool probabilidade, const TOpcoesMapaSed& o, const TContextoMapaSed& c);

// The title of the general isoline layer of kind `tipo`.
QString TituloIsolinhaSed(int tipo, bool probabilidade);

// Draws the maps. A cancel ends silently; refusals and failures raise after
// the map program was left as the end steps say (visible with its last plot
// maximised for maps, hidden for an animation) and released.
void GeraMapasResultadoSed(bool animacao, bool probabilidade, const TOpcoesMapaSed& o, const TContextoMapaSed& c);

// (the multiple-times, constant-vector and uniform-field messages are the
// result maps' own, textos_mapas_resultado of MapasResultado.h)
namespace textos_mapas_sed {
inline constexpr const char* kCamadaVetores = "Qs (ton/d/m) %s %s";
inline constexpr const char* kVetoresTotal = "Qs Total (ton/d/m)";
inline constexpr const char* kPredominantes = "Sedimentos predominantes";
inline constexpr const char* kIsolinhaClasse = "Isolinha - ";
} // namespace textos_mapas_sed
