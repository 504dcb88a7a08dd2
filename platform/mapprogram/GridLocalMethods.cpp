// Inverse distance to a power, nearest neighbour and moving average: each
// node is estimated from the data found by the neighbourhood search.
#include <cmath>

#include <fmt/format.h>

#include "GriddingMethods.h"

namespace corvane::gridding {

namespace {

// Squared distance in the anisotropic frame of the settings.
double anisoDist2(const GridSettings& s, double dx, double dy)
{
    // Rotates the offset onto axes turned by the anisotropy angle, then stretches the second
    // component by the ratio, so points across the first axis count as farther away. With ratio 2,
    // angle 0 and offset (3, 4) the result is 9 + 64 = 73 instead of 25.
    if (s.anisotropyRatio == 1.0)
        return dx * dx + dy * dy;
    const double a = s.anisotropyAngle * M_PI / 180.0;
    const double u = dx * std::cos(a) + dy * std::sin(a);
    const double v = (-dx * std::sin(a) + dy * std::cos(a)) * s.anisotropyRatio;
    return u * u + v * v;
}

bool enoughNeighbours(const GridSettings& s, size_t found, int emptySectors)
{
    if (!s.searchEnable)
        return found > 0;
    // The sector limit is tested besides the count, so a node with plenty of data all on one side
    // can still be refused. A minData of zero or less acts as 1.
    return found > 0 && int(found) >= std::max(1, s.minData) && emptySectors <= s.maxEmpty;
}

} // namespace

void gridInverseDistance(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    // The negated comparison also rejects NaN, which a plain idPower <= 0 would let through.
    if (!(s.idPower > 0))
        throw GridError(fmt::format("Potência da distância inversa inválida: {}.", s.idPower));
    const PointIndex index(pts);
    const SearchParams sp = searchParams(s);
    // Added to each squared distance below. A nonzero smoothing therefore keeps d2 above zero even
    // on top of a datum, and the surface no longer passes exactly through the data.
    const double smooth2 = s.idSmoothing * s.idSmoothing;
    // The weights are built from squared distances, so the exponent is halved: power 2 gives 1 /
    // d2. Values 10 and 20 at distances 1 and 2 get weights 1 and 0.25, and the node becomes 15 /
    // 1.25 = 12.
    const double halfPower = s.idPower / 2;
    forEachRow(grid.ny, s, [&](int j) {
        std::vector<Neighbour> nb;
        const double y = grid.y(j);
        for (int i = 0; i < grid.nx; ++i) {
            const double x = grid.x(i);
            double sw = 0, swz = 0;
            bool exact = false;
            auto add = [&](const DataPoint& p) {
                const double d2 = anisoDist2(s, p.x - x, p.y - y) + smooth2;
                // The weight would be infinite here, so the datum's own value is stored and the
                // flag ends the caller's loop.
                if (d2 == 0) {
                    grid.at(i, j) = p.z;
                    exact = true;
                    return;
                }
                const double w = 1.0 / std::pow(d2, halfPower);
                sw += w;
                swz += w * p.z;
            };
            if (s.searchEnable) {
                int empty = 0;
                index.search(x, y, sp, nb, &empty);
                if (!enoughNeighbours(s, nb.size(), empty))
                    continue;
                for (const auto& n : nb) {
                    add(pts[size_t(n.index)]);
                    if (exact)
                        break;
                }
            } else {
                for (const auto& p : pts) {
                    add(p);
                    if (exact)
                        break;
                }
            }
            // With distances so large that all weights underflow to zero, the node is left
            // untouched instead of dividing by zero.
            if (!exact && sw > 0)
                grid.at(i, j) = swz / sw;
        }
    });
}

void gridNearestNeighbor(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    const PointIndex index(pts);
    SearchParams sp = searchParams(s);
    forEachRow(grid.ny, s, [&](int j) {
        for (int i = 0; i < grid.nx; ++i) {
            const int k = index.nearest(grid.x(i), grid.y(j), sp);
            // A negative index means no point was found, and the node keeps the value it had.
            if (k >= 0)
                grid.at(i, j) = pts[size_t(k)].z;
        }
    });
}

void gridMovingAverage(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    // The moving window is the search ellipse, used whether or not the
    // neighbourhood search is switched on.
    if (!(s.rad1 > 0))
        throw GridError("Média móvel: o raio de busca deve ser maior que zero.");
    const PointIndex index(pts);
    // Filled by hand because searchParams() copies the radii only when the search is enabled. The
    // sector fields keep their defaults, and a missing second radius turns the ellipse into a
    // circle.
    SearchParams sp;
    sp.rad1 = s.rad1;
    sp.rad2 = s.rad2 > 0 ? s.rad2 : s.rad1;
    sp.angleDeg = s.searchAngle;
    sp.maxTotal = std::max(0, s.maxData);
    // At least one neighbour is required, which also keeps the mean below from dividing by zero.
    const int minData = std::max(1, s.minData);
    forEachRow(grid.ny, s, [&](int j) {
        std::vector<Neighbour> nb;
        for (int i = 0; i < grid.nx; ++i) {
            index.search(grid.x(i), grid.y(j), sp, nb);
            if (int(nb.size()) < minData)
                continue;
            double sum = 0;
            for (const auto& n : nb)
                sum += pts[size_t(n.index)].z;
            grid.at(i, j) = sum / double(nb.size());
        }
    });
}

} // namespace corvane::gridding
