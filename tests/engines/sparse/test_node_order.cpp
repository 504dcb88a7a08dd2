// The numbering for the incomplete factor: a permutation of the nodes, in a
// narrow band from one end of each connected part of the graph, and, cut
// into parts, no edge between two parts.
#include "sparse/node_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace corvane::sparse;

namespace {

// A graph as neighbour lists (0-based, each node listing itself).
struct Graph {
    int32_t n = 0;
    std::vector<int32_t> start{0}, adj;
};

// The nodes of a mesh of nx x ny nine-node quadrilaterals, (2nx+1) x
// (2ny+1), numbered along the longer side first (the worst band), coupled
// to every node of their elements.
Graph quadrilateralMesh(int nx, int ny)
{
    const int cols = 2 * nx + 1, rows = 2 * ny + 1;
    Graph g;
    g.n = cols * rows;
    auto node = [&](int i, int j) { return j * cols + i; };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            std::vector<int32_t> list;
            for (int ei = std::max(0, (i - 1) / 2); ei <= std::min(nx - 1, i / 2); ++ei)
                for (int ej = std::max(0, (j - 1) / 2); ej <= std::min(ny - 1, j / 2); ++ej) {
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            list.push_back(node(2 * ei + a, 2 * ej + b));
                }
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            g.adj.insert(g.adj.end(), list.begin(), list.end());
            g.start.push_back(static_cast<int32_t>(g.adj.size()));
        }
    return g;
}

// Two graphs side by side, the second one's nodes after the first's.
Graph twoGraphs(const Graph& a, const Graph& b)
{
    Graph g = a;
    g.n = a.n + b.n;
    for (int32_t i = 0; i < b.n; ++i) {
        for (int32_t k = b.start[i]; k < b.start[i + 1]; ++k)
            g.adj.push_back(b.adj[k] + a.n);
        g.start.push_back(static_cast<int32_t>(g.adj.size()));
    }
    return g;
}

int32_t bandwidth(const Graph& g, const NodeOrder& o)
{
    int32_t band = 0;
    for (int32_t i = 0; i < g.n; ++i)
        for (int32_t k = g.start[i]; k < g.start[i + 1]; ++k)
            band = std::max(band, std::abs(o.newOf[i] - o.newOf[g.adj[k]]));
    return band;
}

struct Case {
    const char* name;
    Graph graph;
    int parts;
    int expectedParts;
    int32_t widestBand;    // 0: not checked
    bool balanced = false; // parts of about equal size, few separators
};

TEST(NodeOrder, PermutesTheNodesWithinABandAndNoEdgeJoinsTwoParts)
{
    const Case cases[] = {
        // 13 nodes across: the band of two node columns' unknowns.
        {"channel", quadrilateralMesh(200, 6), 1, 1, 4 * 13},
        {"channel in four", quadrilateralMesh(200, 6), 4, 4, 0, true},
        {"square in three", quadrilateralMesh(12, 12), 3, 3, 0},
        {"two meshes in four", twoGraphs(quadrilateralMesh(40, 3), quadrilateralMesh(30, 5)), 4, 4, 0, true},
        // Too few levels for the parts asked: fewer parts.
        {"one element", quadrilateralMesh(1, 1), 4, 1, 0},
        {"single node", Graph{1, {0, 1}, {0}}, 4, 1, 0},
        {"isolated nodes", Graph{3, {0, 0, 0, 0}, {}}, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Graph& g = c.graph;
        NodeOrder o;
        orderNodes(g.n, g.start.data(), g.adj.data(), c.parts, o);
        ASSERT_EQ(o.newOf.size(), static_cast<size_t>(g.n));
        for (int32_t k = 0; k < g.n; ++k)
            ASSERT_EQ(o.newOf[static_cast<size_t>(o.oldOf[static_cast<size_t>(k)])], k);
        ASSERT_EQ(o.parts(), c.expectedParts);
        ASSERT_EQ(o.partStart.front(), 0);
        ASSERT_TRUE(std::is_sorted(o.partStart.begin(), o.partStart.end()));
        ASSERT_LE(o.partStart.back(), g.n);
        if (c.widestBand > 0) {
            EXPECT_LE(bandwidth(g, o), c.widestBand);
        }
        // The part of each new node, parts() for a separator.
        auto partOf = [&](int32_t node) {
            const int32_t k = o.newOf[static_cast<size_t>(node)];
            return static_cast<int>(std::upper_bound(o.partStart.begin(), o.partStart.end(), k) - o.partStart.begin()) -
                   1;
        };
        for (int32_t i = 0; i < g.n; ++i)
            for (int32_t k = g.start[i]; k < g.start[i + 1]; ++k) {
                const int p = partOf(i), q = partOf(g.adj[k]);
                EXPECT_TRUE(p == q || p == o.parts() || q == o.parts())
                    << "nodes " << i << " and " << g.adj[k] << " in parts " << p << " and " << q;
            }
        // A square's levels grow and shrink: too few to share it evenly.
        if (c.balanced) {
            const int32_t inParts = o.partStart.back();
            for (int p = 0; p < o.parts(); ++p)
                EXPECT_NEAR(o.partStart[p + 1] - o.partStart[p], inParts / o.parts(), inParts / o.parts() / 5)
                    << "part " << p;
            EXPECT_LT(g.n - inParts, g.n / 20);
        }
    }
}

} // namespace
