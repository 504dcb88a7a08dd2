// The import's in-memory lists of a mesh read from a file: nodes by their
// position in the file (1-based) and, per element, its node positions in slot
// order (6-node triangle: corners 1-3, mid-side nodes of sides 1-2, 2-3, 3-1;
// 9-node quadrilateral: corners 1-4, mid-sides of 1-2, 2-3, 3-4, 4-1, centre).
#pragma once

#include "SharedRoutines.h"

#include <vector>

namespace importacao {

struct Tno {
    double x = 0, y = 0;
    double profundidade = 0, rugosidade = 0;
};
using Tnos = std::vector<Tno>;
using Telem = std::vector<TIntArray>;

} // namespace importacao
