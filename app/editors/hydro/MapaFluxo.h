// The map of a per-area flux's rates at one model time (the map buttons of
// the infiltration, evaporation and precipitation frames): the nodal values
// written as "Fluxo.txt" in the study's scratch folder and drawn as isolines
// over the base map, with the settings of the meteorological-data map
// dialog's isoline frame.
#pragma once

#include "FluxosHidro.h"
#include "Isolinhas.h"
#include "OpcoesFramesMapa.h"

#include <QString>

class QWidget;
class TframeIsolinha;

// What the map dialog gives: the base-map box, and its isoline frame's
// level file, colour scale, grid limits and subdivisions, mode and labels.
struct TOpcoesMapaFluxo : TOpcoesFrameIsolinha {
    bool comMapaBase = false;
};
TOpcoesMapaFluxo OpcoesMapaFluxo(const TframeIsolinha& f, bool comMapaBase);

// The map of model `mdhid` on mesh `malid`: `partes` (PartesGeral,
// PartesEspecifico), `tipoMapa` (MapaEvaporacao ...), `tempoMapa` in seconds.
// The values come from `calcula`; every value equal draws the base map alone.
// The map program is given back (visible, updating, maximised, disconnected)
// on every path.
void DesenhaMapaFluxo(QWidget* janela, int mdhid, int malid, int partes, int tipoMapa, double tempoMapa,
                      const TOpcoesMapaFluxo& o, const TCalculaFluxo& calcula);
