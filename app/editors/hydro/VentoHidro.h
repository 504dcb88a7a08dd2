// The rules of the wind page of the hydrodynamic window, without widgets:
// the defaults of a new wind row, which buttons a kind of field makes
// usable, the checks of a node point, the display of coordinates and the
// queries of the series with their time columns.
#pragma once

#include <QString>
#include <QVariant>

namespace corvane {
class SqlDataset;
}

// VENTIPODISTGERAL 0, VENTIPODISTESPECIFICO 14, directions as azimuths,
// power 2, minimum distance 1, both drag calibration factors 1.
void ValoresNovoVento(corvane::SqlDataset& vento);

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

// The series queries: every column of the table plus TEMPO, TEMPOHRS,
// TEMPODIAS and TEMPODTHR ("dd/mm/yyyy hh:mm") of step n at
// (n − 1) × interval + T0 seconds after the model's start date D0. The
// uniform series takes its interval from its master's VENINTTEMPOGERAL,
// the station and node series from the parameter INTERVALO; T0 and D0 are
// parameters.
QString SqlVentoVariavelTempo();
QString SqlVentoVarTempoEstacao();
QString SqlVentoVarTempoNoEsp();
// The node points with the node's stored coordinates COORDX, COORDY.
QString SqlEstacaoVentoEsp();
