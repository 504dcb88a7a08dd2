// The mesh view's spatial index and level curves: quadtree build and 10^6
// point queries on a 200,000-element mesh; 21 level curves over 100,000
// scattered points.
#include "../app/mesh/mesh_fixture.h"
#include "CurvaNivel.h"
#include "bench_timing.h"
#include "quadtree.h"

#include <cmath>
#include <cstdio>
#include <random>

int main()
{
    // Declared before the tree, which is given their addresses, so they outlive it.
    meshview::TNos nos;
    meshview::TElementos els;
    meshtest::jitteredGrid(400, 250, 10, false, nos, els);
    std::printf("mesh: %zu nodes, %zu elements\n", nos.size(), els.size());
    std::unique_ptr<meshview::TQuadTree> qt;
    const double build = bench::bestOf(3, [&] {
        // The bounds are the extent of the grid, 400 x 10 by 250 x 10. A new tree is built in each
        // repetition, and the last one serves the queries. Element numbers start at 1, not 0.
        qt = std::make_unique<meshview::TQuadTree>(0, 0, 4000, 2500, &nos, &els, false);
        for (int ne = 1; ne <= static_cast<int>(els.size()); ++ne)
            qt->Insere(ne);
    });
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> ux(0, 4000), uy(0, 2500);
    // Drawn before the clock starts, so that random number generation is not timed.
    std::vector<std::pair<double, double>> pts(1000000);
    for (auto& p : pts)
        p = {ux(rng), uy(rng)};
    long long found = 0;
    const double query = bench::bestOf(3, [&] {
        // Reset in each repetition, or the count printed would be the sum of three runs.
        found = 0;
        for (const auto& [x, y] : pts)
            found += qt->QualElementoContemPonto(x, y) > 0;
    });
    std::printf("quadtree build: %.3f s; 1e6 point queries: %.3f s (%lld inside)\n", build, query, found);

    std::vector<meshview::Tpoint3D> scattered(100000);
    std::uniform_real_distribution<double> u(0, 10000);
    for (auto& p : scattered) {
        p.x = float(u(rng));
        p.y = float(u(rng));
        // A bell-shaped hill on a gentle slope in x: about 105 at the centre (100 + 0.001 x 5000)
        // and about 0.2 at the corner (0, 0).
        const double r2 = (p.x - 5000.0) * (p.x - 5000.0) + (p.y - 5000.0) * (p.y - 5000.0);
        p.z = float(100 * std::exp(-r2 / 8e6) + 0.001 * p.x);
    }
    std::vector<double> levels;
    // Levels from 2 to 92 in steps of 4.5, all below the top of the hill, so each one has a curve
    // to trace.
    for (int k = 0; k < 21; ++k)
        levels.push_back(2 + 4.5 * k);
    size_t lines = 0;
    const double curves = bench::bestOf(3, [&] {
        meshview::TCurveErrors errors;
        const auto out = meshview::CurvasNivel(scattered, levels, true, 16000000.0, errors);
        lines = 0;
        for (const auto& l : out)
            lines += l.size();
    });
    std::printf("21 level curves over 100,000 points: %.3f s (%zu polylines)\n", curves, lines);
    return 0;
}
