// The open-boundary nodes of the hydrodynamic model that carries the
// particles, in their order along the boundary, with their normal angles.
#pragma once

#include <cstdint>
#include <vector>

class TFronteiraAbertaML {
public:
    explicit TFronteiraAbertaML(int mdhid);

    int32_t NN1 = 0;
    std::vector<int16_t> NBV1;
    // The largest node number read: the engine takes the list in 16 bits.
    int32_t maiorNo = 0;
    std::vector<double> anx1; // angle of the boundary normal with the X axis
};
