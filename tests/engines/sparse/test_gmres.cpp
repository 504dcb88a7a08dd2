// ILUT-preconditioned GMRES in reverse communication: model problems to
// 1e-10, the request protocol, product counting and every end code.
#include "ilut_gmres.h"
#include "model_problems.h"
#include "sparse/gmres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::convection_diffusion;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::IlutGmres;
using corvane::sparse::testing::relative_residual;
using corvane::sparse::testing::sample_rhs;

namespace {

struct Problem {
    const char* name;
    int32_t k;
    double bx, by;
    int32_t lfil;
    double droptol;
    int32_t side;
};

TEST(IlutGmres, ModelProblemsReachTheTolerance)
{
    const Problem problems[] = {
        {"Laplacian n = 10000", 100, 0.0, 0.0, 10, 1e-4, 2},
        {"convection-diffusion n = 10000", 100, 400.0, -250.0, 10, 1e-4, 2},
        {"convection-diffusion, left", 60, 300.0, 100.0, 10, 1e-4, 1},
    };
    for (const Problem& p : problems) {
        const Csr m = convection_diffusion(p.k, p.bx, p.by);
        const std::vector<double> b = sample_rhs(m.n);
        IlutGmres s;
        ASSERT_EQ(s.factor(m, p.lfil, p.droptol), 0) << p.name;
        std::vector<double> x(m.n, 0.0);
        // Left preconditioning tests the preconditioned residual; ask a little more.
        const double tol = p.side == 1 ? 1e-12 : 1e-10;
        ASSERT_EQ(s.solve(m, b, x, tol, 20, 5000, p.side), kGmresConverged) << p.name;
        EXPECT_LE(relative_residual(m, x, b), 1e-10) << p.name << " products " << s.ipar[6];
        EXPECT_GT(s.ipar[6], 1);
        EXPECT_LE(s.fpar[5], s.fpar[3]);
        if (p.side == 2) {
            // Right preconditioning asks for nothing but A x and M^-1 x.
            EXPECT_EQ(s.requests[2] + s.requests[3] + s.requests[4] + s.requests[6], 0);
            EXPECT_EQ(s.requests[1], s.ipar[6]);
        }
    }
}

TEST(IlutGmres, UnpreconditionedSmallSystem)
{
    const Csr m = convection_diffusion(8, 20.0, 5.0);
    const std::vector<double> b = sample_rhs(m.n);
    IlutGmres s;
    std::vector<double> x(m.n, 0.0);
    ASSERT_EQ(s.solve(m, b, x, 1e-11, 64, 0, 0, 1), kGmresConverged);
    EXPECT_LE(relative_residual(m, x, b), 1e-10);
    EXPECT_EQ(s.requests[3] + s.requests[5], 0);
}

TEST(IlutGmres, ZeroRightHandSideConvergesAtTheFirstTest)
{
    const Csr m = convection_diffusion(10, 1.0, 1.0);
    IlutGmres s;
    ASSERT_EQ(s.factor(m, 5, 1e-4), 0);
    std::vector<double> b(m.n, 0.0), x(m.n, 0.0);
    s.w.assign(gmres_work_size(m.n, 10), 0.0);
    ASSERT_EQ(s.solve(m, b, x, 1e-8, 10, 300, 2), kGmresConverged);
    EXPECT_EQ(s.ipar[6], 1);
    EXPECT_EQ(s.fpar[2], 0.0);
}

TEST(IlutGmres, ExactGuessConvergesAtOnce)
{
    const Csr m = convection_diffusion(10, 3.0, 1.0);
    std::vector<double> x0 = sample_rhs(m.n);
    const std::vector<double> b = corvane::sparse::testing::multiply(m, x0);
    IlutGmres s;
    ASSERT_EQ(s.factor(m, 5, 1e-4), 0);
    std::vector<double> x = x0;
    ASSERT_EQ(s.solve(m, b, x, 1e-8), kGmresConverged);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(s.ipar[6], 1);
}

TEST(IlutGmres, ProductCountIncludesRestartsAndStopsAtTheLimit)
{
    // Unpreconditioned, m = 5 on a hard problem: the limit of 23 products is
    // met with 1 + 5, 1 + 5, 1 + 5, 1 + 4 products.
    const Csr m = convection_diffusion(30, 0.0, 0.0);
    const std::vector<double> b = sample_rhs(m.n);
    IlutGmres s;
    std::vector<double> x(m.n, 0.0);
    ASSERT_EQ(s.solve(m, b, x, 1e-12, 5, 23, 0), kGmresProductLimit);
    EXPECT_EQ(s.ipar[6], 23);
    EXPECT_EQ(s.requests[1], 23);
    // The iterate was updated from the Krylov vectors built so far.
    const double r = relative_residual(m, x, b);
    EXPECT_LT(r, 1.0);
    EXPECT_NEAR(r * corvane::sparse::testing::norm2(b), s.fpar[5], 1e-8 * s.fpar[2]);
}

TEST(IlutGmres, NegativeStoppingTestNeverConverges)
{
    const Csr m = convection_diffusion(30, 0.0, 0.0);
    const std::vector<double> b = sample_rhs(m.n);
    IlutGmres s;
    std::vector<double> x(m.n, 0.0);
    EXPECT_EQ(s.solve(m, b, x, 0.5, 10, 40, 0, -2), kGmresProductLimit);
    EXPECT_EQ(s.ipar[6], 40);
}

TEST(IlutGmres, BreakdownWhenTheArnoldiProcessCannotGoOn)
{
    // A singular matrix whose Krylov space holds no solution: A = diag(1, 0),
    // b = (1, 1). After one step the new direction vanishes.
    Csr m;
    m.n = 2;
    m.a = {1.0, 0.0};
    m.ja = {1, 2};
    m.ia = {1, 2, 3};
    IlutGmres s;
    std::vector<double> b = {1.0, 1.0}, x = {0.0, 0.0};
    EXPECT_EQ(s.solve(m, b, x, 1e-10, 5, 0, 0), kGmresBreakdown);
    // The least-squares iterate of the one-dimensional Krylov space.
    EXPECT_NEAR(x[0], 1.0, 1e-15);
    EXPECT_NEAR(x[1], 1.0, 1e-15);
    // The identity with a negative stopping test: exact after one step, and
    // then nothing is left to build.
    m.a = {1.0, 1.0};
    x = {0.0, 0.0};
    EXPECT_EQ(s.solve(m, b, x, 1e-10, 5, 0, 0, -1), kGmresBreakdown);
    EXPECT_NEAR(x[0], 1.0, 1e-15);
    EXPECT_NEAR(x[1], 1.0, 1e-15);
    // A = diag(1, 2, 4, 0), b = 1: three steps leave the residual (0, 0, 0, 1),
    // and a restart from it finds nothing lower, with or without a far start.
    m.n = 4;
    m.a = {1.0, 2.0, 4.0, 0.0};
    m.ja = {1, 2, 3, 4};
    m.ia = {1, 2, 3, 4, 5};
    b.assign(4, 1.0);
    for (double start : {0.0, 1e4}) {
        x.assign(4, start);
        EXPECT_EQ(s.solve(m, b, x, 1e-10, 10, 0, 0), kGmresBreakdown) << start;
        EXPECT_NEAR(relative_residual(m, x, b) * 2.0, 1.0, 1e-9) << start;
        EXPECT_LE(s.ipar[6], 12) << start;
    }
}

TEST(IlutGmres, FarStartWithCompleteFactorsConvergesToTheTolerance)
{
    // Complete factors make the preconditioned operator the identity up to
    // rounding, and the start x0 = A b leaves a residual some 1e4 |b|: the
    // cycle's residual estimate stalls at rounding of that residual, above
    // the tolerance, when the next direction vanishes. The iterate is by
    // then as good as asked, which the true residual after a restart shows.
    struct Case {
        int32_t k;
        double scale, bx;
    };
    const Case cases[] = {{2, 25.0, 0.0}, {3, 25.0, 0.0}, {5, 50.0, 0.0}, {4, 10.0, 30.0}, {6, 25.0, 30.0}};
    for (const Case& c : cases) {
        Csr m = convection_diffusion(c.k, c.bx, 7.0);
        for (double& v : m.a)
            v *= c.scale;
        const std::vector<double> b = sample_rhs(m.n);
        IlutGmres s;
        ASSERT_EQ(s.factor(m, m.n, 1e-12), 0);
        std::vector<double> x = corvane::sparse::testing::multiply(m, b);
        const double r0 = relative_residual(m, x, b);
        ASSERT_GT(r0, 4e3) << c.k << " " << c.scale;
        for (int32_t kdim : {5, 15}) {
            std::vector<double> xk = x;
            EXPECT_EQ(s.solve(m, b, xk, 1e-12, kdim, 200, 2), kGmresConverged) << c.k << " " << c.scale;
            EXPECT_LE(relative_residual(m, xk, b), 1e-12) << c.k << " " << c.scale;
            EXPECT_LE(s.ipar[6], 8);
        }
    }
}

TEST(IlutGmres, NonFiniteResidualIsABreakdownNeverConvergence)
{
    // An infinite entry makes both the residual and the threshold relative
    // to |b| infinite; NaN fails every comparison. Neither is a solution.
    const Csr m = convection_diffusion(4, 0.0, 0.0);
    for (double bad : {INFINITY, -INFINITY, NAN}) {
        for (int32_t test : {2, 1}) {
            std::vector<double> b = sample_rhs(m.n), x(m.n, 0.0);
            b[5] = bad;
            IlutGmres s;
            EXPECT_EQ(s.solve(m, b, x, 1e-10, 10, 100, 0, test), kGmresBreakdown) << bad << " test " << test;
            EXPECT_EQ(s.ipar[6], 1);
        }
    }
}

// Calls GMRES once on a fresh parameter record and returns ipar(1).
struct FirstCall {
    int32_t n = 100;
    std::vector<double> b = std::vector<double>(100, 1.0), x = std::vector<double>(100, 0.0), w;
    int32_t ipar[16] = {};
    double fpar[16] = {};
    FirstCall(int32_t worksize, int32_t m, double rtol, double atol) : w(worksize > 0 ? worksize : 1)
    {
        ipar[1] = 0;
        ipar[2] = 2;
        ipar[3] = worksize;
        ipar[4] = m;
        fpar[0] = rtol;
        fpar[1] = atol;
    }
    int32_t run()
    {
        GMRES(n, b.data(), x.data(), ipar, fpar, w.data());
        return ipar[0];
    }
};

TEST(GmresProtocol, WorkSpaceCheck)
{
    struct Case {
        int32_t m, expectedNeed;
    };
    for (const Case& c : {Case{10, 12 * 100 + 87}, Case{1, 17 * 100 + 15 * 16 / 2 + 45 + 2}, Case{0, 1867}}) {
        FirstCall call(100, c.m, 1e-6, 0.0);
        EXPECT_EQ(call.run(), kGmresWorkTooSmall);
        EXPECT_EQ(call.ipar[3], c.expectedNeed);
        FirstCall enough(c.expectedNeed, c.m, 1e-6, 0.0);
        EXPECT_EQ(enough.run(), kGmresMatVec);
        EXPECT_EQ(enough.ipar[6], 1);
    }
}

TEST(GmresProtocol, ToleranceChecks)
{
    struct Case {
        double rtol, atol;
        int32_t expected;
    };
    const Case cases[] = {
        {1e-6, 0.0, kGmresMatVec},      {0.0, 1e-9, kGmresMatVec},        {0.999, 0.0, kGmresMatVec},
        {1.0, 0.0, kGmresBadTolerance}, {-1e-6, 0.0, kGmresBadTolerance}, {1e-6, -1.0, kGmresBadTolerance},
        {0.0, 0.0, kGmresBadTolerance}, {NAN, 0.0, kGmresBadTolerance},
    };
    for (const Case& c : cases) {
        FirstCall call(2000, 10, c.rtol, c.atol);
        EXPECT_EQ(call.run(), c.expected) << c.rtol << " " << c.atol;
    }
}

TEST(GmresProtocol, CallsOutsideASolveStop)
{
    // A request code that the solver did not make, a finished solve called
    // again, and no unknowns.
    FirstCall call(2000, 10, 1e-6, 0.0);
    ASSERT_EQ(call.run(), kGmresMatVec);
    call.ipar[0] = kGmresRightPrecond;
    EXPECT_EQ(call.run(), kGmresStopped);
    EXPECT_EQ(call.run(), kGmresStopped);
    FirstCall fresh(2000, 10, 1e-6, 0.0);
    fresh.ipar[0] = kGmresMatVec; // never started
    EXPECT_EQ(fresh.run(), kGmresStopped);
    FirstCall empty(2000, 10, 1e-6, 0.0);
    empty.n = 0;
    EXPECT_EQ(empty.run(), kGmresStopped);
}

TEST(GmresProtocol, InterleavedSolvesDoNotInterfere)
{
    // Two systems solved step by step in alternation give the same iterates as
    // solved one after the other: all state is in the callers' arrays.
    const Csr m1 = convection_diffusion(20, 50.0, 0.0), m2 = convection_diffusion(25, 0.0, -80.0);
    const std::vector<double> b1 = sample_rhs(m1.n), b2 = sample_rhs(m2.n);
    IlutGmres s1, s2;
    ASSERT_EQ(s1.factor(m1, 5, 1e-3), 0);
    ASSERT_EQ(s2.factor(m2, 5, 1e-3), 0);
    std::vector<double> x1(m1.n, 0.0), x2(m2.n, 0.0);
    ASSERT_EQ(s1.solve(m1, b1, x1, 1e-10), kGmresConverged);
    ASSERT_EQ(s2.solve(m2, b2, x2, 1e-10), kGmresConverged);

    struct Run {
        const Csr* m;
        const std::vector<double>* b;
        IlutGmres* f;
        std::vector<double> x, w;
        int32_t ipar[16] = {};
        double fpar[16] = {};
        bool done = false;
        void step()
        {
            GMRES(m->n, b->data(), x.data(), ipar, fpar, w.data());
            const int32_t r = ipar[0];
            if (r <= 0) {
                done = true;
                return;
            }
            const double* in = &w[ipar[7] - 1];
            double* out = &w[ipar[8] - 1];
            if (r == 1)
                AMUX(m->n, in, out, m->a.data(), m->ja.data(), m->ia.data());
            else
                LUSOL(m->n, in, out, f->alu.data(), f->jlu.data(), f->ju.data());
        }
    };
    Run r1{&m1, &b1, &s1, std::vector<double>(m1.n, 0.0), std::vector<double>(gmres_work_size(m1.n, 10))};
    Run r2{&m2, &b2, &s2, std::vector<double>(m2.n, 0.0), std::vector<double>(gmres_work_size(m2.n, 10))};
    for (Run* r : {&r1, &r2}) {
        r->ipar[1] = 2;
        r->ipar[2] = 2;
        r->ipar[3] = static_cast<int32_t>(r->w.size());
        r->ipar[4] = 10;
        r->fpar[0] = 1e-10;
    }
    while (!r1.done || !r2.done) {
        if (!r1.done)
            r1.step();
        if (!r2.done)
            r2.step();
    }
    EXPECT_EQ(r1.ipar[0], 0);
    EXPECT_EQ(r2.ipar[0], 0);
    EXPECT_EQ(r1.x, x1);
    EXPECT_EQ(r2.x, x2);
}

} // namespace
