// The stages of one 1D transport step (SORVELMC), in the order the step runs
// them. Each stage works on the caller's arrays through the export's
// argument struct and on the working arrays of the state.
#pragma once

#include "Sorvel.h"
#include "geometry.h"
#include "sorvel_state.h"

#include <cstdint>

namespace corvane::sorvel {

// Column of a substance code in the concentration matrices (the tracer
// shares column 1).
inline int32_t columnOf(int32_t code)
{
    return code == 13 ? 1 : code;
}

struct StepContext {
    const SorvelSorvelmcArgs& a;
    SorvelState& s;
    oned::SectionProfiles profiles;
    int32_t n;
    double dt;
    bool firstSubstance, firstStep;
    double r = 0.0;     // rate unit 1/86400, or 0 when the run has no kinetics
    double decay = 0.0; // tracer decay rate k (1/s)

    StepContext(const SorvelSorvelmcArgs& args, SorvelState& state)
        : a(args),
          s(state),
          profiles{args.fPerfilInic, args.fPerfil, args.fDistancia, args.fProfundidade},
          n(args.fNSecoes),
          dt(args.fpassoTempoExec),
          firstSubstance(args.fSubst == args.fISubst[0]),
          firstStep(args.primeiroPasso == 1)
    {
    }

    // 1-based views of the caller's arrays.
    int32_t J(int32_t i, int32_t j) const
    {
        const int32_t* js[3] = {a.fJ1, a.fJ2, a.fJ3};
        return js[j - 1][i - 1];
    }
    double df(int32_t i, int32_t j) const { return a._dfidx[(j - 1) * n + i - 1]; }
    double d2f(int32_t i, int32_t j) const { return a._d2fidx2[(j - 1) * n + i - 1]; }
    double* column(double* m, int32_t code) const { return m + (columnOf(code) - 1) * n; }
};

// Derivative weights of a three-point stencil with spacings h1, h2 for the
// section at stencil position pos (1, 2 or 3): first derivative into d1,
// second into d2.
void derivativeWeights(double h1, double h2, int32_t pos, double d1[3], double d2[3]);

// True when the call can be stepped: n >= 1, at least one active substance,
// this and every active code in 1..13, and a later step that matches the
// arrays of its first step.
bool argumentsValid(const SorvelSorvelmcArgs& a, const SorvelState& s);

// First step, first substance: the derivative weights of every section.
void prepareRun(StepContext& c);
// Dispersion coefficients into _D (previous ones into _D1) and the hydraulic
// depths. Returns false with code 4 and the section in the status when a
// coefficient comes out negative.
bool dispersion(StepContext& c);
// True when section i holds water enough to convey dispersion and host
// reactions: a positive hydraulic depth (as stored by the dispersion stage)
// that, with the new level, reaches the bed's mean roughness (at most 5 cm).
bool sectionWet(const StepContext& c, int32_t i);
// First substance: the active substances extrapolated to the end of the step.
void extrapolate(StepContext& c);
// Reaction source S and coefficient Kr of the substance per section.
void reactions(StepContext& c);
// One equation per section into the coordinate entries; the right-hand side
// into the substance's column of fCC0.
void assemble(StepContext& c);
// Compaction, factorisation and GMRES; the solution into the substance's
// column. Returns false with code 7 (start-of-step values restored) when the
// factorisation fails.
bool solve(StepContext& c);
// The filter passes of this step and the clipping to the bounds.
void filterAndClip(StepContext& c);

// One filter pass over column c with strength f.
void filterPass(StepContext& c, double* col, double f);

// The whole step.
void runStep(const SorvelSorvelmcArgs& a, SorvelState& s);

} // namespace corvane::sorvel
