/*
 * Finds the bounding box of a layer's outlines by widening an inverted box over their points.
 */
#include "BaseLayer.h"

namespace corvane {

bool BaseLayer::extent(double& x0, double& x1, double& y0, double& y1) const
{
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (const auto& l : polylines)
        for (const auto& p : l.points)
            widen(x0, x1, y0, y1, p.x, p.y);
    // The box is still inverted, and the result false, when there is no point.
    return x0 <= x1;
}

} // namespace corvane
