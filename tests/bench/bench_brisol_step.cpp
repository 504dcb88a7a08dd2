// Transport steps on a channel of about 20,000 nodes of 9-node
// quadrilaterals, with both element formulations: time per step, the shares
// of assembly, solve and the rest, and the matrix-vector products per solve.
//
//   bench_brisol_step [steps]
#include "brisol_case.h"
#include "state.h"
#include "step_args.h"
#include "time_step.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace brisol_test;

namespace {

// Sets up one channel, then times steps with one formulation (1 is direct, 0 weighted residual).
// With 200 x 24 cells of nine nodes the lattice has 401 x 49 = 19,649 nodes.
void run(int method, int nx, int ny, int steps)
{
    const double cell = 100.0;
    StepCase c(channel(nx, ny, cell * nx, cell * ny), 4.0);
    c.openBoundaryAt(0.0, 180.0, 10.0, 600.0);
    if (c.preprocess() != 0) {
        std::printf("pre-processing failed\n");
        return;
    }
    c.a.fMetodoSolucao = method;
    c.a.fMDIFF = 1;
    c.a.tolConvExec = 1e-8;
    c.a.tolPermExec = 1e-4;
    c.a.numTermosExec = 10;
    c.flow(0.5, 0.0);
    // A smooth wave along x between 0 and 2 gives the transport gradients to work on.
    for (std::size_t k = 0; k < c.conc.size(); ++k)
        c.conc[k] = 1.0 + std::sin(c.mesh.X[k] / 2000.0);
    // Both further concentration arrays start equal to conc, so the first step sees no change in
    // time.
    c.C1 = c.conc;
    c.C2 = c.conc;
    std::printf("%-17s %4d x %2d cells, %5d nodes: ", method == 1 ? "direct" : "weighted residual", nx, ny, c.mesh.NN);
    using Clock = std::chrono::steady_clock;
    corvane::brisol::BrisolState& s = corvane::brisol::state();
    double total = 0, assembly = 0, solve = 0;
    long products = 0;
    // Runs steps + 1 times: step 0 is left out of the sums, so a complete run times exactly the
    // requested number.
    for (int k = 0; k <= steps; ++k) {
        c.bind();
        // The time is that of the end of the step: k = 0 gives one dt. These fields are set before
        // StepArgs is built from them.
        c.a.fTempo = (k + 1) * c.a.dt;
        c.a.primeiroPasso = k == 0 ? 1 : 0;
        const corvane::brisol::StepArgs a{c.a};
        const auto t0 = Clock::now();
        corvane::brisol::runTimeStep(s, a);
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        if (c.codErro != 0) {
            std::printf("step %d stopped with code %d\n", k + 1, c.codErro);
            break;
        }
        if (k == 0)
            continue; // the first step also builds the tables
        // Read right after the step, since the timings describe the last one only.
        const auto& t = corvane::brisol::lastStepTimings();
        total += dt;
        assembly += t.assembly;
        solve += t.solve;
        products += t.products;
    }
    std::printf("%.4f s per step; assembly %.0f %%, solve %.0f %%, rest %.0f %%; %.1f products per solve\n",
                total / steps, 100 * assembly / total, 100 * solve / total, 100 * (total - assembly - solve) / total,
                static_cast<double>(products) / steps);
    // Releases what the state holds before the other formulation runs on a new case.
    corvane::brisol::releaseState(s);
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 20;
    for (int method : {0, 1})
        run(method, 200, 24, steps);
    return 0;
}
