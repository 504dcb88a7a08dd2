// The control codes of the wave generation model's checks
// (CodigosControle.h): those of its times and fetch (the wind's checks name
// none).
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesGeracaoOnda = TabelaControles(2, 3, 4, 5, 6);
