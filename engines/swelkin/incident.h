// The incident waves: the component table of INWAVE and the amplitudes
// that the components give on the first row.
#pragma once

#include "swelkin_state.h"

namespace corvane::swelkin {

// Directions of wave-field type 2 per frequency.
constexpr int32_t kSpreadComponents = 32;

// Fills s.components and s.firstComponent: for wave-field type 2 the 32
// spread directions of each frequency (variance edens, spreading nwavs,
// random phases from the seed), otherwise the first nwavs[f] (at most C)
// components of amp and dir with phase 0.
void buildComponents(State& s, int32_t fiwave, int32_t F, int32_t C, const int32_t* nwavs, const double* amp,
                     const double* dir, const double* edens, double thet0, int32_t seed);

// Sum of plane waves on the first row: amplitude e^{i (phase + sin(theta) Y)}
// with Y the integral of the local wave number along the row (kbar standing
// in at dry points), 0 at dry points (k = 0).
void incidentRow(const Grid& g, const Component* c, int32_t count, const double* k, double kbar, cplx* a);

} // namespace corvane::swelkin
