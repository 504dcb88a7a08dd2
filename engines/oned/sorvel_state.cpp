/*
 * Owns the one set of working arrays behind the transport step and sizes it in two stages: the
 * per-section and entry arrays for a given n, then the solver arrays from the n stored by that
 * first stage. A release empties both groups and sets n back to 0, so ALOCASORVEL has to run again
 * before ensureSolverArrays has a size to work from.
 */
#include "sorvel_state.h"

#include "sparse/gmres.h"

#include <algorithm>
#include <cstddef>

namespace corvane::sorvel {

namespace {

SorvelState g_state;

template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

template <class T>
void drop(std::vector<T>& v)
{
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<T>().swap(v);
}

void allocate(SorvelState& s, int32_t n)
{
    const std::size_t ns = static_cast<std::size_t>(n);
    for (auto* v : {&s.Kr, &s.S, &s.guess, &s.filterBuffer, &s.G, &s.upN, &s.upP, &s.nChl, &s.pChl, &s.H})
        create(*v, ns);
    create(s.aval, ns * kEntriesPerSection);
    create(s.arow, ns * kEntriesPerSection);
    create(s.acol, ns * kEntriesPerSection);
    // Stored last, so n names a size only once the arrays above exist.
    s.n = n;
}

} // namespace

SorvelState& state()
{
    return g_state;
}

void ALOCASORVEL(int32_t n)
{
    if (g_state.n == n && !g_state.Kr.empty())
        return;
    // This also drops the solver arrays; ensureSolverArrays tests alu for emptiness, so it would
    // otherwise keep arrays sized for the old n.
    LIBMEMSORVEL();
    try {
        allocate(g_state, n);
    } catch (...) {
        LIBMEMSORVEL();
        throw;
    }
}

void ensureSolverArrays(SorvelState& s)
{
    if (!s.alu.empty())
        return;
    const std::size_t ns = static_cast<std::size_t>(s.n);
    // Three entries per row at most: the conversion's counts need n + 1.
    create(s.rowCount, 3 * ns + 1);
    s.factorCapacity = kFactorPerSection * s.n;
    // The Krylov work space is at least what GMRES needs with ten vectors,
    // which exceeds twenty per section for small systems.
    s.workLength = static_cast<int32_t>(
        std::max<int64_t>(20 * static_cast<int64_t>(s.n), sparse::gmres_work_size(static_cast<int64_t>(s.n), 10)));
    create(s.alu, static_cast<std::size_t>(s.factorCapacity));
    create(s.jlu, static_cast<std::size_t>(s.factorCapacity));
    create(s.ju, ns + 1);
    create(s.jw, 3 * ns);
    create(s.work, static_cast<std::size_t>(s.workLength));
    create(s.sol, ns);
}

void LIBMEMSORVEL()
{
    SorvelState& s = g_state;
    for (auto* v : {&s.Kr, &s.S, &s.guess, &s.filterBuffer, &s.G, &s.upN, &s.upP, &s.nChl, &s.pChl, &s.H, &s.aval,
                    &s.alu, &s.work, &s.sol})
        drop(*v);
    for (auto* v : {&s.arow, &s.acol, &s.rowCount, &s.jlu, &s.ju, &s.jw})
        drop(*v);
    s.factorCapacity = s.workLength = 0;
    s.n = 0;
}

} // namespace corvane::sorvel
