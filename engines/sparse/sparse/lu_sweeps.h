// The factors of ILUT laid out for the two triangular sweeps of LUSOL.
//
// In the factor layout of ilut.h a row's L and U entries lie side by side,
// so each sweep reads one part of every row and steps over the other, and
// the backward sweep walks the rows from the last to the first while it
// reads each row forwards. Here L is stored row after row from the first
// and U row after row from the last, each part in one stream read in the
// order the sweep uses it (one after the other in one buffer), with the off-diagonal values in single
// precision (the pivots' reciprocals stay in double). The solve is a
// preconditioner's: it changes the preconditioned iterate within the
// rounding of the single-precision values, not the solution the Krylov
// iteration converges to.
#ifndef CORVANE_SPARSE_LU_SWEEPS_H
#define CORVANE_SPARSE_LU_SWEEPS_H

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
    void clear() { n_ = 0; }
    // x := (L U)^-1 y. x may be y.
    void solve(const double* y, double* x) const;

private:
    int32_t n_ = 0;
    std::vector<double> pivot_;            // reciprocals of U's diagonal, row order
    std::vector<int32_t> lStart_, uStart_; // n + 1 starts: L by row, U by row from the last
    // Off-diagonal entries: L's rows, then U's rows from the last.
    std::vector<float> value_;
    std::vector<int32_t> column_; // zero-based
};

} // namespace corvane::sparse

#endif
