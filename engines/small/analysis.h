// The harmonic analysis of one series behind ANALISE (formulation and codes
// in analise.h).
#pragma once

#include "selection.h"

#include <cstdint>

namespace corvane::analise {

// Returns an ANALISE_* code; may throw std::bad_alloc (the export turns it
// into ANALISE_INTERNAL_FAILURE before anything is written).
int32_t analyse(const AnalysisArgs& a);

} // namespace corvane::analise
