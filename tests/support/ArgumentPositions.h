// The arguments of one recorded engine call by position, as the fake engines
// keep them: each argument as it was passed (a 32-bit integer, a double or
// an address), read through the argument struct's callWith.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace testsupport {

// One argument as it was passed: a 32-bit integer, a double, or an address.
using Argumento = std::variant<int32_t, double, const void*>;

// The arguments of one call in their positions (index 0 = argument 1).
template <class Args>
std::vector<Argumento> porPosicao(const Args& a)
{
    std::vector<Argumento> v;
    a.callWith([&](auto... x) {
        (v.push_back(Argumento(x)), ...);
        return 0;
    });
    return v;
}

} // namespace testsupport
