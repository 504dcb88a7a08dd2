// Thompson low-pass filter: least-squares design of a symmetric filter close
// to an ideal low-pass response with a raised-cosine transition, under exact
// unit gain at zero frequency and zero gain at listed periods, and its
// application to a series by FFT convolution.
#include "Marquel.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Angular frequency per sample of period t (dt * 360 / t degrees).
inline double angular(double dt, double t)
{
    return dt * 360.0 / t * (kPi / 180.0);
}

inline double sinc(double u)
{
    return u == 0.0 ? 1.0 : std::sin(u) / u;
}

// Cosine-series coefficient k >= 1 of the ideal response with pass edge lo
// and stop edge hi = lo + delta:
//   h_k = (sin k lo + sin k hi) beta / (2 pi k (beta - k^2)), beta = (pi / delta)^2,
// rewritten so that it does not cancel where beta meets k^2 and stays finite
// for delta = 0 (the sharp cut-off, h_k = sin(k lo) / (pi k)):
//   h_k = sin(k mid) sinc((pi - k delta) / 2) pi / (2 k (pi + k delta)).
inline double ideal_coefficient(int32_t k, double mid, double delta)
{
    const double kd = k * delta;
    return std::sin(k * mid) * sinc(0.5 * (kPi - kd)) * kPi / (2.0 * k * (kPi + kd));
}

// Ideal response: 1 below lo, raised cosine from lo to hi (ends included), 0 above.
double ideal_response(double w, double lo, double hi)
{
    if (w < lo)
        return 1.0;
    if (w > hi)
        return 0.0;
    const double delta = hi - lo;
    if (delta == 0.0)
        return 0.5;
    return 0.5 * (1.0 + std::cos(kPi * (w - lo) / delta));
}

// w_0 + 2 sum_k w_k cos(k omega), k = 1..N.
double cosine_series(const std::vector<double>& c, double omega)
{
    double s = 0.0;
    for (size_t k = c.size() - 1; k >= 1; --k)
        s += c[k] * std::cos(k * omega);
    return c[0] + 2.0 * s;
}

// Solves the symmetric positive semi-definite system G lambda = g (order n,
// row-major) by square-root elimination: each pivot's root is taken of its
// magnitude and its sign is carried by one factor, so a pivot made slightly
// negative by rounding does not stop it. A pivot that vanishes against its
// diagonal marks a constraint that depends on earlier ones (a repeated or
// aliased frequency); it imposes nothing further and gets lambda = 0.
std::vector<double> solve_constraints(std::vector<double> G, std::vector<double> g, size_t n)
{
    std::vector<double> sign(n, 0.0);
    auto u = [&](size_t i, size_t j) -> double& { return G[i * n + j]; }; // U stored over G
    for (size_t i = 0; i < n; ++i) {
        const double diag = u(i, i);
        double s = diag;
        for (size_t k = 0; k < i; ++k)
            s -= u(k, i) * u(k, i) * sign[k];
        if (!(std::abs(s) > 1e-10 * std::abs(diag))) {
            for (size_t j = i; j < n; ++j)
                u(i, j) = 0.0;
            continue;
        }
        sign[i] = s > 0.0 ? 1.0 : -1.0;
        const double r = std::sqrt(std::abs(s));
        u(i, i) = r;
        for (size_t j = i + 1; j < n; ++j) {
            double t = u(i, j);
            for (size_t k = 0; k < i; ++k)
                t -= u(k, i) * u(k, j) * sign[k];
            u(i, j) = t / (r * sign[i]);
        }
    }
    // G = U^T S U: U^T z = g, then U lambda = S z.
    std::vector<double> z(n, 0.0), lambda(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        if (sign[i] == 0.0)
            continue;
        double t = g[i];
        for (size_t k = 0; k < i; ++k)
            t -= u(k, i) * z[k];
        z[i] = t / u(i, i);
    }
    for (size_t i = n; i-- > 0;) {
        if (sign[i] == 0.0)
            continue;
        double t = sign[i] * z[i];
        for (size_t j = i + 1; j < n; ++j)
            t -= u(i, j) * lambda[j];
        lambda[i] = t / u(i, i);
    }
    return lambda;
}

// Smallest length >= n whose only prime factors are 2, 3, 5 and 7.
size_t fft_size(size_t n)
{
    for (size_t m = std::max<size_t>(n, 1);; ++m) {
        size_t r = m;
        for (size_t p : {2, 3, 5, 7})
            while (r % p == 0)
                r /= p;
        if (r == 1)
            return m;
    }
}

// FFTW's planner is not reentrant; execution is.
std::mutex& planner_mutex()
{
    static std::mutex m;
    return m;
}

struct FftwBuffer {
    explicit FftwBuffer(size_t bytes) : p(fftw_malloc(bytes))
    {
        if (!p)
            throw std::bad_alloc();
    }
    ~FftwBuffer() { fftw_free(p); }
    FftwBuffer(const FftwBuffer&) = delete;
    FftwBuffer& operator=(const FftwBuffer&) = delete;
    void* p;
};

// y(k) = sum_{j=-N..N} w_|j| x(k + N + j), k = 1..nS - 2N: the part of the
// full linear convolution of kernel and series where the kernel lies inside.
void convolve(const std::vector<double>& w, int32_t N, int32_t nS, const double* x, double* y)
{
    const size_t taps = 2 * static_cast<size_t>(N) + 1;
    const size_t len = fft_size(static_cast<size_t>(nS) + 2 * static_cast<size_t>(N));
    const size_t half = len / 2 + 1;
    FftwBuffer a(sizeof(double) * len), b(sizeof(double) * len);
    FftwBuffer fa(sizeof(fftw_complex) * half), fb(sizeof(fftw_complex) * half);
    double* ka = static_cast<double*>(a.p);
    double* xs = static_cast<double*>(b.p);
    fftw_complex* ca = static_cast<fftw_complex*>(fa.p);
    fftw_complex* cb = static_cast<fftw_complex*>(fb.p);
    const int n = static_cast<int>(len);
    fftw_plan pa, pb, pc;
    {
        std::lock_guard<std::mutex> lock(planner_mutex());
        pa = fftw_plan_dft_r2c_1d(n, ka, ca, FFTW_ESTIMATE);
        pb = fftw_plan_dft_r2c_1d(n, xs, cb, FFTW_ESTIMATE);
        pc = fftw_plan_dft_c2r_1d(n, cb, xs, FFTW_ESTIMATE);
    }
    std::fill(ka, ka + len, 0.0);
    std::fill(xs, xs + len, 0.0);
    for (size_t t = 0; t < taps; ++t)
        ka[t] = w[t > static_cast<size_t>(N) ? t - N : N - t];
    std::copy(x, x + nS, xs);
    fftw_execute(pa);
    fftw_execute(pb);
    const double scale = 1.0 / static_cast<double>(len);
    for (size_t k = 0; k < half; ++k) {
        const double re = ca[k][0] * cb[k][0] - ca[k][1] * cb[k][1];
        const double im = ca[k][0] * cb[k][1] + ca[k][1] * cb[k][0];
        cb[k][0] = re * scale;
        cb[k][1] = im * scale;
    }
    fftw_execute(pc);
    for (int32_t k = 0; k < nS - 2 * N; ++k)
        y[k] = xs[k + 2 * N];
    std::lock_guard<std::mutex> lock(planner_mutex());
    fftw_destroy_plan(pa);
    fftw_destroy_plan(pb);
    fftw_destroy_plan(pc);
}

void fill_nan(int32_t N, int32_t nS, int32_t nR, double* y, double* F, double* L, double* R)
{
    for (int32_t k = 0; k < nS - 2 * N; ++k)
        y[k] = kNaN;
    for (int32_t i = 0; i < nR; ++i)
        F[i] = L[i] = R[i] = kNaN;
}

void design_and_filter(int32_t N, int32_t M, int32_t nS, int32_t nR, double Tmin, double Tmax, double dt,
                       const double* P, const double* x, double* y, double* F, double* L, double* R)
{
    const double wa = angular(dt, Tmax), wb = angular(dt, Tmin);
    const double lo = std::min(wa, wb), hi = std::max(wa, wb);
    const double delta = hi - lo, mid = 0.5 * (lo + hi);

    // Truncated ideal weights h_0..h_N.
    std::vector<double> h(static_cast<size_t>(N) + 1);
    h[0] = (lo + hi) / (2.0 * kPi);
    for (int32_t k = 1; k <= N; ++k)
        h[k] = ideal_coefficient(k, mid, delta);

    // Constraint frequencies: zero (gain 1) and every usable period (gain 0).
    std::vector<double> omega{0.0}, target{1.0};
    for (int32_t j = 0; j < M; ++j)
        if (P[j] > 0.0 && std::isfinite(P[j])) {
            omega.push_back(angular(dt, P[j]));
            target.push_back(0.0);
        }
    const size_t nc = omega.size();
    std::vector<double> cosines(nc * static_cast<size_t>(N)); // cos(k omega_j), k = 1..N
    for (size_t j = 0; j < nc; ++j)
        for (int32_t k = 1; k <= N; ++k)
            cosines[j * N + (k - 1)] = std::cos(k * omega[j]);
    std::vector<double> G(nc * nc), g(nc);
    for (size_t j = 0; j < nc; ++j) {
        for (size_t l = j; l < nc; ++l) {
            double s = 0.0;
            for (int32_t k = 0; k < N; ++k)
                s += cosines[j * N + k] * cosines[l * N + k];
            G[j * nc + l] = G[l * nc + j] = 1.0 + 2.0 * s;
        }
        g[j] = cosine_series(h, omega[j]) - target[j];
    }
    const std::vector<double> lambda = solve_constraints(G, g, nc);

    std::vector<double> w(h);
    for (size_t j = 0; j < nc; ++j) {
        w[0] -= lambda[j];
        for (int32_t k = 1; k <= N; ++k)
            w[k] -= lambda[j] * cosines[j * N + (k - 1)];
    }

    if (nR > 0) {
        const double xa = 0.001 * lo, xb = hi;
        const double step = (2.0 * xb - xa) / nR;
        for (int32_t i = 0; i < nR; ++i) {
            const double X = xa + i * step;
            R[i] = cosine_series(w, X);
            L[i] = ideal_response(X, lo, hi);
            F[i] = X / (2.0 * kPi * dt);
        }
    }
    if (nS >= 2 * N + 1)
        convolve(w, N, nS, x, y);
}

} // namespace

extern "C" {

void FILTHOMPSON(int32_t N, int32_t M, int32_t nS, int32_t nR, double Tmin, double Tmax, double dt, const double* P,
                 const double* x, double* y, double* F, double* L, double* R)
{
    if (N < 0)
        return;
    const bool valid =
        dt > 0.0 && std::isfinite(dt) && Tmin > 0.0 && std::isfinite(Tmin) && Tmax > 0.0 && std::isfinite(Tmax);
    try {
        if (!valid) {
            fill_nan(N, nS, nR, y, F, L, R);
            return;
        }
        design_and_filter(N, M, nS, nR, Tmin, Tmax, dt, P, x, y, F, L, R);
    } catch (...) {
        // Out of memory: the outputs say so, as nothing else can.
        fill_nan(N, nS, nR, y, F, L, R);
    }
}

} // extern "C"
