// Stand-alone forms of three stages of the engine, called by no export: the
// reduced mesh pre-processing, one filter pass with free stencil weights, and
// (in bed_exchange.h) the cohesive exchange of one node. They keep no state.
#pragma once

#include "smoothing.h"

#include <cstdint>

namespace corvane::brisol {

// Incidence lists, junction marks and land-boundary corner flags as the
// pre-processing builds them; A and B cleared, C = 1 and D = 0 at the open-
// and land-boundary nodes; each filter width s := s^2 / 12.
void PREPROCBASICO(int NE, int numNos, int NN1, int NN2, const int32_t* Elementos, int32_t* NODCON, int32_t* NODREP,
                   const int32_t* NBV1, const int32_t* NBV2, int32_t* NN2T, double* A, double* B, double* C, double* D,
                   double* s1, double* s2, double* s3);

// One filter pass of the field in place with the five stencil weights
// (work: numNos doubles).
void FILTRAPASSO(const SmoothingMesh& m, const FilterWeights& w, double* field, double* work);

} // namespace corvane::brisol
