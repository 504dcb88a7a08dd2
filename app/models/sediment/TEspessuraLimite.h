// The erodible-thickness limit of each mesh node of a sediment model: the
// largest bed lowering the bed engine allows there (m). Read by the sediment
// model, the readers of its stored bed changes and its editor.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class TEspessuraLimite {
public:
    // Reads the LIMITEEROSAOSED rows of model msdId into Valor by node
    // number (node n at n - 1); nodes without a row keep 0. A row whose
    // node lies outside 1..numNos is not placed: noForaDaMalha names the
    // first one.
    TEspessuraLimite(int32_t msdId, int32_t numNos);

    std::vector<double> Valor;
    std::optional<int32_t> noForaDaMalha;
};
