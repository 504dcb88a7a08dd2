// The rules of the wind page of the hydrodynamic window, without widgets:
// which buttons a kind of field makes usable, the checks of a node point and
// the display of coordinates (the defaults of a new wind row and the series
// queries are the wind frame's, VentoConsultas.h).
#pragma once

#include "VentoConsultas.h"

#include <QString>
#include <QVariant>

namespace corvane {
class SqlDataset;
}

// The general map button after a change of the kind k: a station kind with a
// station count other than 1 (an open station list), never kind 0.
bool MapaVentoUsavelPeloTipo(int k, bool estacoesAbertas, int numEstacoes);
// The same button after the station list changed: only kind 23 keeps it.
bool MapaVentoUsavelPelasEstacoes(int k, int numEstacoes);
// The rose of the general field: the uniform series or a station's series.
bool RosaVentoUsavel(int k);

// The check of a node point before it is stored: "" when it may be stored
// (an empty node number passes), else the message.
QString ChecaNoVento(const QVariant& nonumero, int totalNos);

// Display format of station and node coordinates.
QString FormatoCoordenadasVento(bool geografica);
