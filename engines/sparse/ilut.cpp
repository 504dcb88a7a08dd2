// Dual-threshold incomplete LU factorisation and its triangular solves.
#include "sparse/ilut.h"

#include "sparse/one_based.h"
#include "sparse/row_dot.h"

#include <cmath>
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

// The working row of the factorisation: values w(1..n) and columns
// jw(1..n), the L part in positions 1..lenl and the U part from position ii
// on (the diagonal at ii itself); jw(n + j) is the position of column j in
// the row, 0 if absent.
class WorkRow {
public:
    WorkRow(int32_t n, double* w, int32_t* jw) : n(n), w(w), jw(jw), pos(jw + n)
    {
        for (int32_t j = 0; j < n; ++j)
            pos[j] = 0;
    }

    int32_t scatter(int32_t row, const double* a, const int32_t* ja, int32_t j1, int32_t j2);
    void eliminate(double tol, const double* alu, const int32_t* jlu, const int32_t* ju);
    int32_t keep_multipliers();
    int32_t keep_upper(double tol);
    void store(int32_t first, int32_t count, double* alu, int32_t* jlu, int32_t& ju0) const;
    double diagonal() const { return at(w, ii); }

private:
    // The heap operations run in the innermost loop of the factorisation:
    // inlined, as the compiler would not always choose to.
    [[gnu::always_inline]] inline void swap_entries(int32_t p, int32_t q);
    [[gnu::always_inline]] inline void sift_up(int32_t p);
    [[gnu::always_inline]] inline void sift_down(int32_t p, int32_t size);
    void add_upper(int32_t j, double value);
    void clear_positions();

    const int32_t n;
    double* w;
    int32_t* jw;
    int32_t* pos; // pos[j - 1] == jw(n + j)
    int32_t ii = 0, lenl = 0, lenu = 0;
};

void WorkRow::add_upper(int32_t j, double value)
{
    const int32_t q = ii + lenu;
    at(jw, q) = j;
    at(w, q) = value;
    at(pos, j) = q;
    ++lenu;
}

void WorkRow::clear_positions()
{
    for (int32_t q = 1; q <= lenl; ++q)
        at(pos, at(jw, q)) = 0;
    for (int32_t q = ii; q < ii + lenu; ++q)
        at(pos, at(jw, q)) = 0;
}

// Scatters row `row` (entries j1..j2 of a, ja). The diagonal is always
// present (possibly zero); repeated columns add up.
int32_t WorkRow::scatter(int32_t row, const double* a, const int32_t* ja, int32_t j1, int32_t j2)
{
    ii = row;
    lenl = 0;
    lenu = 1;
    at(jw, ii) = ii;
    at(w, ii) = 0.0;
    at(pos, ii) = ii;
    for (int32_t k = j1; k <= j2; ++k) {
        const int32_t j = at(ja, k);
        const double t = at(a, k);
        if (j < 1 || j > n) {
            clear_positions();
            return kIlutBadInput;
        }
        const int32_t p = at(pos, j);
        if (p != 0) {
            at(w, p) += t; // repeated column
        } else if (j < ii) {
            ++lenl;
            at(jw, lenl) = j;
            at(w, lenl) = t;
            at(pos, j) = lenl;
        } else {
            add_upper(j, t);
        }
    }
    return kIlutOk;
}

void WorkRow::swap_entries(int32_t p, int32_t q)
{
    std::swap(at(jw, p), at(jw, q));
    std::swap(at(w, p), at(w, q));
    at(pos, at(jw, p)) = p;
    at(pos, at(jw, q)) = q;
}

void WorkRow::sift_up(int32_t p)
{
    while (p > 1 && at(jw, p / 2) > at(jw, p)) {
        swap_entries(p, p / 2);
        p /= 2;
    }
}

void WorkRow::sift_down(int32_t p, int32_t size)
{
    for (;;) {
        int32_t c = 2 * p;
        if (c > size)
            return;
        if (c < size && at(jw, c + 1) < at(jw, c))
            ++c;
        if (at(jw, p) <= at(jw, c))
            return;
        swap_entries(p, c);
        p = c;
    }
}

// Eliminates the L columns in increasing order. The pending L entries form a
// binary min-heap on their column in positions 1..heap (values move with
// their columns, pos follows); an entry leaves the heap for the tail region
// heap+1..lenl holding its multiplier, or column 0 when the multiplier is
// dropped. Fill-in in L joins the heap. The row lengths are kept in locals
// here: the stores into jw and pos could otherwise alias them.
void WorkRow::eliminate(double tol, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    const int32_t diag = ii;
    int32_t nl = lenl, nu = lenu;
    int32_t heap = nl;
    for (int32_t p = heap / 2; p >= 1; --p)
        sift_down(p, heap);
    while (heap > 0) {
        const int32_t jrow = at(jw, 1);
        const double fact = at(w, 1) * at(alu, jrow);
        // Move the root to the tail region (position heap) and restore the heap.
        if (heap > 1)
            swap_entries(1, heap);
        --heap;
        sift_down(1, heap);
        at(pos, jrow) = 0;
        if (std::abs(fact) <= tol) {
            at(jw, heap + 1) = 0;
            continue;
        }
        at(w, heap + 1) = fact;

        const int32_t uend = at(jlu, jrow + 1);
        for (int32_t k = at(ju, jrow); k < uend; ++k) {
            const double s = fact * at(alu, k);
            const int32_t j = at(jlu, k);
            const int32_t p = at(pos, j);
            if (p != 0) {
                at(w, p) -= s;
            } else if (j >= diag) {
                const int32_t q = diag + nu;
                at(jw, q) = j;
                at(w, q) = -s;
                at(pos, j) = q;
                ++nu;
            } else {
                // New L entry: the first tail entry moves to the end to make room.
                ++nl;
                ++heap;
                if (heap < nl) {
                    at(jw, nl) = at(jw, heap);
                    at(w, nl) = at(w, heap);
                }
                at(jw, heap) = j;
                at(w, heap) = -s;
                at(pos, j) = heap;
                sift_up(heap);
            }
        }
    }
    for (int32_t q = diag; q < diag + nu; ++q)
        at(pos, at(jw, q)) = 0;
    lenl = nl;
    lenu = nu;
}

// Moves the multipliers that were not dropped to the front; returns their
// count.
int32_t WorkRow::keep_multipliers()
{
    int32_t kept = 0;
    for (int32_t q = 1; q <= lenl; ++q)
        if (at(jw, q) != 0) {
            ++kept;
            at(jw, kept) = at(jw, q);
            at(w, kept) = at(w, q);
        }
    return kept;
}

// Moves the U entries above tol to positions ii+1..; returns their count.
int32_t WorkRow::keep_upper(double tol)
{
    int32_t nu = 0;
    for (int32_t k = 1; k < lenu; ++k) {
        const double t = at(w, ii + k);
        if (std::abs(t) > tol) {
            ++nu;
            at(w, ii + nu) = t;
            at(jw, ii + nu) = at(jw, ii + k);
        }
    }
    return nu;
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
