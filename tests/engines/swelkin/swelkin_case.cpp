/*
 * Builds the test grid, storing depths line by line with currents left at zero, and finds the row
 * nearest a distance.
 */
#include "swelkin_case.h"

#include <algorithm>
#include <cmath>

namespace swelkin_test {

Bathymetry::Bathymetry(int32_t mr, int32_t nr, int32_t nd, double dx_, double dy_,
                       const std::function<double(double x, double y)>& depthAt)
    : MR(mr),
      NR(nr),
      ND(nd),
      dx(dx_),
      dy(dy_),
      depth(static_cast<size_t>(mr) * nr),
      fUR(depth.size()),
      fVR(depth.size())
{
    for (int32_t l = 0; l < NR; ++l)
        for (int32_t r = 1; r <= MR; ++r)
            depth[l * MR + r - 1] = depthAt(x(r), l * dy);
}

int32_t Bathymetry::rowAt(double xx) const
{
    // With dx 5, x 12 gives 2.4, rounded to 2, so row 3; positions off the grid give row 1 or MR.
    return std::clamp(static_cast<int32_t>(std::lround(xx / dx)) + 1, 1, MR);
}

} // namespace swelkin_test
