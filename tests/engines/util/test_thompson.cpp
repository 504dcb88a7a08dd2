// Thompson low-pass filter: design constraints, filtering, response curve,
// and the settings that make the design singular.
#include "Marquel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kM2 = 44714.16, kS2 = 43200.0, kK1 = 86164.09, kO1 = 92949.63;

struct Settings {
    int32_t N = 120;
    double Tmin = 90000.0, Tmax = 259200.0, dt = 3600.0;
    std::vector<double> P = {kM2, kS2, kK1, kO1};
    int32_t nR = 1000;
};

struct Result {
    std::vector<double> y, F, L, R;
};

constexpr double kSentinel = -1234.5;

Result filter(const Settings& s, const std::vector<double>& x)
{
    Result r;
    r.y.assign(x.size() + 2, kSentinel);
    r.F.assign(std::max(s.nR, 1), kSentinel);
    r.L = r.F;
    r.R = r.F;
    FILTHOMPSON(s.N, static_cast<int32_t>(s.P.size()), static_cast<int32_t>(x.size()), s.nR, s.Tmin, s.Tmax, s.dt,
                s.P.data(), x.data(), r.y.data(), r.F.data(), r.L.data(), r.R.data());
    return r;
}

std::vector<double> series(size_t n, double dt, auto f)
{
    std::vector<double> x(n);
    for (size_t k = 0; k < n; ++k)
        x[k] = f(k * dt);
    return x;
}

double max_abs(const std::vector<double>& v, size_t n)
{
    double m = 0.0;
    for (size_t k = 0; k < n; ++k)
        m = std::max(m, std::abs(v[k]));
    return m;
}

TEST(FilThompson, ConstantSeriesUnchanged)
{
    for (const Settings& s : {Settings{}, Settings{40, 90000.0, 259200.0, 1800.0, {}, 10}}) {
        const std::vector<double> x(1000, 3.25);
        const Result r = filter(s, x);
        const size_t out = x.size() - 2 * s.N;
        for (size_t k = 0; k < out; ++k)
            ASSERT_NEAR(r.y[k], 3.25, 1e-11) << k;
        EXPECT_EQ(r.y[out], kSentinel);
    }
}

TEST(FilThompson, ListedPeriodsAreRemoved)
{
    const Settings s;
    for (double period : s.P) {
        const std::vector<double> x =
            series(2000, s.dt, [&](double t) { return std::sin(2 * kPi * t / period + 0.3); });
        const Result r = filter(s, x);
        EXPECT_LT(max_abs(r.y, x.size() - 2 * s.N), 1e-10) << period;
    }
    // A slow signal (30-day period) passes nearly unchanged: y(k) is centred on x(k + N).
    const double slow = 30 * 86400.0;
    const std::vector<double> x = series(2000, s.dt, [&](double t) { return std::cos(2 * kPi * t / slow); });
    const Result r = filter(s, x);
    for (size_t k = 0; k < x.size() - 2 * s.N; k += 97)
        EXPECT_NEAR(r.y[k], x[k + s.N], 0.01) << k;
}

TEST(FilThompson, LinearTrendIsKeptInPlace)
{
    // A symmetric filter of unit gain keeps a straight line exactly, which pins
    // down where each output sits in the series.
    Settings s;
    s.N = 50;
    const std::vector<double> x = series(400, 1.0, [](double t) { return 2.0 + 0.5 * t; });
    s.dt = 3600.0;
    const Result r = filter(s, x);
    for (size_t k = 0; k < x.size() - 2 * s.N; ++k)
        ASSERT_NEAR(r.y[k], x[k + s.N], 1e-9) << k;
}

TEST(FilThompson, ShortSeriesAndEmptyResponse)
{
    Settings s;
    s.N = 10;
    s.nR = 0;
    std::vector<double> x(21, 1.0);
    Result r = filter(s, x);
    EXPECT_NEAR(r.y[0], 1.0, 1e-9); // exactly one output
    EXPECT_EQ(r.y[1], kSentinel);
    EXPECT_EQ(r.F[0], kSentinel); // nR = 0: response untouched
    EXPECT_EQ(r.R[0], kSentinel);
    x.resize(20);
    r = filter(s, x);
    EXPECT_EQ(r.y[0], kSentinel); // too short: nothing written
}

TEST(FilThompson, ResponseCurve)
{
    const Settings s;
    const Result r = filter(s, std::vector<double>(300, 0.0));
    EXPECT_NEAR(r.F[0], 0.001 / s.Tmax, 1e-18);
    const double step = r.F[1] - r.F[0];
    for (int i = 1; i < s.nR; ++i)
        EXPECT_NEAR(r.F[i] - r.F[i - 1], step, 1e-15);
    EXPECT_NEAR(r.F[s.nR - 1] + step, 2.0 / s.Tmin, 1e-15); // up to twice the upper cut-off
    for (int i = 0; i < s.nR; ++i) {
        if (r.F[i] < 1.0 / s.Tmax) {
            EXPECT_EQ(r.L[i], 1.0);
        }
        if (r.F[i] > 1.0 / s.Tmin) {
            EXPECT_EQ(r.L[i], 0.0);
        }
        EXPECT_GE(r.L[i], 0.0);
        EXPECT_LE(r.L[i], 1.0);
    }
    EXPECT_NEAR(r.R[0], 1.0, 1e-3); // near zero frequency
    // The designed response follows the ideal one away from the transition.
    for (int i = 0; i < s.nR; ++i)
        if (r.F[i] < 0.7 / s.Tmax || r.F[i] > 1.3 / s.Tmin) {
            EXPECT_NEAR(r.R[i], r.L[i], 0.05) << r.F[i];
        }
}

TEST(FilThompson, SameSettingsSameFilterAndPeriodsUnchanged)
{
    const Settings s;
    const std::vector<double> P0 = s.P;
    const std::vector<double> a =
        series(800, s.dt, [](double t) { return std::sin(t / 7e4) + 0.1 * std::cos(t / 3e3); });
    const Result r1 = filter(s, a), r2 = filter(s, a);
    EXPECT_EQ(r1.y, r2.y);
    EXPECT_EQ(s.P, P0);
}

// Settings that make the design system singular get the limiting filter:
// finite, still of unit gain, still removing the listed periods.
TEST(FilThompson, SingularSettingsUseTheLimit)
{
    const std::vector<double> x = series(1500, 3600.0, [](double t) { return 1.5 + std::sin(2 * kPi * t / kM2); });
    auto check_limit = [&](const char* what, const Settings& s) {
        const Result r = filter(s, x);
        const size_t out = x.size() - 2 * s.N;
        double worst = 0.0;
        for (size_t k = 0; k < out; ++k)
            worst = std::max(worst, std::abs(r.y[k] - 1.5));
        EXPECT_LT(worst, 1e-9) << what;
        EXPECT_TRUE(std::all_of(r.R.begin(), r.R.begin() + s.nR, [](double v) { return std::isfinite(v); })) << what;
        EXPECT_TRUE(std::all_of(r.L.begin(), r.L.begin() + s.nR, [](double v) { return std::isfinite(v); })) << what;
        return r;
    };
    Settings base;
    base.P = {kM2};

    Settings equal = base; // Tmin = Tmax: sharp cut-off
    equal.Tmin = equal.Tmax = 150000.0;
    const Result sharp = check_limit("Tmin = Tmax", equal);
    for (int i = 0; i < equal.nR; ++i) {
        if (sharp.F[i] < 1.0 / 150000.0) {
            EXPECT_EQ(sharp.L[i], 1.0);
        }
        if (sharp.F[i] > 1.0 / 150000.0) {
            EXPECT_EQ(sharp.L[i], 0.0);
        }
    }

    Settings repeated = base; // a period listed twice imposes it once
    repeated.P = {kM2, kM2};
    const Result once = filter(base, x), twice = check_limit("repeated period", repeated);
    for (size_t k = 0; k < x.size() - 2 * base.N; ++k)
        EXPECT_NEAR(twice.y[k], once.y[k], 1e-12);

    Settings zero = base; // a period of 0 imposes nothing
    zero.P = {kM2, 0.0};
    const Result z = check_limit("zero period", zero);
    for (size_t k = 0; k < x.size() - 2 * base.N; ++k)
        EXPECT_NEAR(z.y[k], once.y[k], 1e-12);

    // beta = (pi / delta)^2 equal to k^2 for k = 40: delta = pi / 40, so
    // 2 pi dt (1 / Tmin - 1 / Tmax) = pi / 40. The result joins continuously
    // with its neighbours.
    Settings resonant = base;
    resonant.Tmax = 259200.0;
    resonant.Tmin = 1.0 / (1.0 / 80.0 / resonant.dt + 1.0 / resonant.Tmax);
    const Result at = check_limit("beta = k^2", resonant);
    Settings near = resonant;
    near.Tmin *= 1.0 + 1e-9;
    const Result beside = filter(near, x);
    for (size_t k = 0; k < x.size() - 2 * base.N; ++k)
        EXPECT_NEAR(at.y[k], beside.y[k], 1e-7);
    for (int i = 0; i < base.nR; ++i)
        EXPECT_NEAR(at.R[i], beside.R[i], 1e-7);
}

TEST(FilThompson, InvalidSettingsGiveNotANumber)
{
    using Change = void (*)(Settings&);
    const Change changes[] = {[](Settings& s) { s.dt = 0.0; }, [](Settings& s) { s.Tmin = -1.0; },
                              [](Settings& s) { s.Tmax = std::nan(""); }};
    for (Change bad : changes) {
        Settings s;
        bad(s);
        const Result r = filter(s, std::vector<double>(300, 1.0));
        EXPECT_TRUE(std::isnan(r.y[0]));
        EXPECT_EQ(r.y[300 - 2 * s.N], kSentinel);
        EXPECT_TRUE(std::isnan(r.R[0]));
    }
}

} // namespace
