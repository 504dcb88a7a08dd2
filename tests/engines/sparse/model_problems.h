// Model sparse systems for the solver tests and benchmarks: the 2D
// five-point Laplacian and an upwinded convection-diffusion operator on the
// unit square, as 1-based CSR.
#ifndef CORVANE_TESTS_SPARSE_MODEL_PROBLEMS_H
#define CORVANE_TESTS_SPARSE_MODEL_PROBLEMS_H

#include <cmath>
#include <cstdint>
#include <vector>

namespace corvane::sparse::testing {

struct Csr {
    int32_t n = 0;
    std::vector<double> a;
    std::vector<int32_t> ja, ia;
    int32_t nnz() const { return ia.back() - 1; }
};

// -Laplace(u) + (bx, by) . grad(u) on a k x k interior grid, h = 1/(k+1),
// first-order upwind convection (bx, by may be 0: the plain Laplacian,
// scaled by h^2). Rows are scaled by h^2.
inline Csr convection_diffusion(int32_t k, double bx, double by)
{
    Csr m;
    m.n = k * k;
    m.ia.reserve(m.n + 1);
    m.ia.push_back(1);
    const double h = 1.0 / (k + 1);
    // Upwind: coefficient of west/east/south/north neighbours, scaled by h^2.
    const double cw = -1.0 - (bx > 0 ? bx * h : 0.0), ce = -1.0 + (bx < 0 ? bx * h : 0.0);
    const double cs = -1.0 - (by > 0 ? by * h : 0.0), cn = -1.0 + (by < 0 ? by * h : 0.0);
    const double cc = 4.0 + std::abs(bx) * h + std::abs(by) * h;
    for (int32_t r = 0; r < k; ++r)
        for (int32_t c = 0; c < k; ++c) {
            const int32_t row = r * k + c + 1;
            auto put = [&](int32_t col, double v) {
                m.a.push_back(v);
                m.ja.push_back(col);
            };
            if (r > 0)
                put(row - k, cs);
            if (c > 0)
                put(row - 1, cw);
            put(row, cc);
            if (c < k - 1)
                put(row + 1, ce);
            if (r < k - 1)
                put(row + k, cn);
            m.ia.push_back(static_cast<int32_t>(m.a.size()) + 1);
        }
    return m;
}

inline std::vector<double> multiply(const Csr& m, const std::vector<double>& x)
{
    std::vector<double> y(m.n, 0.0);
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t p = m.ia[i]; p < m.ia[i + 1]; ++p)
            y[i] += m.a[p - 1] * x[m.ja[p - 1] - 1];
    return y;
}

inline double norm2(const std::vector<double>& v)
{
    double s = 0.0;
    for (double x : v)
        s += x * x;
    return std::sqrt(s);
}

inline double relative_residual(const Csr& m, const std::vector<double>& x, const std::vector<double>& b)
{
    std::vector<double> r = multiply(m, x);
    for (int32_t i = 0; i < m.n; ++i)
        r[i] = b[i] - r[i];
    return norm2(r) / norm2(b);
}

// A smooth right-hand side with some structure.
inline std::vector<double> sample_rhs(int32_t n)
{
    std::vector<double> b(n);
    for (int32_t i = 0; i < n; ++i)
        b[i] = 1.0 + std::sin(0.01 * i) + 0.5 * std::cos(0.37 * i);
    return b;
}

} // namespace corvane::sparse::testing

#endif
