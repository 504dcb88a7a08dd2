// The 2DH-1D couplings of a hydrodynamic model: 1D channel models whose end
// sections exchange discharge and level with land-boundary nodes.
//
// This build reads no couplings: Getqtd() is 0.
#pragma once

#include <cstdint>

class TModelo;

class TAcopla1D {
public:
    explicit TAcopla1D(int32_t mdhid) : fMDHID(mdhid) {}

    int32_t Getqtd() const { return 0; }
    // The couplings' checks and the alignment of the 1D models' times.
    void Verifica(TModelo&, bool /*iraExecutar*/) const {}

private:
    int32_t fMDHID;
};
