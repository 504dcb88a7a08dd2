// The tide prediction of one station behind PREVISAO and the interval
// adjustment behind AJUSTADT (formulation and codes in previsao.h).
#pragma once

#include "previsao.h"

#include <cstdint>

namespace corvane::previsao {

// The export's arguments, members as its list in previsao.h declares them.
using PredictionArgs = PrevisaoArgs;

// Returns a PREVISAO_* code; may throw std::bad_alloc (the export turns it
// into PREVISAO_INTERNAL_FAILURE before anything is written).
int32_t predict(const PredictionArgs& a);

// AJUSTADT: returns 60 / adjusted, or 0 for a non-finite interval.
int32_t adjustInterval(double interval, double* adjusted);

} // namespace corvane::previsao
