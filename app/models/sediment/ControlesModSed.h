// The control codes of the sediment model's checks (CodigosControle.h):
// times and intervals, parameters, formulas, the velocity field's (20) and
// the boundaries' (33).
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesModSed =
    TabelaControles(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 19, 20, 21, 22, 33);
