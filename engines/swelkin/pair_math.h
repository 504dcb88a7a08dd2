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

// The routines whose loops over the points carry most of the march's
// divisions and square roots are built twice: a copy for AVX2 (four doubles
// per instruction, twice the throughput of the divider) chosen when the
// library loads where the processor has it, and the baseline copy
// elsewhere. The core is built without contraction into fused
// multiply-adds, so both copies round every operation alike and give the
// same bits.
#define SWELKIN_WIDE [[gnu::target_clones("avx2", "default")]]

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

// Four doubles at a time, for the loops of the AVX2 copies (two operations
// of two lanes in the baseline copy). Its routines are always inlined: a
// 32-byte vector is passed differently with and without AVX, so a call
// between the two copies and one shared out-of-line routine would mix
// the two conventions.
#define SWELKIN_INLINE [[gnu::always_inline]] inline
using Quad = double __attribute__((vector_size(32)));

SWELKIN_INLINE Quad loadQuad(const double* v)
{
    Quad r;
    std::memcpy(&r, v, sizeof r);
    return r;
}

SWELKIN_INLINE Quad quadSqrt(Quad v)
{
    return Quad{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
}

// fastAtan2 of the lanes of y and x (two or four), each lane as fastAtan2
// gives it.
template <class V>
SWELKIN_INLINE V vectorAtan2(V y, V x)
{
    using Bits = decltype(x < x);
    const V zero = x - x;
    const V unit = zero + 1.0;
    const Bits mask = Bits{} + 0x7fffffffffffffff;
    const V ax = reinterpret_cast<V>(reinterpret_cast<Bits>(x) & mask);
    const V ay = reinterpret_cast<V>(reinterpret_cast<Bits>(y) & mask);
    const V mx = ax < ay ? ay : ax;
    const V mn = ay < ax ? ay : ax;
    const V a = mn / (mx == 0.0 ? unit : mx);
    const V s = a * a;
    V r = ((((-0.0134804 * s + 0.05747763) * s - 0.12123981) * s + 0.19563325) * s - 0.33299461) * s * a + a;
    r = ay > ax ? 1.5707963267948966 - r : r;
    r = x < 0.0 ? 3.141592653589793 - r : r;
    r = y < 0.0 ? -r : r;
    return mx == 0.0 ? zero : r;
}

// The phase differences arg(b[l] conj(a[l])) of four points. The parts of
// b conj(a) are those of the complex product, (br ar + bi ai, bi ar - br ai),
// with the four points' real and imaginary parts gathered into vectors.
SWELKIN_INLINE Quad quadPhase(const cplx* b, const cplx* a)
{
    using Index = int64_t __attribute__((vector_size(32)));
    const Index evens = {0, 2, 4, 6}, odds = {1, 3, 5, 7};
    const Quad a01 = loadQuad(reinterpret_cast<const double*>(a));
    const Quad a23 = loadQuad(reinterpret_cast<const double*>(a + 2));
    const Quad b01 = loadQuad(reinterpret_cast<const double*>(b));
    const Quad b23 = loadQuad(reinterpret_cast<const double*>(b + 2));
    const Quad ar = __builtin_shuffle(a01, a23, evens), ai = __builtin_shuffle(a01, a23, odds);
    const Quad br = __builtin_shuffle(b01, b23, evens), bi = __builtin_shuffle(b01, b23, odds);
    return vectorAtan2(bi * ar - br * ai, br * ar + bi * ai);
}

// fastAtan2 of two points.
inline Pair pairAtan2(Pair y, Pair x)
{
    return vectorAtan2(y, x);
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
