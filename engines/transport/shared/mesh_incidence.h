// Mesh facts both transport pre-processings derive the same way: the
// node-to-element incidence with its junction marks, the land-boundary
// vertex flags, the nodal share of the element areas and the node-number
// spread of the elements.
#pragma once

#include <cstdint>

namespace corvane::transport {

// Columns of the node-to-element table.
inline constexpr int kMaxElementsPerNode = 9;

// NODREP (elements of each node, plus 100 per entry of the node in both
// boundary lists), NODCON (NN x 9, the elements of each node ascending) and
// the land-boundary vertex flags NN2T. Returns the first node in more than
// nine elements, or 0.
int32_t buildIncidence(int NN, int NE, int NN1, int NN2, const int32_t* Elementos, const int32_t* NBV1,
                       const int32_t* NBV2, int32_t* NODREP, int32_t* NODCON, int32_t* NN2T);

// Adds the element's node shares to AREA (sub-triangles through the mid-side
// and centre nodes).
void addNodeAreas(int NE, const int32_t* Elementos, const double* X, const double* Y, int e, double* AREA);

// Largest difference of two node numbers of one element.
int32_t bandWidth(int NE, const int32_t* Elementos);

} // namespace corvane::transport
