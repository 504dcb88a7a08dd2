// The wave-generation run's arrays, built by INICGERAONDA and kept until
// FINALGERAONDA: the elements of each node, the outward normal of each
// land-boundary node, the point locator, and per-node flags that each step
// refreshes in place. Every array is created zero-filled at set-up.
#pragma once

#include "element_table.h"
#include "onda.h"
#include "point_location.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace corvane::onda {

// Per-node flags of one step (bits of OndaState::flags).
enum : uint8_t {
    kOpenNode = 1,       // in the open-boundary list
    kTransitionNode = 2, // a land-water transition node (in both lists)
    kLandNode = 4        // in the land-boundary list at set-up (has a normal)
};

struct OndaState {
    int32_t NE = 0, NN = 0;
    double extent = 0.0; // larger side of the mesh's box
    double tol = 0.0;    // point-in-element tolerance, 1e-6 of the extent
    // Elements of node i: nodeElements[nodeStart[i - 1] .. nodeStart[i] - 1].
    std::vector<int32_t> nodeStart, nodeElements;
    // Outward unit normal of each land-boundary node (0 elsewhere).
    std::vector<double> normalX, normalY;
    std::vector<uint8_t> flags;
    // Smoothing role of each node in the step (small::NodeRole).
    std::vector<uint8_t> role;
    small::PointLocator locator;

    // An element of node i (1-based), 0 when it is in none.
    int32_t firstElement(int32_t i) const
    {
        return nodeStart[i - 1] < nodeStart[i] ? nodeElements[nodeStart[i - 1]] : 0;
    }
};

// Checks the set-up arguments and builds the run's arrays into s; returns
// ONDA_OK or the code of the first failed check (s is then unusable).
int32_t buildState(const OndaInicgeraondaArgs& a, OndaState& s);

} // namespace corvane::onda
