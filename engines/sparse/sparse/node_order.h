// A numbering of the nodes of a mesh for an incomplete factorisation and its
// triangular sweeps.
//
// The nodes are numbered by Cuthill-McKee from one end of each connected
// part of the graph (a pseudo-peripheral node found by repeated breadth-first
// searches), so that the factor stays within a narrow band and keeps what
// its fill limit drops small. Optionally the numbering is cut into parts
// that the sweeps may take on different threads: the breadth-first levels
// are cut at `parts - 1` whole levels (each level separates the levels
// before it from the levels after it), the nodes of each part keep their
// Cuthill-McKee order and the cutting levels (the separators) come last.
// Then a row of a part couples, in the factor's L, only to rows of its own
// part, and in U only to its own part and the separators, whatever fill
// the factorisation keeps: the forward sweep takes the parts independently
// and then the separators, the backward sweep the separators and then the
// parts.
#ifndef CORVANE_SPARSE_NODE_ORDER_H
#define CORVANE_SPARSE_NODE_ORDER_H

#include <cstdint>
#include <vector>

namespace corvane::sparse {

struct NodeOrder {
    // 0-based: node newOf[k] of the mesh is node k of the numbering, and
    // oldOf is its inverse: newOf[oldOf[k]] == k.
    std::vector<int32_t> newOf, oldOf;
    // Pieces of the new numbering: piece p holds nodes partStart[p] ..
    // partStart[p + 1] - 1; the separators follow, from partStart.back() to
    // the last node. One part and no separators when the numbering is not cut.
    std::vector<int32_t> partStart;

    int parts() const { return static_cast<int>(partStart.size()) - 1; }
};

// Numbers the n nodes of the symmetric graph whose neighbours of node i
// (0-based) are adj[start[i] .. start[i + 1] - 1] (0-based; a node may list
// itself) and cuts the numbering into at most `parts` parts of about equal
// size (fewer when the graph has too few levels). Allocates the result.
void orderNodes(int32_t n, const int32_t* start, const int32_t* adj, int parts, NodeOrder& order);

} // namespace corvane::sparse

#endif
