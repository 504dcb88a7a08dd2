// Pass counts and the in-place form of the nodal line filter, used by the
// cohesive-bed smoothings and by the dissipative filter of the solution.
#pragma once

#include "line_filter.h"

#include <cstdint>

namespace corvane::brisol {

using transport::filterPass;
using transport::FilterWeights;
using transport::SmoothingMesh;

// Passes to make this step for a pass setting: 0 none; s > 0: s (counter
// := s); s < 0: one pass every |s| steps, the first on the first step.
int passCount(int32_t& counter, int32_t setting, bool firstStep);

// Smooths field in place (work: NN doubles).
void SUAVIZA(const SmoothingMesh& m, bool firstStep, int32_t& counter, int32_t setting, double weight, double* field,
             double* work);

} // namespace corvane::brisol
