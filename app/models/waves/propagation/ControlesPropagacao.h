// The control codes of the wave propagation checks (CodigosControle.h): the
// propagation model's (each code is also the control: 1 to 21, 25, 30 and
// 31 of its inputs, 22 to 24, 26 to 29 and 32 of the depth and current
// points' coverage) and those of the hydrodynamic model's wave script.
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesSwelkin = TabelaControles(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                          19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);

inline constexpr auto kControlesRoteiroMPO = TabelaControles(35, 38, 49);
