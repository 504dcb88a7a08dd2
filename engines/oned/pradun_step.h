// The stages of one 1D hydrodynamic step (PRADUNMC), in the order the step
// runs them. Each stage works on the caller's arrays through the export's
// argument struct and on the working arrays of the state.
#pragma once

#include "Pradun.h"
#include "geometry.h"
#include "pradun_state.h"

#include <cstdint>

namespace corvane::pradun {

struct StepContext {
    const PradunPradunmcArgs& a;
    PradunState& s;
    oned::SectionProfiles profiles;
    int32_t n;
    double dt, g;

    StepContext(const PradunPradunmcArgs& args, PradunState& state)
        : a(args),
          s(state),
          profiles{args.fPerfilInic, args.fPerfil, args.fDistancia, args.fProfundidade},
          n(args.NumSecoes),
          dt(args.fpassoTempoExec),
          g(args.fConstGravidade)
    {
    }
};

// True when the arguments can be stepped: n >= 1, ns1 >= 0, every stencil,
// junction partner (types 3, 4, 5, 7) and open-boundary number in 1..n, every
// point run inside 1..NumPontos, and a later step matches the arrays of its
// first step.
bool argumentsValid(const PradunPradunmcArgs& a, const PradunState& s);

// First step: derivative weights of each stencil, conveying bands and the
// deepest depth of each profile.
void prepareRun(StepContext& c);
// Level and velocity estimates, the prediction (also the solver's start),
// the shift of the time levels, the roughness and the upstream depths; then
// the imposed open-boundary levels.
void estimateAndShift(StepContext& c);
// Areas, radii, friction and lateral terms, and the linearised conveying area
// and storage width of every section at the start of the step.
void sectionHydraulics(StepContext& c);
// Continuity and momentum rows of every section into the coordinate storage,
// with the boundary and junction rows that replace them.
void assembleRows(StepContext& c);
// New levels and velocities from the solution: minimum depth, area, upstream
// boundary velocity and discharge.
void applySolution(StepContext& c);
// Discharges of the three sections of each junction made to balance.
void balanceJunctions(StepContext& c);
// Level and discharge filters and the final EF, UF, AHF and RH.
void finishOutputs(StepContext& c);

// The level filter's passes over the solution's levels into EF (weight
// fForcaFiltroElev, at least 3 cm at each deepest point after every pass),
// and the discharge filter's passes over VAZFIL (weight fForcaFiltroVazao).
void FILTRAELEVPRADUN(StepContext& c, int32_t passes);
void FILTRAVAZAOPRADUN(StepContext& c, int32_t passes);

// Number of filter passes of this step for switch value `sw` with its pass
// counter (updated for negative switches).
int32_t filterPasses(int32_t sw, bool firstStep, int32_t& counter);

// Runs the whole step (arguments already checked). Sets the state's status.
void runStep(const PradunPradunmcArgs& a, PradunState& s);

} // namespace corvane::pradun
