// The check of the tidal phase units of an opened base: the phases of the
// tidal constants of the meshes and of the tide prediction must agree with
// the base's unit (degrees or radians). A maximum above 7 can only be in
// degrees (2 pi is about 6.28); below 7, everything is taken for radians.
#pragma once

#include <QString>
#include <functional>

namespace corvane {

// Asks, for each table whose phases disagree with `tipoFase` (1 degrees,
// 0 radians), whether to convert them, and converts on Yes. A station or a
// prediction is converted whole, so none ends with phases in two units.
// The maxima are read as numbers, whatever the regional settings.
void VerificaUnidadesDeFase(int tipoFase, const std::function<bool(const QString&)>& confirm);

} // namespace corvane
