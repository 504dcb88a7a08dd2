// Steps per second of the hydrodynamic time step on channels of about 20,000
// nodes of 9-node quadrilaterals, with the iterative and with the direct
// solver. Per step: assembly, ILUT factorisation, Krylov solve (of which the
// preconditioner sweeps and the products), the rest and
// the total; for the iterative solver the products per solve and the number
// of factorisations, once with a new factor every step and once with the
// factor kept between steps. The threads of the step: the machine's default,
// or each count given (set through CORVANE_KELVRA_THREADS for the run).
//
//   bench_kelvra_step [steps] [threads ...]
#include "hydro_case.h"
#include "state.h"
#include "time_step.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace hydro_test;

namespace {

// factorEveryStep: a new ILUT factor for every solve instead of the engine's
// reuse rule.
void run(int solver, int nx, int ny, int steps, bool factorEveryStep = false)
{
    const double cell = 100.0;
    HydroCase c(Shape::Quadrilaterals, Ends::Channel, nx, ny, cell * nx, cell * ny);
    for (int n = 0; n < c.mesh.NN; ++n)
        c.H[n] = 4.0 + 1e-4 * c.mesh.X[n];
    c.HANT = c.H;
    c.Solver = solver;
    c.DT = 10.0; // Courant number about 1.3 per node spacing
    c.ModoViscosidade = 1;
    std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
    c.TolConv = 1e-8;
    c.TolPerm = 1e-4;
    c.NumTermos = 20;
    c.setInflow(0.5);
    c.setOutletLevel(0.0);
    const char* name = solver == 1 ? "direct LU" : factorEveryStep ? "factor/step" : "factor kept";
    std::printf("%-12s %4d x %2d cells, %5d nodes, ", name, nx, ny, c.mesh.NN);
    auto& reuse = corvane::kelvra::state().reuse;
    const int defaultRefactor = reuse.refactorProducts;
    if (factorEveryStep)
        reuse.refactorProducts = 0;
    if (c.preprocess() != 0) {
        std::printf("pre-processing failed\n");
        return;
    }
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.5, v = 0.0; });

    using Clock = std::chrono::steady_clock;
    bool counted = false;
    double total = 0, assembly = 0, solve = 0, factorSeconds = 0, krylovSeconds = 0, sweeps = 0, productsSeconds = 0;
    long products = 0, factorisations = 0;
    for (int k = 0; k <= steps; ++k) {
        const auto t0 = Clock::now();
        const int code = c.step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!counted) {
            std::printf("%d threads: ", corvane::kelvra::state().threads.count());
            counted = true;
        }
        if (code != 0) {
            std::printf("step %d stopped with code %d after %.2f s\n", k + 1, code, dt);
            LIBERAMEM();
            reuse.refactorProducts = defaultRefactor;
            return;
        }
        if (k == 0) {
            // The first call also builds the tables.
            factorSeconds = -reuse.factorSeconds, krylovSeconds = -reuse.krylovSeconds;
            sweeps = -reuse.sweepSeconds, productsSeconds = -reuse.productSeconds;
            factorisations = -reuse.factorisations;
            continue;
        }
        const auto& t = corvane::kelvra::lastStepTimings();
        total += dt;
        assembly += t.assembly;
        solve += t.solve;
        products += c.NumIteracoes;
    }
    factorSeconds += reuse.factorSeconds, krylovSeconds += reuse.krylovSeconds;
    sweeps += reuse.sweepSeconds, productsSeconds += reuse.productSeconds;
    factorisations += reuse.factorisations;
    if (solver == 1)
        factorSeconds = 0, krylovSeconds = solve; // one direct solve
    std::printf("%.3f s per step: assembly %.3f, factor %.3f, solve %.3f, rest %.3f", total / steps, assembly / steps,
                factorSeconds / steps, krylovSeconds / steps,
                (total - assembly - factorSeconds - krylovSeconds) / steps);
    if (solver != 1)
        std::printf(" (sweeps %.3f, products %.3f)", sweeps / steps, productsSeconds / steps);
    if (solver != 1)
        std::printf("; %.1f products per solve, %ld factorisations in %d steps", static_cast<double>(products) / steps,
                    factorisations, steps);
    const int mid = c.mesh.node(c.mesh.nx, c.mesh.ny);
    std::printf("\n    level %.17g, U %.17g at node %d; %ld products; digest %016llx\n", c.level(mid), c.u(mid), mid,
                products, static_cast<unsigned long long>(c.digest()));
    LIBERAMEM();
    reuse.refactorProducts = defaultRefactor;
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 5;
    for (int t = 2; t <= std::max(argc - 1, 2); ++t) {
        if (t < argc)
            setenv("CORVANE_KELVRA_THREADS", argv[t], 1);
        // A wide channel (401 x 49 nodes) and a long narrow one (1601 x 13 nodes).
        run(2, 200, 24, steps, true);
        run(2, 200, 24, steps);
        run(1, 200, 24, steps);
        run(2, 800, 6, steps, true);
        run(2, 800, 6, steps);
        run(1, 800, 6, steps);
    }
}
