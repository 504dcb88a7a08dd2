// The flow at a point of the mesh as the particle step reads it: the point's
// local coordinates and field shape functions in its element, the water
// column, the bed roughness and the friction velocity of the depth-averaged
// current.
#pragma once

#include "mesh.h"

namespace corvane::driftan {

struct PointFlow {
    int e = 0;              // element
    double xi = 0, eta = 0; // local coordinates
    double N[9] = {};       // field shape functions, by connectivity column
    int nodes = 0;          // 6 or 9
    int node[9] = {};       // node numbers of the columns

    // A nodal field interpolated at the point.
    double at(const double* field) const;
};

// Local coordinates and shape functions of (x, y) in element e. Returns 0,
// DRIFTAN_TRIANGLE_MAP or DRIFTAN_QUAD_MAP.
int COORDLOCAIS(const Mesh& m, double x, double y, int e, PointFlow& f);

// Mean roughness height over the element's corners, at most 0.1.
double cornerRoughness(const Mesh& m, int e, const double* Rugosidade);

// Friction velocity of the depth-averaged current (U, V) over a water column
// H on roughness eps: sqrt(g)/C |U| with the Chezy coefficient
// C = max(18 log10(6 H / eps), 14), at least 0.0001.
double frictionVelocity(double g, double H, double eps, double U, double V);

} // namespace corvane::driftan
