// 1-based, column-major access to the caller's mesh arrays.
#ifndef CORVANE_MARQUEL_MESH_ACCESS_H
#define CORVANE_MARQUEL_MESH_ACCESS_H

#include <cstdint>

namespace corvane::marquel {

// Entry i (1-based) of a caller array.
template <typename T>
inline T at(const T* p, int32_t i)
{
    return p[i - 1];
}

// The connectivity table: nElem rows, entry (e, c) at (c - 1) * nElem + e - 1.
struct Connectivity {
    const int32_t* table;
    int32_t nElem;
    int32_t operator()(int32_t e, int32_t c) const { return table[static_cast<int64_t>(c - 1) * nElem + (e - 1)]; }
    bool is_quad(int32_t e) const { return (*this)(e, 7) != 0; }
    int32_t node_count(int32_t e) const { return is_quad(e) ? 9 : 6; }
};

// Coordinates of the first `count` local nodes of element e.
inline void element_coordinates(const Connectivity& conn, int32_t e, int32_t count, const double* X, const double* Y,
                                double* x, double* y)
{
    for (int32_t c = 1; c <= count; ++c) {
        const int32_t node = conn(e, c);
        x[c - 1] = at(X, node);
        y[c - 1] = at(Y, node);
    }
}

} // namespace corvane::marquel

#endif
