// What every wind row shares wherever it is edited (the hydrodynamic and the
// wave-generation windows): the defaults of a new row and the queries of its
// series with their time columns.
#pragma once

#include <QString>

#include <QVariant>

class TADOQueryZv;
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
// The kinds of a meteorological variable ("VARMET") in the language :LINGUA.
QString SqlModoVarMet();

// Field `campo` of the current row; null when the dataset is closed or
// empty or has no such field.
QVariant ValorCampoVento(const corvane::SqlDataset& ds, const char* campo);
// The three series queries' parameters: T0 and D0 from the model's start
// (`t0` seconds, `d0` its start date, null when none) and the station and
// node intervals from the wind row `vento`.
void ParametrosTempoVento(const QVariant& t0, const QVariant& d0, const corvane::SqlDataset& vento,
                          TADOQueryZv& uniforme, TADOQueryZv& estacoes, TADOQueryZv& nos);
