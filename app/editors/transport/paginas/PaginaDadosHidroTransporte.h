// "&Hidrodinâmicos": the turbulent dispersion, the resuspension of the
// Eulerian model and the 1D couplings (the dissipative interface has its own
// page).
#pragma once

#include "PaginaTransporte.h"

class TPaginaDadosHidroTransporte : public TPaginaTransporte {
public:
    explicit TPaginaDadosHidroTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
};
