// Logarithmic vertical velocity profiles from the depth-averaged solution of
// a step, and the bed friction velocities derived from them.
//
// Layered arrays are NN x NPV, column-major: entry (n, j) is node n at
// vertical point j, point 1 on the bed (held at 0), point NPV at the surface.
#pragma once

#include "state.h"
#include "step_args.h"

namespace corvane::kelvra {

// Smallest value of the logarithm ln(dz / z0) of the wall law at the first
// point above the bed. In a column so shallow that dz approaches the
// roughness length the logarithm vanishes or turns negative and the drag of
// the law becomes infinite; it is kept here, which bounds the drag
// coefficient (kappa / ln)^2 by kappa^2.
inline constexpr double kMinWallLog = 1.0;

// Smallest friction velocity of the profile law (m/s).
inline constexpr double kMinFrictionVelocity = 1e-5;

// Per-node constants of the profile law.
struct ProfileColumn {
    double hm = 0;    // profile depth (at least the node's minimum water column)
    double dz = 0;    // point spacing hm / (NPV - 1)
    double r = 0;     // Chezy friction factor g / C^2
    double z0 = 0;    // roughness length
    double L = 0;     // ln(1 + hm / z0)
    double Q = 0;     // hm + z0
    double speed = 0; // |(U, V)|
};

// The column of node n (1-based) with the roughness used for the Chezy
// coefficient and the roughness length.
ProfileColumn profileColumn(const StepArgs& a, const HydroState& s, int n, double roughness);

// Profile of one component with depth mean u, surface stress t (per unit
// density) and surface friction term w into out(2..NPV) (out is indexed from
// 1). The friction velocity is max(w, sqrt|t - r u |u||) and never below
// kMinFrictionVelocity; the coefficient of the wall term is 0 when its
// denominator is within denFloor of 0 (0: only when it is 0).
void profileLaw(const ProfileColumn& c, double u, double t, double w, double kappa, int NPV, double denFloor,
                double* out);

// A node whose roughness exceeds its total depth takes its depth-mean
// velocity at every point above the bed (the previous profile saved in
// NV3D5, NV3D7); returns whether it did.
bool uniformProfileIfDry(const StepArgs& a, HydroState& s, int n);

// Vertical profiles of every node (interior list, land boundary, open
// boundary), for Tipo3D = 1 on every step and Tipo3D = 2 on the first step
// of a run (then also the initial layered state).
void logProfiles(const StepArgs& a, HydroState& s);

// Profiles of the land- and open-boundary nodes at each layered step: the
// mesh roughness for the Chezy coefficient and z0, only U0 and V0 written
// at wet nodes.
void layeredBoundaryProfiles(const StepArgs& a, HydroState& s);

// Bed friction velocities N3D5, N3D6 from the profile point above the bed
// (previous values into N3D7, N3D8). endOfLayeredStep takes the roughness
// length from the effective roughness VN6 instead of the mesh roughness.
void frictionVelocities(const StepArgs& a, HydroState& s, bool endOfLayeredStep);

} // namespace corvane::kelvra
