/*
 * Keeps a compact copy of an incomplete LU factor and solves with it by a forward and a backward
 * sweep. Loading stores off-diagonal values as floats and columns as 16-bit distances from the
 * diagonal, or as two 16-bit halves when some distance is too large. The sweeps pick the matching
 * column reader once and run the same row loops for both forms. Storage must be reserved before a
 * load, and a load must succeed before a solve.
 */
#include "sparse/lu_sweeps.h"

namespace corvane::sparse {

void LuSweeps::reserve(int32_t n, int64_t entries)
{
    const auto rows = static_cast<std::size_t>(n);
    const auto room = static_cast<std::size_t>(entries);
    pivot_.resize(rows);
    lStart_.resize(rows + 1);
    uStart_.resize(rows + 1);
    value_.resize(room);
    // Two slots per entry, because the wide form needs both; the narrow form fills only the first
    // half.
    column_.resize(2 * room);
    n_ = 0;
}

bool LuSweeps::load(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    // Stays zero until the copy succeeds, so that after a failed load solve runs over no rows
    // instead of a half-written factor.
    n_ = 0;
    if (n <= 0 || static_cast<std::size_t>(n) > pivot_.size())
        return false;
    // The narrow pass gives up at the first distance over 65535, and the wide pass then rewrites
    // everything from the start. A factor with more entries than reserved fails both.
    if (!copy(n, alu, jlu, ju, true) && !copy(n, alu, jlu, ju, false))
        return false;
    n_ = n;
    return true;
}

bool LuSweeps::copy(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju, bool narrow)
{
    // 1-based views of the factor.
    const double* a = alu - 1;
    const int32_t* j = jlu - 1;
    const int32_t* u = ju - 1;
    const std::size_t room = value_.size();
    uint16_t* col = column_.data();
    std::size_t next = 0;
    // Entry `next` of row i, column c (1-based); false when it does not fit.
    auto put = [&](int32_t i, int32_t k) {
        if (next >= room)
            return false;
        value_[next] = static_cast<float>(a[k]);
        const int32_t c = j[k];
        if (narrow) {
            // Row 100 stores column 97 as 3 and column 104 as 4. The sign can be dropped because L
            // entries lie left of the diagonal and U entries right of it.
            const int32_t d = c < i ? i - c : c - i;
            if (d > 0xffff)
                return false;
            col[next] = static_cast<uint16_t>(d);
        } else {
            // Column 70001 gives z = 70000, kept as the halves 4464 and 1 (65536 + 4464).
            const auto z = static_cast<uint32_t>(c - 1);
            col[2 * next] = static_cast<uint16_t>(z & 0xffffu);
            col[2 * next + 1] = static_cast<uint16_t>(z >> 16);
        }
        ++next;
        return true;
    };
    for (int32_t i = 1; i <= n; ++i) {
        lStart_[static_cast<std::size_t>(i - 1)] = static_cast<int32_t>(next);
        for (int32_t k = j[i]; k < u[i]; ++k)
            if (!put(i, k))
                return false;
        // Stays a double and is copied as found; backwardRows multiplies by it, so alu must hold
        // inverse pivots.
        pivot_[static_cast<std::size_t>(i - 1)] = a[i];
    }
    lStart_[static_cast<std::size_t>(n)] = static_cast<int32_t>(next);
    // U goes in last row first, so that the backward sweep reads storage in rising order. With n =
    // 5, row 5 gets slot 0 and row 1 slot 4.
    for (int32_t i = n, r = 0; i >= 1; --i, ++r) {
        uStart_[static_cast<std::size_t>(r)] = static_cast<int32_t>(next);
        for (int32_t k = u[i]; k < j[i + 1]; ++k)
            if (!put(i, k))
                return false;
    }
    uStart_[static_cast<std::size_t>(n)] = static_cast<int32_t>(next);
    narrow_ = narrow;
    return true;
}

namespace {

// The column of entry k, as kept: at a distance from the row's own entry
// (xi, the unknown of the row: below it for L, above it for U), or whole.
struct Below {
    const uint16_t* d;
    const double* xi;
    double operator()(int32_t k) const { return xi[-static_cast<int32_t>(d[k])]; }
};
struct Above {
    const uint16_t* d;
    const double* xi;
    double operator()(int32_t k) const { return xi[d[k]]; }
};
struct Whole {
    const uint16_t* h; // halves
    const double* x;
    double operator()(int32_t k) const
    {
        return x[static_cast<uint32_t>(h[2 * k]) | (static_cast<uint32_t>(h[2 * k + 1]) << 16)];
    }
};

// Sum over k in [begin, end) of v[k] * x(k), in four partial sums.
template <class X>
inline double dot(const float* v, X x, int32_t begin, int32_t end)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t k = begin;
    // Six entries make one block of four; the two left over go into s0.
    for (; k + 3 < end; k += 4) {
        s0 += double(v[k]) * x(k);
        s1 += double(v[k + 1]) * x(k + 1);
        s2 += double(v[k + 2]) * x(k + 2);
        s3 += double(v[k + 3]) * x(k + 3);
    }
    for (; k < end; ++k)
        s0 += double(v[k]) * x(k);
    return (s0 + s1) + (s2 + s3);
}

// x(i) := y(i) - L_i x for rows begin..end-1, y read through `from`.
template <class Lower, class From>
void forwardRows(int32_t begin, int32_t end, const float* v, const int32_t* ls, const double* y, From from, double* x,
                 Lower lower)
{
    for (int32_t i = begin; i < end; ++i)
        x[i] = y[from(i)] - dot(v, lower(x, i), ls[i], ls[i + 1]);
}

// x(i) := (x(i) - U_i x) / u_ii for rows end-1 down to begin, each result
// also handed to `put`.
template <class Upper, class Put>
void backwardRows(int32_t n, int32_t begin, int32_t end, const float* v, const int32_t* us, const double* p, double* x,
                  Upper upper, Put put)
{
    // Row i needs the final x of the rows after it, hence the downward order; r is the slot that
    // copy gave the row.
    for (int32_t i = end - 1; i >= begin; --i) {
        const int32_t r = n - 1 - i;
        x[i] = (x[i] - dot(v, upper(x, i), us[r], us[r + 1])) * p[i];
        put(i, x[i]);
    }
}

struct Same {
    int32_t operator()(int32_t i) const { return i; }
};
struct Through {
    const int32_t* map;
    int32_t operator()(int32_t i) const { return map[i]; }
};

} // namespace

// Hands f two makers of column readers, for L and for U. Choosing here keeps the test of narrow_
// out of the inner loops.
template <class F>
void LuSweeps::withColumns(F f) const
{
    const uint16_t* c = column_.data();
    if (narrow_)
        f(
            [c](const double* z, int32_t i) {
                return Below{c, z + i};
            },
            [c](const double* z, int32_t i) {
                return Above{c, z + i};
            });
    else
        f([c](const double* z, int32_t) { return Whole{c, z}; }, [c](const double* z, int32_t) { return Whole{c, z}; });
}

// y may be the same array as x, since each y(i) is read before x(i) is written.
void LuSweeps::solve(const double* y, double* x) const
{
    forward(0, n_, y, nullptr, x);
    backward(0, n_, x, nullptr, nullptr);
}

// Entries of x before begin that these rows refer to must already be final. A null from reads y in
// row order.
void LuSweeps::forward(int32_t begin, int32_t end, const double* y, const int32_t* from, double* x) const
{
    const float* v = value_.data();
    const int32_t* ls = lStart_.data();
    withColumns([&](auto lower, auto) {
        if (from)
            forwardRows(begin, end, v, ls, y, Through{from}, x, lower);
        else
            forwardRows(begin, end, v, ls, y, Same{}, x, lower);
    });
}

// x must hold the forward result for these rows and final values for the later rows they refer to.
// to is read only when out is given.
void LuSweeps::backward(int32_t begin, int32_t end, double* x, const int32_t* to, double* out) const
{
    const float* v = value_.data();
    const int32_t* us = uStart_.data();
    const double* p = pivot_.data();
    withColumns([&](auto, auto upper) {
        if (out)
            backwardRows(n_, begin, end, v, us, p, x, upper, [to, out](int32_t i, double xi) { out[to[i]] = xi; });
        else
            backwardRows(n_, begin, end, v, us, p, x, upper, [](int32_t, double) {});
    });
}

} // namespace corvane::sparse
