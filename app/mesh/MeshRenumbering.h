// The band width of a mesh's node numbering and its renumbering for a small
// band through GPSKCA, on the import's lists.
#pragma once

#include "ImportLists.h"

namespace importacao {

// The largest (largest - smallest node number) over the elements' nodes.
int BandaElementos(const Telem& elementos);

struct TRenumeracao {
    TIntArray permutacao; // entry i: new number of old node i + 1
    int banda = 0;        // band width of the new numbering
    int erro = 0;         // GPSKCA's error, 0 on success
};

// The adjacency lists the renumbering takes: for every node, in node order,
// the nodes (itself included) of the elements holding it, element by element
// in element order and slot by slot, each once.
struct TAdjacencia {
    TIntArray grau, inicio, lista; // 1-based positions into `lista`
};
TAdjacencia AdjacenciaNos(int nNos, const Telem& elementos);

// GPSKCA over the adjacency of the elements: a permutation of 1..nNos whose
// band is never wider than the numbering given.
TRenumeracao RenumeraNos(int nNos, const Telem& elementos);

} // namespace importacao
