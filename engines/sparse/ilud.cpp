// Incomplete LU with one drop tolerance and diagonal compensation.
#include "sparse/ilu_variants.h"

#include "ilu_work_row.h"
#include "sparse/one_based.h"

#include <cmath>

namespace corvane::sparse {

// Builds one row at a time from the finished rows above it. An empty or all-zero row has no check
// of its own: its pivot comes out as 0 and *ierr becomes i.
void ILUD(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, double alph, double tol, double* alu,
          int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* ierr)
{
    *ierr = 0;
    IluWorkRow r{w, jw, jw + n};
    int32_t next = r.startFactors(n, jlu);
    for (int32_t i = 1; i <= n; ++i) {
        double tnorm = 0.0;
        if (!r.begin(n, i, a, ja, ia, &tnorm)) {
            *ierr = kIluBadInput;
            return;
        }
        const int32_t count = at(ia, i + 1) - at(ia, i);
        // Relative to the row's mean magnitude: entries 4, -1, -1 with tol 0.075 give 0.075 * 6 /
        // 3 = 0.15.
        const double limit = count > 0 ? tol * tnorm / count : 0.0;
        double dropped = 0.0;
        // Eliminate in increasing column order; a small L entry is dropped
        // before it is used.
        for (int32_t done = 1; r.bringNext(done, i, [](int32_t j) { return j; }); ++done) {
            const int32_t k = r.col[done];
            if (std::abs(r.w[done]) <= limit) {
                dropped += r.w[done];
                // The zero makes the L loop below skip this entry; later fill lies to the right of
                // k, so nothing adds to it again.
                r.w[done] = 0.0;
                continue;
            }
            const double fact = r.w[done] * at(alu, k);
            r.w[done] = fact;
            for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q)
                r.add(at(jlu, q), -fact * at(alu, q));
        }
        // Needs this row's col and len, which the next begin resets; positions left set would
        // mislead add in the next row.
        r.clearPositions();
        for (int32_t p = 1; p < r.len; ++p)
            if (r.col[p] < i && r.w[p] != 0.0 && !r.store(p, alu, jlu, nullptr, &next, iwk)) {
                *ierr = kIluLFull;
                return;
            }
        at(ju, i) = next;
        for (int32_t p = 1; p < r.len; ++p) {
            if (r.col[p] < i)
                continue;
            if (std::abs(r.w[p]) <= limit) {
                dropped += r.w[p];
            } else if (!r.store(p, alu, jlu, nullptr, &next, iwk)) {
                *ierr = kIluUFull;
                return;
            }
        }
        // With alph 1 the dropped amounts move to the diagonal: 4 with 0.1 and -0.04 dropped gives
        // 4.06. With alph 0 they are discarded.
        const double pivot = r.w[0] + alph * dropped;
        if (pivot == 0.0) {
            *ierr = i;
            return;
        }
        at(alu, i) = 1.0 / pivot;
        at(jlu, i + 1) = next;
    }
}

} // namespace corvane::sparse
