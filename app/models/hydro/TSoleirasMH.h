// Weirs of a hydrodynamic model: pairs of land-boundary nodes between which
// DUTOSOL sets a discharge from the levels on both sides.
//
// This build reads no weirs: nSoleira is 0.
#pragma once

#include <cstdint>
#include <vector>

class TSoleirasMH {
public:
    // grav: the gravity of the mesh's site.
    TSoleirasMH(int32_t mdhid, double grav) : fMDHID(mdhid), fGrav(grav) {}

    int32_t nSoleira = 0;  // number of weirs
    int32_t ndimnosol = 0; // entries of NOSOL (2 per node pair)
    std::vector<double> CTCRISTA, QSOL, AltBas, TempoTransicaoSol;
    std::vector<int32_t> NOSOL, IFNOSOL, NONIVELASOL, NONIVELBSOL, PortaBasculanteSol;

private:
    int32_t fMDHID;
    double fGrav;
};
