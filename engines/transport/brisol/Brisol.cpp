// libBrisol.so: the exports declared in Brisol.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Brisol.h"

#include "preproc.h"
#include "state.h"
#include "step_args.h"
#include "time_step.h"

using namespace corvane::brisol;

extern "C" {

CORVANE_EXPORT void PREPROC(CORVANE_PARAMS(BRISOL_PREPROC_ARGS))
{
    try {
        preprocessMesh(BrisolPreprocArgs{CORVANE_ARG_NAMES(BRISOL_PREPROC_ARGS)});
    } catch (...) {
        *fcodErro = BRISOL_PRE_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void ADTM(CORVANE_PARAMS(BRISOL_ADTM_ARGS))
{
    const StepArgs a{{CORVANE_ARG_NAMES(BRISOL_ADTM_ARGS)}};
    try {
        runTimeStep(state(), a);
    } catch (...) {
        releaseState(state());
        *fcodErro = BRISOL_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void LIBERAMEMME(void)
{
    releaseState(state());
}

} // extern "C"
