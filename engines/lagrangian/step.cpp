/*
 * Carries out one particle time step on the caller's arrays. The first call allocates the working
 * arrays in the library's RunState; each call then builds a Step over the arguments and that
 * state, and the phases work on it one after another. They share the particle count N, which is
 * summed from NPGRP before the first phase. A nonzero code from a phase ends the step at once and
 * is stored in ierro. The concentration field comes last and is left out when isemconc is nonzero.
 */
#include "step.h"

#include <algorithm>

namespace corvane::driftan {

namespace {

// Capacity of the footprint lists of the concentration phase.
constexpr std::size_t kFootprintCells = 100000;

// The element lists of the regions as a table, so that the residence test
// of a region particle costs one look-up.
int regionMembership(const StepArgs& a, RunState& s)
{
    // A negative count would become a huge size_t, so it is held at zero before the conversion.
    const std::size_t ne = static_cast<std::size_t>(std::max(a.ne, 0));
    if (int c = allocate(s.REGIAOELEM, ne * static_cast<std::size_t>(a.nregioes), DRIFTAN_ALLOC_NOSTERRA, a.ierro))
        return c;
    for (int r = 1; r <= a.nregioes; ++r)
        for (int j = 1; j <= a.nelem[r - 1]; ++j) {
            // Both tables hold one column of ne entries per region. With ne = 100, entry j = 3 of
            // region 2 is read at 2 + 100 = 102; if it names element 7, cell 6 + 100 = 106 is set.
            // Element numbers outside 1..ne are passed over, and a repeated one sets the same cell
            // again.
            const int e = a.egrp[(j - 1) + static_cast<std::ptrdiff_t>(r - 1) * a.ne];
            if (e >= 1 && e <= a.ne)
                s.REGIAOELEM.v[static_cast<std::size_t>(e - 1) + static_cast<std::size_t>(r - 1) * ne] = 1;
        }
    return 0;
}

// The step's working arrays, allocated by the first call of a run in this
// order; later calls find them allocated and keep their sizes.
int allocateStepArrays(const StepArgs& a, RunState& s)
{
    const std::size_t npm = static_cast<std::size_t>(std::max(a.NPM, 0));
    int32_t* e = a.ierro;
    if (a.ncontencao > 0) {
        const std::size_t nb = static_cast<std::size_t>(a.ncontencao);
        if (int c = allocate(s.VOLPASSO, nb, DRIFTAN_ALLOC_VOLPASSO, e))
            return c;
        if (int c = allocate(s.MASSACONT, nb, DRIFTAN_ALLOC_MASSACONT, e))
            return c;
        if (int c = allocate(s.NPCONT, nb, DRIFTAN_ALLOC_NPCONT, e))
            return c;
        // One barrier may hold every particle, so both lists get a place for each slot.
        if (int c = allocate(s.LISTASLOT, npm, DRIFTAN_ALLOC_LIST_SLOTS, e))
            return c;
        if (int c = allocate(s.LISTAPOS, npm, DRIFTAN_ALLOC_LIST_POSITIONS, e))
            return c;
    }
    if (a.NRCONC > 0) {
        if (int c = allocate(s.HCONC, static_cast<std::size_t>(a.NRCONC), DRIFTAN_ALLOC_HCONC, e))
            return c;
        if (int c = allocate(s.LISTACEL, kFootprintCells, DRIFTAN_ALLOC_LISTACEL, e))
            return c;
        if (int c = allocate(s.PESOCEL, kFootprintCells, DRIFTAN_ALLOC_PESOCEL, e))
            return c;
        if (int c = allocate(s.CONCCEL, kFootprintCells, DRIFTAN_ALLOC_CONCCEL, e))
            return c;
        // The bucket arrays have no failure code of their own and report HCONC's.
        if (int c = allocate(s.CELLHEAD, static_cast<std::size_t>(a.NRCONC), DRIFTAN_ALLOC_HCONC, e))
            return c;
        if (int c = allocate(s.CELLNEXT, static_cast<std::size_t>(a.NRCONC), DRIFTAN_ALLOC_HCONC, e))
            return c;
    }
    // Before LISTAREM, which marks the arrays of the step as allocated.
    if (a.nregioes > 0)
        if (int c = regionMembership(a, s))
            return c;
    if (int c = allocate(s.LISTAREM, npm, DRIFTAN_ALLOC_NOSTERRA, e))
        return c;
    if (int c = allocate(s.PROFCAM, static_cast<std::size_t>(std::max(a.ncamadas, 0)), DRIFTAN_ALLOC_COEFTERRA, e))
        return c;
    if (int c = allocate(s.HPART, npm, DRIFTAN_ALLOC_ELEMTERRA, e))
        return c;
    return allocate(s.FSUSP, npm, DRIFTAN_ALLOC_FSUSP, e);
}

// A continued run's stored particles get their elements from their
// positions; a particle outside the mesh keeps the stored element.
void relocateStoredParticles(Step& st)
{
    const StepArgs& a = st.a;
    int total = 0;
    for (int g = 1; g <= a.ngrp; ++g)
        total += a.NPGRP[g - 1];
    // The bound keeps the loop inside the NPM slots even if the stored group counts add up to
    // more.
    for (int p = 1; p <= std::min(total, a.NPM); ++p) {
        // The search writes to a local, so ELEMP changes only when an element was found.
        int16_t elem = 0;
        if (LOCALIZAELEMENTO(st.tree, st.mesh, a.XP[p - 1], a.YP[p - 1], elem) == 1)
            a.ELEMP[p - 1] = elem;
    }
}

// Prepares the slots at ipasso 1, before the particles are counted and any phase runs.
void firstStep(Step& st)
{
    const StepArgs& a = st.a;
    if (a.icontinua == 1)
        relocateStoredParticles(st);
    int S = 0;
    for (int g = std::max(a.ifonte1, 1); g <= a.ngrp; ++g)
        S += a.NPGRP[g - 1];
    // The clamp holds the fill within 0..NPM entries: a sum of 120 with NPM = 100 clears 100.
    std::fill_n(st.s.HPART.data(), std::clamp(S, 0, a.NPM), 0.0);
}

} // namespace

// Gathers what the phases read: mesh, search tree, step time and deposit cell sizes. N and nrem
// start at zero, so the caller has to sum N itself.
Step::Step(const StepArgs& args, RunState& state)
    : a(args), s(state), mesh{args.ne, args.nn, args.Elementos, args.X, args.Y}
{
    if (state.treeBuilt) {
        tree = state.tree;
    } else {
        // No set-up in this run: the tree the caller's array holds.
        tree.words = const_cast<int16_t*>(args.ARVORE);
        // With ne = 500 the capacity is 1000 cells, or kMaxTreeCells if that is smaller. A mesh
        // with elements counts one cell as used, an empty mesh none.
        tree.capacity = std::min(2 * args.ne, kMaxTreeCells);
        tree.used = args.ne > 0 ? 1 : 0;
    }
    // Taken from this call's arguments for either tree, so it replaces the box copied with the
    // set-up's tree.
    tree.box = {*args.xminmalha, *args.yminmalha, *args.dxmalha, *args.dymalha};
    t = args.t0 + args.ipasso * args.dt;
    // Both divisions need counts of at least 1, which this test ensures; otherwise dxs and dys
    // stay 0.
    if (depositGrid()) {
        dxs = (args.xmaxsed - args.xminsed) / args.ndivSedX;
        dys = (args.ymaxsed - args.yminsed) / args.ndivSedY;
    }
}

// Summed afresh from NPGRP, so a value kept from before an insertion or removal is stale. With
// counts 5, 3 and 4, offset(3) is 8, and position k of group 3 is slot 8 + k.
int Step::offset(int g) const
{
    int off = 0;
    for (int h = 1; h < g; ++h)
        off += a.NPGRP[h - 1];
    return off;
}

// The first kind that matches decides. Only the first two have a mass per particle; the groups of
// a source entry share one mass and k is not used.
double Step::initialMass(int g, int k) const
{
    if (resuspended(g))
        return a.MASSARES[k - 1];
    // With ngrpfonte = 2 and npm = 1000, position 5 of group 4 is read at 4 + 1000 = 1004.
    if (region(g))
        return a.MASSAORIG[(k - 1) + static_cast<std::ptrdiff_t>(g - a.ngrpfonte - 1) * a.npm];
    return a.MASSAPART[motionEntry(g) - 1];
}

// TRESID is indexed by seeding slot, not by position: removals close the gaps in SLOTREG but leave
// TRESID in place, so k has to be mapped through SLOTREG. Valid for region groups only, since a
// smaller g gives a negative column.
double* Step::residence(int g, int k) const
{
    const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(g - a.ngrpfonte - 1) * a.npm;
    const int slot = a.SLOTREG[(k - 1) + column];
    if (slot < 1 || slot > a.npm)
        return nullptr;
    return &a.TRESID[(slot - 1) + column];
}

int stepRun(const StepArgs& a)
{
    *a.ierro = 0;
    // The state outlives the call, so LISTAREM is found allocated from the second step on.
    RunState& s = runState();
    if (!s.LISTAREM.allocated)
        if (int code = allocateStepArrays(a, s))
            return *a.ierro = code;
    *a.ierro = 0;
    Step st(a, s);
    std::fill(s.LISTAREM.v.begin(), s.LISTAREM.v.end(), 0);
    *a.NREGFORA = 0;
    if (a.ipasso == 1)
        firstStep(st);
    for (int g = 1; g <= a.ngrp; ++g)
        st.N += a.NPGRP[g - 1];
    using Phase = int (*)(Step&);
    for (Phase phase : {releaseParticles, resuspendParticles})
        if (int code = phase(st))
            return *a.ierro = code;
    // Follows release and resuspension, so whatever those phases left in FSUSP is overwritten, and
    // motion starts with 1 in every slot, used or not.
    std::fill(s.FSUSP.v.begin(), s.FSUSP.v.end(), 1.0);
    for (Phase phase : {moveParticles, decayParticles, containParticles})
        if (int code = phase(st))
            return *a.ierro = code;
    if (a.isemconc != 0)
        return 0;
    return *a.ierro = concentrationField(st);
}

} // namespace corvane::driftan
