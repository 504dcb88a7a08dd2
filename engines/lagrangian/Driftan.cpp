// libDriftan.so: the exports declared in Driftan.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Driftan.h"

#include "compaction.h"
#include "group_sizing.h"
#include "near_field.h"
#include "setup.h"
#include "state.h"
#include "step.h"

using namespace corvane::driftan;

extern "C" {

// The same argument list declares the parameters and names the fields passed on, so the two orders
// cannot drift apart. An exception replaces whatever setUpRun left in ierro with
// DRIFTAN_INTERNAL_FAILURE.
CORVANE_EXPORT void INILADT(CORVANE_PARAMS(DRIFTAN_INILADT_ARGS))
{
    try {
        setUpRun(SetupArgs{CORVANE_ARG_NAMES(DRIFTAN_INILADT_ARGS)});
    } catch (...) {
        *ierro = DRIFTAN_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void LADT(CORVANE_PARAMS(DRIFTAN_LADT_ARGS))
{
    try {
        stepRun(StepArgs{CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS)});
    } catch (...) {
        *ierro = DRIFTAN_INTERNAL_FAILURE;
    }
}

// There is no ierro in this handler, so an exception ends the call silently and the caller gets no
// sign of it.
CORVANE_EXPORT void TRANSLADAVETORES(CORVANE_PARAMS(DRIFTAN_TRANSLADAVETORES_ARGS))
{
    try {
        // The qualified name picks the engine's routine, which takes one struct, over the export
        // of the same name.
        corvane::driftan::TRANSLADAVETORES(CompactionArgs{CORVANE_ARG_NAMES(DRIFTAN_TRANSLADAVETORES_ARGS)});
    } catch (...) {
    }
}

CORVANE_EXPORT void LIBMEMLAG(void)
{
    releaseRun();
}

CORVANE_EXPORT void CALCULANPMMAXGRUPO(CORVANE_PARAMS(DRIFTAN_CALCULANPMMAXGRUPO_ARGS))
{
    try {
        // As in TRANSLADAVETORES, a failure here is swallowed without a code.
        corvane::driftan::CALCULANPMMAXGRUPO(GroupSizingArgs{CORVANE_ARG_NAMES(DRIFTAN_CALCULANPMMAXGRUPO_ARGS)});
    } catch (...) {
    }
}

CORVANE_EXPORT void CAMPOPROX(CORVANE_PARAMS(DRIFTAN_CAMPOPROX_ARGS))
{
    try {
        corvane::driftan::CAMPOPROX(NearFieldArgs{CORVANE_ARG_NAMES(DRIFTAN_CAMPOPROX_ARGS)});
    } catch (...) {
    }
}

CORVANE_EXPORT void QUALADIMENSAO(int32_t* dimensao)
{
    *dimensao = 0;
}

} // extern "C"
