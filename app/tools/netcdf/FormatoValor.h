// The values of the data tools' text series, "0.00000000E+00" as the
// program's FormatFloat writes it (nine significant digits rounded half away
// from zero, at least two exponent digits), without its general pattern
// machinery: the series run to millions of values.
#pragma once

#include <QByteArray>
#include <QChar>

namespace corvane::netcdf {

// Appends x in "0.00000000E+00" with `decimal` as the separator. Non-finite
// values go through FormatFloat.
void acrescentaValor(QByteArray& out, double x, QChar decimal);

} // namespace corvane::netcdf
