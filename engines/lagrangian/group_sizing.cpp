/*
 * Bounds the particles a region can be seeded with by summing the sampling-grid points of its
 * elements and keeping the largest total.
 */
#include "group_sizing.h"

#include "mesh.h"

#include <algorithm>

namespace corvane::driftan {

namespace {

constexpr int kSamplesPerElement = 256;

int roundedCount(double extent, double spacing)
{
    const double v = extent / spacing + 0.5;
    // Limited before the cast, which is undefined for values outside int. A negative or NaN
    // quotient gives 0, which samplingGrid later raises to 2.
    return v >= 1e9 ? 1000000000 : (v > 0 ? static_cast<int>(v) : 0);
}

} // namespace

void samplingGrid(double dx, double dy, double DXMAXGRP, double DYMAXGRP, int& nx, int& ny)
{
    nx = roundedCount(dx, DXMAXGRP);
    ny = roundedCount(dy, DYMAXGRP);
    if (static_cast<long long>(nx) * ny > kSamplesPerElement) {
        // Both divisions need the counts from before coarsening, hence the copies: 40 by 20 is 800
        // points and becomes 16 by 16.
        const int ox = nx, oy = ny;
        nx = std::max(16, kSamplesPerElement / oy);
        ny = std::max(16, kSamplesPerElement / ox);
    }
    nx = std::max(2, nx);
    ny = std::max(2, ny);
}

void CALCULANPMMAXGRUPO(const GroupSizingArgs& a)
{
    const Mesh m{a.NumElementos, a.numNos, a.Elementos, a.X, a.Y};
    long largest = 0;
    for (int r = 1; r <= a.numRegioes; ++r) {
        long total = 0;
        for (int j = 1; j <= a.nelem[r - 1]; ++j) {
            const int e = a.egrp[(j - 1) + static_cast<long>(r - 1) * a.NumElementos];
            if (e < 1 || e > a.NumElementos)
                continue;
            double dx, dy;
            elementExtent(m, e, dx, dy);
            int nx, ny;
            samplingGrid(dx, dy, a.DXMAXGRP, a.DYMAXGRP, nx, ny);
            total += static_cast<long>(nx) * ny;
        }
        largest = std::max(largest, total);
    }
    *a.npm = static_cast<int32_t>(std::min<long>(largest, 2147483647L));
}

} // namespace corvane::driftan
