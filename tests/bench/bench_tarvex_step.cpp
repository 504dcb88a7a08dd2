// Water-quality steps on a channel of about 20,000 nodes of 9-node
// quadrilaterals with the eleven constituents of a eutrophication run, under
// both solution methods: time per step and per constituent, and the shares
// of kinetics, assembly and solve, at the Eulerian engine benchmark's step
// of 10 s and at a water-quality step of 600 s, with the Krylov products per
// solve and sums of the final concentrations to compare builds.
//
//   bench_tarvex_step [steps]
#include "stages.h"
#include "tarvex_case.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace tarvex_test;

namespace {

void run(int method, double dt, int nx, int ny, int steps)
{
    const double cell = 100.0;
    WqCase c(transport_test::channel(nx, ny, cell * nx, cell * ny), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 4.0);
    c.openBoundaryAt(0.0, 180.0, 10.0, 600.0);
    if (c.prepare() != 0) {
        std::printf("pre-processing failed\n");
        return;
    }
    c.a.METODOSOLUCAO = method;
    c.a.DT = dt;
    c.a.MDIFF = 1;
    c.a.TOLCONV = 1e-8;
    c.a.TOLPERM = 1e-4;
    c.a.NTERMOS = 10;
    c.flow(0.5, 0.0);
    for (int k = 1; k <= 11; ++k)
        for (int i = 1; i <= c.mesh.NN; ++i)
            c.conc(i, k) = c.c1(i, k) = c.conc(i, k) * (1.0 + 0.2 * std::sin(c.mesh.X[i - 1] / 2000.0));
    c.C2 = c.C1;
    std::printf("%-12s dt %4.0f s, %4d x %2d cells, %5d nodes: ", method == 1 ? "nodal" : "Gauss points", dt, nx, ny,
                c.mesh.NN);
    using Clock = std::chrono::steady_clock;
    double total = 0, kinetics = 0, assembly = 0, solve = 0;
    long products = 0, solves = 0;
    for (int k = 0; k <= steps; ++k) {
        const double t = (k + 1) * c.a.DT;
        for (std::size_t j = 0; j < c.ISUBST.size(); ++j) {
            const auto t0 = Clock::now();
            const int32_t code = c.step(c.ISUBST[j], t, k == 0);
            const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
            if (code != 0) {
                std::printf("step %d, constituent %d stopped with code %d\n", k + 1, c.ISUBST[j], code);
                return;
            }
            if (k == 0)
                continue; // the first step also builds the tables
            const auto& s = corvane::tarvex::lastStepTimings();
            total += dt;
            kinetics += s.kinetics;
            assembly += s.assembly;
            solve += s.solve;
            products += c.NUMITER;
            ++solves;
        }
    }
    const double perStep = total / steps;
    std::printf(
        "%.4f s per step, %.2f ms per constituent; kinetics %.0f %%, assembly %.0f %%, solve %.0f %%, "
        "rest %.0f %%\n",
        perStep, 1000.0 * perStep / static_cast<double>(c.ISUBST.size()), 100 * kinetics / total,
        100 * assembly / total, 100 * solve / total, 100 * (total - kinetics - assembly - solve) / total);
    // The concentrations at the end, to compare builds.
    double sum = 0, sumSquares = 0;
    for (int k = 1; k <= 11; ++k)
        for (int i = 1; i <= c.mesh.NN; ++i)
            sum += c.conc(i, k), sumSquares += c.conc(i, k) * c.conc(i, k);
    std::printf("    %.1f products per solve; concentrations: sum %.12e, sum of squares %.12e\n",
                solves ? static_cast<double>(products) / static_cast<double>(solves) : 0.0, sum, sumSquares);
    LIBERAMQA();
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 10;
    // The Eulerian engine's benchmark steps 10 s on the same channel.
    for (double dt : {10.0, 600.0})
        for (int method : {0, 1})
            run(method, dt, 200, 24, steps);
    return 0;
}
