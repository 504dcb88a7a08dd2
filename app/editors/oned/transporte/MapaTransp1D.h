// The isoline map of one stored time (or of a time average) of a 1D
// transport run in the map program: the study's base map, the network with
// its labels and, per value type, the isolines gridded from three points
// per section (its centre and both bank ends).
#pragma once

#include "MapaMalha1D.h"
#include "Substancias.h"
#include "ValoresSecoesTransp1D.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;
class TADOConnectionZV;
class TSecoes;
namespace meshview {
class TMesh1D;
}

// One item of the map's value-type list: its caption and the substance
// behind its one-letter code.
struct TItemValorMapa1D {
    QString descricao;
    TTipoSubstancia tipo;
};
// The value types kind `tipo` (1-10) offers: its own vocabulary in the
// code table (language "P", in order); kind 10 lists kind 1's.
std::vector<TItemValorMapa1D> ItensValorMapa1D(TADOConnectionZV& c, int tipo);
// Which items of that list may be ticked, by the calculation choices (1:
// computed by the model): salinity (item 0 of kinds 1, 4, 5) and
// temperature (item 1 of kinds 1 and 5, item 0 of kind 6) only while
// computed.
std::vector<bool> ItensValorHabilitados1D(int tipo, int calcSalinidade, int calcTemperatura, std::size_t itens);

// The map's choices, as the dialog gives them.
struct TMapaTransp1D {
    // The map kinds, the frames' settings and the datum.
    TOpcoesMapa1D quadros;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString mapaBaseAlternativo;
    // Generic kind: 0 concentrations, 1 water age in hours, 2 in days.
    int saidaEuleriana = 0;
    // Water-quality kinds: the ticked items, in list order.
    std::vector<TItemValorMapa1D> valores;
    // The mean over the result times from the initial to the final one.
    bool media = false;
};

// What the map reads of the model and of its result list.
struct TModeloMapaTransp1D {
    int tipo = 0;
    double T90 = 0, valorMinimoConc = 0, altitude = 0;
    double passo = 0; // the spatial result interval
    double tInicial = 0, tFinal = 0;
    QString textoTempo;      // the first time as the list shows it in seconds
    QString pasta, rascunho; // the results and the scratch folder
    QString arquivoMapaBase; // the mesh's base map; empty: none
};

// The two times of a map: the row chosen in the result list, or with the
// mean the initial and final rows, which must both be chosen and in order
// (raises "Selecione os tempos inicial e final em ordem crescente.").
std::pair<double, double> TemposMapaTransp1D(bool media, std::optional<double> selecionado,
                                             std::optional<double> inicial, std::optional<double> final);

// One isoline layer: the value type, its output mode (4 values, 5 water
// age), the age's unit, the layer's title, the lower level value and the
// stem of its data and grid files.
struct TCamadaMapaTransp1D {
    TTipoSubstancia tipo = TTipoSubstancia::Euleriano;
    int tipoSaida = 4;
    double unidadeIdade = 1;
    QString titulo;
    double valorInferior = 0;
    QString nome;
};
std::vector<TCamadaMapaTransp1D> CamadasMapaTransp1D(const TModeloMapaTransp1D& m, const TMapaTransp1D& o);

// The base map: none without "Mapa Base"; with the limits defined, the
// alternative one when it is named; the mesh's otherwise.
QString MapaBaseTransp1D(const TModeloMapaTransp1D& m, const TMapaTransp1D& o);

// The point file of a summed value type (Kjeldahl and total nitrogen, total
// phosphorus, OD minus saturation): each result file read once, its parts
// combined per section, then averaged when `e.media`.
TExtremosSecoes1D PontosSomaTransp1D(const TSecoes& secoes, const TExtracaoSecoes1D& e, TTipoSubstancia tipo);

// Draws the map. A uniform field raises the message naming the time and
// draws no further value types; any other failure of one value type's
// isolines passes over it, and its title comes back so that the caller can
// say which were skipped. The map program is left visible and released on
// every way out.
QStringList MapaSurferTransp1D(QWidget* janela, const TSecoes& secoes, const meshview::TMesh1D& rede,
                               const TModeloMapaTransp1D& m, const TMapaTransp1D& o);

// The warning that names the skipped value types.
QString TextoIsolinhasOmitidas1D(const QStringList& titulos);
