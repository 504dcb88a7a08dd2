// The land-boundary nodes of a particle model, contour after contour, with
// the absorption coefficient the particle model gives each node. A closed
// contour ends with its first node again.
#pragma once

#include <cstdint>
#include <vector>

class TFronteiraTerraML {
public:
    // NN1: the open-boundary node count; the outer contour is closed only
    // when the model has no open boundary.
    TFronteiraTerraML(int malid, int mtlid, int mdhid, int NN1);

    int32_t NN2 = 0;
    std::vector<int16_t> NBV2;
    // The largest node number read: the engine takes the list in 16 bits.
    int32_t maiorNo = 0;
    std::vector<double> anx2;    // angle of the boundary normal, 0 for a closing entry
    std::vector<double> coefAbs; // absorption coefficient
};
