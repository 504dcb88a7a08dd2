// Wave-generation step on a 20,000-node quadrilateral mesh, every node
// computed, DeltaP 0.005 of the extent: milliseconds per step, the share of
// the fetch marching and point locations per second. Then 10 FILTRAVET
// passes on 200,000 nodes. Run by hand: bench_onda [repetitions].
#include "filtro.h"
#include "onda_state.h"
#include "wave_case.h"
#include "wave_step.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace small_test;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The state is built once and carried from step to step; its set-up is timed apart and does not
// enter the time per step.
void benchStep(int repetitions)
{
    const bool open[4] = {false, false, false, true};
    WaveCase c(rectMesh(71, 70, 100.0, 100.0, false, 0.0, 0.0, open), 12.0, 0.5, 8.0, 0.05);
    // The extent is 71 cells of 100, which gives a DeltaP of 35.5.
    c.DeltaP = 0.005 * 7100.0;
    c.Folga = 2000.0;
    c.NEFI = 2;
    const OndaInicgeraondaArgs s = c.setUpArgs();
    corvane::onda::OndaState state;
    const auto t0 = Clock::now();
    // A failed set-up ends the program, as waveStep needs the state filled here.
    if (corvane::onda::buildState(s, state) != ONDA_OK) {
        std::fprintf(stderr, "set-up failed\n");
        std::exit(1);
    }
    const double setUp = seconds(t0);
    const OndaGeraondaArgs a = c.stepArgs();
    double total = 0.0, fetch = 0.0;
    long locations = 0;
    for (int r = 0; r < repetitions; ++r) {
        // New counters for each step, so that adding them to the totals below counts no step
        // twice.
        corvane::onda::StepCounters counters;
        const auto t = Clock::now();
        corvane::onda::waveStep(&state, a, &counters);
        total += seconds(t);
        fetch += counters.fetchSeconds;
        locations += counters.locations;
    }
    // The location rate divides by the time spent in fetch marching, not by the whole step. If 2 s
    // of a 4 s total went there with 6 million locations, it prints 50 % and 3.0 million per
    // second.
    std::printf(
        "GERAONDA, %d nodes, %d elements, DeltaP %.1f m: set-up %.1f ms, %.1f ms per step, "
        "%.0f %% in fetch marching, %.1f million point locations per second (%ld per step)\n",
        c.mesh.NN, c.mesh.NE, c.DeltaP, 1e3 * setUp, 1e3 * total / repetitions, 100.0 * fetch / total,
        1e-6 * locations / fetch, locations / repetitions);
}

void benchSmoothing(int repetitions)
{
    const RectMesh m = rectMesh(224, 223, 10.0, 10.0);
    const std::vector<int32_t> counts = elementCounts(m);
    std::vector<double> field(m.NN);
    // A smooth wave in both directions, with values between -1 and 1.
    for (int32_t k = 0; k < m.NN; ++k)
        field[k] = std::sin(0.01 * m.X[k]) * std::cos(0.013 * m.Y[k]);
    // The field is filled once, before both modes; a call starts from whatever the call before
    // left in it.
    for (int32_t mode : {0, 1}) {
        double total = 0.0;
        for (int r = 0; r < repetitions; ++r) {
            const auto t = Clock::now();
            FILTRAVET(m.NE, m.NN, 10, mode, m.Elementos.data(), counts.data(), m.X.data(), m.Y.data(), field.data(),
                      0.5);
            total += seconds(t);
        }
        std::printf("FILTRAVET, %d nodes, 10 passes, mode %d: %.1f ms per call\n", m.NN, mode,
                    1e3 * total / repetitions);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // At least one repetition, since the averages divide by this number: "0" or a word gives 1, no
    // argument gives 5.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    benchStep(repetitions);
    benchSmoothing(repetitions);
    return 0;
}
