// The particle run's two engine calls, each marshalled in one place in the
// engine's argument order: what the run passes in every position of INILADT
// and LADT. Arrays are the run's or the model's own (an empty one passes
// null); the engine's error code comes back in `ierro`.
#pragma once

#include "Driftan.h"

#include <cstdint>

class TDriftan;
class TEstadoRodadaML;
class TFonteLagrangeano;

// The set-up of the run (88 arguments).
DriftanIniladtArgs ArgumentosINILADT(TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e, int32_t& ierro);
// One step (161 arguments) at the state's step k.
DriftanLadtArgs ArgumentosLADT(TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e, int32_t& ierro);
