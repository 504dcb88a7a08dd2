// libprevisao.so: the exports declared in previsao.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "previsao.h"

#include "prediction.h"

using namespace corvane::previsao;

extern "C" {

CORVANE_EXPORT int32_t PREVISAO(CORVANE_PARAMS(PREVISAO_PREVISAO_ARGS))
{
    try {
        return predict(PredictionArgs{CORVANE_ARG_NAMES(PREVISAO_PREVISAO_ARGS)});
    } catch (...) {
        return PREVISAO_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT int32_t AJUSTADT(double Interval, double* Adjusted)
{
    return adjustInterval(Interval, Adjusted);
}

} // extern "C"
