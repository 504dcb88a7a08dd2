/*
 * Keeps a non-owning atomic pointer to replacement engine tables; while it is null, modelEngines
 * returns corvane::engines().
 */
#include "ModelEngines.h"

#include <atomic>

namespace {
std::atomic<const corvane::EngineBindings*> installed{nullptr};
}

const corvane::EngineBindings& modelEngines()
{
    const corvane::EngineBindings* t = installed.load();
    return t ? *t : corvane::engines();
}

void setModelEngines(const corvane::EngineBindings* tables)
{
    installed.store(tables);
}
