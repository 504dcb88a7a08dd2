// Cuthill-McKee numbering from one end, cut into parts at whole levels.
#include "sparse/node_order.h"

#include <algorithm>

namespace corvane::sparse {

namespace {

class Graph {
public:
    Graph(int32_t n, const int32_t* start, const int32_t* adj) : n_(n), start_(start), adj_(adj), degree_(n)
    {
        for (int32_t i = 0; i < n; ++i) {
            int32_t d = 0;
            for (int32_t k = start[i]; k < start[i + 1]; ++k)
                d += adj[k] != i;
            degree_[i] = d;
        }
    }
    int32_t size() const { return n_; }
    int32_t degree(int32_t i) const { return degree_[i]; }
    template <class F>
    void forNeighbours(int32_t i, F f) const
    {
        for (int32_t k = start_[i]; k < start_[i + 1]; ++k)
            if (adj_[k] != i)
                f(adj_[k]);
    }

private:
    int32_t n_;
    const int32_t* start_;
    const int32_t* adj_;
    std::vector<int32_t> degree_;
};

// Breadth-first search from root over the nodes not yet `taken`, in
// Cuthill-McKee order (the new neighbours of each node by increasing degree,
// then number); appends the nodes to `order`, marks them taken, sets their
// levels (from `firstLevel`) and returns the number of levels.
int32_t search(const Graph& g, int32_t root, std::vector<char>& taken, std::vector<int32_t>& order,
               std::vector<int32_t>& level, int32_t firstLevel, std::vector<int32_t>& scratch)
{
    const std::size_t begin = order.size();
    order.push_back(root);
    level[root] = firstLevel;
    taken[root] = 1;
    for (std::size_t head = begin; head < order.size(); ++head) {
        const int32_t u = order[head];
        scratch.clear();
        g.forNeighbours(u, [&](int32_t v) {
            if (!taken[v]) {
                taken[v] = 1;
                scratch.push_back(v);
            }
        });
        std::sort(scratch.begin(), scratch.end(),
                  [&](int32_t a, int32_t b) { return g.degree(a) != g.degree(b) ? g.degree(a) < g.degree(b) : a < b; });
        for (int32_t v : scratch) {
            level[v] = level[u] + 1;
            order.push_back(v);
        }
    }
    return level[order.back()] - firstLevel + 1;
}

// A node at one end of the connected part of `seed`: from the node of least
// degree of the part, the last level's node of least degree, as long as
// that makes the level structure deeper.
int32_t peripheralNode(const Graph& g, int32_t seed, std::vector<char>& taken, std::vector<int32_t>& level,
                       std::vector<int32_t>& scratch)
{
    std::vector<int32_t> reached;
    search(g, seed, taken, reached, level, 0, scratch);
    int32_t root = seed;
    for (int32_t v : reached)
        if (g.degree(v) < g.degree(root))
            root = v;
    for (int32_t v : reached)
        taken[v] = 0;
    int32_t depth = 0;
    for (int round = 0; round < 8; ++round) {
        reached.clear();
        const int32_t levels = search(g, root, taken, reached, level, 0, scratch);
        for (int32_t v : reached)
            taken[v] = 0;
        if (levels <= depth)
            break;
        depth = levels;
        int32_t next = -1;
        for (int32_t v : reached)
            if (level[v] == levels - 1 && (next < 0 || g.degree(v) < g.degree(next)))
                next = v;
        if (next == root)
            break;
        root = next;
    }
    return root;
}

// The levels that cut the numbering into at most `parts` parts of about
// equal size: each keeps at least one level and no cut is a last level.
std::vector<char> cuttingLevels(const std::vector<int32_t>& levelSize, int32_t n, int parts)
{
    const int32_t levels = static_cast<int32_t>(levelSize.size());
    std::vector<char> cut(static_cast<std::size_t>(levels), 0);
    int32_t before = 0, lastCut = -1;
    int made = 1;
    for (int32_t l = 0; l < levels && made < parts; ++l) {
        // The cut that leaves the part before it nearest its share.
        const int64_t target = static_cast<int64_t>(n) * made / parts;
        const int64_t middle = before + levelSize[static_cast<std::size_t>(l)] / 2;
        if (middle >= target && l >= lastCut + 2 && l + 1 < levels) {
            cut[static_cast<std::size_t>(l)] = 1;
            lastCut = l;
            ++made;
        }
        before += levelSize[static_cast<std::size_t>(l)];
    }
    return cut;
}

} // namespace

void orderNodes(int32_t n, const int32_t* start, const int32_t* adj, int parts, NodeOrder& order)
{
    order.newOf.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    order.oldOf.assign(order.newOf.size(), 0);
    order.partStart.assign({0, std::max(n, 0)});
    if (n <= 0)
        return;
    const Graph g(n, start, adj);
    std::vector<char> taken(static_cast<std::size_t>(n), 0);
    std::vector<int32_t> level(static_cast<std::size_t>(n), 0), cm, scratch;
    cm.reserve(static_cast<std::size_t>(n));
    int32_t levels = 0;
    for (int32_t seed = 0; seed < n; ++seed) {
        if (taken[seed])
            continue;
        const int32_t root = peripheralNode(g, seed, taken, level, scratch);
        levels += search(g, root, taken, cm, level, levels, scratch);
    }

    std::vector<int32_t> levelSize(static_cast<std::size_t>(levels), 0);
    for (int32_t v : cm)
        ++levelSize[static_cast<std::size_t>(level[v])];
    const std::vector<char> cut = cuttingLevels(levelSize, n, std::max(parts, 1));
    // The separator of a cutting level: its nodes that have a neighbour in
    // the next level (the others stay with the part before).
    std::vector<char> separator(static_cast<std::size_t>(n), 0);
    for (int32_t v : cm)
        if (cut[static_cast<std::size_t>(level[v])])
            g.forNeighbours(v, [&](int32_t u) {
                if (level[u] == level[v] + 1)
                    separator[static_cast<std::size_t>(v)] = 1;
            });
    // The parts in Cuthill-McKee order, each ending at its cutting level,
    // then the separators.
    std::vector<int32_t>& oldOf = order.oldOf;
    order.partStart.assign(1, 0);
    int32_t next = 0, previous = -1;
    for (int32_t v : cm) {
        const int32_t l = level[v];
        if (separator[static_cast<std::size_t>(v)])
            continue;
        if (l != previous && l > 0 && cut[static_cast<std::size_t>(l - 1)] && next > 0)
            order.partStart.push_back(next);
        previous = l;
        oldOf[static_cast<std::size_t>(next++)] = v;
    }
    order.partStart.push_back(next);
    for (int32_t v : cm)
        if (separator[static_cast<std::size_t>(v)])
            oldOf[static_cast<std::size_t>(next++)] = v;
    for (int32_t k = 0; k < n; ++k)
        order.newOf[static_cast<std::size_t>(oldOf[static_cast<std::size_t>(k)])] = k;
}

} // namespace corvane::sparse
