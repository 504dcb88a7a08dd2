// Layered (3D) mode of the time step: per interior node a one-dimensional
// vertical momentum equation in sigma coordinates advances the velocity
// profile (parabolic eddy viscosity, horizontal terms from the node's element
// patch, bed drag of the wall law, surface stress); then the smoothing of
// the layered velocities and the end of the layered step.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Eddy viscosity, horizontal terms and vertical solve of every node of Nim.
void layeredInteriorNodes(const StepArgs& a, HydroState& s);

// One node of the list (n 1-based); the node's work vectors are left in
// P3D01..P3D13 and PV01..PV14.
void layeredNode(const StepArgs& a, HydroState& s, int n);

// Horizontal smoothing of U0, V0 at every vertical point but the bed; land
// boundary nodes keep their values.
void smoothLayeredVelocities(const StepArgs& a, HydroState& s);

// Depth-mean consistency at the interior nodes, vertical velocity from
// continuity, the layered time levels and the bed friction velocities.
void endLayeredStep(const StepArgs& a, HydroState& s);

// The element patch of node n: elements NODCON(n, 1..m) and the weight of
// the patch mean (1 / number of elements).
struct NodePatch {
    int count = 0;
    int element[9] = {};
    int position[9] = {}; // place of n in each element (1-based)
    int nodes[9] = {};    // local node count of each element
    double weight = 0.0;
};
// junctionAtHundred: a NODREP of exactly 100 counts as 100 elements (the
// end of the step) rather than as a junction mark.
NodePatch nodePatch(const StepArgs& a, int n, bool junctionAtHundred);

} // namespace corvane::kelvra
