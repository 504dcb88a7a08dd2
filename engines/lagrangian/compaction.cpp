/*
 * Drops the first nDescarta groups by sliding the remaining particles to the front of parallel
 * arrays, in place. The old counts size these moves, so NPGRP is shifted only after the particle
 * arrays.
 */
#include "compaction.h"

#include <algorithm>
#include <cstring>

namespace corvane::driftan {

namespace {

template <class T>
void moveDown(T* v, int from, int count)
{
    // The two ranges overlap when count exceeds from, which memmove allows and memcpy does not.
    std::memmove(v, v + from, static_cast<std::size_t>(count) * sizeof(T));
}

void shiftConcentrations(const CompactionArgs& a, int k)
{
    const long ld = a.NRCONC;
    const int rows = std::min(a.nCelConc, a.NRCONC);
    if (rows <= 0)
        return;
    for (int j = 1; j <= a.nGrpFonte - k; ++j)
        std::memmove(a.CONC + (j - 1) * ld, a.CONC + (j + k - 1) * ld, static_cast<std::size_t>(rows) * sizeof(double));
    // The lower bound of 1 covers k beyond nGrpFonte, where the whole window is cleared.
    for (int j = std::max(a.nGrpFonte - k + 1, 1); j <= a.nGrpFonte; ++j)
        std::fill(a.CONC + (j - 1) * ld, a.CONC + (j - 1) * ld + rows, 0.0);
}

} // namespace

void TRANSLADAVETORES(const CompactionArgs& a)
{
    // With counts 3, 2, 4 and k = 1, dropped is 3, total 9 and kept 6, so entries 3 to 8 move to 0
    // to 5.
    const int k = a.nDescarta;
    int dropped = 0, total = 0;
    for (int g = 1; g <= a.nGrpFonte; ++g) {
        if (g <= k)
            dropped += a.NPGRP[g - 1];
        total += a.NPGRP[g - 1];
    }
    // Particles stored behind the source groups (the region groups) move too:
    // the counts below shift them as well.
    for (int g = std::max(a.nGrpFonte, 0) + 1; g <= a.nGrp && dropped > 0; ++g)
        total += a.NPGRP[g - 1];
    // Capping at NPM keeps the moves inside the particle arrays.
    total = std::min(total, a.NPM);
    const int kept = total - dropped;
    if (kept > 0 && dropped > 0) {
        for (double* v : {a.XP, a.YP, a.XPANT, a.YPANT, a.TNASC, a.MASSAABS, a.VARX, a.VARY, a.MASSAP, a.MASSASEDP})
            moveDown(v, dropped, kept);
        moveDown(a.ELEMP, dropped, kept);
    }
    const int from = std::max(kept, 0);
    if (from < a.NPM) {
        std::fill(a.VARX + from, a.VARX + a.NPM, 0.0);
        std::fill(a.VARY + from, a.VARY + a.NPM, 0.0);
    }
    if (k > 0 && k <= a.nGrp) {
        moveDown(a.NPGRP, k, a.nGrp - k);
        std::fill(a.NPGRP + (a.nGrp - k), a.NPGRP + a.nGrp, 0);
    }
    if (a.fccpfonte == 1)
        shiftConcentrations(a, k);
}

} // namespace corvane::driftan
