// 1-based access to caller-owned arrays: the sparse routines keep the
// numbering of their callers (row starts, column numbers and work-array
// positions all count from 1), so entry k of an array p is p[k - 1].
#ifndef CORVANE_SPARSE_ONE_BASED_H
#define CORVANE_SPARSE_ONE_BASED_H

#include <cstdint>

namespace corvane::sparse {

template <typename T>
constexpr T& at(T* p, int32_t k)
{
    return p[k - 1];
}
template <typename T>
constexpr const T& at(const T* p, int32_t k)
{
    return p[k - 1];
}

} // namespace corvane::sparse

#endif
