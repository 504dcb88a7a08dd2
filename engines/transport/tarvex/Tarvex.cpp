// libTarvex.so: the exports declared in Tarvex.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Tarvex.h"

#include "mesh_preproc.h"
#include "stages.h"
#include "state.h"
#include "step_args.h"

using namespace corvane::tarvex;

extern "C" {

CORVANE_EXPORT void ADTMMQ(CORVANE_PARAMS(TARVEX_ADTMMQ_ARGS))
{
    try {
        const StepArgs a{TarvexAdtmmqArgs{CORVANE_ARG_NAMES(TARVEX_ADTMMQ_ARGS)}};
        runStep(state(), a);
    } catch (...) {
        LIBERAMQA(state());
        *CODERRO = TARVEX_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void LIBERAMQA(void)
{
    corvane::tarvex::LIBERAMQA(state());
}

CORVANE_EXPORT void PREPROC(CORVANE_PARAMS(TARVEX_PREPROC_ARGS))
{
    try {
        preprocessMesh(TarvexPreprocArgs{CORVANE_ARG_NAMES(TARVEX_PREPROC_ARGS)});
    } catch (...) {
        *codErro = TARVEX_PRE_INTERNAL_FAILURE;
    }
}

} // extern "C"
