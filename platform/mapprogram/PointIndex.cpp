/*
 * Sorts points into a grid of square cells and finds those nearest to a query place, limited by a
 * rotated search ellipse, a count per sector and a total. The constructor lays the point numbers
 * out cell by cell in order_, with start_ marking where each cell begins. A search visits square
 * rings of cells around the query, keeps the best of each sector in a heap and stops once further
 * rings cannot improve the result.
 */
#include "PointIndex.h"

#include <algorithm>
#include <cmath>

namespace corvane {

PointIndex::PointIndex(const std::vector<DataPoint>& points) : pts_(points)
{
    if (points.empty())
        return;
    double x1 = points[0].x, y1 = points[0].y;
    x0_ = x1;
    y0_ = y1;
    for (const auto& p : points) {
        x0_ = std::min(x0_, p.x);
        y0_ = std::min(y0_, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const double w = std::max(x1 - x0_, 1e-300), h = std::max(y1 - y0_, 1e-300);
    // About two points per cell; a degenerate (collinear) extent keeps a
    // sensible cell size from the longer side.
    const double side = std::max(w, h);
    // The cell area is twice the extent's area per point: 200 points on 100 by 100 units give a
    // side of 10.
    cell_ = std::sqrt(std::max(w * h, side * side * 1e-6) * 2.0 / double(points.size()));
    if (!(cell_ > 0) || !std::isfinite(cell_))
        cell_ = 1;
    nx_ = std::clamp(int(w / cell_) + 1, 1, 4096);
    ny_ = std::clamp(int(h / cell_) + 1, 1, 4096);
    // If the clamp cut a count, the cells must grow until the grid covers the extent again. The
    // counts are then redone, since both directions share one cell size.
    cell_ = std::max(w / (nx_ - 0.5), h / (ny_ - 0.5));
    nx_ = std::clamp(int(w / cell_) + 1, 1, 4096);
    ny_ = std::clamp(int(h / cell_) + 1, 1, 4096);
    start_.assign(size_t(nx_) * ny_ + 1, 0);
    std::vector<int> cellOf(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const int i = std::clamp(int((points[k].x - x0_) / cell_), 0, nx_ - 1);
        const int j = std::clamp(int((points[k].y - y0_) / cell_), 0, ny_ - 1);
        cellOf[k] = j * nx_ + i;
        // Counted one place ahead, so the running sum turns counts into starts: cells with 2, 0
        // and 3 points give 0, 2, 2, 5, and the last cell owns slots 2 to 4.
        ++start_[size_t(cellOf[k]) + 1];
    }
    for (size_t c = 1; c < start_.size(); ++c)
        start_[c] += start_[c - 1];
    order_.resize(points.size());
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (size_t k = 0; k < points.size(); ++k)
        order_[size_t(fill[size_t(cellOf[k])]++)] = int(k);
}

void PointIndex::search(double x, double y, const SearchParams& p, std::vector<Neighbour>& out, int* emptySectors) const
{
    out.clear();
    const int sectors = std::max(1, p.sectors);
    const int cap = p.perSector > 0 ? p.perSector : (p.maxTotal > 0 ? p.maxTotal : int(pts_.size()));
    // Kept per thread to reuse the memory, so what the previous query left has to be cleared.
    thread_local std::vector<std::vector<Neighbour>> heaps;
    heaps.resize(size_t(sectors));
    for (auto& h : heaps)
        h.clear();
    if (pts_.empty()) {
        if (emptySectors)
            *emptySectors = sectors;
        return;
    }
    const bool bounded = std::isfinite(p.rad1) && std::isfinite(p.rad2) && p.rad1 > 0 && p.rad2 > 0;
    const double maxRad = bounded ? std::max(p.rad1, p.rad2) : 1.0;
    const double a = p.angleDeg * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    const double sectorWidth = 2 * M_PI / sectors;
    auto cmp = [](const Neighbour& l, const Neighbour& r) { return l.dist < r.dist; };

    const int qi = int(std::floor((x - x0_) / cell_)), qj = int(std::floor((y - y0_) / cell_));
    // The first ring that touches the grid, above 0 for a query outside it; rMax is the ring that
    // reaches the farthest row or column.
    const int r0 = std::max({0, -qi, qi - (nx_ - 1), -qj, qj - (ny_ - 1)});
    const int rMax = std::max({std::abs(qi), std::abs(qi - (nx_ - 1)), std::abs(qj), std::abs(qj - (ny_ - 1))});
    auto visitCell = [&](int ci, int cj) {
        if (ci < 0 || cj < 0 || ci >= nx_ || cj >= ny_)
            return;
        const int c = cj * nx_ + ci;
        for (int s = start_[size_t(c)]; s < start_[size_t(c) + 1]; ++s) {
            const int k = order_[size_t(s)];
            const double dx = pts_[size_t(k)].x - x, dy = pts_[size_t(k)].y - y;
            const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
            double d;
            if (bounded) {
                // Distance relative to the ellipse, 1 on its edge: with radii 10 and 5, a point 5
                // along the second axis gives 1 and is still taken. Without bounds, dist is in the
                // points' own units.
                d = std::sqrt((u / p.rad1) * (u / p.rad1) + (v / p.rad2) * (v / p.rad2));
                if (d > 1.0)
                    continue;
            } else {
                d = std::sqrt(dx * dx + dy * dy);
            }
            int sec = 0;
            if (sectors > 1) {
                double t = std::atan2(v, u);
                if (t < 0)
                    t += 2 * M_PI;
                // Rounding can bring the quotient up to the number of sectors.
                sec = std::min(sectors - 1, int(t / sectorWidth));
            }
            auto& h = heaps[size_t(sec)];
            // The front of the heap is the farthest neighbour kept, the one that gives way to a
            // nearer point.
            if (int(h.size()) < cap) {
                h.push_back({k, d});
                std::push_heap(h.begin(), h.end(), cmp);
            } else if (d < h.front().dist) {
                std::pop_heap(h.begin(), h.end(), cmp);
                h.back() = {k, d};
                std::push_heap(h.begin(), h.end(), cmp);
            }
        }
    };
    for (int r = r0; r <= rMax; ++r) {
        // Points in ring r are at least r - 1 cells away, and dividing by the larger radius keeps
        // this a lower bound for the ellipse distance. With cells of 10 and a radius of 25, ring 4
        // gives 1.2 and ends the search.
        const double lower = (r - 1) * cell_ / maxRad;
        if (bounded && lower > 1.0)
            break;
        // Stopping early needs every sector full, with its farthest neighbour within the bound;
        // one sector short of points keeps the rings going.
        bool done = r > r0;
        for (const auto& h : heaps)
            if (int(h.size()) < cap || h.front().dist > lower) {
                done = false;
                break;
            }
        if (done)
            break;
        if (r == 0) {
            visitCell(qi, qj);
            continue;
        }
        for (int ci = qi - r; ci <= qi + r; ++ci) {
            visitCell(ci, qj - r);
            visitCell(ci, qj + r);
        }
        // Leaves out the corners, which the two rows above have taken; their points would
        // otherwise enter twice.
        for (int cj = qj - r + 1; cj <= qj + r - 1; ++cj) {
            visitCell(qi - r, cj);
            visitCell(qi + r, cj);
        }
    }
    int empty = 0;
    for (const auto& h : heaps) {
        if (h.empty())
            ++empty;
        out.insert(out.end(), h.begin(), h.end());
    }
    std::sort(out.begin(), out.end(), cmp);
    // Drops the farthest, which is why the sort comes first. Empty sectors were counted before
    // this cut.
    if (p.maxTotal > 0 && int(out.size()) > p.maxTotal)
        out.resize(size_t(p.maxTotal));
    if (emptySectors)
        *emptySectors = empty;
}

int PointIndex::nearest(double x, double y, const SearchParams& p) const
{
    SearchParams q = p;
    q.sectors = 1;
    q.perSector = 1;
    q.maxTotal = 1;
    thread_local std::vector<Neighbour> out;
    search(x, y, q, out);
    // Gives -1 when there are no points or none lies within the ellipse.
    return out.empty() ? -1 : out[0].index;
}

} // namespace corvane
