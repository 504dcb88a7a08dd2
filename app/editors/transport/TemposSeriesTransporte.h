// The times of the series steps, (step - 1) x interval + start time, follow
// the interval and the start time as they are typed, before the row that
// holds them is stored: each series' statement takes the values of the rows
// in memory as the parameters INTERVALOSERIE and INICIOSERIE (the stored
// values when none is given), and the series is read again when one of them
// changes.
#pragma once

#include <QChar>
#include <QString>

// The model-row column of the interval of a land-boundary or an open-boundary
// series of substance `letra` (every letter without its own column takes the
// general one).
QString IntervaloSerieFronteira(bool aberta, QChar letra);
// The same as an SQL expression over the model row M, by the letter column
// `colunaLetra` of the series row V.
QString IntervaloSerieFronteiraSql(bool aberta, const char* colunaLetra);
// The column of the source parameters that holds the interval of the source
// series of substance `letra`.
QString IntervaloSerieFonte(QChar letra);
