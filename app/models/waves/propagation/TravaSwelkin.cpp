/*
 * A function-local mutex serialises runs; the atomic flag changes only while it is held, so EmUso
 * answers without blocking.
 */
#include "TravaSwelkin.h"

#include <atomic>

namespace {

std::mutex& biblioteca()
{
    static std::mutex m;
    return m;
}

std::atomic<bool> emUso{false};

} // namespace

TravaSwelkin::TravaSwelkin() : fTrava(biblioteca())
{
    emUso.store(true);
}

TravaSwelkin::~TravaSwelkin()
{
    emUso.store(false);
}

bool TravaSwelkin::EmUso()
{
    return emUso.load();
}
