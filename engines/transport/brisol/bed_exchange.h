// Coupling of the transported scalar to the flow and the bed, node by node:
// friction velocity with wave-current interaction, the nodal diffusivity
// tensor, and the exchange with the bed (a first-order sink or source for a
// suspended substance; settling, deposition and erosion of cohesive sediment
// on a uniform or stratified bed).
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::brisol {

// Inputs of the cohesive exchange of one node whose exchange gate is open.
struct CohesiveNode {
    double cb;            // concentration, kg/m3
    double h;             // total depth (new level)
    double ks;            // roughness height
    double ustar;         // friction velocity
    double tau;           // bed shear stress, Pa
    double hcorr;         // bed correction
    double hlim;          // deepest bed depth reached
    double z;             // initial bed depth
    double rhoDry;        // dry density of the region
    double limit;         // erosion limit of the region
    double tauErosion;    // critical erosion stress of the region
    const double* strata; // the region's levels: depth, critical stress, density
    int levels;
};

// Results of the cohesive exchange of one node.
struct BedExchange {
    double dz = 0.0;    // bed change (positive: the bed is lowered)
    double flux = 0.0;  // erosion flux x 1000
    double decay = 0.0; // sink coefficient
};

// The cohesive exchange of one node (parameters from the step's arguments).
BedExchange TROCALEITO(BrisolState& s, const StepArgs& a, const CohesiveNode& n);

// Mean velocity magnitudes of land-boundary elements (cohesive model).
void landElementVelocities(BrisolState& s, const StepArgs& a);

// The node loop: DIFXX, DIFYY, DIFXY, COEFDECAI and, cohesive, FLUXEROSAO and DZLEITO.
void bedExchangeLoop(BrisolState& s, const StepArgs& a);

// Cohesive bed update after the node loop (smoothings, correction, deepest bed).
void updateBed(BrisolState& s, const StepArgs& a);

} // namespace corvane::brisol
