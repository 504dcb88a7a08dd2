/*
 * Evaluates a contour layer's surface and fills its list of levels. valueAt samples the grid
 * directly or, for a smoothed layer, tests bounds and blanks first and then interpolates with
 * bicubic. The level list is replaced as a whole, from a file or from a range.
 */
#include "ContourLayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "PlotDocument.h"

namespace corvane {

namespace {

// Catmull-Rom value of the grid at fractional node coordinates.
double bicubic(const SurferGrid& g, double fi, double fj)
{
    // The cell stops at nx - 2, so a point on the last node line belongs to the last cell: with nx
    // = 5, fi = 4 gives i = 3, u = 1 and the weights 0, 0, 1, 0.
    const int i = std::clamp(int(std::floor(fi)), 0, g.nx - 2), j = std::clamp(int(std::floor(fj)), 0, g.ny - 2);
    const double u = fi - i, v = fj - j;
    auto w = [](double t, double* c) {
        const double t2 = t * t, t3 = t2 * t;
        c[0] = -0.5 * t3 + t2 - 0.5 * t;
        c[1] = 1.5 * t3 - 2.5 * t2 + 1;
        c[2] = -1.5 * t3 + 2 * t2 + 0.5 * t;
        c[3] = 0.5 * t3 - 0.5 * t2;
    };
    double cu[4], cv[4];
    w(u, cu);
    w(v, cv);
    double s = 0;
    for (int b = 0; b < 4; ++b)
        for (int a = 0; a < 4; ++a) {
            // Neighbours beyond the border repeat the border node. One blank among the sixteen
            // gives up the bicubic sum for the grid's own sampling.
            const double z = g.at(std::clamp(i + a - 1, 0, g.nx - 1), std::clamp(j + b - 1, 0, g.ny - 1));
            if (SurferGrid::isBlank(z))
                return g.sample(g.xMin + fi * g.dx(), g.yMin + fj * g.dy());
            s += cu[a] * cv[b] * z;
        }
    return s;
}

} // namespace

bool ContourLayer::extent(double& x0, double& x1, double& y0, double& y1) const
{
    x0 = grid.xMin;
    x1 = grid.xMax;
    y0 = grid.yMin;
    y1 = grid.yMax;
    return grid.nx > 1;
}

double ContourLayer::valueAt(double x, double y) const
{
    const ContourLayer& l = *this;
    const SurferGrid& g = l.grid;
    if (l.SmoothContours <= 0)
        return g.sample(x, y);
    const double fi = (x - g.xMin) / g.dx(), fj = (y - g.yMin) / g.dy();
    if (fi < 0 || fj < 0 || fi > g.nx - 1 || fj > g.ny - 1)
        return kBlankValue;
    if (SurferGrid::isBlank(g.sample(x, y)))
        return kBlankValue;
    return bicubic(g, fi, fj);
}

void ContourLayer::SetShowColorScale(bool show)
{
    // With a document set, the layer must be owned by a shared_ptr, or shared_from_this throws.
    showColorScale_ = show;
    if (document)
        document->updateColorScale(std::static_pointer_cast<ContourLayer>(shared_from_this()));
}

void ContourLayer::loadLevels(const std::string& levelFile)
{
    Levels = readLevelFile(levelFile);
}

void ContourLayer::AutoGenerate(double first, double last, double step)
{
    // The negated comparisons also refuse NaN.
    if (!(step > 0) || !(last >= first) || (last - first) / step > 10000)
        throw std::runtime_error(fmt::format("Níveis inválidos: de {} a {} com passo {}.", first, last, step));
    Levels.clear();
    // The slack keeps the last level when the division falls just short: 0 to 0.3 by 0.1 divides
    // to 2.9999999999999996 and still gives n = 4.
    const int n = int(std::floor((last - first) / step * (1 + 1e-12) + 1e-9)) + 1;
    for (int i = 0; i < n; ++i) {
        ContourLevel l;
        // Multiplying, rather than adding step repeatedly, keeps rounding errors from building up.
        l.Value = first + step * i;
        Levels.push_back(l);
    }
}

} // namespace corvane
