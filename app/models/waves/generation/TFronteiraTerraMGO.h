// The land boundary of a wave-generation model: the nodes of every mesh
// contour that are not water ("AG"), contour after contour in the order of
// their type and title, each walked from the node where its land begins.
// Built once with the model, after the open boundary; the lists go by
// reference to the onda engine.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TFronteiraAbertaMGO;
class TModelo;

// Index of the first node of a contour's walk, given its land nodes' types
// in position order: with open nodes, the node after its first land-water
// transition ("TA", or the first node without one; the last node stays),
// unless that node is land ("TE"), when the walk starts at the transition;
// without open nodes, the first node.
int InicioContornoMGO(const std::vector<QString>& tipos, bool comNosAbertos);

class TFronteiraTerraMGO {
public:
    // Reads the contours and land nodes of mesh malid. A contour that is not
    // an island ("IU") and has exactly two land nodes fails the model's
    // check (code 100, "Verifique o contorno %s."), which stops the build.
    TFronteiraTerraMGO(TModelo& modelo, int malid, const TFronteiraAbertaMGO& fa);

    std::vector<int32_t> nn1c;        // per contour: its open-boundary nodes
    std::vector<int32_t> nn2c;        // per contour: its land nodes, negative for an island
    std::vector<int32_t> NOTerraAgua; // per land node: 1 for "TA"
    std::vector<int32_t> NBV2;        // land node numbers, contour after contour
    int32_t NN2 = 0;
};
