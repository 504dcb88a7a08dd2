// The control codes of the 1D models' checks (CodigosControle.h): the 1D
// hydrodynamic model's (its network, open boundary and initial condition;
// 52 its stations', kControlesEstacoes1D) and the 1D transport model's own
// (its substances' and kinetic constants' codes are read from their
// tables).
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesKelvra1D = TabelaControles(1, 38, 39, 40);

inline constexpr auto kControlesTransporte1D =
    TabelaControles(1, 2, 3, 4, 5, 6, 31, 32, 38, 40, 41, 42, 50, 59, 60, 61, 62, 82);
