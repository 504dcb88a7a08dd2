/*
 * Renumbers the nodes of a graph so that connected nodes get close numbers, which lowers the band
 * width or the profile of the matching matrix. The input becomes a symmetric 0-based graph; each
 * connected component is then ordered by reverse Cuthill-McKee from both ends of a
 * pseudo-diameter, and the better order is kept. The searches share one mark array, which each of
 * them must find and leave all zero. The result is dropped for the original numbering if that one
 * measures better.
 */
#include "Gpskca.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The symmetric neighbour lists (self entries dropped, duplicates merged),
// 0-based, in compressed rows.
struct Graph {
    // The neighbours of v are adj[start[v]] up to, but not including, adj[start[v + 1]].
    std::vector<int32_t> start; // n + 1
    std::vector<int32_t> adj;
    int32_t degree(int32_t v) const { return start[v + 1] - start[v]; }
};

// Each entry is added to both of its nodes, so an edge listed on one side only still counts for
// both; sorting and unique then merge the pairs that were listed twice. The 1-based input is
// shifted here once, and the code after it works from 0.
Graph symmetricGraph(int32_t n, const int32_t* degree, const int32_t* rstrt, const int32_t* connec)
{
    std::vector<std::vector<int32_t>> lists(n);
    for (int32_t v = 0; v < n; ++v)
        for (int32_t k = 0; k < degree[v]; ++k) {
            const int32_t w = connec[rstrt[v] - 1 + k] - 1;
            if (w == v)
                continue;
            lists[v].push_back(w);
            lists[w].push_back(v);
        }
    Graph g;
    g.start.assign(n + 1, 0);
    for (int32_t v = 0; v < n; ++v) {
        auto& l = lists[v];
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        g.start[v + 1] = g.start[v] + static_cast<int32_t>(l.size());
    }
    g.adj.reserve(g.start[n]);
    for (auto& l : lists)
        g.adj.insert(g.adj.end(), l.begin(), l.end());
    return g;
}

// On the path a-b-c-d, rooting at a gives depth 4 and width 1; rooting at b gives the levels b,
// ac, d, so depth 3 and width 2.
struct Levels {
    int32_t depth = 0;
    int32_t width = 0;
    std::vector<int32_t> last; // nodes of the deepest level
};

// Breadth-first level structure rooted at r; `mark` holds the level + 1 of
// each reached node and is reset to 0 for them before returning.
Levels levelStructure(const Graph& g, int32_t r, std::vector<int32_t>& mark, std::vector<int32_t>& queue)
{
    Levels L;
    queue.clear();
    queue.push_back(r);
    mark[r] = 1;
    size_t levelBegin = 0;
    // The part of the queue between levelBegin and levelEnd is one level; the nodes appended while
    // it is scanned form the next.
    while (levelBegin < queue.size()) {
        const size_t levelEnd = queue.size();
        L.width = std::max<int32_t>(L.width, static_cast<int32_t>(levelEnd - levelBegin));
        ++L.depth;
        for (size_t i = levelBegin; i < levelEnd; ++i) {
            const int32_t v = queue[i];
            for (int32_t k = g.start[v]; k < g.start[v + 1]; ++k)
                if (!mark[g.adj[k]]) {
                    mark[g.adj[k]] = mark[v] + 1;
                    queue.push_back(g.adj[k]);
                }
        }
        if (queue.size() == levelEnd)
            L.last.assign(queue.begin() + levelBegin, queue.begin() + levelEnd);
        levelBegin = levelEnd;
    }
    // Only reached nodes are cleared, so the cost follows the component and not the whole graph.
    // The queue itself stays filled, and GPSKCA takes the component from it.
    for (int32_t v : queue)
        mark[v] = 0;
    return L;
}

// The two ends of a pseudo-diameter of the component of `seed`: from the node
// of least degree, a deeper level structure is sought among the
// deepest-level nodes (lowest degree first, one per degree, as the
// Gibbs-Poole-Stockmeyer search does) until none is deeper; the other end is
// the candidate of least width.
std::pair<int32_t, int32_t> pseudoDiameter(const Graph& g, const std::vector<int32_t>& component,
                                           std::vector<int32_t>& mark, std::vector<int32_t>& queue)
{
    int32_t r = component.front();
    for (int32_t v : component)
        if (g.degree(v) < g.degree(r))
            r = v;
    // Each new root has a strictly deeper structure, so the search ends by itself; the limit of 64
    // bounds its cost, and on reaching it both ends are the last root.
    for (int guard = 0; guard < 64; ++guard) {
        Levels L = levelStructure(g, r, mark, queue);
        // Brings equal degrees together, which the lastDegree test below relies on; the node
        // number breaks ties, so the result is repeatable.
        std::sort(L.last.begin(), L.last.end(), [&](int32_t a, int32_t b) {
            return g.degree(a) < g.degree(b) || (g.degree(a) == g.degree(b) && a < b);
        });
        int32_t best = -1, bestWidth = 0, lastDegree = -1, tried = 0;
        bool deeper = false;
        for (int32_t c : L.last) {
            // At most five candidates, each of a different degree, get a level structure of their
            // own.
            if (g.degree(c) == lastDegree || tried == 5)
                continue;
            lastDegree = g.degree(c);
            ++tried;
            const Levels C = levelStructure(g, c, mark, queue);
            if (C.depth > L.depth) {
                r = c;
                deeper = true;
                break;
            }
            if (best < 0 || C.width < bestWidth) {
                best = c;
                bestWidth = C.width;
            }
        }
        if (!deeper)
            return {r, best < 0 ? r : best};
    }
    return {r, r};
}

// Reverse Cuthill-McKee order of the component from `root` (neighbours by
// increasing degree).
std::vector<int32_t> reverseCuthillMcKee(const Graph& g, int32_t root, std::vector<int32_t>& mark)
{
    // This vector is both the queue and the result: the loop keeps reading it while neighbours are
    // appended.
    std::vector<int32_t> order{root};
    mark[root] = 1;
    std::vector<int32_t> next;
    for (size_t i = 0; i < order.size(); ++i) {
        const int32_t v = order[i];
        next.clear();
        for (int32_t k = g.start[v]; k < g.start[v + 1]; ++k)
            if (!mark[g.adj[k]]) {
                // Marked on entering the list, not when visited, so a node reachable from two
                // others is placed once.
                mark[g.adj[k]] = 1;
                next.push_back(g.adj[k]);
            }
        // The adjacency is sorted by node, so the stable sort leaves equal degrees in node order.
        std::stable_sort(next.begin(), next.end(), [&](int32_t a, int32_t b) { return g.degree(a) < g.degree(b); });
        order.insert(order.end(), next.begin(), next.end());
    }
    for (int32_t v : order)
        mark[v] = 0;
    // Reversing keeps the band width and does not enlarge the profile of a Cuthill-McKee order.
    std::reverse(order.begin(), order.end());
    return order;
}

// Band width and profile of a numbering (0-based new numbers).
std::pair<int64_t, int64_t> bandAndProfile(const Graph& g, const std::vector<int32_t>& number)
{
    // The profile adds, for each node, the distance down to its lowest-numbered neighbour, or 0 if
    // none is lower. A path numbered 0, 1, 2 has band 1 and profile 0 + 1 + 1 = 2.
    int64_t band = 0, profile = 0;
    const int32_t n = static_cast<int32_t>(number.size());
    for (int32_t v = 0; v < n; ++v) {
        int32_t lowest = number[v];
        for (int32_t k = g.start[v]; k < g.start[v + 1]; ++k) {
            const int32_t w = number[g.adj[k]];
            band = std::max<int64_t>(band, std::abs(w - number[v]));
            lowest = std::min(lowest, w);
        }
        profile += number[v] - lowest;
    }
    return {band, profile};
}

// Band width and profile of the order of one component placed from `first`.
std::pair<int64_t, int64_t> componentMeasure(const Graph& g, const std::vector<int32_t>& order,
                                             std::vector<int32_t>& number)
{
    // Only the entries of this component are set. Its nodes have no neighbours outside it, so
    // values left from earlier components are not read.
    for (size_t i = 0; i < order.size(); ++i)
        number[order[i]] = static_cast<int32_t>(i);
    int64_t band = 0, profile = 0;
    for (int32_t v : order) {
        int32_t lowest = number[v];
        for (int32_t k = g.start[v]; k < g.start[v + 1]; ++k) {
            band = std::max<int64_t>(band, std::abs(number[g.adj[k]] - number[v]));
            lowest = std::min(lowest, number[g.adj[k]]);
        }
        profile += number[v] - lowest;
    }
    return {band, profile};
}

// Checks the sizes first, then each row before its entries are used as indices. A node of degree 0
// may have any rstrt. For n = 10, wrklen must be at least 63.
int32_t checkInput(int32_t n, const int32_t* degree, const int32_t* rstrt, const int32_t* connec, int32_t wrklen)
{
    if (n < 1)
        return kGpskcaNumeroNos;
    if (wrklen < 6 * n + 3)
        return kGpskcaTrabalho;
    for (int32_t v = 0; v < n; ++v) {
        if (degree[v] < 0 || (degree[v] > 0 && rstrt[v] < 1))
            return kGpskcaGrau;
        for (int32_t k = 0; k < degree[v]; ++k) {
            const int32_t w = connec[rstrt[v] - 1 + k];
            if (w < 1 || w > n)
                return kGpskcaAdjacencia;
        }
    }
    return kGpskcaOk;
}

} // namespace

// On return permut[i] is the new 1-based number of the old node i + 1. With optpro the profile is
// minimised first and the band width breaks ties; without it, the reverse.
void GPSKCA(int32_t n, const int32_t* degree, const int32_t* rstrt, const int32_t* connec, bool optpro, int32_t wrklen,
            int32_t* permut, int32_t* work, int32_t* bandwd, int32_t* profil, int32_t* error, int32_t* space)
{
    *error = checkInput(n, degree, rstrt, connec, wrklen);
    *space = n > 0 ? 6 * n + 3 : 3;
    *bandwd = 0;
    *profil = 0;
    // After an error permut still holds a valid numbering, the original one.
    if (*error != kGpskcaOk) {
        for (int32_t i = 0; i < n; ++i)
            permut[i] = i + 1;
        return;
    }
    // The work array is only cleared; the computation uses its own vectors.
    std::fill(work, work + 6 * n + 3, 0);
    const Graph g = symmetricGraph(n, degree, rstrt, connec);

    std::vector<int32_t> mark(n, 0), queue, scratch(n, 0), number(n, -1);
    std::vector<char> done(n, 0);
    int32_t next = 0;
    for (int32_t s = 0; s < n; ++s) {
        // Nodes without neighbours are left for the end, after all the components.
        if (done[s] || g.degree(s) == 0)
            continue;
        // The component of s.
        levelStructure(g, s, mark, queue);
        // A copy, because pseudoDiameter reuses the queue for its own searches.
        const std::vector<int32_t> component = queue;
        for (int32_t v : component)
            done[v] = 1;
        const auto [a, b] = pseudoDiameter(g, component, mark, queue);
        std::vector<int32_t> best;
        std::pair<int64_t, int64_t> bestMeasure{};
        for (int32_t root : {a, b}) {
            std::vector<int32_t> order = reverseCuthillMcKee(g, root, mark);
            auto m = componentMeasure(g, order, scratch);
            // Pairs compare by their first member, so the swap puts the profile ahead of the band
            // width.
            if (optpro)
                std::swap(m.first, m.second);
            if (best.empty() || m < bestMeasure) {
                best = std::move(order);
                bestMeasure = m;
            }
        }
        // Each component gets a consecutive block of numbers, so its measures do not depend on
        // where the block starts.
        for (int32_t v : best)
            number[v] = next++;
    }
    for (int32_t v = 0; v < n; ++v)
        if (number[v] < 0)
            number[v] = next++;

    std::vector<int32_t> identity(n);
    for (int32_t v = 0; v < n; ++v)
        identity[v] = v;
    auto mNew = bandAndProfile(g, number);
    const auto mOld = bandAndProfile(g, identity);
    // The second measure decides only on a tie: with optpro false, a new (4, 30) is worse than an
    // old (4, 28). Full equality keeps the new numbering.
    const bool worse = optpro ? mNew.second > mOld.second || (mNew.second == mOld.second && mNew.first > mOld.first)
                              : mNew.first > mOld.first || (mNew.first == mOld.first && mNew.second > mOld.second);
    if (worse) {
        number = identity;
        mNew = mOld;
    }
    for (int32_t v = 0; v < n; ++v)
        permut[v] = number[v] + 1;
    *bandwd = static_cast<int32_t>(mNew.first);
    *profil = static_cast<int32_t>(std::min<int64_t>(mNew.second, INT32_MAX));
}
