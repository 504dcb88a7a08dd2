// One particle time step: the state every phase shares, the particle slots
// and the phases in the order LADT runs them. Members and meanings of the
// arguments are those of LADT's list in Driftan.h.
#pragma once

#include "Driftan.h"
#include "mesh.h"
#include "quadtree.h"
#include "state.h"

#include <cstdint>

namespace corvane::driftan {

using StepArgs = DriftanLadtArgs;

struct Step {
    const StepArgs& a;
    RunState& s;
    Mesh mesh;
    Quadtree tree;
    double t = 0;            // step time t0 + ipasso dt
    int N = 0;               // particles in use
    int nrem = 0;            // entries of LISTAREM
    double dxs = 0, dys = 0; // deposit grid cells

    Step(const StepArgs& args, RunState& state);

    int entries() const { return a.nentradas; }
    bool resuspension() const { return a.iressusp == 1; }
    // Whether group g is the resuspended-sediment group.
    bool resuspended(int g) const { return resuspension() && g == a.nfontes; }
    bool region(int g) const { return g > a.ngrpfonte; }
    bool depositGrid() const { return a.ndivSedX >= 1 && a.ndivSedY >= 1; }
    // Source-table entry of group g in the release and motion phases, and in
    // the decay, containment and concentration phases.
    int motionEntry(int g) const { return a.ifonte1 + g - 1; }
    int massEntry(int g) const { return region(g) ? g : a.ifonte1 + g - 1; }
    // Particles of the groups before g.
    int offset(int g) const;
    // Initial mass of the particle at position k of group g.
    double initialMass(int g, int k) const;
    // Residence time of region particle k of group g (nullptr when its seeding
    // slot lies outside the table).
    double* residence(int g, int k) const;
    // Lists position k of the current group for removal.
    void listForRemoval(int k) { s.LISTAREM(++nrem) = k; }
};

// Shifts slots from..N (1-based) n places up in all thirteen per-particle
// arrays, highest slot first.
void insertSlots(Step& st, int from, int n);

// Removes the listed positions of group g from every per-particle array, the
// region tables and the resuspended particles' values; clears the list.
void REMOVEPARTICULAS(Step& st, int g);

// Bisection over positions lo..hi of an ascending table; see the decay law.
int BUSCATABELA(double value, int lo, int hi, const double* table);

// Whether (x, y) lies in element elem (then 1) or in the element the quadtree
// finds (1, elem updated); 0 outside the mesh.
int LOCALIZAPARTICULA(const Step& st, double x, double y, int16_t& elem);

// The parity rule of a polygon side from (xa, ya) to (xb, yb).
bool sideCounts(double xa, double ya, double xb, double yb, double x, double y);

// Whether (x, y) lies inside containment barrier b (odd count of its sides).
bool insideBoom(const double* P, double x, double y);

// Tests the new position of the particle at position k (slot p) of group g.
// Returns 0 or DRIFTAN_EXITS_FULL.
int MOVEPARTICULA(Step& st, int g, int k, int p);

// The phases; each returns 0 or the code that ends the step.
int releaseParticles(Step& st);
int resuspendParticles(Step& st);
int moveParticles(Step& st);
int decayParticles(Step& st);
int containParticles(Step& st);
int concentrationField(Step& st);

// The whole step; returns the code it stored in ierro.
int stepRun(const StepArgs& a);

} // namespace corvane::driftan
