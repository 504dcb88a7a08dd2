// The set-up of a particle run, by stages: the tables of the mesh, the
// boundary tables, the seeding of the regions, the release data and the
// located resuspended particles. Members and meanings of the arguments are
// those of INILADT's list in Driftan.h.
#pragma once

#include "Driftan.h"
#include "mesh.h"
#include "quadtree.h"

namespace corvane::driftan {

using SetupArgs = DriftanIniladtArgs;

inline Mesh meshOf(const SetupArgs& a)
{
    return Mesh{a.ne, a.nn, a.Elementos, a.X, a.Y};
}

// The whole set-up; returns the code it stored in ierro (0 when none).
int setUpRun(const SetupArgs& a);

// Open-boundary elements (nodes of columns 1-4 in NBV1) into ELEMABERTA,
// which is cleared first.
void openBoundaryElements(const SetupArgs& a);

// ELEMTERRA, NOSTERRA, COEFTERRA: each element's land-boundary corner nodes
// in corner order, at most four.
void landBoundaryTables(const SetupArgs& a);

// The particles of every region; returns 0 or the code that stopped it.
int seedRegions(const SetupArgs& a, const Quadtree& tree);

} // namespace corvane::driftan
