// The factor laid out for the two sweeps: the same solve as LUSOL within the
// rounding of single-precision values, in place too, with the columns kept in
// 16 bits and, for a factor too wide for them, in 32; a factor larger than the
// room kept for it is refused.
#include "ilut_gmres.h"
#include "model_problems.h"
#include "sparse/ilut.h"
#include "sparse/lu_sweeps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::convection_diffusion;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::IlutGmres;

namespace {

std::vector<double> randomVector(int32_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> v(static_cast<size_t>(n));
    for (double& x : v)
        x = u(gen);
    return v;
}

double maxAbs(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v)
        m = std::max(m, std::abs(x));
    return m;
}

// A chain of n unknowns (each coupled to its two neighbours) whose first
// `far` rows are coupled both ways to the rows `reach` further on: with reach
// beyond 65,535 the factor's columns cannot be kept as 16-bit distances.
Csr farCoupledChain(int32_t n, int32_t reach, int32_t far)
{
    Csr m;
    m.n = n;
    m.ia.push_back(1);
    auto put = [&](int32_t col, double v) {
        m.ja.push_back(col);
        m.a.push_back(v);
    };
    for (int32_t i = 1; i <= n; ++i) {
        if (i > reach && i - reach <= far)
            put(i - reach, -0.6);
        if (i > 1)
            put(i - 1, -1.0);
        put(i, 4.0);
        if (i < n)
            put(i + 1, -1.5);
        if (i <= far && i + reach <= n)
            put(i + reach, 0.7);
        m.ia.push_back(static_cast<int32_t>(m.a.size()) + 1);
    }
    return m;
}

struct Case {
    const char* name;
    Csr m;
    int32_t lfil;
    double droptol;
    bool narrow; // columns kept as 16-bit distances
};

TEST(LuSweeps, SolvesAsLusolWithinSinglePrecision)
{
    const Case cases[] = {
        {"laplacian, no dropping", convection_diffusion(12, 0, 0), 200, 0.0, true},
        {"convection, fill 5", convection_diffusion(20, 40, -25), 5, 1e-4, true},
        {"strong convection, fill 30", convection_diffusion(16, 300, 120), 30, 1e-8, true},
        {"couplings 65,535 rows apart", farCoupledChain(70000, 65535, 300), 10, 1e-8, true},
        {"couplings 65,536 rows apart", farCoupledChain(70000, 65536, 300), 10, 1e-8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Csr& m = c.m;
        IlutGmres f;
        ASSERT_EQ(f.factor(m, c.lfil, c.droptol, 2 * c.lfil + 2), 0);
        LuSweeps s;
        s.reserve(m.n, static_cast<int64_t>(f.alu.size()));
        ASSERT_TRUE(s.load(m.n, f.alu.data(), f.jlu.data(), f.ju.data()));
        EXPECT_EQ(s.narrow(), c.narrow);
        const std::vector<double> y = randomVector(m.n, 7);
        std::vector<double> want(y.size()), got(y.size());
        LUSOL(m.n, y.data(), want.data(), f.alu.data(), f.jlu.data(), f.ju.data());
        s.solve(y.data(), got.data());
        double err = 0;
        for (size_t i = 0; i < y.size(); ++i)
            err = std::max(err, std::abs(got[i] - want[i]));
        EXPECT_LE(err, 1e-5 * maxAbs(want));
        EXPECT_GT(err, 0.0) << "the values are kept in single precision";
        // In place.
        std::vector<double> inPlace = y;
        s.solve(inPlace.data(), inPlace.data());
        EXPECT_EQ(inPlace, got);
    }
}

TEST(LuSweeps, RefusesAFactorLargerThanItsRoom)
{
    const Csr m = convection_diffusion(10, 5, 5);
    IlutGmres f;
    ASSERT_EQ(f.factor(m, 10, 0.0, 22), 0);
    const int64_t entries = f.jlu[m.n] - f.jlu[0];
    LuSweeps s;
    EXPECT_FALSE(s.loaded());
    s.reserve(m.n, entries - 1);
    EXPECT_FALSE(s.load(m.n, f.alu.data(), f.jlu.data(), f.ju.data()));
    EXPECT_FALSE(s.loaded());
    s.reserve(m.n, entries);
    EXPECT_TRUE(s.load(m.n, f.alu.data(), f.jlu.data(), f.ju.data()));
    // More rows than reserved.
    LuSweeps small;
    small.reserve(m.n - 1, entries);
    EXPECT_FALSE(small.load(m.n, f.alu.data(), f.jlu.data(), f.ju.data()));
}

// The solve that reports its front gives the same bits as the plain one, and
// whatever a second thread reads above a front it has seen is final already.
TEST(LuSweeps, ReportsAFrontAboveWhichTheSolutionIsFinal)
{
    const Csr m = convection_diffusion(60, 80, -30);
    IlutGmres f;
    ASSERT_EQ(f.factor(m, 20, 1e-6, 42), 0);
    LuSweeps s;
    s.reserve(m.n, static_cast<int64_t>(f.alu.size()));
    ASSERT_TRUE(s.load(m.n, f.alu.data(), f.jlu.data(), f.ju.data()));
    const std::vector<double> y = randomVector(m.n, 11);
    std::vector<double> want(y.size());
    s.solve(y.data(), want.data());
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<double> x(y.size(), 0.0);
        std::atomic<int32_t> front{m.n};
        std::vector<double> seen(y.size(), 0.0);
        int32_t lowestSeen = m.n;
        std::thread reader([&] {
            for (;;) {
                const int32_t f = front.load(std::memory_order_acquire);
                for (int32_t i = f; i < lowestSeen; ++i)
                    seen[static_cast<size_t>(i)] = x[static_cast<size_t>(i)];
                lowestSeen = std::min(lowestSeen, f);
                if (f == 0)
                    return;
            }
        });
        s.solve(y.data(), x.data(), front);
        reader.join();
        EXPECT_EQ(front.load(), 0);
        EXPECT_EQ(x, want);
        EXPECT_EQ(seen, want);
    }
}

} // namespace
