/*
 * Prepares a run before its first step: checks node numbers, fills the element tables, builds
 * sorted neighbour lists, groups the elements into colours and derives per-element filter and
 * time-step factors. The order matters, since the finished lists give the coupling positions in
 * EPOS, and the colouring gives the element order from which NFIRST is taken. Nodes, elements and
 * list positions count from 1, blocks, colours and offsets from 0. The failures returned here come
 * before the caller's filter scales are touched.
 */
#include "setup.h"

#include "ordering.h"

#include "element_tables.h"

#include "Kelvra.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane::kelvra {

// v must ascend without duplicates, and positions count from 1. In {3, 7, 9}, 7 gives 2, 8 gives
// -2 and 1 gives 0, so a positive result is a hit and anything else an insertion point.
int sortedSearch(const int32_t* v, int k, int lo, int hi)
{
    // Binary search with the same answer as the halving rules: the position
    // of k, or minus the last position whose value is below k.
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        if (v[m - 1] == k)
            return m;
        if (v[m - 1] < k)
            lo = m + 1;
        else
            hi = m - 1;
    }
    return -hi;
}

// Returns 0, or the first node found with more than kNeighbours distinct neighbours, itself
// included; EPOS and the colours are then not built.
int buildAdjacency(HydroState& s, int NE, const int32_t* Elementos)
{
    std::fill(s.NVIZ.begin(), s.NVIZ.end(), 0);
    std::fill(s.NNVIZ.begin(), s.NNVIZ.end(), 0);
    const Mat<const int32_t> elem{Elementos, NE};
    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        for (int ia = 1; ia <= nk; ++ia) {
            const int na = elem(e, ia);
            int32_t* list = &s.nviz(na, 1);
            int32_t& len = s.NNVIZ[na - 1];
            for (int ib = 1; ib <= nk; ++ib) {
                const int nb = elem(e, ib);
                const int p = len == 0 ? 0 : sortedSearch(list, nb, 1, len);
                if (p > 0)
                    continue;
                // Tested after the search, so a full list still accepts nodes it already holds.
                if (len == kNeighbours)
                    return na;
                // With {3, 9} and nb = 7, p is -1: 9 moves up one place and 7 lands in list[1].
                // The next search relies on this order.
                const int after = -p; // insert at position after + 1
                for (int q = len; q > after; --q)
                    list[q] = list[q - 1];
                list[after] = nb;
                ++len;
            }
        }
    }
    // Coupling positions of every element, once the lists are complete.
    for (int e = 1; e <= NE; ++e) {
        const int nk = elementNodeCount(elem, e);
        // Rows are nine wide whatever the element's node count, so ia = 2, ib = 3 sits at 11. The
        // searches below hit, as the loops above entered every pair.
        int32_t* pos = &s.EPOS[static_cast<std::size_t>(e - 1) * 81];
        for (int ia = 1; ia <= nk; ++ia) {
            const int na = elem(e, ia);
            const int32_t* list = &s.nviz(na, 1);
            const int len = s.NNVIZ[na - 1];
            for (int ib = 1; ib <= nk; ++ib)
                pos[(ia - 1) * 9 + (ib - 1)] = sortedSearch(list, elem(e, ib), 1, len);
        }
    }
    colourElements(s, NE, Elementos);
    return 0;
}

// Greedy colouring of blocks of consecutive elements: each block takes the lowest colour not yet
// seen at its nodes. Two blocks of one colour therefore share no node, and parallel work on them
// cannot meet at one.
void colourElements(HydroState& s, int NE, const int32_t* Elementos)
{
    const Mat<const int32_t> elem{Elementos, NE};
    // Rounded up: with blocks of 4, 10 elements would make 3 blocks, the last holding elements 9
    // and 10.
    const int blocks = (NE + kElementBlock - 1) / kElementBlock;
    auto blockRange = [&](int b, int& first, int& last) {
        first = b * kElementBlock + 1;
        last = std::min(NE, (b + 1) * kElementBlock);
    };
    // Colours of the blocks met so far at each node (a node lies in at most
    // 9 elements of a checked mesh; a block at a node with more gets a colour
    // no other block has).
    const std::size_t NN = s.NFIRST.size();
    std::vector<int32_t> nodeColours(NN * 9, 0);
    std::vector<uint8_t> nodeCount(NN, 0);
    std::vector<int32_t> colour(static_cast<std::size_t>(blocks), 0);
    std::vector<uint8_t> taken;
    int colours = 0;
    for (int b = 0; b < blocks; ++b) {
        // Colours in use are 0..colours - 1. The extra entry stays 0, which ends the search below
        // and gives a block at a full node a colour no earlier block has.
        taken.assign(static_cast<std::size_t>(colours) + 1, 0);
        int first, last;
        blockRange(b, first, last);
        bool full = false; // a node whose list is full: a colour of its own
        for (int e = first; e <= last; ++e)
            for (int k = 1; k <= elementNodeCount(elem, e); ++k) {
                const std::size_t n = static_cast<std::size_t>(elem(e, k) - 1);
                full = full || nodeCount[n] == 9;
                for (int m = 0; m < nodeCount[n]; ++m)
                    taken[static_cast<std::size_t>(nodeColours[9 * n + m])] = 1;
            }
        int c = full ? colours : 0;
        while (taken[static_cast<std::size_t>(c)] != 0)
            ++c;
        colour[static_cast<std::size_t>(b)] = c;
        colours = std::max(colours, c + 1);
        for (int e = first; e <= last; ++e)
            for (int k = 1; k <= elementNodeCount(elem, e); ++k) {
                const std::size_t n = static_cast<std::size_t>(elem(e, k) - 1);
                bool present = false;
                for (int m = 0; m < nodeCount[n]; ++m)
                    present = present || nodeColours[9 * n + m] == c;
                if (!present && nodeCount[n] < 9)
                    nodeColours[9 * n + nodeCount[n]++] = c;
            }
    }
    // Blocks by colour, in block order within a colour; their elements in
    // element order.
    s.COLOURSTART.assign(static_cast<std::size_t>(colours) + 1, 0);
    // Counting sort: block colours {0, 1, 0} give COLOURSTART {0, 2, 3} and block order 0, 2, 1.
    // COLOURSTART counts places in that order, while BLOCKSTART counts elements in EORDER; both
    // carry a closing entry for the last range.
    for (int b = 0; b < blocks; ++b)
        ++s.COLOURSTART[static_cast<std::size_t>(colour[static_cast<std::size_t>(b)]) + 1];
    for (int c = 0; c < colours; ++c)
        s.COLOURSTART[static_cast<std::size_t>(c) + 1] += s.COLOURSTART[static_cast<std::size_t>(c)];
    std::vector<int32_t> order(static_cast<std::size_t>(blocks));
    std::vector<int32_t> next(s.COLOURSTART.begin(), s.COLOURSTART.end() - 1);
    for (int b = 0; b < blocks; ++b)
        order[static_cast<std::size_t>(next[static_cast<std::size_t>(colour[static_cast<std::size_t>(b)])]++)] = b;
    s.EORDER.assign(static_cast<std::size_t>(NE), 0);
    s.BLOCKSTART.assign(static_cast<std::size_t>(blocks) + 1, 0);
    int at = 0;
    for (int k = 0; k < blocks; ++k) {
        s.BLOCKSTART[static_cast<std::size_t>(k)] = at;
        int first, last;
        blockRange(order[static_cast<std::size_t>(k)], first, last);
        for (int e = first; e <= last; ++e)
            s.EORDER[static_cast<std::size_t>(at++)] = e;
    }
    s.BLOCKSTART[static_cast<std::size_t>(blocks)] = at;
    // The first element of each node in that order.
    std::fill(s.NFIRST.begin(), s.NFIRST.end(), 0);
    // 0 marks a node not met yet, so a node in no element keeps it.
    for (const int32_t e : s.EORDER)
        for (int k = 1; k <= elementNodeCount(elem, e); ++k) {
            int32_t& firstOf = s.NFIRST[static_cast<std::size_t>(elem(e, k) - 1)];
            if (firstOf == 0)
                firstOf = e;
        }
}

namespace {

// Every node number the step will index lies in 1..NN.
bool nodeNumbersInRange(const StepArgs& a)
{
    auto ok = [&](int n) { return n >= 1 && n <= a.NN; };
    const Mat<const int32_t> elem{a.Elementos, a.NE};
    for (int e = 1; e <= a.NE; ++e)
        for (int k = 1; k <= elementNodeCount(elem, e); ++k)
            if (!ok(elem(e, k)))
                return false;
    for (int i = 0; i < a.NN1; ++i)
        if (!ok(a.NBV1[i]))
            return false;
    for (int j = 0; j < a.NN2; ++j)
        if (!ok(a.NBV2[j]))
            return false;
    return true;
}

} // namespace

RunShape runShapeOf(const StepArgs& a)
{
    // Filled by position: the order must match the members of RunShape, and swapping two integers
    // would compile unnoticed.
    return {a.NN, a.NE, a.NEQ, a.NN1, a.NPV, a.Tipo3D, a.Solver, a.MetodoSolucao, a.ModoIntegracao};
}

int firstCallSetup(StepArgs& a, HydroState& s)
{
    // Comes first because the set-up below uses these numbers as indices unchecked.
    if (!nodeNumbersInRange(a))
        return KELVRA_INTERNAL_FAILURE;
    allocateState(runShapeOf(a));
    // A new run (or its start again): no factor of another matrix is reused.
    PreconditionerReuse& reuse = s.reuse;
    reuse.valid = false;
    reuse.solves = reuse.redone = reuse.factorisations = reuse.products = 0;
    reuse.factorSeconds = reuse.krylovSeconds = reuse.sweepSeconds = reuse.productSeconds = 0.0;

    if (a.MetodoSolucao == 0)
        ELTABQ(s, a.NE, a.Elementos, a.ModoIntegracao, a.X, a.Y);
    else
        ELTABN(s, a.NE, a.Elementos, a.X, a.Y);

    // On failure NumIteracoes carries the node number to the caller.
    if (const int node = buildAdjacency(s, a.NE, a.Elementos); node != 0) {
        *a.NumIteracoes = node;
        return KELVRA_TOO_MANY_NEIGHBOURS;
    }
    buildPattern(s, a.NN);
    if (a.Solver != 1)
        orderUnknowns(s, a.NN);
    s.threads.resize(stepThreadCount());

    // The caller keeps the converted scales; a set-up repeated within the run
    // (the caller went back to its start) must not square them again.
    if (!s.filterScalesConverted) {
        *a.Sfwx = *a.Sfwx * *a.Sfwx / 12.0;
        *a.Sfwy = *a.Sfwy * *a.Sfwy / 12.0;
        *a.Sfwt = *a.Sfwt * *a.Sfwt / 12.0;
        // A scale of 6 becomes 36 / 12 = 3; converted twice it would be 0.75. The early returns
        // above leave flag and scales as they were, so a later attempt still converts them.
        s.filterScalesConverted = true;
    }

    const Mat<const int32_t> elem{a.Elementos, a.NE};
    for (int e = 1; e <= a.NE; ++e) {
        const bool quad = elem(e, 7) != 0;
        const int nc = quad ? 4 : 3;
        double x[4], y[4];
        for (int c = 0; c < nc; ++c) {
            x[c] = a.X[elem(e, c + 1) - 1];
            y[c] = a.Y[elem(e, c + 1) - 1];
        }
        double dx, dy;
        if (quad) {
            // Half the longest side projected on x, diagonals left out: a 10 by 4 rectangle along
            // the axes gives dx = 5 and dy = 2.
            dx = 0.5 * std::max({std::fabs(x[2] - x[3]), std::fabs(x[3] - x[0]), std::fabs(x[1] - x[2]),
                                 std::fabs(x[0] - x[1])});
            dy = 0.5 * std::max({std::fabs(y[2] - y[3]), std::fabs(y[3] - y[0]), std::fabs(y[1] - y[2]),
                                 std::fabs(y[0] - y[1])});
        } else {
            dx = 0.5 * std::max({std::fabs(x[2] - x[0]), std::fabs(x[2] - x[1]), std::fabs(x[1] - x[0])});
            dy = 0.5 * std::max({std::fabs(y[2] - y[0]), std::fabs(y[2] - y[1]), std::fabs(y[1] - y[0])});
        }
        // Needs the converted scales: Sfwx = 3 and dx = 5 give 75.
        s.VEA[e - 1] = *a.Sfwx * dx * dx;
        s.VEB[e - 1] = *a.Sfwy * dy * dy;
        // dx and dy must be above 0, which holds for an element with area. dx = 5 and dy = 2 give
        // 0.539 DT.
        a.DTELE[e - 1] = a.DT * std::sqrt(1.0 / (dx * dx) + 1.0 / (dy * dy));
    }
    return 0;
}

} // namespace corvane::kelvra
