/*
 * Holds the library's single state, sizes its arrays and frees them at the end of a run.
 */
#include "swelkin_state.h"

namespace corvane::swelkin {

void RowState::resize(const Grid& g)
{
    breaking.assign(g.NPTS, 0);
    wet.assign(g.NPTS, 0);
    sxxLine.assign(g.NR, 0.0);
    sxyLine.assign(g.NR, 0.0);
    eta.assign(g.NR, 0.0);
}

void SpectralCoefficients::resize(int32_t F, int32_t points)
{
    // Frequency f starts at f * points; the cast keeps the product from overflowing 32 bits.
    for (auto* v : {&k, &sigma, &cg, &n, &linDamp, &friction, &sinhKd})
        v->assign(static_cast<size_t>(F) * points, 0.0);
    for (auto* v : {&d, &U, &V})
        v->assign(points, 0.0);
    kbar.assign(F, 0.0);
}

State& state()
{
    // Built on the first call and kept until the program ends.
    static State s;
    return s;
}

namespace {

void releaseCommon(State& s)
{
    s.gridReady = false;
    s.grid = Grid{};
    s.fiwave = 0;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<Component>().swap(s.components);
    std::vector<int32_t>().swap(s.firstComponent);
}

} // namespace

void releaseMono()
{
    State& s = state();
    releaseCommon(s);
    s.mono = MonoState{};
}

void releaseSpectral()
{
    State& s = state();
    releaseCommon(s);
    s.spectral = SpectralState{};
}

} // namespace corvane::swelkin
