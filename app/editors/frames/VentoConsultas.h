// What every wind row shares wherever it is edited (the hydrodynamic and the
// wave-generation windows): the defaults of a new row and the queries of its
// series with their time columns.
#pragma once

#include <QString>

namespace corvane {
class SqlDataset;
}

// VENTIPODISTGERAL 0, VENTIPODISTESPECIFICO 14, directions as azimuths,
// power 2, minimum distance 1, both drag calibration factors 1.
void ValoresNovoVento(corvane::SqlDataset& vento);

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
