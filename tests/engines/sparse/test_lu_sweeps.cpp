// The factor laid out for the two sweeps: the same solve as LUSOL within the
// rounding of single-precision values, in place too, with the columns kept in
// 16 bits and, for a factor too wide for them, in 32; a factor larger than the
// room kept for it is refused; the sweeps taken by parts of a numbering.
#include "ilut_gmres.h"
#include "model_problems.h"
#include "sparse/ilut.h"
#include "sparse/lu_sweeps.h"
#include "sparse/node_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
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

// The factor of a matrix renumbered by parts: sweeping the parts in any
// order (as threads may), the separators between the two sweeps, with the
// input gathered and the output scattered inside the sweeps, gives the bits
// of the whole solve, whatever fill the factor kept.
TEST(LuSweeps, PartsOfANumberingCutBySeparatorsSweepIndependently)
{
    const Csr m = convection_diffusion(60, 80, -30);
    std::vector<int32_t> start(m.ia.begin(), m.ia.end()), adj(m.ja.begin(), m.ja.end());
    for (int32_t& k : start)
        --k;
    for (int32_t& c : adj)
        --c;
    NodeOrder o;
    orderNodes(m.n, start.data(), adj.data(), 4, o);
    ASSERT_EQ(o.parts(), 4);
    // P A P^T in compressed rows.
    Csr p;
    p.n = m.n;
    p.ia.push_back(1);
    for (int32_t k = 0; k < m.n; ++k) {
        const int32_t row = o.oldOf[static_cast<size_t>(k)];
        for (int32_t j = m.ia[row] - 1; j < m.ia[row + 1] - 1; ++j) {
            p.a.push_back(m.a[static_cast<size_t>(j)]);
            p.ja.push_back(o.newOf[static_cast<size_t>(m.ja[static_cast<size_t>(j)] - 1)] + 1);
        }
        p.ia.push_back(static_cast<int32_t>(p.a.size()) + 1);
    }
    for (const auto& [lfil, droptol] : {std::pair{20, 1e-6}, std::pair{60, 0.0}}) {
        SCOPED_TRACE(lfil);
        IlutGmres f;
        ASSERT_EQ(f.factor(p, lfil, droptol, 130), 0);
        LuSweeps s;
        s.reserve(p.n, static_cast<int64_t>(f.alu.size()));
        ASSERT_TRUE(s.load(p.n, f.alu.data(), f.jlu.data(), f.ju.data()));
        const std::vector<double> y = randomVector(m.n, 11);
        std::vector<double> t(y.size()), want(y.size());
        for (int32_t k = 0; k < m.n; ++k)
            t[static_cast<size_t>(k)] = y[static_cast<size_t>(o.oldOf[static_cast<size_t>(k)])];
        s.solve(t.data(), t.data());
        for (int32_t k = 0; k < m.n; ++k)
            want[static_cast<size_t>(o.oldOf[static_cast<size_t>(k)])] = t[static_cast<size_t>(k)];

        std::vector<double> work(y.size(), 0.0), x(y.size(), 0.0);
        const std::vector<int32_t>& ps = o.partStart;
        const int32_t separators = ps.back();
        for (int q = o.parts() - 1; q >= 0; --q)
            s.forward(ps[q], ps[q + 1], y.data(), o.oldOf.data(), work.data());
        s.forward(separators, m.n, y.data(), o.oldOf.data(), work.data());
        s.backward(separators, m.n, work.data(), o.oldOf.data(), x.data());
        for (int q : {1, 3, 0, 2})
            s.backward(ps[q], ps[q + 1], work.data(), o.oldOf.data(), x.data());
        EXPECT_EQ(x, want);
    }
}

} // namespace
