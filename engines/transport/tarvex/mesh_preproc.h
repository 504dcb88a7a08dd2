// Geometric pre-processing of a mesh (the PREPROC export of the water-quality
// engine): incidence, land-boundary vertex flags, nodal areas, Jacobian
// checks, shape-function tables at the element nodes and at the quadrature
// points, band width and boundary normals, into the caller's arrays. Keeps
// nothing between calls.
#pragma once

#include "Tarvex.h"

namespace corvane::tarvex {

void preprocessMesh(const TarvexPreprocArgs& a);

} // namespace corvane::tarvex
