// The dispersion settings of a 1D transport model: the scale of the Elder or
// Fischer formula and a constant coefficient K per section.
#pragma once

#include <cstdint>
#include <vector>

class TModTransporte1D;

enum class TTipoDifusao { TurbulentaConstante, TurbulentaVariavel };

class TDifusao1D {
public:
    // Reads DIFUSIVIDADEBETA of the model; rows of sections outside the
    // network are skipped. The network is not changed.
    TDifusao1D(const TModTransporte1D& modTransp, double alfa, int32_t Modo, int32_t tipoEquacao);

    double fALFA = 0;
    std::vector<double> fBeta; // per section
    int32_t fModo = 0;         // 0 constant values only, 1 hydrodynamics + constants
    int32_t fTipoEquacao = 0;  // 1 Elder, 2 Fischer
};
