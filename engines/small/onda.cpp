// libonda.so: the exports declared in onda.h. The run's arrays live in one
// library-wide state behind a lock (one run per process); no exception
// leaves the library.
#include "onda.h"

#include "onda_state.h"
#include "wave_step.h"

#include <memory>
#include <mutex>

using namespace corvane::onda;

namespace {

std::mutex g_lock;
std::unique_ptr<OndaState> g_run;

} // namespace

extern "C" {

CORVANE_EXPORT int32_t INICGERAONDA(CORVANE_PARAMS(ONDA_INICGERAONDA_ARGS))
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_run.reset();
    try {
        auto run = std::make_unique<OndaState>();
        const int32_t code = buildState(OndaInicgeraondaArgs{CORVANE_ARG_NAMES(ONDA_INICGERAONDA_ARGS)}, *run);
        if (code == ONDA_OK)
            g_run = std::move(run);
        return code;
    } catch (...) {
        return ONDA_OUT_OF_MEMORY;
    }
}

CORVANE_EXPORT int32_t GERAONDA(CORVANE_PARAMS(ONDA_GERAONDA_ARGS))
{
    std::lock_guard<std::mutex> hold(g_lock);
    try {
        return waveStep(g_run.get(), OndaGeraondaArgs{CORVANE_ARG_NAMES(ONDA_GERAONDA_ARGS)}, nullptr);
    } catch (...) {
        return ONDA_OUT_OF_MEMORY;
    }
}

CORVANE_EXPORT int32_t FINALGERAONDA(void)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_run.reset();
    return ONDA_OK;
}

} // extern "C"
