// Merging pairs of neighbouring 6-node triangles into 9-node quadrilaterals
// where the two make a well-shaped quadrilateral.
#pragma once

#include "ImportLists.h"

namespace importacao {

// The largest angle (radians) at either end of the shared side, between the
// directions to the two opposite corners, for which a pair is merged.
inline constexpr double kAnguloMaximoJuncao = 2.79;

// In place. Each 6-node triangle is merged with the neighbour across the last
// of its mid-side slots 4, 5, 6 whose pair qualifies (both angles below
// kAnguloMaximoJuncao), unless that neighbour was merged or passed already;
// the shared mid-side node becomes the centre, moved to the midpoint of the
// mid-side nodes of sides 2-3 and 4-1. Quadrilaterals and linear elements
// stay as they are. No node is added or removed; a merged pair stands where
// its first triangle stood.
void JuntaTriangulos(Tnos& nos, Telem& elementos);

} // namespace importacao
