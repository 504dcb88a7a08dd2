// The working arrays of one particle run, held by the library from the set-up
// to the release export, and the engine's one uniform random generator.
#pragma once

#include "quadtree.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <random>
#include <vector>

namespace corvane::driftan {

// One module array: allocated zero-filled by the first call that needs it,
// kept with that size until released.
template <class T>
struct Held {
    std::vector<T> v;
    bool allocated = false;

    T& operator()(int i) { return v[static_cast<std::size_t>(i - 1)]; }
    T* data() { return v.data(); }
    void release()
    {
        std::vector<T>().swap(v);
        allocated = false;
    }
};

struct RunState {
    // Containment barriers (leader VOLPASSO).
    Held<double> VOLPASSO, MASSACONT;
    Held<int32_t> NPCONT;
    // Slots and in-group positions of the particles inside one barrier.
    Held<int64_t> LISTASLOT, LISTAPOS;
    // Per particle (leader LISTAREM).
    Held<int32_t> LISTAREM;
    Held<double> PROFCAM, HPART, FSUSP;
    // Whether element e belongs to region r, at (e - 1) + (r - 1) NE, built
    // by the first step from the regions' element lists.
    Held<uint8_t> REGIAOELEM;
    // Land boundary and concentration cells (leader NOSTERRA), with the
    // group tables (leader GRUPOELEM).
    Held<int32_t> NOSTERRA, ELEMTERRA, ELEMCONC, NDIVXCONC, NDIVYCONC, GRUPOELEM;
    Held<double> COEFTERRA, XMINGRUPO, YMINGRUPO, XMAXGRUPO, YMAXGRUPO;
    // Concentration field (leader HCONC).
    Held<double> HCONC, PESOCEL, CONCCEL;
    Held<int32_t> LISTACEL;
    // Buckets of the cell centres: heads and links, NRCONC each.
    Held<int32_t> CELLHEAD, CELLNEXT;
    // The element quadtree the set-up built (its cells in TREE), which the
    // steps search; the caller's ARVORE holds only its first 2 NE cells.
    std::vector<int16_t> TREE;
    Quadtree tree;
    bool treeBuilt = false;

    int32_t NELEMTERRA = 0;
    // Sizes the group tables were allocated with: elements and groups.
    int groupRows = 0, groupColumns = 0;

    std::mt19937_64 generator;
};

// The library's run.
RunState& runState();

// Allocates a (zero-filled, n entries) unless it is allocated already.
// Returns 0 and writes 0 into ierro, or the failure code (also written).
template <class T>
int allocate(Held<T>& a, std::size_t n, int code, int32_t* ierro)
{
    if (a.allocated)
        return 0;
    try {
        a.v.assign(n, T{});
    } catch (const std::bad_alloc&) {
        *ierro = code;
        return code;
    }
    a.allocated = true;
    *ierro = 0;
    return 0;
}

// Releases every held array in the order of its group: containment, per
// particle, land boundary and cell tables with the group tables, then the
// concentration field. Safe at any time.
void releaseRun();

// A uniform number on [0, 1) from the engine's generator.
double uniform();

// Seeds the engine's generator (tests only; a run never seeds it).
void seedGenerator(uint64_t seed);

} // namespace corvane::driftan
