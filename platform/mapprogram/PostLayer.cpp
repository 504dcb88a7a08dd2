/*
 * Checks the symbol scaling settings and derives the usable points and their extent from the data
 * table. The points are rebuilt from the table at each call, so a changed table or column choice
 * takes effect without any refresh.
 */
#include "PostLayer.h"

#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

void PostLayer::SetSymbolScaling(int method, double minH, double maxH, double minV, double maxV, int column)
{
    if (method < 1 || method > 3)
        throw std::runtime_error(fmt::format("Método de escala de símbolos {} inválido.", method));
    scaling = {method, minH, maxH, minV, maxV, column};
}

std::vector<PostLayer::Point> PostLayer::points() const
{
    std::vector<size_t> rows;
    const auto xy = table.numericRows({xCol, yCol}, &rows);
    std::vector<Point> out;
    for (size_t k = 0; k < xy.size(); ++k)
        out.push_back({xy[k][0], xy[k][1], rows[k]});
    return out;
}

bool PostLayer::extent(double& x0, double& x1, double& y0, double& y1) const
{
    // The limits start inverted: with no numeric row they stay so, and the final comparison
    // returns false.
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (const auto& p : points())
        widen(x0, x1, y0, y1, p.x, p.y);
    return x0 <= x1;
}

} // namespace corvane
