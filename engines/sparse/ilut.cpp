// Dual-threshold incomplete LU factorisation and its triangular solves.
#include "sparse/ilut.h"

#include "sparse/one_based.h"
#include "sparse/row_dot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace corvane::sparse {

namespace {

// Reorders the first len entries of (v, col) so that the ncut of largest
// magnitude come first (in no particular order). Quick-select, in place.
void split_largest(double* v, int32_t* col, int32_t len, int32_t ncut)
{
    if (ncut <= 0 || ncut >= len)
        return;
    int32_t first = 0, last = len - 1;
    const int32_t target = ncut - 1;
    while (first < last) {
        // Median-of-three pivot keeps sorted or reversed rows from going quadratic.
        const int32_t mid = first + (last - first) / 2;
        const double pivot = std::abs(v[mid]);
        std::swap(v[mid], v[first]);
        std::swap(col[mid], col[first]);
        int32_t store = first;
        for (int32_t j = first + 1; j <= last; ++j) {
            if (std::abs(v[j]) > pivot) {
                ++store;
                std::swap(v[store], v[j]);
                std::swap(col[store], col[j]);
            }
        }
        std::swap(v[store], v[first]);
        std::swap(col[store], col[first]);
        if (store == target)
            return;
        if (store > target)
            last = store - 1;
        else
            first = store + 1;
    }
}

// The working row of the factorisation, dense: w(j) is the row's entry in
// column j, zero where it has none, and the byte flag(j) marks the columns
// that hold one (in jw(n + 1) on; n bytes). The L columns lie in lo..ii-1
// and the U columns in ii..hi. Between rows w and the flags are all zero.
// An elimination then costs one subtraction per entry of the pivot's U row,
// without a search or a branch, and the pivots are found in increasing
// order by scanning the flags, 32 and then 8 at a time. The kept entries are
// gathered in increasing column order into w(1..) and jw(1..) for L and
// w(ii + 1..) and jw(ii + 1..) for U: each moves down or stays, so the
// gathering never overwrites an entry it has still to read.
class WorkRow {
public:
    WorkRow(int32_t n, double* w, int32_t* jw) : n(n), w(w), jw(jw), flag(reinterpret_cast<unsigned char*>(jw + n))
    {
        std::fill(w, w + n, 0.0);
        std::fill(flag, flag + n, static_cast<unsigned char>(0));
    }

    int32_t scatter(int32_t row, const double* a, const int32_t* ja, int32_t j1, int32_t j2);
    void eliminate(double tol, const double* alu, const int32_t* jlu, const int32_t* ju);
    int32_t keep_multipliers();
    int32_t keep_upper(double tol);
    void store(int32_t first, int32_t count, double* alu, int32_t* jlu, int32_t& ju0) const;
    // Zeroes the gathered entries again: count L entries and nu U entries.
    void clear(int32_t count, int32_t nu);
    double diagonal() const { return diag; }

private:
    // The first flagged column in from..limit-1, or limit.
    int32_t next(int32_t from, int32_t limit) const;

    const int32_t n;
    double* w;
    int32_t* jw;
    unsigned char* flag; // flag[j - 1] == flag(j)
    int32_t ii = 0, lo = 0, hi = 0;
    double diag = 0.0;
};

int32_t WorkRow::next(int32_t from, int32_t limit) const
{
    int32_t j = from;
    // Blocks of 32 flags without an entry are passed over in one test.
    for (; j + 31 < limit; j += 32) {
        uint64_t q[4];
        std::memcpy(q, flag + (j - 1), sizeof q);
        if ((q[0] | q[1] | q[2] | q[3]) != 0)
            break;
    }
    for (; j + 7 < limit; j += 8) {
        uint64_t eight;
        std::memcpy(&eight, flag + (j - 1), sizeof eight);
        if (eight != 0)
            return j + std::countr_zero(eight) / 8;
    }
    for (; j < limit; ++j)
        if (at(flag, j) != 0)
            return j;
    return limit;
}

// Scatters row `row` (entries j1..j2 of a, ja). The diagonal is always
// present (possibly zero); repeated columns add up.
int32_t WorkRow::scatter(int32_t row, const double* a, const int32_t* ja, int32_t j1, int32_t j2)
{
    ii = lo = hi = row;
    at(flag, ii) = 1;
    for (int32_t k = j1; k <= j2; ++k) {
        const int32_t j = at(ja, k);
        if (j < 1 || j > n)
            return kIlutBadInput; // the next call clears the row
        at(w, j) += at(a, k);
        at(flag, j) = 1;
        lo = std::min(lo, j);
        hi = std::max(hi, j);
    }
    return kIlutOk;
}

// Eliminates the L columns in increasing order; a multiplier not above tol
// is dropped (its column cleared), the others stay in their columns. Fill-in
// lies to the right of the pivot, so the scan meets it in its turn.
void WorkRow::eliminate(double tol, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    int32_t top = hi;
    for (int32_t jrow = next(lo, ii); jrow < ii; jrow = next(jrow + 1, ii)) {
        const double fact = at(w, jrow) * at(alu, jrow);
        if (std::abs(fact) <= tol) {
            at(w, jrow) = 0.0;
            at(flag, jrow) = 0;
            continue;
        }
        at(w, jrow) = fact;
        const int32_t uend = at(jlu, jrow + 1);
        for (int32_t k = at(ju, jrow); k < uend; ++k) {
            const int32_t j = at(jlu, k);
            at(w, j) -= fact * at(alu, k);
            at(flag, j) = 1;
            top = std::max(top, j);
        }
    }
    hi = top;
}

// Gathers the multipliers that were not dropped into w(1..), jw(1..);
// returns their count.
int32_t WorkRow::keep_multipliers()
{
    int32_t kept = 0;
    for (int32_t j = next(lo, ii); j < ii; j = next(j + 1, ii)) {
        const double t = at(w, j);
        at(w, j) = 0.0;
        at(flag, j) = 0;
        ++kept;
        at(w, kept) = t;
        at(jw, kept) = j;
    }
    return kept;
}

// Takes the diagonal and gathers the U entries above tol into w(ii + 1..),
// jw(ii + 1..); returns their count.
int32_t WorkRow::keep_upper(double tol)
{
    diag = at(w, ii);
    at(w, ii) = 0.0;
    at(flag, ii) = 0;
    int32_t nu = 0;
    for (int32_t j = next(ii + 1, hi + 1); j <= hi; j = next(j + 1, hi + 1)) {
        const double t = at(w, j);
        at(w, j) = 0.0;
        at(flag, j) = 0;
        if (std::abs(t) > tol) {
            ++nu;
            at(w, ii + nu) = t;
            at(jw, ii + nu) = j;
        }
    }
    return nu;
}

void WorkRow::clear(int32_t count, int32_t nu)
{
    std::fill(w, w + count, 0.0);
    std::fill(&at(w, ii + 1), &at(w, ii + 1) + nu, 0.0);
}

// Appends entries first..first+count-1 of the row to the factor at ju0.
void WorkRow::store(int32_t first, int32_t count, double* alu, int32_t* jlu, int32_t& ju0) const
{
    for (int32_t k = first; k < first + count; ++k) {
        at(alu, ju0) = at(w, k);
        at(jlu, ju0) = at(jw, k);
        ++ju0;
    }
}

// Mean absolute value of the entries j1..j2 of a row (0 when it has none).
double row_norm(const double* a, int32_t j1, int32_t j2)
{
    double tnorm = 0.0;
    for (int32_t k = j1; k <= j2; ++k)
        tnorm += std::abs(at(a, k));
    return tnorm;
}

} // namespace

void ILUT(int32_t n, const double* a, const int32_t* ja, const int32_t* ia, int32_t lfil, double droptol, double* alu,
          int32_t* jlu, int32_t* ju, int32_t iwk, double* w, int32_t* jw, int32_t* ierr)
{
    if (lfil < 0) {
        *ierr = kIlutNegativeFill;
        return;
    }
    *ierr = kIlutOk;
    if (n < 1)
        return;

    WorkRow row(n, w, jw);
    int32_t ju0 = n + 2;
    at(jlu, 1) = ju0;

    for (int32_t ii = 1; ii <= n; ++ii) {
        const int32_t j1 = at(ia, ii), j2 = at(ia, ii + 1) - 1;
        if (j2 < j1 - 1) {
            *ierr = kIlutBadInput;
            return;
        }
        const int32_t count = j2 - j1 + 1;
        double tnorm = row_norm(a, j1, j2);
        if (count == 0 || tnorm == 0.0) {
            *ierr = kIlutZeroRow;
            return;
        }
        tnorm /= count;
        const double tol = droptol * tnorm;
        if (const int32_t code = row.scatter(ii, a, ja, j1, j2); code != kIlutOk) {
            *ierr = code;
            return;
        }
        row.eliminate(tol, alu, jlu, ju);

        // L part: the lfil largest multipliers.
        const int32_t kept = row.keep_multipliers();
        int32_t len = kept < lfil ? kept : lfil;
        split_largest(w, jw, kept, len);
        if (ju0 + len - 1 > iwk) {
            *ierr = kIlutLFull;
            return;
        }
        row.store(1, len, alu, jlu, ju0);
        at(ju, ii) = ju0;

        // U part: drop small entries, then keep the lfil largest.
        const int32_t nu = row.keep_upper(tol);
        len = nu < lfil ? nu : lfil;
        split_largest(&at(w, ii + 1), &at(jw, ii + 1), nu, len);
        if (ju0 + len - 1 > iwk) {
            *ierr = kIlutUFull;
            return;
        }
        row.store(ii + 1, len, alu, jlu, ju0);
        row.clear(kept, nu);

        double diag = row.diagonal();
        if (diag == 0.0)
            diag = (0.0001 + droptol) * tnorm;
        at(alu, ii) = 1.0 / diag;
        at(jlu, ii + 1) = ju0;
    }
}

void LUSOL(int32_t n, const double* y, double* x, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    // 1-based views: x1[j] is x(j), alu1[k] is alu(k), jlu1[k] is jlu(k).
    double* x1 = x - 1;
    const double* alu1 = alu - 1;
    const int32_t* jlu1 = jlu - 1;
    for (int32_t i = 1; i <= n; ++i)
        x1[i] = y[i - 1] - row_dot(alu1, jlu1, x1, jlu1[i], ju[i - 1]);
    for (int32_t i = n; i >= 1; --i)
        x1[i] = (x1[i] - row_dot(alu1, jlu1, x1, ju[i - 1], jlu1[i + 1])) * alu1[i];
}

void LUTSOL(int32_t n, const double* y, double* x, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    if (x != y)
        for (int32_t i = 0; i < n; ++i)
            x[i] = y[i];
    // U^T z = y, column by column of U^T (row by row of U).
    for (int32_t i = 1; i <= n; ++i) {
        const double xi = at(x, i) * at(alu, i);
        at(x, i) = xi;
        for (int32_t k = at(ju, i); k < at(jlu, i + 1); ++k)
            at(x, at(jlu, k)) -= at(alu, k) * xi;
    }
    // L^T x = z, backwards.
    for (int32_t i = n; i >= 1; --i) {
        const double xi = at(x, i);
        for (int32_t k = at(jlu, i); k < at(ju, i); ++k)
            at(x, at(jlu, k)) -= at(alu, k) * xi;
    }
}

} // namespace corvane::sparse
