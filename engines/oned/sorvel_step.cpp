/*
 * Takes one substance through one time step, each stage leaving its result in the shared state or
 * the caller's arrays for the next.
 */
#include "sorvel_step.h"

#include <algorithm>

namespace corvane::sorvel {

void runStep(const SorvelSorvelmcArgs& a, SorvelState& s)
{
    StepContext c(a, s);
    *a.codErro = SORVEL_OK;
    if (c.firstStep && c.firstSubstance) {
        ALOCASORVEL(c.n);
        prepareRun(c);
    }
    if (!dispersion(c))
        return;
    std::fill(s.Kr.begin(), s.Kr.end(), 0.0);
    std::fill(s.S.begin(), s.S.end(), 0.0);
    std::fill(s.aval.begin(), s.aval.end(), 0.0);
    if (c.firstSubstance)
        extrapolate(c);
    reactions(c);
    // Saved before assemble, which puts the right-hand side into this same column.
    const double* predicted = c.column(a.fCC0, a.fSubst);
    std::copy(predicted, predicted + c.n, s.guess.begin());
    assemble(c);
    if (!solve(c))
        return;
    filterAndClip(c);
}

} // namespace corvane::sorvel
