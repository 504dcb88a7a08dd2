// Submerged structures of a hydrodynamic model (piles, grids, vegetation):
// per node, the number of units and their drag coefficient, height, width
// and cross-section area, handed to every engine step.
//
// This build has no structure rows yet: the object holds no structure and
// the engine receives a count of 0.
#pragma once

#include <cstdint>
#include <vector>

class TEstrutura {
public:
    explicit TEstrutura(int32_t mdhid) : fMDHID(mdhid) {}

    std::vector<double> fCoefArrasto; // drag coefficient
    std::vector<double> fAltura;      // height, m
    std::vector<double> fLargura;     // width, m
    std::vector<double> fAreaSecao;   // cross-section area, m2
    std::vector<int32_t> fNo;         // node number
    std::vector<int32_t> fQuantidade; // units at the node
    int32_t fNumeroTotal = 0;         // number of rows

private:
    int32_t fMDHID;
};
