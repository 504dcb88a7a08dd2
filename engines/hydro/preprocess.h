// Pre-processing of the mesh and its boundaries before the first step.
#pragma once

#include "Kelvra.h"

#include <cstdint>

namespace corvane::kelvra {

// The export's arguments, members as its list in Kelvra.h declares them.
using PreprocessArgs = KelvraPreprocmhArgs;

void preprocessMesh(const PreprocessArgs& a);

} // namespace corvane::kelvra
