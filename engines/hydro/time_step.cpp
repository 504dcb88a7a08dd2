#include "time_step.h"

#include "assembly0.h"
#include "assembly1.h"
#include "basin_courant.h"
#include "boundary.h"
#include "friction.h"
#include "internal_conditions.h"
#include "layered.h"
#include "prepare.h"
#include "profiles.h"
#include "setup.h"
#include "smoothing.h"
#include "solve_dispatch.h"
#include "state.h"

#include "Kelvra.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvane::kelvra {

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// The run's sizes and choices must stay those of its first call: the working
// arrays and element tables exist only for them (a layered mode, solver,
// method or integration rule changed later would read arrays never made).
bool consistentWithState(const StepArgs& a, const HydroState& s)
{
    return s.allocated && s.run == runShapeOf(a);
}

} // namespace

const StepTimings& lastStepTimings()
{
    return state().timings;
}

void runTimeStep(StepArgs& a)
{
    HydroState& s = state();
    *a.codErro = 0;
    a.CoefDeslizamento = std::min(1.0, std::max(0.001, a.CoefDeslizamento));
    a.firstCall = std::fabs((a.Tempo - a.TempoInicial) - a.DT) < 1e-5;
    if (a.NN < 1 || a.NEQ != 3 * a.NN || a.NE < 0) {
        *a.codErro = KELVRA_INTERNAL_FAILURE;
        return;
    }

    const auto t0 = Clock::now();
    if (a.firstCall) {
        if (s.allocated && !s.run.sameSizes(runShapeOf(a)))
            releaseState(); // a new run without the release of the previous one
        if (const int code = firstCallSetup(a, s); code != 0) {
            *a.codErro = code;
            return;
        }
    }
    if (!consistentWithState(a, s)) {
        *a.codErro = KELVRA_INTERNAL_FAILURE;
        return;
    }
    if (const int code = prepareStep(a, s); code != 0) {
        *a.codErro = code;
        return;
    }
    frictionCoefficients(a, s);
    basinCourantRadiation(a, s);
    const auto t1 = Clock::now();

    if (a.MetodoSolucao == 1)
        MONTASIS1(a, s);
    else
        MONTASIS0(a, s);
    const auto t2 = Clock::now();

    int efi = a.EFI;
    bool forcedEfi = false;
    CONDCONT(a, s, efi, forcedEfi);
    internalConditions(a);
    absorbingRows(a, s);
    const auto t3 = Clock::now();

    solveSystem(a, s);
    const auto t4 = Clock::now();
    s.timings.preparation = seconds(t0, t1);
    s.timings.assembly = seconds(t1, t2);
    s.timings.boundaries = seconds(t2, t3);
    s.timings.solve = seconds(t3, t4);
    s.timings.after = 0.0;
    if (*a.codErro != 0)
        return;

    postSolve(a, s, efi, forcedEfi);
    internalConditions(a);
    flushTiny(a);
    const int diverged = divergedNode(a);
    s.timings.after = seconds(t4, Clock::now());
    if (diverged != 0) {
        *a.codErro = KELVRA_DIVERGED;
        return;
    }
    // Vertical profiles, and the layered part of the step.
    if (a.NPV < 5 || (a.Tipo3D != 1 && a.Tipo3D != 2))
        return;
    if (a.Tipo3D == 1 || a.firstCall) {
        logProfiles(a, s);
        frictionVelocities(a, s, false);
        if (a.Tipo3D == 1)
            return;
    }
    layeredInteriorNodes(a, s);
    layeredBoundaryProfiles(a, s);
    smoothLayeredVelocities(a, s);
    endLayeredStep(a, s);
}

} // namespace corvane::kelvra
