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

#include <atomic>
#include <cstdint>
#include <vector>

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
    // The same solve, telling other threads how far it has gone: `front`
    // (n on entry) falls during the backward sweep to a row below which
    // nothing is final yet: once it reads f, x[f..n-1] hold their final
    // values (a release store after them). It ends at 0.
    void solve(const double* y, double* x, std::atomic<int32_t>& front) const;

private:
    // Copies with the columns in the given width; false when they do not fit.
    bool copy(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju, bool narrow);
    void run(const double* y, double* x, std::atomic<int32_t>* front) const;

    int32_t n_ = 0;
    bool narrow_ = false;
    std::vector<double> pivot_;            // reciprocals of U's diagonal, row order
    std::vector<int32_t> lStart_, uStart_; // n + 1 starts: L by row, U by row from the last
    // Off-diagonal entries: L's rows, then U's rows from the last.
    std::vector<float> value_;
    // Per entry, narrow: its distance from the diagonal; wide: two slots, the
    // low and high halves of its zero-based column.
    std::vector<uint16_t> column_;
};

} // namespace corvane::sparse

#endif
