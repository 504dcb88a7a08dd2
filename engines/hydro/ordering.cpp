/*
 * Turns a node permutation into one for the three unknowns per node and rewrites the sparse system
 * in it. orderUnknowns builds the node graph, has sparse::orderNodes number it and derives the
 * index maps and the permuted pattern. gatherPermuted refills only the values, so it relies on
 * UOLD and PSYSIA from that earlier call.
 */
#include "ordering.h"

#include "sparse/node_order.h"

#include <algorithm>

namespace corvane::kelvra {

int sweepPartsFor(int NN, int nodesPerPart)
{
    // A nodesPerPart of zero or less gives one part; 2500 nodes at 1000 per part give 2, and 900
    // nodes give 0, which the clamp raises to 1.
    const int parts = nodesPerPart > 0 ? NN / nodesPerPart : 1;
    return std::clamp(parts, 1, kMaxSweepParts);
}

void orderUnknowns(HydroState& s, int NN)
{
    // The neighbour lists as a graph (0-based).
    std::vector<int32_t> start(static_cast<std::size_t>(NN) + 1, 0), adj;
    adj.reserve(static_cast<std::size_t>(NN) * 9);
    for (int i = 1; i <= NN; ++i) {
        for (int k = 1; k <= s.NNVIZ[i - 1]; ++k)
            adj.push_back(s.nviz(i, k) - 1);
        start[static_cast<std::size_t>(i)] = static_cast<int32_t>(adj.size());
    }
    sparse::NodeOrder order;
    sparse::orderNodes(NN, start.data(), adj.data(), sweepPartsFor(NN, s.nodesPerPart), order);

    const std::size_t neq = 3 * static_cast<std::size_t>(NN);
    s.UOLD.assign(neq, 0);
    std::vector<int32_t> unew(neq, 0);
    for (std::size_t k = 0; k < static_cast<std::size_t>(NN); ++k)
        for (int c = 0; c < 3; ++c) {
            // The maps are 0-based: if new node 0 is old node 4, UOLD[0..2] is 12, 13, 14 and
            // unew[12..14] is 0, 1, 2.
            s.UOLD[3 * k + c] = 3 * order.oldOf[k] + c;
            unew[3 * static_cast<std::size_t>(order.oldOf[k]) + c] = static_cast<int32_t>(3 * k + c);
        }
    s.PARTROW.resize(order.partStart.size());
    for (std::size_t p = 0; p < order.partStart.size(); ++p)
        s.PARTROW[p] = 3 * order.partStart[p];

    s.PSYSIA.assign(neq + 1, 0);
    s.PSYSJA.assign(s.SYSJA.size(), 0);
    s.PSYSA.assign(s.SYSA.size(), 0.0);
    s.PT.assign(neq, 0.0);
    int32_t next = 1;
    for (std::size_t k = 0; k < neq; ++k) {
        const int q = s.UOLD[k];
        s.PSYSIA[k] = next;
        // Entries keep their order within the old row, so the new column numbers need not ascend;
        // gatherPermuted depends on this order to copy a row's values as one block.
        for (int32_t j = s.SYSIA[q] - 1; j < s.SYSIA[q + 1] - 1; ++j)
            s.PSYSJA[static_cast<std::size_t>(next++ - 1)] = unew[static_cast<std::size_t>(s.SYSJA[j] - 1)] + 1;
    }
    s.PSYSIA[neq] = next;
}

void gatherPermuted(HydroState& s)
{
    const std::size_t neq = s.UOLD.size();
    const double* a = s.SYSA.data();
    double* p = s.PSYSA.data();
    for (std::size_t k = 0; k < neq; ++k) {
        const int q = s.UOLD[k];
        std::copy(a + s.SYSIA[q] - 1, a + s.SYSIA[q + 1] - 1, p + s.PSYSIA[k] - 1);
    }
}

} // namespace corvane::kelvra
