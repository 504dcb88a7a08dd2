// Coefficients and outputs of the spectral march on one row position.
#pragma once

#include "swelkin_state.h"

namespace corvane::swelkin {

// Coefficients of every frequency on row r of the grid (depth + tide).
void fillRowCoefficients(const Grid& g, SpectralState& sp, const double* depth, const double* fUR, double tide,
                         SpectralCoefficients& out);

// Coefficients of every frequency at the fraction t of the row step, the
// water depth and currents linear between sub-rows 0 and 1 of depthSub,
// subA (x current) and subB (y current).
void fillStepCoefficients(const Grid& g, SpectralState& sp, const double* depthSub, const double* subA,
                          const double* subB, double t, SpectralCoefficients& out);

// Height (rms), line angles and stresses (null: not written) of the first
// row from the amplitudes of sub-row 0 with sp.start; starts the mean-level
// bookkeeping.
void firstRowOutputs(const Grid& g, SpectralState& sp, const cplx* amp, double eps, double* height, double* angle,
                     double* sxx, double* sxy, double* syy);

} // namespace corvane::swelkin
