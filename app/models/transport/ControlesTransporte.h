// The control codes of the transport models' checks (CodigosControle.h):
// those of the 2DH transport model, its boundaries and sources, the velocity
// field's (140) and those of the water-quality and sediment models built on
// it, the cohesive bed's among them (130 to 136). The codes numbered from a
// substance's base (the boundaries' and the inputs' families) are their
// readers' own.
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesTransporte =
    TabelaControles(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 59, 60, 61, 62, 63, 72,
                    76, 82, 89, 90, 93, 94, 100, 120, 121, 122, 130, 132, 134, 135, 136, 140, 260);
