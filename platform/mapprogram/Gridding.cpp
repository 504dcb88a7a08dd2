/*
 * Turns scattered points into a regular grid. The entry point checks the settings, drops
 * non-finite points, measures the data range, merges duplicates and hands the rest to the selected
 * method, then clamps the result and normalises blanks. The gridding methods rely on that
 * preparation, for instance on a non-empty point list. The helpers in the inner namespace serve
 * those methods: one translates the search settings, the other spreads rows over threads while the
 * calling thread handles progress and cancellation.
 */
#include "Gridding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "GriddingMethods.h"

namespace corvane {

double Variogram::gamma(double h) const
{
    // The nugget is a jump just beyond zero distance, so a point compared with itself gives 0.
    // With nugget 2 and param1 0.5, the linear model gives 0 at h = 0 and 4 at h = 4.
    if (h <= 0)
        return 0.0;
    switch (type) {
    case VariogramType::Linear:
        return nugget + param1 * h;
    case VariogramType::Power:
        return nugget + param1 * std::pow(h, power);
    }
    return nugget + param1 * h;
}

std::vector<DataPoint> removeDuplicates(std::vector<DataPoint> pts, DuplicateMethod method, double xTol, double yTol)
{
    if (method == DuplicateMethod::KeepAll || pts.size() < 2)
        return pts;
    // Sort indices by cell of the tolerance, then merge runs of points that
    // lie within the tolerance of the run's first point.
    std::vector<size_t> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    // Ordering by x lets the scan below stop at the first point beyond xTol instead of comparing
    // all pairs.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        if (pts[a].x != pts[b].x)
            return pts[a].x < pts[b].x;
        return pts[a].y < pts[b].y;
    });
    std::vector<bool> used(pts.size(), false);
    std::vector<DataPoint> out;
    out.reserve(pts.size());
    std::vector<size_t> group;
    for (size_t ii = 0; ii < idx.size(); ++ii) {
        const size_t a = idx[ii];
        if (used[a])
            continue;
        group.assign(1, a);
        used[a] = true;
        // Distances are measured from the group's first point, not from the last one added, so
        // groups cannot grow as chains. With xTol 1 and equal y, points at x = 0, 0.8 and 1.6 give
        // the groups {0, 0.8} and {1.6}.
        for (size_t jj = ii + 1; jj < idx.size() && pts[idx[jj]].x - pts[a].x <= xTol; ++jj) {
            const size_t b = idx[jj];
            if (!used[b] && std::abs(pts[b].y - pts[a].y) <= yTol) {
                group.push_back(b);
                used[b] = true;
            }
        }
        // Indices are input positions, so front and back become the first and last points as
        // supplied, whatever the order by x was.
        std::sort(group.begin(), group.end()); // file order
        DataPoint p = pts[group.front()];
        switch (method) {
        case DuplicateMethod::KeepLast:
            p = pts[group.back()];
            break;
        // Only z is averaged. The position remains that of the group's first point in input order.
        case DuplicateMethod::Average: {
            double sz = 0;
            for (size_t g : group)
                sz += pts[g].z;
            p.z = sz / double(group.size());
            break;
        }
        case DuplicateMethod::KeepMin:
            // The strict comparison keeps the earliest point on ties, and the whole point is
            // copied, so its position comes along with its value.
            for (size_t g : group)
                if (pts[g].z < p.z)
                    p = pts[g];
            break;
        case DuplicateMethod::KeepMax:
            for (size_t g : group)
                if (pts[g].z > p.z)
                    p = pts[g];
            break;
        default:
            break;
        }
        // The output follows the sorted order of the groups, not the input order.
        out.push_back(p);
    }
    return out;
}

namespace gridding {

SearchParams searchParams(const GridSettings& s)
{
    SearchParams p;
    // With the search off the defaults of SearchParams are returned untouched, and the radii are
    // not checked.
    if (s.searchEnable) {
        if (!(s.rad1 > 0))
            throw GridError("Raio de busca inválido: deve ser maior que zero.");
        p.rad1 = s.rad1;
        p.rad2 = s.rad2 > 0 ? s.rad2 : s.rad1;
        p.angleDeg = s.searchAngle;
        p.sectors = std::max(1, s.numSectors);
        p.perSector = std::max(0, s.dataPerSect);
        p.maxTotal = std::max(0, s.maxData);
    }
    return p;
}

// Runs body once for each row index on a pool of threads and returns after all of them have
// finished. Rows are handed out in no fixed thread assignment, so body must write only to data of
// its own row.
void forEachRow(int rows, const GridSettings& s, const std::function<void(int)>& body)
{
    // hardware_concurrency() may return 0, hence the lower bound of one thread.
    const int nThreads =
        std::max(1, std::min(rows, s.threads > 0 ? s.threads : int(std::thread::hardware_concurrency())));
    std::atomic<int> next{0}, done{0};
    std::atomic<bool> stop{false};
    std::mutex m;
    std::condition_variable cv;
    std::exception_ptr error;
    auto work = [&] {
        try {
            // The atomic increment hands each row to exactly one thread. The stop flag is read
            // only between rows, so a row already started runs to its end.
            for (int r; !stop && (r = next++) < rows;) {
                body(r);
                ++done;
            }
        } catch (...) {
            // An exception leaving a thread function would terminate the process. The first one is
            // kept for the caller, and the others are dropped.
            std::lock_guard lock(m);
            if (!error)
                error = std::current_exception();
            stop = true;
        }
        cv.notify_all();
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < nThreads; ++t)
        pool.emplace_back(work);
    {
        std::unique_lock lock(m);
        while (done < rows && !stop) {
            // The timeout lets this thread poll for cancellation and report progress while rows
            // are running. It also bounds the delay if a notification arrives before the wait
            // begins.
            cv.wait_for(lock, std::chrono::milliseconds(100));
            if (s.cancel && s.cancel->load())
                stop = true;
            if (s.progress) {
                // The callback runs without the lock, so a slow one does not hold up a worker that
                // needs to record its exception.
                lock.unlock();
                s.progress(double(done) / rows);
                lock.lock();
            }
        }
    }
    // The workers use this function's locals by reference, so they must end before it returns or
    // throws.
    for (auto& t : pool)
        t.join();
    if (error)
        std::rethrow_exception(error);
    // A cancel request counts even if it arrives after the last row. A worker's exception takes
    // precedence over it.
    if (s.cancel && s.cancel->load())
        throw GridError("Interpolação cancelada.");
}

} // namespace gridding

SurferGrid gridData(std::vector<DataPoint> pts, const GridSettings& s)
{
    if (s.nx < 2 || s.ny < 2)
        throw GridError(fmt::format("Grade inválida: {} x {} nós (são necessários ao menos 2 x 2).", s.nx, s.ny));
    // Computed in double because the product of two int sizes could overflow before the
    // comparison.
    if (double(s.nx) * s.ny > 1e8)
        throw GridError(fmt::format("Grade grande demais: {} x {} nós.", s.nx, s.ny));
    if (!(s.xMax > s.xMin) || !(s.yMax > s.yMin))
        throw GridError("Limites da grade inválidos: o mínimo deve ser menor que o máximo.");
    std::erase_if(pts,
                  [](const DataPoint& p) { return !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z); });
    if (pts.empty())
        throw GridError("Não há dados para interpolar.");

    // Ranges are taken before duplicates are merged, so the DataRange limits below refer to the
    // finite input values, not to averaged ones.
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0, z0 = pts[0].z, z1 = z0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        z0 = std::min(z0, p.z);
        z1 = std::max(z1, p.z);
    }
    if (z0 == z1)
        throw GridError(kHorizontalPlaneMessage);
    // The tiny floor keeps the default tolerances positive when all points share one position. An
    // extent of 5000 gives a tolerance of 0.000005.
    const double ext = std::max({x1 - x0, y1 - y0, 1e-300});
    const double xTol = s.xDupTol > 0 ? s.xDupTol : ext * 1e-9;
    const double yTol = s.yDupTol > 0 ? s.yDupTol : ext * 1e-9;
    DuplicateMethod dup = s.dupMethod;
    // Coincident points make the kriging and triangulation systems singular:
    // those methods always merge them (keeping all of them is not possible).
    if (dup == DuplicateMethod::KeepAll &&
        (s.algorithm == GridAlgorithm::Kriging || s.algorithm == GridAlgorithm::Triangulation ||
         s.algorithm == GridAlgorithm::NaturalNeighbor))
        dup = DuplicateMethod::Average;
    pts = removeDuplicates(std::move(pts), dup, xTol, yTol);

    SurferGrid grid(s.nx, s.ny, s.xMin, s.xMax, s.yMin, s.yMax);
    switch (s.algorithm) {
    case GridAlgorithm::InverseDistance:
        gridding::gridInverseDistance(pts, s, grid);
        break;
    case GridAlgorithm::Kriging:
        gridding::gridKriging(pts, s, grid);
        break;
    case GridAlgorithm::MinCurvature:
        gridding::gridMinimumCurvature(pts, s, grid);
        break;
    case GridAlgorithm::NaturalNeighbor:
        gridding::gridNaturalNeighbor(pts, s, grid);
        break;
    case GridAlgorithm::NearestNeighbor:
        gridding::gridNearestNeighbor(pts, s, grid);
        break;
    case GridAlgorithm::Triangulation:
        gridding::gridTriangulation(pts, s, grid);
        break;
    case GridAlgorithm::MovingAverage:
        gridding::gridMovingAverage(pts, s, grid);
        break;
    default:
        throw GridError(fmt::format("Método de interpolação {} não disponível.", int(s.algorithm)));
    }

    // Without a chosen method the limits are minus and plus the blank value, which serve as no
    // limit.
    const double lo = s.zLimitMinMethod == ZLimitMethod::DataRange ? z0
                      : s.zLimitMinMethod == ZLimitMethod::Custom  ? s.zLimitMin
                                                                   : -kBlankValue;
    const double hi = s.zLimitMaxMethod == ZLimitMethod::DataRange ? z1
                      : s.zLimitMaxMethod == ZLimitMethod::Custom  ? s.zLimitMax
                                                                   : kBlankValue;
    for (auto& v : grid.z) {
        // Blanks must skip the clamp, which would turn them into ordinary values at the upper
        // limit. Infinities and NaN become blanks here.
        if (SurferGrid::isBlank(v) || !std::isfinite(v)) {
            v = kBlankValue;
            continue;
        }
        // std::clamp requires lo <= hi. If custom limits are reversed, say 10 and 5, the upper one
        // is raised and every node becomes 10.
        v = std::clamp(v, lo, std::max(lo, hi));
    }
    return grid;
}

} // namespace corvane
