// Steps per second of the hydrodynamic time step on channels of about 20,000
// nodes of 9-node quadrilaterals, with the iterative and with the direct
// solver, and the share of a step spent in assembly, solve and the rest.
//
//   bench_kelvra_step [steps]
#include "hydro_case.h"
#include "time_step.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace hydro_test;

namespace {

void run(int solver, int nx, int ny, int steps)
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
    std::printf("%-13s %4d x %2d cells, %5d nodes: ", solver == 1 ? "direct LU" : "ILUT + GMRES", nx, ny, c.mesh.NN);
    if (c.preprocess() != 0) {
        std::printf("pre-processing failed\n");
        return;
    }
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.5, v = 0.0; });

    using Clock = std::chrono::steady_clock;
    double total = 0, assembly = 0, solve = 0;
    long products = 0;
    for (int k = 0; k <= steps; ++k) {
        const auto t0 = Clock::now();
        const int code = c.step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        if (code != 0) {
            std::printf("step %d stopped with code %d after %.2f s\n", k + 1, code, dt);
            LIBERAMEM();
            return;
        }
        if (k == 0)
            continue; // the first call also builds the tables
        const auto& t = corvane::kelvra::lastStepTimings();
        total += dt;
        assembly += t.assembly;
        solve += t.solve;
        products += c.NumIteracoes;
    }
    std::printf("%.3f s per step, %.2f steps/s; assembly %.0f %%, solve %.0f %%, rest %.0f %%", total / steps,
                steps / total, 100 * assembly / total, 100 * solve / total, 100 * (total - assembly - solve) / total);
    if (solver != 1)
        std::printf("; %.1f products per solve", static_cast<double>(products) / steps);
    const int mid = c.mesh.node(c.mesh.nx, c.mesh.ny);
    std::printf("\n    level %.17g, U %.17g at node %d; %ld products; digest %016llx\n", c.level(mid), c.u(mid), mid,
                products, static_cast<unsigned long long>(c.digest()));
    LIBERAMEM();
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 5;
    // A wide channel (401 x 49 nodes) and a long narrow one (1601 x 13 nodes).
    run(2, 200, 24, steps);
    run(1, 200, 24, steps);
    run(2, 800, 6, steps);
    run(1, 800, 6, steps);
}
