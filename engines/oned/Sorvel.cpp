// libSorvel.so: the exports declared in Sorvel.h. Each export checks its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Sorvel.h"

#include "sorvel_state.h"
#include "sorvel_step.h"

using namespace corvane::sorvel;

extern "C" {

CORVANE_EXPORT void SORVELMC(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS))
{
    const SorvelSorvelmcArgs args{CORVANE_ARG_NAMES(SORVEL_SORVELMC_ARGS)};
    try {
        if (!argumentsValid(args, state())) {
            *codErro = SORVEL_REFUSED;
            return;
        }
        runStep(args, state());
    } catch (...) {
        // Out of memory while creating the working arrays: nothing was stepped.
        *codErro = SORVEL_REFUSED;
    }
}

CORVANE_EXPORT void LIBMEMSORVEL(void)
{
    corvane::sorvel::LIBMEMSORVEL();
}

} // extern "C"
