// The open boundary of a wave-generation model: every boundary node of the
// mesh that is not land ("TE"), contour by contour along the open boundary,
// where the fetch may start from the water outside the mesh. Built once with
// the model; the lists go by reference to the onda engine.
#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class TFronteiraAbertaMGO {
public:
    // Reads the boundary rows of mesh malid.
    explicit TFronteiraAbertaMGO(int malid);

    // Open-boundary nodes of contour conid, -1 when it has none.
    int NumNosContorno(int conid) const;

    // Per contour with open nodes, in the order first met: its id as text and
    // its number of open nodes.
    std::vector<std::pair<QString, int32_t>> contornos;
    std::vector<int32_t> NBV1;        // open-boundary node numbers
    std::vector<int32_t> NOTerraAgua; // 1 for a land-water transition node ("TA")
    int32_t NN1 = 0;
};
