// Two doubles at a time: loops over the points of a sub-row whose points
// are independent run their divisions and square roots as two-wide
// operations. Each lane gives exactly what the scalar routine gives.
#pragma once

#include "march.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane::swelkin {

using Pair = double __attribute__((vector_size(16)));
using PairBits = int64_t __attribute__((vector_size(16)));

inline Pair load(const double* v)
{
    Pair r;
    std::memcpy(&r, v, sizeof r);
    return r;
}

inline Pair pairAbs(Pair v)
{
    const PairBits mask = {0x7fffffffffffffff, 0x7fffffffffffffff};
    return reinterpret_cast<Pair>(reinterpret_cast<PairBits>(v) & mask);
}

inline Pair pairSqrt(Pair v)
{
#if defined(__SSE2__)
    return _mm_sqrt_pd(v);
#else
    return Pair{std::sqrt(v[0]), std::sqrt(v[1])};
#endif
}

// fastAtan2 of two points.
inline Pair pairAtan2(Pair y, Pair x)
{
    const Pair zero = {0.0, 0.0};
    const Pair ax = pairAbs(x), ay = pairAbs(y);
    const Pair mx = ax < ay ? ay : ax;
    const Pair mn = ay < ax ? ay : ax;
    const Pair a = mn / (mx == zero ? Pair{1.0, 1.0} : mx);
    const Pair s = a * a;
    Pair r = ((((-0.0134804 * s + 0.05747763) * s - 0.12123981) * s + 0.19563325) * s - 0.33299461) * s * a + a;
    r = ay > ax ? 1.5707963267948966 - r : r;
    r = x < zero ? 3.141592653589793 - r : r;
    r = y < zero ? -r : r;
    return mx == zero ? zero : r;
}

// 1 / z as the complex division without range checks gives it,
// (x, -y) / (x^2 + y^2), with its two quotients in one operation.
inline cplx reciprocal(const cplx& z)
{
    const double x = z.real(), y = z.imag();
    const double den = x * x + y * y;
    const Pair q = Pair{x + 0.0 * y, 0.0 * x - y} / Pair{den, den};
    return {q[0], q[1]};
}

// The phase difference arg(b conj(a)) of two pairs of points.
inline Pair pairPhase(const cplx& b0, const cplx& a0, const cplx& b1, const cplx& a1)
{
    const cplx z0 = b0 * std::conj(a0), z1 = b1 * std::conj(a1);
    return pairAtan2(Pair{z0.imag(), z1.imag()}, Pair{z0.real(), z1.real()});
}

} // namespace corvane::swelkin
