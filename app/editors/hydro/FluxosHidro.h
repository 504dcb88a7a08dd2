// The per-area fluxes of the hydrodynamic model (infiltration, evaporation,
// precipitation) as its pages handle them, free of widgets: the checks of
// station and node rows before they are stored, the access level of the
// general-field map button, the area attributed to every node, the nodal
// values of a flux at a time (the model object built not for a run) and the
// data file of a rate map; and the map of a flux's rates drawn from it.
#pragma once

#include "SharedRoutines.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include "Isolinhas.h"
#include "OpcoesFramesMapa.h"

// FLUTIPO of each kind, and the kind numbers of the rate map.
enum : int { FluxoInfiltracao = 1, FluxoEvaporacao = 2, FluxoPrecipitacao = 3 };
enum : int { MapaEvaporacao = 0, MapaPrecipitacao = 1, MapaInfiltracao = 2 };
// What a rate map shows (bits): the general field, the node values.
enum : int { PartesGeral = 1, PartesEspecifico = 2 };

// The checks before a station row is stored: both coordinates, and in mode
// 13 the rate. Returns the refusal's text, empty when the row passes.
QString ConfereEstacaoFluxo(bool temX, bool temY, bool temTaxa, int modoGeral);

// The checks of a node row with a node number: not 0, not above the mesh's
// node count, and not a node the flux already has (`efeid` the row itself,
// 0 for a new row). Returns the refusal's text, empty when the row passes.
QString ConfereNoFluxo(int fluid, int efeid, int no, int totalNos);

// Whether the general-field map button is usable: mode 23 with the stations
// open and not exactly one of them.
bool MapaGeralUsavel(int modoGeral, bool estacoesAbertas, int numEstacoes);

// The area attributed to each node (AREANOS on the loader's connectivity
// `nod` and metric coordinates), node n at index n - 1.
TRealArray AreasNos(const TIntArray& nod, const TRealArray& xc, const TRealArray& yc);

// The nodal values (m/s) of one flux at a model time: the general field and
// the node values apart.
struct TValoresFluxo {
    std::vector<double> geral, especifico;
};
// Computes a flux `tipoMapa` (MapaEvaporacao ...) of model `mdhid` at model
// time `tempo` (s).
using TCalculaFluxo = std::function<TValoresFluxo(int mdhid, int tipoMapa, double tempo)>;
// The program's: the model object THidro built from the database without a
// run, its flux brought to the time (Recupera, elapsed time from the
// simulation start).
TCalculaFluxo FluxoDoModelo();

// Each node's value of the parts asked (PartesGeral | PartesEspecifico).
std::vector<double> ValoresMapaFluxo(const TValoresFluxo& v, int partes);

// The data file of a rate map: the header "X", TAB, "Y", TAB, `titulo`, then
// per node its x, y and value, "%g" with a point, TAB-separated. Returns the
// smallest and largest value (from the largest double and -1e200). Raises
// when the file cannot be written.
std::pair<double, double> GravaArquivoFluxo(const QString& arquivo, const QString& titulo, const TRealArray& x,
                                            const TRealArray& y, const std::vector<double>& valores);

// Display formats of the flux grids: the station and uniform-series rates
// of kind `tipo` (FLUTIPO; infiltration "#0.0000", evaporation and
// precipitation "0.0000E+00"), the node rates ("#0.000") and the station
// and node coordinates (eight decimals on a geographic mesh, four otherwise).
QString FormatoTaxaFluxo(int tipo);
QString FormatoTaxaNoFluxo();
QString FormatoCoordenadasFluxo(bool geografica);

// The node count of mesh `malid` (the record's TOTALNOS).
int TotalNosMalha(int malid);

// The map of a per-area flux's rates at one model time (the map buttons of
// the infiltration, evaporation and precipitation frames): the nodal values
// written as "Fluxo.txt" in the study's scratch folder and drawn as isolines
// over the base map, with the settings of the meteorological-data map
// dialog's isoline frame.
class QWidget;
class TframeIsolinha;

// What the map dialog gives: the base-map box, and its isoline frame's
// level file, colour scale, grid limits and subdivisions, mode and labels.
struct TOpcoesMapaFluxo : TOpcoesFrameIsolinha {
    bool comMapaBase = false;
};
TOpcoesMapaFluxo OpcoesMapaFluxo(const TframeIsolinha& f, bool comMapaBase);
class TdlgMapaDadosMet;
// Asks the map dialog `d` for a flux map: the time box shown when
// `temTempo` (as a date when `ehData`), starting at `tempo`; nothing when
// the user cancels.
std::optional<TOpcoesMapaFluxo> PerguntaMapaFluxo(TdlgMapaDadosMet& d, double tempo, bool temTempo, bool ehData);

// The map of model `mdhid` on mesh `malid`: `partes` (PartesGeral,
// PartesEspecifico), `tipoMapa` (MapaEvaporacao ...), `tempoMapa` in seconds.
// The values come from `calcula`; every value equal draws the base map alone.
// The map program is given back (visible, updating, maximised, disconnected)
// on every path.
void DesenhaMapaFluxo(QWidget* janela, int mdhid, int malid, int partes, int tipoMapa, double tempoMapa,
                      const TOpcoesMapaFluxo& o, const TCalculaFluxo& calcula);
