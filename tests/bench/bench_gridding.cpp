// Gridding of 20,000 scattered points onto a 500 x 500 grid, with the
// settings the program's own gridding routine chooses per method. Prints the
// time and the error against the field the points were taken from.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

#include "Gridding.h"

using namespace corvane;

namespace {

// The exact surface behind the test: main samples it at the scattered points and run compares grid
// nodes with it, so the printed error is the gridding's alone. The wave stays within -10 to 10,
// and the ramp adds 0 to 10 across the 10,000-wide square.
double field(double x, double y)
{
    return 10 * std::sin(x / 1500) * std::cos(y / 1100) + x / 1000;
}

void run(const char* name, const std::vector<DataPoint>& pts, GridSettings s)
{
    const auto t0 = std::chrono::steady_clock::now();
    const SurferGrid g = gridData(pts, s);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double sum = 0, worst = 0;
    size_t n = 0;
    // Five nodes along each edge are left out of the error, which leaves at most 490 x 490 =
    // 240,100 of the 500 x 500 nodes. Blank nodes are skipped too, so n can be smaller.
    for (int j = 5; j < g.ny - 5; ++j)
        for (int i = 5; i < g.nx - 5; ++i)
            if (!g.blank(i, j)) {
                const double e = g.at(i, j) - field(g.x(i), g.y(j));
                sum += e * e;
                worst = std::max(worst, std::abs(e));
                ++n;
            }
    // Raising n to 1 keeps the division defined when no inner node has a value; the rms error then
    // prints as 0.
    std::printf("%-22s %8.2f s   rms error %.4f   max error %.4f   blank nodes %zu\n", name, secs,
                std::sqrt(sum / double(std::max<size_t>(n, 1))), worst, g.blankCount());
}

} // namespace

int main()
{
    const int nPoints = 20000;
    const double side = 10000;
    // A fixed seed gives the same points on every run with the same standard library, so timings
    // and errors can be compared between builds.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, side);
    std::vector<DataPoint> pts;
    for (int k = 0; k < nPoints; ++k) {
        const double x = u(rng), y = u(rng);
        pts.push_back({x, y, field(x, y)});
    }
    GridSettings base;
    base.nx = base.ny = 500;
    base.xMin = base.yMin = 0;
    base.xMax = base.yMax = side;
    std::printf("%d scattered points onto a %d x %d grid, %u threads\n", nPoints, base.nx, base.ny,
                std::thread::hardware_concurrency());

    // Four sectors of 16 points make the 64 of maxData. At 20,000 points over 10,000 x 10,000, a
    // circle of radius 2,500 away from the edges holds about 3,900.
    GridSettings k = base;
    k.algorithm = GridAlgorithm::Kriging;
    k.searchEnable = true;
    k.rad1 = k.rad2 = side * 0.25;
    k.numSectors = 4, k.dataPerSect = 16, k.minData = 6, k.maxEmpty = 4, k.maxData = 64;
    k.dupMethod = DuplicateMethod::KeepFirst;
    run("kriging", pts, k);

    GridSettings mc = base;
    mc.algorithm = GridAlgorithm::MinCurvature;
    mc.mcMaxIterations = 100000;
    mc.mcRelaxation = 1;
    run("minimum curvature", pts, mc);

    // Copied from k, not base, so later edits to the kriging search settings also reach this run
    // and the nearest-neighbour one.
    GridSettings idw = k;
    idw.algorithm = GridAlgorithm::InverseDistance;
    idw.minData = 8, idw.maxEmpty = 3;
    idw.dupMethod = DuplicateMethod::KeepAll;
    run("inverse distance", pts, idw);

    GridSettings tri = base;
    tri.algorithm = GridAlgorithm::Triangulation;
    run("triangulation", pts, tri);

    GridSettings nn = base;
    nn.algorithm = GridAlgorithm::NaturalNeighbor;
    run("natural neighbour", pts, nn);

    GridSettings near = k;
    near.algorithm = GridAlgorithm::NearestNeighbor;
    near.numSectors = 1, near.dataPerSect = 1, near.minData = 1, near.maxEmpty = 1, near.maxData = 0;
    run("nearest neighbour", pts, near);
    return 0;
}
