// The factors of ILUT laid out for the two triangular sweeps of LUSOL.
//
// In the factor layout of ilut.h a row's L and U entries lie side by side,
// so each sweep reads one part of every row and steps over the other, and
// the backward sweep walks the rows from the last to the first while it
// reads each row forwards. Here L is stored row after row from the first
// and U row after row from the last, each part in one stream read in the
// order the sweep uses it (one after the other in one buffer), with the off-diagonal values in single
// precision (the pivots' reciprocals stay in double). Each entry's column is
// kept as its distance from the diagonal in 16 bits when every distance of
// the factor fits (any system of up to 65,536 rows, and larger ones whose
// numbering keeps the band that narrow), else in 32 bits, as two halves:
// the sweeps are bound by the bytes they read. The solve is a
// preconditioner's: it changes the preconditioned iterate within the
// rounding of the single-precision values, not the solution the Krylov
// iteration converges to.
#ifndef CORVANE_SPARSE_LU_SWEEPS_H
#define CORVANE_SPARSE_LU_SWEEPS_H

#include "sparse/large_pages.h"

#include <cstdint>

namespace corvane::sparse {

class LuSweeps {
public:
    // Room for a factor of n rows and `entries` off-diagonal entries; the
    // only allocation.
    void reserve(int32_t n, int64_t entries);
    // Copies the factor (alu, jlu, ju of ilut.h) of n rows; false when it
    // does not fit the reserved room (nothing usable is kept then).
    bool load(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju);
    bool loaded() const { return n_ > 0; }
    // Whether the loaded factor's columns are kept in 16 bits.
    bool narrow() const { return narrow_; }
    void clear() { n_ = 0; }
    // x := (L U)^-1 y. x may be y.
    void solve(const double* y, double* x) const;
    // The forward sweep for rows begin..end-1 (0-based): x(i) := y(from(i))
    // - L_i x, from(i) = from[i], or i when from is null. The rows of L it
    // reads must be final.
    void forward(int32_t begin, int32_t end, const double* y, const int32_t* from, double* x) const;
    // The backward sweep for rows end-1 down to begin on the result of the
    // forward sweep in x; each row's final value is also written to
    // out[to[i]] when out is not null. The rows of U it reads must be final.
    void backward(int32_t begin, int32_t end, double* x, const int32_t* to, double* out) const;

private:
    // Copies with the columns in the given width; false when they do not fit.
    bool copy(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju, bool narrow);
    // f(lower, upper) with the column accessors of the kept width.
    template <class F>
    void withColumns(F f) const;

    int32_t n_ = 0;
    bool narrow_ = false;
    LargeVector<double> pivot_;            // reciprocals of U's diagonal, row order
    LargeVector<int32_t> lStart_, uStart_; // n + 1 starts: L by row, U by row from the last
    // Off-diagonal entries: L's rows, then U's rows from the last.
    LargeVector<float> value_;
    // Per entry, narrow: its distance from the diagonal; wide: two slots, the
    // low and high halves of its zero-based column.
    LargeVector<uint16_t> column_;
};

} // namespace corvane::sparse

#endif
