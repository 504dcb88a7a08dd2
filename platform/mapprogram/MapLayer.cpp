/*
 * Grows a bounding box, held in four caller variables, to take in a point.
 */
#include "MapLayer.h"

#include <algorithm>

namespace corvane {

void Layer::widen(double& x0, double& x1, double& y0, double& y1, double x, double y)
{
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
}

} // namespace corvane
