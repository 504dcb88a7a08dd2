// Hydraulic structures between two places of the mesh: sills (weirs) and
// ducts (pipes, culverts), turned into prescribed normal fluxes on the land
// boundary before each time step.
#pragma once

#include "Kelvra.h"

#include <cstdint>

namespace corvane::kelvra {

// The arguments of the export, in its order (see Kelvra.h).
// The export's arguments, members as its list in Kelvra.h declares them.
using PipesSillsArgs = KelvraDutosolArgs;

// Discharge over a sill from the upstream level u, the downstream level d
// and the crest c, with q = flow coefficient times sqrt(2g); never negative.
double sillDischarge(double u, double d, double c, double q);

// Wetted section of a duct at the smaller total depth of its two ends.
struct DuctSection {
    double area = 0.0, radius = 0.0;
};
DuctSection ductSection(int32_t TipoDuto, double A, double R, double depth);

// Discharge magnitude through a duct for a level difference dh (m): area
// times sqrt(2 g |dh| / (local losses + wall friction)).
double ductDischarge(const DuctSection& w, double dh, double K, double length, double wallRoughness, double g);

// All sills, then all ducts. Returns 0, or the first structure node missing
// from NBV2 (or a level node outside 1..NN).
int32_t pipesAndSills(const PipesSillsArgs& a);

} // namespace corvane::kelvra
