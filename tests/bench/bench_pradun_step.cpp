// 1D hydrodynamic steps on a 10,000-section network (a 4,000-section main
// reach from the open boundary to a junction, two 3,000-section branches to
// upstream ends) with 20-point profiles: microseconds per section per step
// and the shares of the stages, the factorisation and GMRES apart, with the
// matrix-vector products per solve. The engine's stages run from its static
// core so that each can be timed.
#include "network_case.h"
#include "pradun_solve.h"
#include "pradun_state.h"
#include "pradun_step.h"

#include "sparse/ilut.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace oned_test;
using namespace corvane::pradun;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// A 20-point compound channel: a 30 m main channel 4 m deep and flood
// plains on both sides.
std::vector<ProfilePoint> compound(double zb)
{
    std::vector<ProfilePoint> p;
    for (int i = 0; i < 20; ++i) {
        const double y = 5.0 * i, centre = std::abs(y - 47.5);
        const double z = centre < 15.0 ? zb - 4.0 * std::cos(centre / 15.0 * 1.5707963) : zb + 0.02 * (centre - 15.0);
        p.push_back({y, z, 0.03});
    }
    return p;
}

Network makeNetwork()
{
    Network net;
    auto reach = [&](int count, double x0, int first, int last) {
        std::vector<double> xs;
        std::vector<std::vector<ProfilePoint>> profiles;
        for (int i = 0; i < count; ++i) {
            xs.push_back(x0 + 100.0 * i);
            profiles.push_back(compound(1e-4 * (x0 + 100.0 * i)));
        }
        return net.addReach(xs, first, last, profiles);
    };
    const int32_t main = reach(4000, 0.0, 1, 3);
    const int32_t a = reach(3000, 399900.0, 7, 6), b = reach(3000, 399900.0, 7, 6);
    net.linkBifurcation(main + 3999, a, b);
    net.openBoundary(main, 3.0);
    std::vector<double> h(net.n);
    for (int32_t k = 1; k <= net.n; ++k)
        h[k - 1] = net.deepestBed(k) + 3.0;
    net.setState(h, std::vector<double>(net.n, 0.0));
    net.qf[a + 2999 - 1] = -60.0;
    net.qf[b + 2999 - 1] = -40.0;
    net.filtroElev = net.filtroVazao = -3;
    return net;
}

} // namespace

int main()
{
    Network net = makeNetwork();
    const int32_t n = net.n, N = 2 * n;
    PradunState& s = state();
    double tPrepare = 0, tAssemble = 0, tSolve = 0, tFactor = 0, tAfter = 0;
    long products = 0;
    const int steps = 50;
    std::vector<double> alu, w;
    std::vector<int32_t> jlu, ju, jw;
    for (int i = 0; i <= steps; ++i) {
        const PradunPradunmcArgs a = net.args(i == 0);
        if (i == 0)
            ALOCAPRADUN(n);
        StepContext c(a, s);
        const auto t0 = Clock::now();
        if (i == 0)
            prepareRun(c);
        estimateAndShift(c);
        for (std::size_t k = 0; k < static_cast<std::size_t>(n) * kEntriesPerSection; ++k) {
            s.aval[k] = 0.0;
            s.arow[k] = s.acol[k] = 0;
        }
        sectionHydraulics(c);
        const auto t1 = Clock::now();
        assembleRows(c);
        compactAndConvert(s, N, n * kEntriesPerSection);
        const auto t2 = Clock::now();
        int32_t spare = 0, status = 0, fill = 6;
        double drop = a.tolConvExec;
        SOLVEPRADUN(s, N, 5, &spare, &status, a.tolPermExec, &drop, &fill);
        const auto t3 = Clock::now();
        applySolution(c);
        balanceJunctions(c);
        finishOutputs(c);
        const auto t4 = Clock::now();
        ++net.steps;
        if (i == 0) { // the first step allocates; time the others
            alu.resize(s.alu.size());
            jlu.resize(s.jlu.size());
            ju.resize(N);
            jw.resize(2 * N);
            w.resize(N + 1);
            continue;
        }
        tPrepare += seconds(t0, t1);
        tAssemble += seconds(t1, t2);
        tSolve += seconds(t2, t3);
        tAfter += seconds(t3, t4);
        products += s.ipar[6];
        // The factorisation alone, on the matrix of this step.
        int32_t ierr = 0;
        const auto f0 = Clock::now();
        corvane::sparse::ILUT(N, s.aval.data(), s.acol.data(), s.arow.data(), 6, a.tolConvExec, alu.data(), jlu.data(),
                              ju.data(), static_cast<int32_t>(alu.size()), w.data(), jw.data(), &ierr);
        tFactor += seconds(f0, Clock::now());
    }
    const double total = tPrepare + tAssemble + tSolve + tAfter;
    const double perSection = total / steps / n * 1e6;
    std::printf("Pradun step, %d sections (20-point profiles), %d steps of %.0f s\n", n, steps, net.dt);
    std::printf("  %.3f us per section per step (%.2f ms per step)\n", perSection, total / steps * 1e3);
    std::printf("  estimates and hydraulics %5.1f %%\n", 100 * tPrepare / total);
    std::printf("  assembly and compaction  %5.1f %%\n", 100 * tAssemble / total);
    std::printf("  factorisation (ILUT)     %5.1f %%\n", 100 * tFactor / total);
    std::printf("  GMRES                    %5.1f %%\n", 100 * (tSolve - tFactor) / total);
    std::printf("  solution, junctions, filters %5.1f %%\n", 100 * tAfter / total);
    std::printf("  matrix-vector products per solve: %.1f\n", static_cast<double>(products) / steps);
    std::printf("  level at the junction %.4f m, discharge %.3f m3/s\n", net.EF[3999], net.VAZFIL[3999]);
    return 0;
}
