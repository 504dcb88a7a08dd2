// The caller's element table: NE rows by 9 columns, column-major, 1-based
// node numbers; a non-zero column 7 marks a 9-node quadrilateral, otherwise
// the element is a 6-node triangle.
#pragma once

#include <cstdint>

namespace corvane::small {

struct ElementTable {
    const int32_t* table;
    int32_t NE;

    // Node number of local node c (1-based) of element e (1-based).
    int32_t node(int32_t e, int c) const { return table[static_cast<int64_t>(c - 1) * NE + (e - 1)]; }
    bool isQuad(int32_t e) const { return node(e, 7) != 0; }
    int nodeCount(int32_t e) const { return isQuad(e) ? 9 : 6; }
    int cornerCount(int32_t e) const { return isQuad(e) ? 4 : 3; }
};

// True when every node of every element lies in 1..NN.
bool elementNodesInRange(const ElementTable& t, int32_t NN);

// True when every entry of list[1..n] lies in 1..NN.
bool nodesInRange(const int32_t* list, int32_t n, int32_t NN);

} // namespace corvane::small
