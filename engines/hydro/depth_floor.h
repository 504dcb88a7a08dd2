// Water columns near drying: the smallest column a node keeps, and the
// column used where a quantity is divided by it.
#pragma once

#include <algorithm>

namespace corvane::kelvra {

// The smallest water column of a node of this roughness height (at most 3 cm).
inline double minimumDepth(double roughness)
{
    return std::min(roughness, 0.03);
}

// A water column used as a divisor: the column itself unless it vanished.
inline double divisorColumn(double column, double floor)
{
    return column > 0.0 ? column : floor;
}

} // namespace corvane::kelvra
