// 1D transport steps of a water-quality run (11 substances) on a
// 10,000-section channel: milliseconds per step, microseconds per section
// per substance, and the shares of dispersion, kinetics, assembly and solve.
// The engine's stages run from its static core so that each can be timed.
#include "channel_case.h"
#include "sorvel_state.h"
#include "sorvel_step.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

using namespace corvane::sorvel;
using sorvel_test::ChannelCase;

namespace {

using Clock = std::chrono::steady_clock;

// Returns the seconds since t and moves t to the same clock reading, so successive calls measure
// adjoining intervals with no gap between them.
double since(Clock::time_point& t)
{
    const auto now = Clock::now();
    const double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
}

// Seconds summed over calls until main resets them. The solve share also includes filtering and
// clipping.
struct Split {
    double dispersion = 0, kinetics = 0, assembly = 0, solve = 0;
};

// One substance's call, stage by stage, as the export runs it.
void timedCall(const SorvelSorvelmcArgs& a, Split& split)
{
    SorvelState& s = state();
    StepContext c(a, s);
    *a.codErro = 0;
    auto t = Clock::now();
    // Allocation and preparation happen once per run, on the first substance of the first step,
    // ahead of the stages that work on the shared state. Their time falls into the dispersion
    // share, since the clock is already running.
    if (c.firstStep && c.firstSubstance) {
        ALOCASORVEL(c.n);
        prepareRun(c);
    }
    dispersion(c);
    split.dispersion += since(t);
    // The state outlives the call and is shared by the substances, so these arrays are cleared
    // each time; otherwise one substance would begin with the previous one's terms.
    std::fill(s.Kr.begin(), s.Kr.end(), 0.0);
    std::fill(s.S.begin(), s.S.end(), 0.0);
    std::fill(s.aval.begin(), s.aval.end(), 0.0);
    // Runs once per step, before the first substance's reactions, and is counted as kinetics.
    if (c.firstSubstance)
        extrapolate(c);
    reactions(c);
    split.kinetics += since(t);
    // The solver's starting guess is this substance's column of fCC0. The copy is timed with the
    // assembly.
    const double* predicted = c.column(a.fCC0, a.fSubst);
    std::copy(predicted, predicted + c.n, s.guess.begin());
    assemble(c);
    split.assembly += since(t);
    solve(c);
    filterAndClip(c);
    split.solve += since(t);
}

} // namespace

int main()
{
    const int32_t n = 10000, steps = 50;
    ChannelCase c = ChannelCase::straight(n, 25.0, 0.5);
    // Positions equal codes here, so substance 7 is at position 7.
    c.substances = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    c.positions = c.substances;
    c.K.assign(n, 1.0);
    c.args.fModo = 1;
    c.args.fTipoMet = 1, c.args.fTMINAR = 18, c.args.fTMAXAR = 28, c.args.fTipoRadiacaoSolar = 1;
    c.args.fTEMP2 = 500, c.args.fhora = 8, c.args.fLatitude = -23, c.args.fLongitude = -45, c.args.fNCT = 30;
    c.args.fBETA6 = 2, c.args.fEta3 = 0.1, c.args.fEta4 = 0.1, c.args.fCont12 = 2, c.args.fCont14 = 50;
    c.args.fCont15Max = 15, c.args.fCont15Min = 5, c.args.fCont17Max = 3, c.args.fCont17Min = 1;
    c.args.fAKsn = 25, c.args.faKsp = 5, c.args.fAKUN = 0.1, c.args.fAKUP = 0.01, c.args.fCont13 = 2.67;
    c.args.fmassaEspAgua = 1000, c.args.fTEMP1 = 4186, c.args.tolConvExec = 1e-8, c.args.tolPermExec = 1e-4;
    const double initial[12] = {30, 22, 0.2, 0.5, 0.1, 0.3, 0.05, 0.04, 3, 7, 10, 0};
    for (int32_t code = 1; code <= 11; ++code) {
        std::vector<double> v(n);
        // A sine of 20 % around the base value keeps the profile from being uniform: substance 1
        // runs between 24 and 36, with a wave of about 628 sections.
        for (int32_t i = 0; i < n; ++i)
            v[i] = initial[code - 1] * (1.0 + 0.2 * std::sin(i * 0.01));
        c.setColumn(code, v);
    }
    Split split;
    // This pass carries the first-step flag and so includes the one-off setup. Its timings are
    // discarded by the reset of split below.
    for (int32_t code : c.substances) // first step: arrays and weights
        timedCall(c.argsFor(code, true), split);
    ++c.stepsDone;
    split = Split{};
    const auto start = Clock::now();
    // stepsDone advances after all 11 substances have been called, so they share the same step
    // count.
    for (int s = 0; s < steps; ++s, ++c.stepsDone)
        for (int32_t code : c.substances)
            timedCall(c.argsFor(code, false), split);
    // Wall time around the whole loop, including the building of arguments and contexts that no
    // stage counts, so the four shares can add up to slightly less than 100 %.
    const double total = std::chrono::duration<double>(Clock::now() - start).count();
    // A step covers 10,000 * 11 = 110,000 section-substance pairs, so 3 us per pair corresponds to
    // 330 ms per step.
    const double perStep = total / steps, perUnit = perStep / (n * 11.0) * 1e6;
    std::printf("SORVELMC: %d sections, 11 substances, %d steps\n", n, steps);
    std::printf("  %.3f ms per step, %.3f us per section per substance (target < 3)\n", perStep * 1e3, perUnit);
    std::printf("  dispersion %.1f %%, kinetics %.1f %%, assembly %.1f %%, solve, filter and clip %.1f %%\n",
                100 * split.dispersion / total, 100 * split.kinetics / total, 100 * split.assembly / total,
                100 * split.solve / total);
    std::printf("  last error code %d, solver status %d\n", c.codErro, c.status);
    corvane::sorvel::LIBMEMSORVEL();
    return 0;
}
