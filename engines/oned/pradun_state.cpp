/*
 * Owns the one process-wide set of working arrays and sizes it for a number of sections. state()
 * hands out a reference to it, ALOCAPRADUN fills it and LIBMEMPRADUN empties it. The field n ties
 * them together: it takes the section count only once all arrays exist, and is 0 after a release.
 * Nothing here locks the shared object.
 */
#include "pradun_state.h"

#include "sparse/gmres.h"

#include <algorithm>
#include <cstddef>

namespace corvane::pradun {

namespace {

PradunState g_state;

template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
template <class T>
void drop(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

void allocate(PradunState& s, int32_t n)
{
    const std::size_t ns = static_cast<std::size_t>(n), N = 2 * ns;
    // Assembly fills 12 entries per section: for 100 sections, 1200 of the 4000 slots.
    create(s.aval, N * kEntriesPerRow);
    create(s.arow, N * kEntriesPerRow);
    create(s.acol, N * kEntriesPerRow);
    for (auto* v : {&s.rhs, &s.sol, &s.guess, &s.permuted})
        create(*v, N);
    for (auto* v : {&s.roughness, &s.deepest, &s.bandFirst, &s.bandLast, &s.levelEstimate, &s.predicted,
                    &s.velocityEstimate, &s.areaStart, &s.areaPredicted, &s.d1, &s.d2, &s.d3, &s.upstreamDepth,
                    &s.friction, &s.lateral, &s.convSlope, &s.convOffset, &s.storageWidth, &s.dischargeScratch})
        create(*v, ns);
    create(s.rowCount, N + 1);
    // Factors hold twenty entries per row; the Krylov work space is at least
    // what GMRES needs with ten vectors, which exceeds twenty per row for
    // small systems.
    s.factorCapacity = static_cast<int32_t>(N * kEntriesPerRow);
    s.workLength = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(N) * kEntriesPerRow,
                                                          sparse::gmres_work_size(static_cast<int64_t>(N), 10)));
    create(s.alu, static_cast<std::size_t>(s.factorCapacity));
    create(s.jlu, static_cast<std::size_t>(s.factorCapacity));
    create(s.levs, static_cast<std::size_t>(s.factorCapacity));
    create(s.ju, N);
    create(s.iw, 3 * N);
    create(s.iperm, 2 * N);
    create(s.work, static_cast<std::size_t>(s.workLength));
    s.n = n;
}

} // namespace

PradunState& state()
{
    return g_state;
}

// A matching n returns at once and leaves the old values in place, so only a real allocation
// zero-fills.
void ALOCAPRADUN(int32_t n)
{
    if (g_state.n == n)
        return;
    // Releasing first keeps the old and the new arrays from being held together.
    LIBMEMPRADUN();
    try {
        allocate(g_state, n);
    } catch (...) {
        // Drops the arrays created before the failure; n stays 0, so a later call starts afresh.
        LIBMEMPRADUN();
        throw;
    }
}

void LIBMEMPRADUN()
{
    PradunState& s = g_state;
    for (auto* v : {&s.aval,      &s.rhs,           &s.sol,          &s.guess,
                    &s.permuted,  &s.roughness,     &s.deepest,      &s.bandFirst,
                    &s.bandLast,  &s.levelEstimate, &s.predicted,    &s.velocityEstimate,
                    &s.areaStart, &s.areaPredicted, &s.d1,           &s.d2,
                    &s.d3,        &s.upstreamDepth, &s.friction,     &s.lateral,
                    &s.convSlope, &s.convOffset,    &s.storageWidth, &s.dischargeScratch,
                    &s.alu,       &s.work})
        drop(*v);
    for (auto* v : {&s.arow, &s.acol, &s.rowCount, &s.jlu, &s.ju, &s.iw, &s.iperm, &s.levs})
        drop(*v);
    s.factorCapacity = s.workLength = 0;
    // With n at 0, argumentsValid refuses a step that is not flagged as the first.
    s.n = 0;
}

} // namespace corvane::pradun
