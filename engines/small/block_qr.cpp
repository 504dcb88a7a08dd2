#include "block_qr.h"

#include <algorithm>
#include <cmath>

namespace corvane::tide {

namespace {

// Dot product with four partial sums (the compiler keeps a single sum
// sequential without reassociation).
inline double dot(const double* a, const double* b, int32_t n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

} // namespace

BlockLeastSquares::BlockLeastSquares(int32_t p, int32_t blockRows)
    : p_(p),
      blockRows_(blockRows),
      R_(static_cast<std::size_t>(p) * (p + 1), 0.0),
      block_(static_cast<std::size_t>(blockRows) * (p + 1), 0.0)
{
}

void BlockLeastSquares::addRow(double y)
{
    block_[static_cast<std::size_t>(p_) * blockRows_ + filled_] = y;
    if (++filled_ == blockRows_)
        fold();
}

// One Householder reflection per column j annihilates the block's column j
// against row j of the triangle; it touches only that row of the triangle
// and the block, since the block's earlier columns are already zero.
void BlockLeastSquares::fold()
{
    const int32_t m = filled_, cols = p_ + 1;
    const std::size_t ld = blockRows_;
    for (int32_t j = 0; j < p_; ++j) {
        double* v = block_.data() + j * ld;
        double* Rj = R_.data() + static_cast<std::size_t>(j) * cols;
        const double tail = dot(v, v, m);
        if (tail == 0.0)
            continue;
        const double rjj = Rj[j];
        const double norm = std::sqrt(rjj * rjj + tail);
        const double alpha = rjj > 0.0 ? -norm : norm;
        const double v0 = rjj - alpha;
        const double beta = 2.0 / (v0 * v0 + tail);
        Rj[j] = alpha;
        for (int32_t c = j + 1; c < cols; ++c) {
            double* bc = block_.data() + c * ld;
            const double s = beta * (v0 * Rj[c] + dot(v, bc, m));
            Rj[c] -= s * v0;
            for (int32_t i = 0; i < m; ++i)
                bc[i] -= s * v[i];
        }
    }
    filled_ = 0;
}

bool BlockLeastSquares::solve(double* x)
{
    if (filled_ > 0)
        fold();
    const int32_t cols = p_ + 1;
    double largest = 0.0;
    for (int32_t j = 0; j < p_; ++j)
        largest = std::max(largest, std::fabs(R_[static_cast<std::size_t>(j) * cols + j]));
    for (int32_t j = 0; j < p_; ++j)
        if (!(std::fabs(R_[static_cast<std::size_t>(j) * cols + j]) >= 1e-10 * largest) || largest == 0.0)
            return false;
    for (int32_t j = p_ - 1; j >= 0; --j) {
        const double* Rj = R_.data() + static_cast<std::size_t>(j) * cols;
        double s = Rj[p_];
        for (int32_t c = j + 1; c < p_; ++c)
            s -= Rj[c] * x[c];
        x[j] = s / Rj[j];
    }
    return true;
}

} // namespace corvane::tide
