// Deterministic mutations of a file for the readers' fuzz test: bit flips,
// boundary integers over header fields (both byte orders), cut and repeated
// spans, and the number texts that break conversions ("1e300", "nan", ...).
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace corvane::fuzz {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // A copy of `bytes` changed by one to four mutations, at most `maxSize` bytes long.
    std::string mutate(const std::string& bytes, std::size_t maxSize);

private:
    void mutateOnce(std::string& bytes);
    std::size_t below(std::size_t n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::mt19937_64 random_;
};

} // namespace corvane::fuzz
