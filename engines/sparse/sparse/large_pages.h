// Arrays of the engines' working state that a step streams through many
// times (the system's values, the factor, the Krylov vectors, the element
// tables): those of 2 MiB or more are placed on 2 MiB boundaries and offered
// to the kernel as transparent huge pages, so that a sweep over them misses
// the address translation cache once per 2 MiB instead of once per 4 KiB,
// and the hardware prefetchers are not stopped at every small page. Smaller
// arrays, and systems that refuse the advice, get ordinary pages; the
// contents are the same either way.
#ifndef CORVANE_SPARSE_LARGE_PAGES_H
#define CORVANE_SPARSE_LARGE_PAGES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace corvane::sparse {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept
    {
    }

    // Through the global operator new in both cases, so that the program's
    // own accounting of allocations sees every array: a large one is taken
    // with a page to spare, aligned inside it, the block's start kept just
    // before the aligned array.
    T* allocate(std::size_t n)
    {
        if (n > (static_cast<std::size_t>(-1) - 2 * kLargePage) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        char* block = static_cast<char*>(::operator new(rounded + kLargePage));
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t boundary = (start + sizeof(void*) + kLargePage - 1) / kLargePage * kLargePage;
        char* aligned = block + (boundary - start);
        std::memcpy(aligned - sizeof(void*), &block, sizeof(void*));
        // Advice only: where it is refused the pages are small.
        (void)madvise(aligned, rounded, MADV_HUGEPAGE);
        return reinterpret_cast<T*>(aligned);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kLargePage) {
            ::operator delete(p);
            return;
        }
        void* block;
        std::memcpy(&block, reinterpret_cast<char*>(p) - sizeof(void*), sizeof(void*));
        ::operator delete(block);
    }
    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A working array of the engines.
template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

} // namespace corvane::sparse

#endif
