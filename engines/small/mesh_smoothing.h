// The one smoothing kernel of nodal fields over the element mesh, shared by
// the smoothing library's exports and the wave-generation step.
//
// The neighbour mean of node i sums, over every element holding i and every
// other node k of that element, w_ik v_k, and divides by the sum of the w_ik:
// a neighbour shared through two elements counts twice. w_ik is 1, or
// 1 / d_ik (coincident nodes left out). A pass replaces every node at once
// by (1 - w) v_i + w m_i; a node with no neighbour keeps its value.
#pragma once

#include "element_table.h"

#include <cstdint>

namespace corvane::small {

enum class NeighbourWeights { Uniform, InverseDistance };

// What a pass may do with a node: change it and read it (free), read it
// only (kept), or neither (excluded: the node is not part of the field).
enum NodeRole : uint8_t { kFreeNode = 0, kKeptNode = 1, kExcludedNode = 2 };

struct SmoothingMesh {
    ElementTable elements;
    int32_t NN;
    const double* X;
    const double* Y;
};

// Adds 1 to counts[k - 1] for every table entry k; counts holds NN zeros
// on entry and the element table is in range.
template <class T>
void countElementEntries(const ElementTable& t, T* counts)
{
    for (int32_t e = 1; e <= t.NE; ++e) {
        const int n = t.nodeCount(e);
        for (int c = 1; c <= n; ++c)
            counts[t.node(e, c) - 1] += 1;
    }
}

// True when given[i] modulo 100 equals the number of entries of node i in
// the element table, for every node; work holds NN doubles of scratch.
bool elementCountsAgree(const ElementTable& t, int32_t NN, const int32_t* given, double* work);

// One pass on v (NN values) with neighbour weight w; num and den are NN
// doubles of scratch each, role (NN entries) may be null: every node free.
// v may be X or Y itself: the pass reads every coordinate before it writes.
void smoothingPass(const SmoothingMesh& m, NeighbourWeights weights, double w, double* v, double* num, double* den,
                   const uint8_t* role);

// `passes` passes (none when it is not positive); num and den as above.
void smoothingPasses(const SmoothingMesh& m, NeighbourWeights weights, double w, int32_t passes, double* v, double* num,
                     double* den, const uint8_t* role);

// The weights an export's switch selects: 1 the distance weights, else uniform.
inline NeighbourWeights weightsFromSwitch(int32_t flag)
{
    return flag == 1 ? NeighbourWeights::InverseDistance : NeighbourWeights::Uniform;
}

} // namespace corvane::small
