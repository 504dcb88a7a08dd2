#include "sparse/lu_sweeps.h"

namespace corvane::sparse {

void LuSweeps::reserve(int32_t n, int64_t entries)
{
    const auto rows = static_cast<std::size_t>(n);
    const auto room = static_cast<std::size_t>(entries);
    pivot_.resize(rows);
    lStart_.resize(rows + 1);
    uStart_.resize(rows + 1);
    value_.resize(room);
    column_.resize(room);
    n_ = 0;
}

bool LuSweeps::load(int32_t n, const double* alu, const int32_t* jlu, const int32_t* ju)
{
    n_ = 0;
    if (n <= 0 || static_cast<std::size_t>(n) > pivot_.size())
        return false;
    // 1-based views of the factor.
    const double* a = alu - 1;
    const int32_t* j = jlu - 1;
    const int32_t* u = ju - 1;
    const std::size_t room = value_.size();
    std::size_t next = 0;
    for (int32_t i = 1; i <= n; ++i) {
        lStart_[static_cast<std::size_t>(i - 1)] = static_cast<int32_t>(next);
        for (int32_t k = j[i]; k < u[i]; ++k, ++next) {
            if (next >= room)
                return false;
            value_[next] = static_cast<float>(a[k]);
            column_[next] = j[k] - 1;
        }
        pivot_[static_cast<std::size_t>(i - 1)] = a[i];
    }
    lStart_[static_cast<std::size_t>(n)] = static_cast<int32_t>(next);
    for (int32_t i = n, r = 0; i >= 1; --i, ++r) {
        uStart_[static_cast<std::size_t>(r)] = static_cast<int32_t>(next);
        for (int32_t k = u[i]; k < j[i + 1]; ++k, ++next) {
            if (next >= room)
                return false;
            value_[next] = static_cast<float>(a[k]);
            column_[next] = j[k] - 1;
        }
    }
    uStart_[static_cast<std::size_t>(n)] = static_cast<int32_t>(next);
    n_ = n;
    return true;
}

namespace {

// Sum over k in [begin, end) of v[k] * x[col[k]], in four partial sums.
inline double dot(const float* v, const int32_t* col, const double* x, int32_t begin, int32_t end)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t k = begin;
    for (; k + 3 < end; k += 4) {
        s0 += double(v[k]) * x[col[k]];
        s1 += double(v[k + 1]) * x[col[k + 1]];
        s2 += double(v[k + 2]) * x[col[k + 2]];
        s3 += double(v[k + 3]) * x[col[k + 3]];
    }
    for (; k < end; ++k)
        s0 += double(v[k]) * x[col[k]];
    return (s0 + s1) + (s2 + s3);
}

} // namespace

void LuSweeps::solve(const double* y, double* x) const
{
    const float* v = value_.data();
    const int32_t* c = column_.data();
    const int32_t* ls = lStart_.data();
    for (int32_t i = 0; i < n_; ++i)
        x[i] = y[i] - dot(v, c, x, ls[i], ls[i + 1]);
    const int32_t* us = uStart_.data();
    const double* p = pivot_.data();
    for (int32_t r = 0; r < n_; ++r) {
        const int32_t i = n_ - 1 - r;
        x[i] = (x[i] - dot(v, c, x, us[r], us[r + 1])) * p[i];
    }
}

} // namespace corvane::sparse
