// Milliseconds per step of the sediment bed engine on a channel of about
// 20,000 nodes of 9-node quadrilaterals: SEDIUNICO per formula column and
// SEDICAMADA with 5 classes and armouring, each with the three filters on and
// off (the difference is the filters' share), against a hydrodynamic step
// (PASSOMH, iterative solver) on the same mesh in the same run.
//
//   bench_tolvik [steps]
#include "Kelvra.h"
#include "Tolvik.h"
#include "hydro_case.h"
#include "sediment_case.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace hydro_test;
using sediment_test::SedimentCase;

namespace {

// Times the sediment engine against a hydrodynamic step on one mesh size, in milliseconds per
// step. Nine-node cells put a node at each corner, mid-side and centre, so 200 x 24 cells give 401
// x 49 = 19,649 nodes on a channel of 20 km by 2.4 km. The hydrodynamic time comes first because
// the later lines of output divide by it. Each sediment variant then runs twice on a freshly built
// case, with filters and without, and the difference is reported as the filters' share.
constexpr int kNx = 200, kNy = 24;
constexpr double kCell = 100.0;

using Clock = std::chrono::steady_clock;

double hydroStep(int steps)
{
    // The extents are cell size times cell count, which keeps the cells 100 m square if the counts
    // change.
    HydroCase c(Shape::Quadrilaterals, Ends::Channel, kNx, kNy, kCell * kNx, kCell * kNy);
    for (int n = 0; n < c.mesh.NN; ++n)
        c.H[n] = 4.0 + 1e-4 * c.mesh.X[n];
    c.HANT = c.H;
    c.Solver = 2;
    c.DT = 10.0;
    c.ModoViscosidade = 1;
    std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
    c.TolConv = 1e-8;
    c.TolPerm = 1e-4;
    c.NumTermos = 20;
    c.setInflow(0.5);
    c.setOutletLevel(0.0);
    if (c.preprocess() != 0)
        return -1;
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.5, v = 0.0; });
    double total = 0;
    // Runs steps + 1 steps and times the last steps of them: step 0 is run but left out of the
    // total, so the division below is by steps.
    for (int k = 0; k <= steps; ++k) {
        const auto t0 = Clock::now();
        if (c.step() != 0)
            return -1;
        if (k > 0)
            total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    LIBERAMEM();
    return 1000 * total / steps;
}

SedimentCase channel(int columns, int classes, bool filters)
{
    SedimentCase c(Shape::Quadrilaterals, kNx, kNy, kCell * kNx, kCell * kNy, columns, classes);
    // setNode counts nodes from 1 while mesh.X counts from 0, hence n - 1. The third argument
    // grows along the channel from 0.6 at x = 0 to 1.2 at x = 20,000 m.
    for (int n = 1; n <= c.NN(); ++n)
        c.setNode(n, 0.0, 0.6 + 0.6 * c.mesh.X[n - 1] / (kCell * kNx), 0.05);
    c.Z.assign(c.NN(), 4.0);
    if (filters) {
        c.PESODFI = c.PESODAFI = c.PESOVSFI = 0.3;
        c.NDFI = c.NDAFI = c.NVSFI = 1;
    }
    return c;
}

double singleStep(int columns, bool filters, int steps)
{
    SedimentCase c = channel(columns, 1, filters);
    c.EQUACAO.assign(columns, 5);
    // The call made with 1 stays ahead of the clock; the timed loop repeats the call with 0 on the
    // same case. LIBMEMMSM comes after the last call, outside the measured time.
    c.single(1).callWith(SEDIUNICO);
    const auto t0 = Clock::now();
    for (int k = 0; k < steps; ++k)
        c.single(0).callWith(SEDIUNICO);
    const double ms = 1000 * std::chrono::duration<double>(Clock::now() - t0).count() / steps;
    LIBMEMMSM();
    return ms;
}

double layeredStep(bool filters, int steps)
{
    SedimentCase c = channel(1, 5, filters);
    // Five classes with equal shares of 0.2, which add up to 1; both lists need as many entries as
    // the class count given to channel().
    c.setClasses({0.1, 0.2, 0.4, 0.8, 1.6}, {0.2, 0.2, 0.2, 0.2, 0.2});
    c.COMENCOURACAMENTO = 1;
    c.layered(1).callWith(SEDICAMADA);
    const auto t0 = Clock::now();
    for (int k = 0; k < steps; ++k)
        c.layered(0).callWith(SEDICAMADA);
    const double ms = 1000 * std::chrono::duration<double>(Clock::now() - t0).count() / steps;
    LIBMEMMS();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 20;
    const SedimentCase probe(Shape::Quadrilaterals, kNx, kNy, kCell * kNx, kCell * kNy);
    std::printf("channel of %d x %d cells, %d nodes, %d steps each\n", kNx, kNy, probe.NN(), steps);
    const double hydro = hydroStep(5);
    std::printf("PASSOMH (ILUT + GMRES)          %9.2f ms per step\n", hydro);
    for (int columns : {1, 3}) {
        const double on = singleStep(columns, true, steps), off = singleStep(columns, false, steps);
        // The share is taken from the filtered time: 10 ms with filters and 8 ms without print as
        // 20 %. The ratio to PASSOMH uses the time per column, so the runs with 1 and 3 columns
        // compare directly.
        std::printf(
            "SEDIUNICO, %d column%s           %9.2f ms per step, %6.2f ms per column (%.3f x PASSOMH); "
            "filters %2.0f %%\n",
            columns, columns > 1 ? "s" : " ", on, on / columns, on / columns / hydro, 100 * (on - off) / on);
    }
    const double on = layeredStep(true, steps), off = layeredStep(false, steps);
    std::printf("SEDICAMADA, 5 classes, armoured %9.2f ms per step (%.3f x PASSOMH); filters %2.0f %%\n", on,
                on / hydro, 100 * (on - off) / on);
}
