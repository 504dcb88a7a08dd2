// Pipes of a hydrodynamic model: pairs of land-boundary nodes joined by a
// closed conduit whose discharge DUTOSOL sets from the levels at its ends.
//
// This build reads no pipes: nDuto is 0.
#pragma once

#include <cstdint>
#include <vector>

class TModelo;

class TDutosMH {
public:
    explicit TDutosMH(int32_t mdhid) : fMDHID(mdhid) {}

    // The pipe checks, through the model's TestaCondicao.
    void Verifica(TModelo&) const {}
    // Caps the hydraulic radius of every pipe before the first step.
    void LimitaRaioHidraulico() {}

    int32_t ndimNo = 0; // entries of NODUTO (2 per node pair)
    int32_t nDuto = 0;  // number of pipes
    std::vector<double> fvduto, ahDuto, RHDuto, compDuto, RugDuto, TempoTransicao, CargaDuto;
    std::vector<int32_t> NODUTO, NONIVELADUTO, NONIVELBDUTO, PortaBasculanteDuto, TipoDuto, IFNODUTO;

private:
    int32_t fMDHID;
};
