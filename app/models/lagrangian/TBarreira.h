// The fixed barrier polylines of a particle model, barrier after barrier,
// in metres.
#pragma once

#include <cstdint>
#include <vector>

class TMalha;

class TBarreira {
public:
    // Points of a mesh in longitude and latitude are converted with the
    // mesh's own origin, as the particles move in metres.
    TBarreira(int mtlid, const TMalha& malha);

    std::vector<double> X, Y;
    std::vector<int16_t> numPtos; // 1-based index of each barrier's first point
    int32_t qtd = 0;
    int32_t numPontos = 0;
};
