// ILUT + GMRES of the engines against Eigen's IncompleteLUT + GMRES on the
// same 250,000-unknown convection-diffusion system, factorisation and solve
// timed together, with the time ratio printed at the end.
//
// Both stop at ||b - A x|| <= 1e-10 ||b|| with 10 Krylov vectors per restart
// and keep about 10 entries per row in each factor; the engines' side uses
// right preconditioning as the hydrodynamic step does.
#include "ilut_gmres.h"
#include "model_problems.h"

#include <benchmark/benchmark.h>
#include <Eigen/Sparse>
#include <unsupported/Eigen/IterativeSolvers>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using corvane::sparse::testing::Csr;

constexpr int32_t kGrid = 500; // 250,000 unknowns
constexpr double kBx = 200.0, kBy = -120.0;
constexpr int32_t kLfil = 10;
constexpr double kDropTol = 1e-4;
constexpr double kTol = 1e-10;
constexpr int kRestart = 10;

// Built at the first call and shared by reference afterwards. Both benchmarks call it ahead of
// their timed loops, so assembling the matrix is not measured.
const Csr& problem()
{
    static const Csr m = corvane::sparse::testing::convection_diffusion(kGrid, kBx, kBy);
    return m;
}
const std::vector<double>& rhs()
{
    static const std::vector<double> b = corvane::sparse::testing::sample_rhs(problem().n);
    return b;
}

// Each iteration repeats the factorisation and the solve, with clock readings in between to split
// the two. The split times are overwritten on every pass, so the counters show the last iteration,
// while the benchmark's own time is a mean.
void BM_Corvane_IlutGmres(benchmark::State& state)
{
    const Csr& m = problem();
    corvane::sparse::testing::IlutGmres s;
    std::vector<double> x(m.n);
    int32_t code = 0;
    double factorSeconds = 0.0, solveSeconds = 0.0;
    for (auto _ : state) {
        // Back to a zero guess; otherwise a later iteration would start from the solution already
        // found.
        std::fill(x.begin(), x.end(), 0.0);
        const auto t0 = std::chrono::steady_clock::now();
        if (s.factor(m, kLfil, kDropTol, 2 * kLfil + 2) != 0)
            state.SkipWithError("ILUT failed");
        const auto t1 = std::chrono::steady_clock::now();
        code = s.solve(m, rhs(), x, kTol, kRestart, 0, 2);
        const auto t2 = std::chrono::steady_clock::now();
        factorSeconds = std::chrono::duration<double>(t1 - t0).count();
        solveSeconds = std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["factor_s"] = factorSeconds;
    state.counters["solve_s"] = solveSeconds;
    if (code != 0)
        state.SkipWithError("GMRES did not converge");
    state.counters["products"] = s.ipar[6];
    // Recomputed from x outside the timed loop, with the same function for both solvers, so the
    // accuracy figures can be compared directly.
    state.counters["rel_residual"] = corvane::sparse::testing::relative_residual(m, x, rhs());
}

void BM_Eigen_IncompleteLUT_GMRES(benchmark::State& state)
{
    const Csr& m = problem();
    std::vector<Eigen::Triplet<double>> t;
    t.reserve(m.nnz());
    // The matrix uses one-based row pointers and column indices, while Eigen counts from zero.
    // With ia[0] = 1, the first entry is a[0] in column ja[0] - 1.
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.ia[i]; k < m.ia[i + 1]; ++k)
            t.emplace_back(i, m.ja[k - 1] - 1, m.a[k - 1]);
    Eigen::SparseMatrix<double, Eigen::RowMajor> a(m.n, m.n);
    a.setFromTriplets(t.begin(), t.end());
    // A view of the static vector's storage, which stays alive for the whole program, so nothing
    // is copied.
    const Eigen::Map<const Eigen::VectorXd> b(rhs().data(), m.n);
    Eigen::VectorXd x(m.n);
    Eigen::Index iterations = 0;
    for (auto _ : state) {
        // A new solver in each iteration, so the factorisation is done again every time, as on the
        // other side.
        Eigen::GMRES<Eigen::SparseMatrix<double, Eigen::RowMajor>, Eigen::IncompleteLUT<double>> solver;
        // fill_in = nnz * fillfactor / n + 1 entries per row, half in L, half in U.
        solver.preconditioner().setFillfactor(2 * kLfil * m.n / m.nnz());
        solver.preconditioner().setDroptol(kDropTol);
        solver.set_restart(kRestart);
        solver.setTolerance(kTol);
        // A cap this high leaves the tolerance as the usual reason to stop.
        solver.setMaxIterations(100000);
        // Computes the incomplete factorisation too, so the fill factor and drop tolerance must be
        // set before this call.
        solver.compute(a);
        x = solver.solve(b);
        iterations = solver.iterations();
        if (solver.info() != Eigen::Success)
            state.SkipWithError("Eigen GMRES did not converge");
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["iterations"] = static_cast<double>(iterations);
    // Copied because the residual function is given std::vector on both sides.
    std::vector<double> xs(x.data(), x.data() + m.n);
    state.counters["rel_residual"] = corvane::sparse::testing::relative_residual(m, xs, rhs());
}

BENCHMARK(BM_Corvane_IlutGmres)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Eigen_IncompleteLUT_GMRES)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Console output plus a record of each benchmark's mean real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Runs that failed or did no iterations are left out, so a failed benchmark gives no
        // ratio.
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0) {
                // Options such as the minimum time are appended to the name after a slash. Cutting
                // there leaves the bare function name; a name without a slash is kept whole.
                const std::string name = r.benchmark_name();
                // Accumulated time over iterations gives seconds per iteration, whatever unit the
                // console shows.
                seconds[name.substr(0, name.find('/'))] = r.real_accumulated_time / r.iterations;
            }
        // The base class still prints the usual table; without this call the results would not be
        // shown.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These strings must match the benchmark function names. If a command-line filter leaves one
    // out, its entry is absent and the ratio line is not printed.
    const auto ours = reporter.seconds.find("BM_Corvane_IlutGmres");
    const auto eigen = reporter.seconds.find("BM_Eigen_IncompleteLUT_GMRES");
    if (ours != reporter.seconds.end() && eigen != reporter.seconds.end())
        std::printf("time ratio ours / Eigen: %.3f (%.1f ms / %.1f ms)\n", ours->second / eigen->second,
                    1e3 * ours->second, 1e3 * eigen->second);
    benchmark::Shutdown();
    return 0;
}
