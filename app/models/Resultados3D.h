// The vertical positions a 3D hydrodynamic run stores: its level numbers
// (level 0 the surface point) and its depths (d >= 0 below the surface,
// d < 0 metres above the bed).
#pragma once

#include <cstdint>
#include <vector>

class TPlano3D {
public:
    // The stored levels of model mdhid below numPontosVertical, ascending.
    TPlano3D(int mdhid, int numPontosVertical);
    explicit TPlano3D(std::vector<int32_t> valor) : Valor(std::move(valor)) {}
    std::vector<int32_t> Valor;
};

class TProf3D {
public:
    // The stored depths of model mdhid, ascending, in single precision.
    explicit TProf3D(int mdhid);
    explicit TProf3D(std::vector<float> valor) : Valor(std::move(valor)) {}
    std::vector<float> Valor;
};
