// The values of the data tools' text series, "0.00000000E+00" as the
// program's FormatFloat writes it (nine significant digits rounded half away
// from zero, at least two exponent digits), without its general pattern
// machinery: the series run to millions of values.
#pragma once

#include <QByteArray>
#include <QChar>

namespace corvane::netcdf {

// The value the series write where a file holds no data (a fill or missing
// value, or no number at all): -9.99990000E+00.
inline constexpr double kValorAusente = -9.9999;

// Appends x in "0.00000000E+00" with `decimal` as the separator; a value
// that is not finite is written as kValorAusente.
void acrescentaValor(QByteArray& out, double x, QChar decimal);

} // namespace corvane::netcdf
