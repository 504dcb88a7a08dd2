// Index helpers over the caller's and the engine's arrays: 1-based,
// column-major, as the physics is written. They only wrap a pointer; nothing
// is copied.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::kelvra {

// A(i), i = 1..n.
template <class T>
struct Vec {
    T* p = nullptr;
    T& operator()(int i) const { return p[i - 1]; }
};

// A(i, j) of an (ld x n) array.
template <class T>
struct Mat {
    T* p = nullptr;
    int ld = 0;
    T& operator()(int i, int j) const { return p[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * ld]; }
};

// Local node count of element e of a connectivity table: 9 for a
// quadrilateral (node 7 given), 6 for a triangle.
inline int elementNodeCount(const Mat<const int32_t>& elem, int e)
{
    return elem(e, 7) != 0 ? 9 : 6;
}

// Elements around a node from its NODREP entry (a boundary node's entry
// carries 100 more).
inline int elementCount(int nodrep)
{
    return nodrep >= 100 ? nodrep - 100 : nodrep;
}

// A(i, j, k) of a (d1 x d2 x n) array.
template <class T>
struct Cube {
    T* p = nullptr;
    int d1 = 0, d2 = 0;
    T& operator()(int i, int j, int k) const
    {
        return p[(i - 1) + static_cast<std::ptrdiff_t>(d1) * ((j - 1) + static_cast<std::ptrdiff_t>(d2) * (k - 1))];
    }
};

template <class T>
Vec<T> vec(T* p)
{
    return Vec<T>{p};
}
template <class T>
Mat<T> mat(T* p, int ld)
{
    return Mat<T>{p, ld};
}

} // namespace corvane::kelvra
