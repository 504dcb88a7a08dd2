// Particle steps on a 20,000-element mixed mesh: microseconds per particle
// and step without concentrations, milliseconds per concentration step with
// 40 subdivisions, for clouds of 100,000 and 200,000 particles (the cost
// should grow linearly with the particles).
#include "step_case.h"

#include "bench_timing.h"

#include <cmath>
#include <cstdio>

using driftan_test::Kind;
using driftan_test::StepCase;
using driftan_test::TestMesh;

namespace {

constexpr double kDt = 60, kT1 = 3600 + kDt;

struct Figures {
    double usPerParticleStep, msPerConcentrationStep;
    int cells;
};

// A cloud of n particles released over most of a 10 km x 13.3 km basin in
// the first step, then carried by a rotating current with dispersion.
Figures run(int n)
{
    // 100 x 133 cells, every other one cut into two triangles: 19,950 elements.
    StepCase c(TestMesh(Kind::Mixed, 100, 133, 10000, 13300), 1, {}, n, 400000);
    c.setup.nsubdiv = 40;
    c.source(1, n, 1, 5000, 6650, kT1, kT1 + kDt);
    c.xf[0] = 8000;
    c.yf[0] = 11000;
    for (int i = 0; i < c.NN(); ++i) {
        const double x = c.setup.mesh.X[static_cast<std::size_t>(i)] - 5000;
        const double y = c.setup.mesh.Y[static_cast<std::size_t>(i)] - 6650;
        c.UCAM[static_cast<std::size_t>(i)] = c.UMED[static_cast<std::size_t>(i)] = -y * 1e-4;
        c.VCAM[static_cast<std::size_t>(i)] = c.VMED[static_cast<std::size_t>(i)] = x * 1e-4;
    }
    c.ampl = std::sqrt(6.0);
    c.alfa = 1;
    c.cd = 1e-6;
    if (c.init() != 0 || c.step() != 0) {
        std::printf("set-up or release failed: %d\n", c.ierro);
        return {};
    }
    const int steps = 10;
    const double motion = bench::bestOf(3, [&] {
        for (int s = 0; s < steps; ++s)
            c.step();
    });
    c.isemconc = 0;
    const double field = bench::bestOf(3, [&] { c.step(); });
    if (c.ierro != 0)
        std::printf("concentration step failed: %d\n", c.ierro);
    return {motion / steps / n * 1e6, field * 1e3, c.setup.npconc};
}

} // namespace

int main()
{
    const Figures a = run(100000), b = run(200000);
    std::printf("100,000 particles: %.3f us per particle-step, %.1f ms per concentration step (%d cells)\n",
                a.usPerParticleStep, a.msPerConcentrationStep, a.cells);
    std::printf("200,000 particles: %.3f us per particle-step, %.1f ms per concentration step (%d cells)\n",
                b.usPerParticleStep, b.msPerConcentrationStep, b.cells);
    std::printf("200,000 / 100,000: motion steps %.2fx, concentration steps %.2fx (target at most 2.2x)\n",
                2 * b.usPerParticleStep / a.usPerParticleStep, b.msPerConcentrationStep / a.msPerConcentrationStep);
    return 0;
}
