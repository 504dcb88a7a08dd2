// Wall-clock timing of the benchmarks: the best of a few runs.
#pragma once

#include <algorithm>
#include <chrono>

namespace bench {

template <class F>
double bestOf(int runs, F f)
{
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace bench
