// Per-step nodal coefficients of the transport element terms: effective
// diffusivities (base tensor, velocity-gradient part, grid-Peclet floor,
// nodal-area cap), time-filter coefficients, and the effective velocities and
// time weight that carry the gradient of the depth-weighted diffusivity.
// Brisol's COEFDT, ADVX, ADVY, FILTX, FILTY, DIFEXX, DIFEYY are the water-
// quality engine's CEF, UEF, VEF, DIFTX, DIFTY, DIFXX, DIFYY; the two mixed
// terms are named by the derivative pair they multiply in the weak form.
#pragma once

#include "element_tables.h"

#include <cstdint>
#include <vector>

namespace corvane::transport {

struct NodalCoefficients {
    std::vector<double> COEFDT, ADVX, ADVY, FILTX, FILTY, DIFEXX, DIFEYY;
    // Mixed diffusivity of (test d/dx, trial d/dy): the capped one.
    std::vector<double> difTestXTrialY;
    // Mixed diffusivity of (test d/dy, trial d/dx).
    std::vector<double> difTestYTrialX;
    std::vector<double> work[16];

    void allocate(int NN);
    void release();
};

struct CoefelemInput {
    int NN, NE;
    int mode;       // diffusivity mode: 1, -1, 0, other (keep)
    int timeSwitch; // 1: time-filter terms
    double dt, cx, cy, ct, pec;
    const int32_t* Elementos;
    const int32_t* NODREP;
    const double *X, *Y, *uOld, *vOld, *u, *v;
    const double* A; // nodal areas; the cap is A / dt
    // Base diffusivity tensor and transport depth per node.
    const double *baseXX, *baseXY, *baseYY, *H;
};

void COEFELEM(NodalCoefficients& c, const ElementTables& t, const CoefelemInput& in);

} // namespace corvane::transport
