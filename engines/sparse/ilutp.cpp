// Dual-threshold incomplete LU with column pivoting. While rows are factored
// the columns keep their original numbers and iperm records which original
// column stands at each position; at the end the factors and the matrix are
// renumbered to the positions.
#include "sparse/ilu_variants.h"

#include "ilu_work_row.h"
#include "sparse/one_based.h"

#include <cmath>
#include <utility>

namespace corvane::sparse {

namespace {

using Row = IluWorkRow;

// Moves the `keep` entries of largest magnitude among positions
// [first, last) to the front of that range; returns how many were moved.
int32_t keepLargest(Row& r, int32_t first, int32_t last, int32_t keep)
{
    int32_t kept = 0;
    for (; kept < keep && first + kept < last; ++kept) {
        int32_t best = first + kept;
        for (int32_t p = best + 1; p < last; ++p)
            if (std::abs(r.w[p]) > std::abs(r.w[best]))
                best = p;
        r.swap(first + kept, best);
    }
    return kept;
}

} // namespace

void ILUTP(int32_t n, double* a, int32_t* ja, const int32_t* ia, int32_t lfil, double droptol, double permtol,
           int32_t mbloc, double* alu, int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* iperm,
           int32_t* ierr)
{
    if (lfil < 0) {
        *ierr = kIluBadFill;
        return;
    }
    *ierr = 0;
    int32_t* perm = iperm;    // perm[p - 1]: original column at position p
    int32_t* inv = iperm + n; // inv[j - 1]: position of original column j
    for (int32_t j = 1; j <= n; ++j)
        perm[j - 1] = inv[j - 1] = j;
    Row r{w, jw, jw + n};
    int32_t next = r.startFactors(n, jlu);
    for (int32_t i = 1; i <= n; ++i) {
        r.len = 0;
        double tnorm = 0.0;
        if (!r.load(n, i, a, ja, ia, &tnorm)) {
            *ierr = kIluBadInput;
            return;
        }
        if (tnorm == 0.0) {
            r.clearPositions();
            *ierr = kIluZeroRow;
            return;
        }
        tnorm /= at(ia, i + 1) - at(ia, i);
        const double limit = droptol * tnorm;
        // Eliminate with the earlier rows in the order of their positions.
        const auto position = [inv](int32_t j) { return inv[j - 1]; };
        for (int32_t done = 0; r.bringNext(done, i, position); ++done) {
            const int32_t k = inv[r.col[done] - 1];
            const double fact = r.w[done] * at(alu, k);
            r.w[done] = fact;
            if (std::abs(fact) <= limit) {
                r.w[done] = 0.0;
                continue;
            }
            for (int32_t q = at(ju, k); q < at(jlu, k + 1); ++q)
                r.add(at(jlu, q), -fact * at(alu, q));
        }
        // Gather the L part (positions below i) at the front, then the rest.
        int32_t nl = 0;
        for (int32_t p = 0; p < r.len; ++p)
            if (inv[r.col[p] - 1] < i && r.w[p] != 0.0)
                r.swap(nl++, p);
        int32_t ul = nl; // U candidates: every other entry but the ones of L
        for (int32_t p = nl; p < r.len; ++p)
            if (inv[r.col[p] - 1] >= i)
                r.swap(ul++, p);
        // Column pivoting among the U entries whose position is within mbloc.
        int32_t diag = r.pos[perm[i - 1] - 1] - 1, big = -1;
        for (int32_t p = nl; p < ul; ++p)
            if (inv[r.col[p] - 1] <= mbloc && (big < 0 || std::abs(r.w[p]) > std::abs(r.w[big])))
                big = p;
        const double dv = diag >= 0 ? r.w[diag] : 0.0;
        if (big >= 0 && big != diag && std::abs(r.w[big]) * permtol > std::abs(dv)) {
            const int32_t pj = inv[r.col[big] - 1];
            std::swap(perm[i - 1], perm[pj - 1]);
            inv[perm[i - 1] - 1] = i;
            inv[perm[pj - 1] - 1] = pj;
            diag = big;
        }
        const double pivot = diag >= 0 ? r.w[diag] : 0.0;
        if (diag >= 0)
            r.swap(diag, ul - 1), --ul; // the pivot leaves the U candidates
        int32_t nu = nl;
        for (int32_t p = nl; p < ul; ++p)
            if (std::abs(r.w[p]) > limit)
                r.swap(nu++, p);
        const int32_t keepL = keepLargest(r, 0, nl, lfil), keepU = keepLargest(r, nl, nu, lfil);
        r.clearPositions();
        if (next + keepL > iwk + 1) {
            *ierr = kIluLFull;
            return;
        }
        for (int32_t p = 0; p < keepL; ++p, ++next)
            at(alu, next) = r.w[p], at(jlu, next) = r.col[p];
        at(ju, i) = next;
        if (next + keepU > iwk + 1) {
            *ierr = kIluUFull;
            return;
        }
        for (int32_t p = nl; p < nl + keepU; ++p, ++next)
            at(alu, next) = r.w[p], at(jlu, next) = r.col[p];
        if (pivot == 0.0) {
            *ierr = i;
            return;
        }
        at(alu, i) = 1.0 / pivot;
        at(jlu, i + 1) = next;
    }
    for (int32_t q = n + 2; q < next; ++q)
        at(jlu, q) = inv[at(jlu, q) - 1];
    for (int32_t k = at(ia, 1); k < at(ia, n + 1); ++k)
        at(ja, k) = inv[at(ja, k) - 1];
}

} // namespace corvane::sparse
