#include "cell_grid.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

int clampIndex(double v, int n)
{
    if (!(v > 0)) // also NaN
        return 0;
    return v >= n - 1 ? n - 1 : static_cast<int>(v);
}

void CellGrid::build(int n, const double* xs, const double* ys)
{
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 0; i < n; ++i) {
        xmin = i ? std::min(xmin, xs[i]) : xs[i];
        xmax = i ? std::max(xmax, xs[i]) : xs[i];
        ymin = i ? std::min(ymin, ys[i]) : ys[i];
        ymax = i ? std::max(ymax, ys[i]) : ys[i];
    }
    // About one cell per bucket, buckets as square as the box allows.
    const double W = std::max(xmax - xmin, 1e-9), H = std::max(ymax - ymin, 1e-9);
    const double buckets = std::max(1, std::min(n, capacity));
    nx = std::clamp(static_cast<int>(std::sqrt(buckets * W / H)), 1, static_cast<int>(buckets));
    ny = std::clamp(static_cast<int>(buckets / nx), 1, static_cast<int>(buckets));
    x0 = xmin;
    y0 = ymin;
    hx = W / nx * (1 + 1e-12);
    hy = H / ny * (1 + 1e-12);
    std::fill(head, head + nx * ny, 0);
    // Highest cell first, so that each bucket lists its cells in increasing order.
    for (int i = n; i >= 1; --i) {
        const int b = row(ys[i - 1]) * nx + column(xs[i - 1]);
        next[i - 1] = head[b];
        head[b] = i;
    }
}

} // namespace corvane::driftan
