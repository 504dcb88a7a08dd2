// libTolvik.so: the exports declared in Tolvik.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Tolvik.h"

#include "layered_step.h"
#include "single_step.h"
#include "state.h"

using namespace corvane::tolvik;

extern "C" {

CORVANE_EXPORT void SEDIUNICO(CORVANE_PARAMS(TOLVIK_SEDIUNICO_ARGS))
{
    try {
        stepSingleSediment(TolvikSediunicoArgs{CORVANE_ARG_NAMES(TOLVIK_SEDIUNICO_ARGS)});
    } catch (...) {
        // The step reports no error; an allocation failure leaves the
        // caller's arrays as the stages had written them.
    }
}

CORVANE_EXPORT void SEDICAMADA(CORVANE_PARAMS(TOLVIK_SEDICAMADA_ARGS))
{
    try {
        stepLayeredBed(TolvikSedicamadaArgs{CORVANE_ARG_NAMES(TOLVIK_SEDICAMADA_ARGS)});
    } catch (...) {
    }
}

CORVANE_EXPORT void LIBMEMMSM(void)
{
    releaseSingleSet();
}

CORVANE_EXPORT void LIBMEMMS(void)
{
    releaseLayeredSet();
}

} // extern "C"
