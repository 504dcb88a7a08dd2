// Absorbing node groups of a hydrodynamic model: nodes whose level and
// velocity are drawn toward prescribed values with a coefficient.
//
// This build reads no groups: fNumNos and fNumGrupos are 0.
#pragma once

#include <cstdint>
#include <vector>

class TModelo;

class TAbsorcao {
public:
    // intTempo: the interval of the groups' series (MDHINTTEMPABSORCAO).
    TAbsorcao(int32_t mdhid, double intTempo) : intervaloTempo(intTempo), fMDHID(mdhid) {}

    // The groups' checks, through the model's TestaCondicao.
    void Verifica(TModelo&) const {}
    // UAB, VAB, EAB of the groups with a series at `tempo`.
    void Recupera(TModelo&, double /*tempo*/) {}

    std::vector<int32_t> fModoAbsorcao; // per node, mode 0-3
    std::vector<int32_t> LISTA;         // per node, node number
    std::vector<double> UAB, VAB, EAB;  // per node, prescribed U, V, level
    std::vector<double> CABSOR;         // per node, absorption coefficient
    int32_t fNumNos = 0;
    int32_t fNumGrupos = 0;
    double intervaloTempo = 0;

private:
    int32_t fMDHID;
};
