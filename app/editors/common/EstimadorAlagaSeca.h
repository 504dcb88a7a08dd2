// The porous-layer estimator of the wetting-and-drying page: for an expected
// minimum water level it gives the water column the porous layer keeps at the
// shallowest node and the limits of the layer's parameters.
#pragma once

#include <optional>

struct AlagaSecaEntrada {
    double K = 0;   // hydraulic-conductivity factor of the porous layer
    double EMP = 0; // porous-layer thickness (m)
    double ET = 0;  // transition-zone thickness (m)
    double Zf = 0;  // bed level Z = -h at the shallowest node
    double R = 0;   // equivalent roughness at that node
    double NA = 0;  // expected minimum water level
};

// Results; a limit that cannot be computed keeps the value it had before
// (the caller passes the previous results in).
struct AlagaSecaResultado {
    std::optional<double> Zc;     // transition level; none when K = 1
    std::optional<double> HTotal; // water column with the porous layer; none when K >= 1
    std::optional<double> PermeabilidadeMaxima;
    std::optional<double> EMPMaxima;
    std::optional<double> ETMinima;
    std::optional<double> ETMaxima;
    bool amarelo = false; // the three layer edits are painted yellow
};

// Recomputes the estimator from `e`, keeping the limits of `anterior` that
// are not defined for these parameters.
AlagaSecaResultado CalculaExemploAlagaSeca(const AlagaSecaEntrada& e, const AlagaSecaResultado& anterior = {});
