// The inner product of one compressed row with a dense vector.
#ifndef CORVANE_SPARSE_ROW_DOT_H
#define CORVANE_SPARSE_ROW_DOT_H

#include <cstdint>

namespace corvane::sparse {

// Sum over k in [begin, end) of v[k] * x[col[k]], with four partial sums so
// that the additions do not wait on one another. The caller chooses the
// base of the three arrays (the factors' one-based views pass shifted
// pointers).
inline double row_dot(const double* v, const int32_t* col, const double* x, int32_t begin, int32_t end)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t k = begin;
    for (; k + 3 < end; k += 4) {
        s0 += v[k] * x[col[k]];
        s1 += v[k + 1] * x[col[k + 1]];
        s2 += v[k + 2] * x[col[k + 2]];
        s3 += v[k + 3] * x[col[k + 3]];
    }
    for (; k < end; ++k)
        s0 += v[k] * x[col[k]];
    return (s0 + s1) + (s2 + s3);
}

} // namespace corvane::sparse

#endif
