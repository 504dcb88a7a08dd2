// Fetch: the distance against the wind over which the water stays in the
// mesh, marched from a node in fixed steps and refined by bisection where
// the water ends.
#pragma once

#include "onda_state.h"

#include <cstdint>

namespace corvane::onda {

struct FetchRules {
    double DeltaP;       // marching step (m)
    bool restrictedOpen; // the fetch ends at the open boundary
    double beyondOpen;   // metres added beyond the open boundary; <= 0: unlimited
};

// Fetch of node i (1-based) against the wind blowing toward theta (radians
// from the x axis). 0 at a land node whose upwind side is land; +infinity
// for an unlimited fetch beyond the open boundary. Counts each point
// location in *locations.
double nodeFetch(const OndaState& s, const FetchRules& r, int32_t i, double x, double y, double theta, long* locations);

} // namespace corvane::onda
