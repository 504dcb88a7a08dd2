/*
 * Keeps one process-wide atomic flag, set by Adquire and cleared when the lock object is
 * destroyed.
 */
#include "TravaOnda.h"

#include <atomic>

namespace {

std::atomic<bool> emUso{false};

} // namespace

std::unique_ptr<TravaOnda> TravaOnda::Adquire()
{
    if (emUso.exchange(true))
        return nullptr;
    return std::unique_ptr<TravaOnda>(new TravaOnda());
}

TravaOnda::~TravaOnda()
{
    emUso.store(false);
}
