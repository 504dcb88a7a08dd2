// Incomplete LU with level of fill.
#include "sparse/ilu_variants.h"

#include "ilu_work_row.h"
#include "sparse/one_based.h"

namespace corvane::sparse {

// Stored entries keep their levels in levs, because later rows read the levels of the U entries
// they eliminate with.
void ILUK(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, int32_t lfil, double* alu, int32_t* jlu,
          int32_t* ju, int32_t* levs, int32_t iwk, double* w, int32_t* jw, int32_t* ierr)
{
    if (lfil < 0) {
        *ierr = kIluBadFill;
        return;
    }
    *ierr = 0;
    // jw holds three runs of n: columns, positions, levels.
    IluWorkRow r{w, jw, jw + n, jw + 2 * n};
    int32_t next = r.startFactors(n, jlu);
    for (int32_t i = 1; i <= n; ++i) {
        // The row's own entries enter at level 0.
        double sumAbs = 0.0;
        if (!r.begin(n, i, a, ja, ia, &sumAbs)) {
            *ierr = kIluBadInput;
            return;
        }
        if (sumAbs == 0.0) {
            r.clearPositions();
            *ierr = kIluZeroRow;
            return;
        }
        // Eliminate with the earlier rows in increasing column order; fill
        // beyond level lfil is never created.
        for (int32_t done = 1; r.bringNext(done, i, [](int32_t j) { return j; }); ++done) {
            const int32_t k = r.col[done];
            const double fact = r.w[done] * at(alu, k);
            r.w[done] = fact;
            for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q) {
                // The new level is the sum of the two levels behind it plus one: two matrix
                // entries at level 0 give 1, and a level 1 entry with a level 0 entry gives 2.
                const int32_t j = at(jlu, q), l = r.lev[done] + at(levs, q) + 1;
                if (l > lfil)
                    continue;
                // Read before add, which creates a missing entry at level l but leaves an existing
                // entry's level alone. The smaller level then wins: 2 meeting 1 becomes 1.
                const bool present = r.pos[j - 1] != 0;
                r.add(j, -fact * at(alu, q), l);
                if (present && l < r.lev[r.pos[j - 1] - 1])
                    r.lev[r.pos[j - 1] - 1] = l;
            }
        }
        r.clearPositions();
        // L part, then U part.
        for (int32_t p = 1; p < r.len; ++p)
            if (r.col[p] < i && !r.store(p, alu, jlu, levs, &next, iwk)) {
                *ierr = kIluLFull;
                return;
            }
        // Splits row i: L runs from jlu(i) to ju(i) - 1, U from ju(i) to jlu(i + 1) - 1.
        at(ju, i) = next;
        for (int32_t p = 1; p < r.len; ++p)
            if (r.col[p] > i && !r.store(p, alu, jlu, levs, &next, iwk)) {
                *ierr = kIluUFull;
                return;
            }
        // The diagonal is still at position 0, since bringNext swaps only from position 1 on.
        if (r.w[0] == 0.0) {
            *ierr = i;
            return;
        }
        at(alu, i) = 1.0 / r.w[0];
        at(jlu, i + 1) = next;
    }
}

} // namespace corvane::sparse
