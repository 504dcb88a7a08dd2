// Mesh pre-processing for transport (the PREPROC export): everything the time
// step needs about the mesh that does not change during a run, into the
// caller's arrays.
#pragma once

#include "Brisol.h"

#include <cstdint>

namespace corvane::brisol {

void preprocessMesh(const BrisolPreprocArgs& a);

// The incidence lists, junction marks and land-boundary corner flags
// (the first steps of the pre-processing, also run by the reduced form).
// Returns the first node in more than nine elements, or 0.
int32_t buildIncidence(int NN, int NE, int NN1, int NN2, const int32_t* Elementos, const int32_t* NBV1,
                       const int32_t* NBV2, int32_t* NODREP, int32_t* NODCON, int32_t* NN2T);

} // namespace corvane::brisol
