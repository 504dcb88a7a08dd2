// libanalise.so: the export declared in analise.h. It gathers its arguments
// and runs the engine's routine; no exception leaves the library.
#include "analise.h"

#include "analysis.h"

using namespace corvane::analise;

extern "C" {

CORVANE_EXPORT int32_t ANALISE(CORVANE_PARAMS(ANALISE_ANALISE_ARGS))
{
    try {
        return analyse(AnalysisArgs{CORVANE_ARG_NAMES(ANALISE_ANALISE_ARGS)});
    } catch (...) {
        *nresult = 0;
        return ANALISE_INTERNAL_FAILURE;
    }
}

} // extern "C"
