// The map of the wind field over the mesh at one time: one vector per element
// (the centre node of a quadrilateral, the centroid of a triangle) posted as
// arrows whose size follows the speed, over the study's base map, with the
// isolines of the speed when the field is not uniform.
#pragma once

#include "Isolinhas.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The mesh and the node winds a map needs: connectivity of NumElementos rows
// and 11 columns, column by column, with 1-based node numbers; metric node
// coordinates; per node a speed (m/s) and a direction in radians
// counter-clockwise from the mesh X axis (where the wind blows to).
struct TDadosMapaVento {
    int32_t numElementos = 0;
    std::vector<int32_t> nod;
    std::vector<double> x, y;
    std::vector<double> velocidadeGeral, direcaoGeral;
    std::vector<double> velocidadeEspecifica, direcaoEspecifica;
};

// Builds the model `mdhid` from the database, not for a run, and evaluates
// its winds at model time t (the program's: THidro and its TVentoMH).
using TFabricaMapaVento = std::function<TDadosMapaVento(int mdhid, double t)>;
TFabricaMapaVento FabricaMapaVentoHidro();

// One line of the vector table.
struct TVetorVento {
    double x, y, velocidade, direcao, u, v; // direction in degrees
};
struct TCampoVento {
    std::vector<TVetorVento> vetores; // one per element, in element order
    double minimo = 0, maximo = 0;    // of the speeds
};
// The vectors of the general field (qual 1) or of the node values (qual 2).
// A triangle's vector is the quadratic interpolation at its centroid of the
// node vectors (corner weights −1/9, mid-side weights 4/9).
TCampoVento CampoVentoElementos(const TDadosMapaVento& d, int qual);

// The vector table: header "X", "Y", "Mod-Vento", "Dir-Vento", "Vento-X",
// "Vento-Y", then "%g" fields with a decimal point, tab-separated.
void EscreveTabelaVento(const QString& arquivo, const TCampoVento& campo);

// What the wind-map dialog hands over: the base-map check box, the gridding
// method and the isoline settings of its isoline frame (levels, colour scale,
// grid limits and subdivisions, label format).
struct TConfigMapaVento {
    bool comMapaBase = true;
    int32_t metodo = 0;
    TParamIsolinhas isolinhas;
};

// The map of a computed field: table "Vetor.TXT" and grid "Vetor.grd" in
// `pastaRascunho`, the base map `arquivoMapaBase` (empty: none), the post
// layer "Vento" of arrows (GS CENTERED 60) turned by column 4; a field whose
// speeds differ gets sizes by speed (scaling 2 over 0..maximum on column 3)
// and the isolines of the speed. Returns the post layer.
std::shared_ptr<corvane::PostLayer> DesenhaCampoVento(QWidget* janela, const TCampoVento& campo,
                                                      const QString& pastaRascunho, const QString& arquivoMapaBase,
                                                      const TConfigMapaVento& config, double extensaoX,
                                                      double extensaoY, int numNos);

// The last time of a wind series of n rows (n − 1 intervals after t0).
double UltimoTempoVento(int linhas, double intervalo, double t0);
// The dialog's time check: below t0 or above the last wind time raises the
// dialog's message.
void ChecaTempoMapaVento(double t, double t0, std::optional<double> ultimo);

namespace textos_mapa_vento {
inline constexpr const char* kAntesInicio = "O tempo deve ser maior que o tempo inicial da simulação";
inline constexpr const char* kDepoisUltimo =
    "O tempo deve ser menor que o tempo %g ,que é o tempo da última informação de vento do modelo.";
} // namespace textos_mapa_vento
