// The north-south and east-west extent of a box of grid rows, shown under the
// limit lists of the ocean-model and tidal-atlas windows.
#pragma once

#include <QString>

#include <vector>

class QLabel;

namespace corvane::netcdf {

// |a - b| x 111.3 km of the rows i and j of `values`; longitudes (when
// `longitude`) first have 360 added when negative. -1 when a row is missing.
double extensaoKm(const std::vector<double>& values, int i, int j, bool longitude);

// "Cerca de %s km" with the extent as "#0.0", red above 200 km and in the
// window-text colour otherwise; a negative extent shows the zero text.
void mostraExtensao(QLabel* label, double km);

// The label's text when the extent is not computed.
QString textoExtensaoZero();

} // namespace corvane::netcdf
