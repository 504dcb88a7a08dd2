// Inserting and removing particle slots: the caller's eleven per-particle
// arrays and the engine's FSUSP and HPART always move together.
#include "step.h"

#include <algorithm>

namespace corvane::driftan {

namespace {

template <class F>
void eachParticleArray(Step& st, F&& f)
{
    const StepArgs& a = st.a;
    f(a.ELEMP);
    for (double* v : {a.XP, a.YP, a.XPANT, a.YPANT, a.TNASC, a.MASSAP, a.VARX, a.VARY, a.MASSAABS, a.MASSASEDP,
                      st.s.FSUSP.data(), st.s.HPART.data()})
        f(v);
}

// Closes the gaps of the listed positions (increasing, 1-based, inside the
// block after base) of v: the slots after each listed one, up to the next
// listed one or past total, move down by the number of listed ones so far.
template <class T>
void closeGaps(T* v, int base, int total, const int32_t* L, int c)
{
    for (int j = 1; j <= c; ++j) {
        const int first = base + L[j - 1] + 1;
        const int end = j < c ? base + L[j] : total + 1;
        if (first < end)
            std::copy(v + first - 1, v + end - 1, v + first - 1 - j);
    }
}

} // namespace

void insertSlots(Step& st, int from, int n)
{
    if (from > st.N || n <= 0)
        return;
    eachParticleArray(st, [&](auto* v) { std::copy_backward(v + from - 1, v + st.N, v + st.N + n); });
}

void REMOVEPARTICULAS(Step& st, int g)
{
    const StepArgs& a = st.a;
    const int c = st.nrem;
    if (c > 0) {
        const int32_t* L = st.s.LISTAREM.data();
        const int off = st.offset(g);
        eachParticleArray(st, [&](auto* v) { closeGaps(v, off, st.N, L, c); });
        const int count = a.NPGRP[g - 1];
        if (a.nregioes > 0 && st.region(g)) {
            const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(g - a.ngrpfonte - 1) * a.npm;
            closeGaps(a.SLOTREG + column, 0, count, L, c);
            closeGaps(a.MASSAORIG + column, 0, count, L, c);
        }
        if (st.resuspended(g)) {
            closeGaps(a.VELSEDRES, 0, count, L, c);
            closeGaps(a.MASSARES, 0, count, L, c);
        }
        a.NPGRP[g - 1] -= c;
        st.N -= c;
    }
    // Entries past the count are zero already.
    std::fill_n(st.s.LISTAREM.data(), c, 0);
    st.nrem = 0;
}

} // namespace corvane::driftan
