// Seconds per hydrodynamic time step of each discretisation and vertical
// mode on one channel of 9-node quadrilaterals (ILUT + GMRES): method 0 and
// method 1 in 2DH, vertical profiles (Tipo3D = 1) and the layered mode
// (Tipo3D = 2) with 11 vertical points.
//
//   bench_kelvra_modes [steps]
#include "hydro_case.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace hydro_test;

namespace {

void run(const char* name, int method, int tipo3d, int npv, int nx, int ny, int steps)
{
    const double cell = 100.0;
    HydroCase c(Shape::Quadrilaterals, Ends::Channel, nx, ny, cell * nx, cell * ny);
    for (int n = 0; n < c.mesh.NN; ++n)
        c.H[n] = 4.0 + 1e-4 * c.mesh.X[n];
    c.HANT = c.H;
    c.DT = 10.0;
    c.Solver = 2;
    c.TolConv = 1e-8;
    c.TolPerm = 1e-4;
    c.NumTermos = 20;
    c.MetodoSolucao = method;
    c.Tipo3D = tipo3d;
    c.ModoViscosidade = 1;
    std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
    c.setVerticalPoints(npv);
    c.setInflow(0.5);
    c.setOutletLevel(0.0);
    if (c.preprocess() != 0) {
        std::printf("%s: pre-processing failed\n", name);
        return;
    }
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.5, v = 0.0; });
    using Clock = std::chrono::steady_clock;
    double total = 0;
    for (int k = 0; k <= steps; ++k) {
        const auto t0 = Clock::now();
        const int code = c.step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        if (code != 0) {
            std::printf("%s: step %d stopped with code %d\n", name, k + 1, code);
            LIBERAMEM();
            return;
        }
        if (k > 0)
            total += dt; // the first call also builds the tables
    }
    const int mid = c.mesh.node(c.mesh.nx, c.mesh.ny);
    std::printf("%-28s %5d nodes: %.4f s per step; level %.17g at node %d, digest %016llx\n", name, c.mesh.NN,
                total / steps, c.level(mid), mid, static_cast<unsigned long long>(c.digest()));
    LIBERAMEM();
}

} // namespace

int main(int argc, char** argv)
{
    const int steps = argc > 1 ? std::atoi(argv[1]) : 10;
    run("method 0, 2DH", 0, 0, 2, 400, 6, steps);
    run("method 1, 2DH", 1, 0, 2, 400, 6, steps);
    run("method 0, profiles (NPV 11)", 0, 1, 11, 400, 6, steps);
    run("method 0, layered (NPV 11)", 0, 2, 11, 400, 6, steps);
    return 0;
}
