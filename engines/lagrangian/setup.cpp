// INILADT: the set-up of a particle run.
#include "setup.h"

#include "conc_cells.h"
#include "state.h"

#include <algorithm>
#include <vector>

namespace corvane::driftan {

namespace {

// Node slots per element in NOSTERRA and COEFTERRA; the allocation and the indexing in
// landBoundaryTables both rely on it.
constexpr int kLandSlots = 4;

// First particle of group g: after the blocks of groups 1..g-1.
int groupStart(const SetupArgs& a, int g)
{
    int p = 0;
    for (int k = 1; k < g; ++k)
        p += a.NPGRP[k - 1];
    return p;
}

void meshExtents(const SetupArgs& a)
{
    const Mesh m = meshOf(a);
    for (int e = 1; e <= a.ne; ++e)
        elementExtent(m, e, a.DXELEM[e - 1], a.DYELEM[e - 1]);
}

// Sized for the worst case, in which every element touches land. The first failure ends the
// sequence and its code goes back to the caller.
int allocateLandTables(RunState& s, int ne, int32_t* ierro)
{
    const std::size_t n = static_cast<std::size_t>(ne);
    if (int c = allocate(s.ELEMTERRA, n, DRIFTAN_ALLOC_ELEMTERRA, ierro))
        return c;
    if (int c = allocate(s.NOSTERRA, n * kLandSlots, DRIFTAN_ALLOC_NOSTERRA, ierro))
        return c;
    return allocate(s.COEFTERRA, n * kLandSlots, DRIFTAN_ALLOC_COEFTERRA, ierro);
}

void releaseData(const SetupArgs& a)
{
    // An entry's mass over one time step is split evenly among its particles: qe = 2, dt = 10, ci
    // = 3 and np = 6 give 10 each. An entry with np = 0 keeps its MASSAPART, which avoids dividing
    // by zero.
    for (int i = 0; i < a.nentfonte; ++i) {
        a.NPLANC[i] = a.np[i];
        if (a.np[i] != 0)
            a.MASSAPART[i] = a.qe[i] * a.dt * a.ci[i] / a.np[i];
    }
}

// The elements of the resuspended group's particles, searched from the root.
void locateResuspended(const SetupArgs& a, const Quadtree& tree)
{
    const int g = a.ngrpfonte;
    if (g < 1)
        return;
    const int first = (a.nentfonte > 1 && a.nentfonte <= a.ngrpfonte) ? groupStart(a, a.nentfonte) : 0;
    const Mesh m = meshOf(a);
    for (int i = 0; i < a.NPGRP[g - 1]; ++i) {
        const int p = first + i;
        // Reset for each particle, since the search skips the element passed in and leaves it
        // unchanged on failure. A particle found in no element therefore gets 0.
        int16_t e = 0;
        LOCALIZAELEMENTO(tree, m, a.XP[p], a.YP[p], e);
        a.ELEMP[p] = e;
    }
}

int buildCells(const SetupArgs& a, const Quadtree& tree)
{
    CellInput in;
    in.mesh = meshOf(a);
    in.tree = &tree;
    in.nf = a.nentfonte;
    in.entries = a.nentfonte + a.nregioes;
    in.ngrp = a.ngrp;
    in.NC = a.NRCONC;
    in.NVIZMAX = a.NVIZMAX;
    in.AREAELEM = a.AREAELEM;
    in.DXELEM = a.DXELEM;
    in.DYELEM = a.DYELEM;
    in.NPGRP = a.NPGRP;
    in.ELEMP = a.ELEMP;
    in.pluma = a.pluma;
    in.x = a.XP;
    in.y = a.YP;
    const CellOutput out{a.ELEMCELULA, a.RCONC, a.npconc, a.MARCAELEM, a.VIZELEM, a.nviz};
    int32_t nsub = a.nsubdiv; // the raised lower bound stays inside the engine
    // The code is kept while the neighbour count is set back to zero, which happens whether or not
    // the cells were built.
    const int code = MONTACELULASCONC(in, nsub, out, a.ierro);
    *a.nviz = 0;
    return code;
}

} // namespace

// Marks the open boundary nodes in a table indexed by node number, then lists in ascending order
// the elements with a marked node in columns 1-4. Each element appears once, and the entries after
// the count stay 0.
void openBoundaryElements(const SetupArgs& a)
{
    std::vector<char> open(static_cast<std::size_t>(a.nn) + 1, 0);
    for (int i = 0; i < a.NN1; ++i)
        if (a.NBV1[i] >= 1 && a.NBV1[i] <= a.nn)
            open[static_cast<std::size_t>(a.NBV1[i])] = 1;
    const Mesh m = meshOf(a);
    std::fill(a.ELEMABERTA, a.ELEMABERTA + a.ne, int16_t{0});
    int count = 0;
    for (int e = 1; e <= a.ne; ++e) {
        bool touches = false;
        for (int col = 1; col <= 4 && !touches; ++col) {
            const int n = m.node(e, col);
            // The range test must come first: it keeps a column value outside 1..nn from being
            // used as an index into the marks.
            touches = n >= 1 && n <= a.nn && open[static_cast<std::size_t>(n)];
        }
        if (touches)
            a.ELEMABERTA[count++] = static_cast<int16_t>(e);
    }
    *a.NELEMABERTA = count;
}

// Builds one compact row per element with a corner on the land boundary: its number, up to four
// nodes and their coefficients. The tables must already have been sized by allocateLandTables.
void landBoundaryTables(const SetupArgs& a)
{
    RunState& s = runState();
    std::fill(s.ELEMTERRA.v.begin(), s.ELEMTERRA.v.end(), 0);
    std::fill(s.NOSTERRA.v.begin(), s.NOSTERRA.v.end(), 0);
    std::fill(s.COEFTERRA.v.begin(), s.COEFTERRA.v.end(), 0.0);
    // Positions of each node in the land list, in list order (a node listed
    // twice is matched twice).
    std::vector<int> start(static_cast<std::size_t>(a.nn) + 2, 0), at;
    // Counts go one place beyond the node, so that after the running sum node n owns positions
    // start[n] up to, but not including, start[n + 1]. The list 5, 7, 5 gives start[5] = 0,
    // start[6] = 2 and start[8] = 3, and at becomes 0, 2, 1.
    for (int j = 0; j < a.NN2; ++j)
        if (a.NBV2[j] >= 1 && a.NBV2[j] <= a.nn)
            ++start[static_cast<std::size_t>(a.NBV2[j]) + 1];
    for (std::size_t n = 1; n < start.size(); ++n)
        start[n] += start[n - 1];
    at.assign(static_cast<std::size_t>(start.back()), 0);
    // A separate copy serves as the write cursors, because the element loop still needs start
    // unchanged.
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int j = 0; j < a.NN2; ++j)
        if (a.NBV2[j] >= 1 && a.NBV2[j] <= a.nn)
            at[static_cast<std::size_t>(fill[static_cast<std::size_t>(a.NBV2[j])]++)] = j;

    const Mesh m = meshOf(a);
    int entries = 0;
    for (int e = 1; e <= a.ne; ++e) {
        int slots = 0;
        for (int k = 1; k <= m.corners(e); ++k) {
            const int n = m.node(e, k);
            if (n < 1 || n > a.nn)
                continue;
            for (int q = start[static_cast<std::size_t>(n)]; q < start[static_cast<std::size_t>(n) + 1]; ++q) {
                if (slots == kLandSlots)
                    break; // a closed contour repeats its first node: four slots hold every corner
                // Rows are numbered by entries, not by element, and the slots of a row lie ne
                // apart. With ne = 100, the second slot of the third row is at index 102.
                const std::size_t cell = static_cast<std::size_t>(entries) + static_cast<std::size_t>(slots) * a.ne;
                s.NOSTERRA.v[cell] = n;
                // The coefficient belongs to the position in the land list, so a node listed twice
                // can bring two different values.
                s.COEFTERRA.v[cell] = a.coefAbs[at[static_cast<std::size_t>(q)]];
                ++slots;
            }
        }
        // The row advances only when something was stored; otherwise the next element uses the
        // same row.
        if (slots > 0)
            s.ELEMTERRA.v[static_cast<std::size_t>(entries++)] = e;
    }
    s.NELEMTERRA = entries;
}

// Element numbers live in 16-bit tables; so do the boundary node lists, whose
// entries wrap to numbers outside 1..NN when a boundary node lies beyond
// them.
bool fitsSixteenBits(const SetupArgs& a)
{
    if (a.ne > kMaxMeshEntities)
        return false;
    auto valid = [&](const int16_t* list, int n) {
        for (int i = 0; i < n; ++i)
            if (list[i] < 1 || list[i] > a.nn)
                return false;
        return true;
    };
    return valid(a.NBV1, a.NN1) && valid(a.NBV2, a.NN2);
}

// Runs the set-up in dependency order and stops at the first failure. Seeding needs the tree, the
// areas and the extents, and the concentration cells come last because they take the particles'
// groups and elements as input.
int setUpRun(const SetupArgs& a)
{
    releaseRun();
    if (!fitsSixteenBits(a))
        return *a.ierro = DRIFTAN_MESH_TOO_LARGE;
    // A continued run keeps the deposit grid it was given; the same condition guards MASSASEDP and
    // the seeding below.
    if (a.icontinua == 0 && a.ndivSedX > 0 && a.ndivSedY > 0)
        std::fill(a.SEDGRID, a.SEDGRID + static_cast<long>(a.ndivSedX) * a.ndivSedY, 0.0);

    const Mesh m = meshOf(a);
    RunState& s = runState();
    Quadtree& tree = s.tree;
    const int treeCode = MONTAARVORE(m, a.ARVORE, tree, &s.TREE);
    // The flag and the box are written before the code is tested, so the caller receives the box
    // even when the tree could not be completed.
    s.treeBuilt = treeCode == 0;
    *a.xminmalha = tree.box.xmin;
    *a.yminmalha = tree.box.ymin;
    *a.dxmalha = tree.box.W;
    *a.dymalha = tree.box.H;
    if (treeCode)
        return *a.ierro = treeCode;
    if (a.nn > 0) {
        AREAELEMENTOS(m, a.AREAELEM);
        meshExtents(a);
    } else { // no node to measure an element by
        std::fill(a.AREAELEM, a.AREAELEM + a.ne, 0.0);
        std::fill(a.DXELEM, a.DXELEM + a.ne, 0.0);
        std::fill(a.DYELEM, a.DYELEM + a.ne, 0.0);
    }
    // Here ierro is handed down to the allocation, so this branch returns the code without
    // assigning it, unlike its neighbours.
    if (int code = allocateLandTables(s, a.ne, a.ierro))
        return code;
    openBoundaryElements(a);
    landBoundaryTables(a);
    // A negative NPM would put the end of the range before its start, hence the lower bound of 0.
    if (a.icontinua == 0)
        std::fill(a.MASSASEDP, a.MASSASEDP + std::max(a.NPM, 0), 0.0);
    if (a.nregioes > 0 && a.icontinua == 0)
        if (int code = seedRegions(a, tree))
            return *a.ierro = code;
    releaseData(a);
    // Must precede buildCells, which reads ELEMP.
    if (a.iressusp == 1)
        locateResuspended(a, tree);
    return buildCells(a, tree);
}

} // namespace corvane::driftan
