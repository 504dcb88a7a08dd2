// Floating and fixed surface structures of a hydrodynamic model: the draught
// each puts over the mesh nodes it covers.
//
// This build reads no surface structures: the count is 0 and both draughts
// are 0 at every node.
#pragma once

#include <cstdint>
#include <vector>

class TEstruturasFlutuantes {
public:
    // numNos: the mesh's node count (the per-node draughts' length).
    TEstruturasFlutuantes(int32_t mdhid, int32_t numNos)
        : fZfix(static_cast<size_t>(numNos > 0 ? numNos : 0), 0.0),
          fDfe(static_cast<size_t>(numNos > 0 ? numNos : 0), 0.0),
          fMDHID(mdhid)
    {
    }

    std::vector<double> fZfix; // draught of a fixed structure over each node, 0 elsewhere
    std::vector<double> fDfe;  // draught of a floating structure over each node, 0 elsewhere
    int32_t fCount = 0;

private:
    int32_t fMDHID;
};
