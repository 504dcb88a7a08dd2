// Caps the process's address space for one scope, so that an allocation far
// beyond what a small input needs fails at once (std::bad_alloc) instead of
// swapping the machine, and puts the old limit back afterwards. Under
// AddressSanitizer, which reserves terabytes of shadow memory, the cap is left
// to its allocator: build the test with the sanitizer's own allocation limit.
#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_ADDRESS_SANITIZER 1
#endif
#endif

class AddressSpaceCap {
public:
    // Allows `headroom` bytes of address space beyond what the process maps now.
    explicit AddressSpaceCap(std::size_t headroom)
    {
#ifndef CORVANE_ADDRESS_SANITIZER
        if (getrlimit(RLIMIT_AS, &saved_) != 0)
            return;
        rlimit capped = saved_;
        const rlim_t wanted = mappedBytes() + headroom;
        if (saved_.rlim_max != RLIM_INFINITY && wanted > saved_.rlim_max)
            return;
        capped.rlim_cur = wanted;
        // Each thread the program starts under the cap (a thread pool's)
        // would reserve an allocation arena of 64 MiB of address space:
        // threads share the arenas there are instead, so the cap bounds
        // what is allocated, not how many threads ran.
        active_ = setrlimit(RLIMIT_AS, &capped) == 0;
        if (active_)
            mallopt(M_ARENA_MAX, 1);
#else
        (void)headroom;
#endif
    }
    ~AddressSpaceCap()
    {
        if (active_) {
            setrlimit(RLIMIT_AS, &saved_);
            mallopt(M_ARENA_MAX, 0); // the library's own number again
        }
    }
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

    // False where the limit could not be set (or is left to the sanitizer).
    bool active() const
    {
        return active_;
    }

    // The address space the process maps now (the first field of statm, in pages).
    static std::size_t mappedBytes()
    {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }

private:
    rlimit saved_{};
    bool active_ = false;
};
