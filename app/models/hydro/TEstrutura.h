// Submerged structures of a hydrodynamic model (piles, grids, vegetation):
// per row, the node, the number of units there and their drag coefficient,
// height, width and cross-section area, handed to every engine step.
#pragma once

#include <cstdint>
#include <vector>

class TEstrutura {
public:
    // Reads the model's rows of ESTRUTURASMH. Database errors propagate.
    explicit TEstrutura(int32_t mdhid);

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
