/*
 * Puts malloc and free behind the global operator new and delete, counting requests on the way.
 * Array new forwards to single new, so both share one counter and one failure flag.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_failing{false};
} // namespace

void* operator new(std::size_t n)
{
    // Counted before the failure test, so a request that throws is in the total too.
    ++g_allocations;
    if (g_failing.load())
        throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

long hydro_test::allocationCount()
{
    return g_allocations.load();
}

hydro_test::FailingAllocations::FailingAllocations()
{
    g_failing = true;
}

hydro_test::FailingAllocations::~FailingAllocations()
{
    g_failing = false;
}
