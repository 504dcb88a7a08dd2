// The initial condition of a new 1D hydrodynamic run: level and velocity
// (or discharge) per section, indexed by section position.
#pragma once

#include "TSecoes.h"
#include "Verificador1D.h"

#include <vector>

class TCondInicialPradun {
public:
    // tipoValor 0: the values are velocities (m/s); 1: discharges (m³/s).
    TCondInicialPradun(const TSecoes& secoes, int mh1id, int tipoValor);

    // A section without a row fails (0/200, naming it); velocities above
    // 3 m/s ask whether they are discharges (yes makes them discharges).
    void Verifica(TVerificador1D& modelo);

    int fTipoValor = 0;
    std::vector<double> fElevacao, fValor; // N values each
    std::vector<char> fTemValor;           // the section has a row

private:
    const TSecoes& fSecoes;
};
