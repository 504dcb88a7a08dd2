// libSwelkin.so: the exports declared in Swelkin.h. Each export holds the
// library's lock, gathers its arguments and runs the routine; no exception
// leaves the library (a failure leaves the outputs as they are).
#include "Swelkin.h"

#include "mono_run.h"
#include "spectral_run.h"
#include "swelkin_state.h"

#include <mutex>

using namespace corvane::swelkin;

namespace {

// One lock serves the exports of both the mono and the spectral routines, so calls from several
// threads run one after the other. It is not recursive: a routine run under it must not call an
// export again on the same thread.
std::mutex g_lock;

// Runs f before returning, which is why the lambdas below may capture their export's parameters by
// reference. A caught exception is dropped and no status goes back to the caller.
template <class F>
void guarded(F f)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // The lock is held outside this block and released when the function returns, also after a
    // caught exception, so a failed call does not block the next one.
    try {
        f();
    } catch (...) {
    }
}

} // namespace

extern "C" {

CORVANE_EXPORT void INREF(CORVANE_PARAMS(SWELKIN_INREF_ARGS))
{
    // The signature and this initialiser name the same argument list, and the braces fill the
    // structure in list order, so the order of that list matters.
    guarded([&] { inref(SwelkinInrefArgs{CORVANE_ARG_NAMES(SWELKIN_INREF_ARGS)}); });
}

CORVANE_EXPORT void INWAVE(CORVANE_PARAMS(SWELKIN_INWAVE_ARGS))
{
    guarded([&] { inwave(SwelkinInwaveArgs{CORVANE_ARG_NAMES(SWELKIN_INWAVE_ARGS)}); });
}

CORVANE_EXPORT void INIMODEL(CORVANE_PARAMS(SWELKIN_INIMODEL_ARGS))
{
    guarded([&] { inimodel(SwelkinInimodelArgs{CORVANE_ARG_NAMES(SWELKIN_INIMODEL_ARGS)}); });
}

CORVANE_EXPORT void GRID(CORVANE_PARAMS(SWELKIN_GRID_ARGS))
{
    guarded([&] { grid(SwelkinGridArgs{CORVANE_ARG_NAMES(SWELKIN_GRID_ARGS)}); });
}

CORVANE_EXPORT void GRID2(CORVANE_PARAMS(SWELKIN_GRID2_ARGS))
{
    guarded([&] { grid2(SwelkinGrid2Args{CORVANE_ARG_NAMES(SWELKIN_GRID2_ARGS)}); });
}

CORVANE_EXPORT void CON(CORVANE_PARAMS(SWELKIN_CON_ARGS))
{
    guarded([&] { con(SwelkinConArgs{CORVANE_ARG_NAMES(SWELKIN_CON_ARGS)}); });
}

CORVANE_EXPORT void FDCALC(CORVANE_PARAMS(SWELKIN_FDCALC_ARGS))
{
    guarded([&] { fdcalc(SwelkinFdcalcArgs{CORVANE_ARG_NAMES(SWELKIN_FDCALC_ARGS)}); });
}

CORVANE_EXPORT void LIBERAMEMMPO1(void)
{
    // Taken under the same lock, so the release waits for a running export to finish.
    guarded([] { releaseMono(); });
}

CORVANE_EXPORT void INIMODELS(CORVANE_PARAMS(SWELKIN_INIMODELS_ARGS))
{
    guarded([&] { inimodels(SwelkinInimodelsArgs{CORVANE_ARG_NAMES(SWELKIN_INIMODELS_ARGS)}); });
}

CORVANE_EXPORT void GRIDS(CORVANE_PARAMS(SWELKIN_GRIDS_ARGS))
{
    guarded([&] { grids(SwelkinGridsArgs{CORVANE_ARG_NAMES(SWELKIN_GRIDS_ARGS)}); });
}

CORVANE_EXPORT void GRIDS2(CORVANE_PARAMS(SWELKIN_GRIDS2_ARGS))
{
    guarded([&] { grids2(SwelkinGrids2Args{CORVANE_ARG_NAMES(SWELKIN_GRIDS2_ARGS)}); });
}

CORVANE_EXPORT void CONS(CORVANE_PARAMS(SWELKIN_CONS_ARGS))
{
    guarded([&] { cons(SwelkinConsArgs{CORVANE_ARG_NAMES(SWELKIN_CONS_ARGS)}); });
}

CORVANE_EXPORT void RADSTRESS(CORVANE_PARAMS(SWELKIN_RADSTRESS_ARGS))
{
    guarded([&] { radstress(SwelkinRadstressArgs{CORVANE_ARG_NAMES(SWELKIN_RADSTRESS_ARGS)}); });
}

CORVANE_EXPORT void FDCALCS(CORVANE_PARAMS(SWELKIN_FDCALCS_ARGS))
{
    guarded([&] { fdcalcs(SwelkinFdcalcsArgs{CORVANE_ARG_NAMES(SWELKIN_FDCALCS_ARGS)}); });
}

CORVANE_EXPORT void RBCON(CORVANE_PARAMS(SWELKIN_RBCON_ARGS))
{
    guarded([&] { rbcon(SwelkinRbconArgs{CORVANE_ARG_NAMES(SWELKIN_RBCON_ARGS)}); });
}

CORVANE_EXPORT void LIBERAMEMS(void)
{
    // A separate call from the mono release; neither export triggers the other.
    guarded([] { releaseSpectral(); });
}

} // extern "C"
