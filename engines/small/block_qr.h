// Linear least squares by Householder QR of blocks of rows folded into a
// p x p upper triangle: rows arrive one at a time, memory stays O(p^2) plus
// one block, and the normal equations are never formed.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::tide {

class BlockLeastSquares {
public:
    // p unknowns; `blockRows` rows are gathered before each fold.
    explicit BlockLeastSquares(int32_t p, int32_t blockRows = 128);

    // The row's p coefficients go into the slots rowSlot(0..p-1) (column
    // stride given by rowStride()), then addRow(y) takes the row with
    // right-hand side y.
    double* rowSlot() { return block_.data() + filled_; }
    int32_t rowStride() const { return blockRows_; }
    void addRow(double y);

    // Solves for the p unknowns into x. Returns false on a rank failure: a
    // diagonal of the triangle below 1e-10 of the largest in magnitude.
    bool solve(double* x);

private:
    void fold();

    int32_t p_, blockRows_, filled_ = 0;
    // Triangle and transformed right-hand side, row-major (p rows of p + 1).
    std::vector<double> R_;
    // The pending block, column-major (p + 1 columns of blockRows_).
    std::vector<double> block_;
};

} // namespace corvane::tide
