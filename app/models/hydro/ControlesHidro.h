// The control codes of the hydrodynamic model's checks (CodigosControle.h):
// times and intervals (1 to 10), parameters, boundaries (14, 15, 48), the
// porous layer (32, 33, 50), the absorption (36), the coupled sediment
// model (33), the initial condition against the boundaries (14, 15, 53, 55)
// and the coupled models (31, 35, 94). The wind's codes are its own
// (kControlesVentoMH, TVento.h).
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesHidro =
    TabelaControles(1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 31, 32, 33, 35, 36, 37, 48, 50, 53, 55, 94);
