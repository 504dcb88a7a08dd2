// The solve driver: its status reporting in every build and the requests it
// serves.
#include "ilut_gmres.h"
#include "model_problems.h"
#include "sparse/runrc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::IlutGmres;

namespace {

// Drives RUNRC with the real GMRES over ILUT factors and with two scripted solvers, and checks the
// status codes, the solution and the operation served for each request. run() derives a scenario
// from one common setup, and the table test runs seven scenarios through four builds. Both status
// variables start at kUnset, so a value still there afterwards shows that RUNRC never wrote it.
// The scripted solvers leave their traces in gScriptedCalls and gResults, which must be reset
// before a run that reads them.
constexpr int32_t kUnset = -77;

// A scripted solver: ends at once with the code in ipar(16), after one
// product request. Counts its calls.
int gScriptedCalls = 0;
// Reverse communication: the solver never multiplies by itself but returns with a request code in
// ipar(1) and is called again once it is served. ipar[0] == 0 marks the first call; the second
// call finds the request code there and ends.
void scripted_solver(int32_t n, const double*, double* sol, int32_t* ipar, double*, double*)
{
    ++gScriptedCalls;
    if (ipar[0] == 0) {
        ipar[0] = 1;
        // The solver keeps the product count ipar(7) itself; the rows marked P compare istat with
        // it.
        ipar[6] = 1;
        // Positions in w are 1-based: the operand starts at w(1) and the result at w(n+1), so the
        // two do not overlap.
        ipar[7] = 1;
        ipar[8] = n + 1;
        return;
    }
    // A mark in the solution: in kBothSides, where all entries must stay -5.0, even one call would
    // show.
    sol[0] = 42.0;
    ipar[0] = ipar[15];
}

enum class Scenario { kBothSides, kConverged, kLimit, kWork, kBreakdown, kBadTolerance, kUnserved };

struct Outcome {
    int32_t ierr, istat;
    int32_t products; // ipar(7) at the end
};

// Runs one scenario through RUNRC in the given build.
Outcome run(RunrcBuild build, Scenario sc)
{
    // The breakdown matrix is diag(1, 0) with 1-based indices: the only entry of row 2 is an
    // explicit zero, so the matrix is singular.
    const Csr m = sc == Scenario::kBreakdown ? Csr{2, {1.0, 0.0}, {1, 2}, {1, 2, 3}}
                                             : corvane::sparse::testing::convection_diffusion(12, 10.0, 0.0);
    IlutGmres f;
    // The singular matrix gets no factor; its scenario therefore also sets ipar(2) to 0, no
    // preconditioning, so that no solve with the unfilled arrays is requested.
    if (sc != Scenario::kBreakdown) {
        EXPECT_EQ(f.factor(m, 5, 1e-3), 0);
    }
    std::vector<double> rhs = corvane::sparse::testing::sample_rhs(m.n), guess(m.n, 0.0), sol(m.n, -5.0);
    std::vector<double> w(gmres_work_size(m.n, 10));
    int32_t ipar[16] = {};
    double fpar[16] = {};
    // The common setup: right preconditioning, the true workspace length, a restart length of 10
    // that must match the one the workspace was sized for, at most 300 products and a relative
    // tolerance of 1e-10. kConverged runs it unchanged.
    ipar[1] = 2;
    ipar[2] = 2;
    ipar[3] = static_cast<int32_t>(w.size());
    ipar[4] = 10;
    ipar[5] = 300;
    fpar[0] = 1e-10;
    KrylovSolver solver = GMRES;
    switch (sc) {
    case Scenario::kBothSides:
        ipar[1] = 3;
        solver = scripted_solver;
        break;
    case Scenario::kLimit:
        ipar[5] = 7;
        break;
    case Scenario::kWork:
        // Only the declared length shrinks; w keeps its full size.
        ipar[3] = 10;
        break;
    case Scenario::kBreakdown:
        ipar[1] = 0;
        break;
    case Scenario::kBadTolerance:
        fpar[0] = 1.0;
        break;
    case Scenario::kUnserved:
        solver = scripted_solver;
        ipar[15] = 10; // a user convergence test request
        break;
    default:
        break;
    }
    int32_t ierr = kUnset, istat = kUnset;
    gScriptedCalls = 0;
    RUNRC(m.n, rhs.data(), sol.data(), ipar, fpar, w.data(), guess.data(), m.a.data(), m.ja.data(), m.ia.data(),
          f.alu.data(), f.jlu.data(), f.ju.data(), solver, &ierr, &istat, build);
    if (sc == Scenario::kBothSides) {
        EXPECT_EQ(sol, std::vector<double>(m.n, -5.0)); // untouched
        EXPECT_EQ(gScriptedCalls, 0);                   // solver not called
    }
    if (sc == Scenario::kConverged) {
        EXPECT_LE(corvane::sparse::testing::relative_residual(m, sol, rhs), 1e-10);
    }
    return {ierr, istat, ipar[6]};
}

TEST(Runrc, ReportingTableOfEveryBuild)
{
    using B = RunrcBuild;
    using S = Scenario;
    // Negative and different from kUnset, so it can be mistaken neither for a count nor for an
    // untouched status.
    constexpr int32_t P = -1000; // stands for "the product count ipar(7)"
    struct Row {
        B build;
        S scenario;
        int32_t ierr, istat;
    };
    // The builds differ in where a failure shows: the one-dimensional one puts 1 to 4 in istat and
    // leaves ierr alone, the transport one sets only ierr, and the other two set ierr and put the
    // product count in istat. For preconditioning on both sides the water-quality build reports
    // nothing, so there only the checks inside run() show the refusal.
    const Row table[] = {
        // 1D water-quality and 1D hydrodynamic engines
        {B::kOneDimensional, S::kBothSides, 11, kUnset},
        {B::kOneDimensional, S::kConverged, kUnset, kUnset},
        {B::kOneDimensional, S::kLimit, kUnset, 1},
        {B::kOneDimensional, S::kWork, kUnset, 2},
        {B::kOneDimensional, S::kBreakdown, kUnset, 3},
        {B::kOneDimensional, S::kBadTolerance, kUnset, 4},
        {B::kOneDimensional, S::kUnserved, kUnset, 4},
        // 2DH hydrodynamic engine
        {B::kHydrodynamic2DH, S::kBothSides, 11, kUnset},
        {B::kHydrodynamic2DH, S::kConverged, kUnset, P},
        {B::kHydrodynamic2DH, S::kLimit, 9, P},
        {B::kHydrodynamic2DH, S::kWork, 6, P},
        {B::kHydrodynamic2DH, S::kBreakdown, 10, P},
        {B::kHydrodynamic2DH, S::kBadTolerance, 12, P},
        {B::kHydrodynamic2DH, S::kUnserved, 12, P},
        // 2DH water-quality engine
        {B::kWaterQuality2DH, S::kBothSides, kUnset, kUnset},
        {B::kWaterQuality2DH, S::kConverged, kUnset, P},
        {B::kWaterQuality2DH, S::kLimit, 9, P},
        {B::kWaterQuality2DH, S::kWork, 6, P},
        {B::kWaterQuality2DH, S::kBreakdown, 10, P},
        {B::kWaterQuality2DH, S::kBadTolerance, 12, P},
        {B::kWaterQuality2DH, S::kUnserved, 12, P},
        // 2DH Eulerian transport engine
        {B::kTransport2DH, S::kBothSides, 11, kUnset},
        {B::kTransport2DH, S::kConverged, kUnset, kUnset},
        {B::kTransport2DH, S::kLimit, 9, kUnset},
        {B::kTransport2DH, S::kWork, 6, kUnset},
        {B::kTransport2DH, S::kBreakdown, 10, kUnset},
        {B::kTransport2DH, S::kBadTolerance, 12, kUnset},
        {B::kTransport2DH, S::kUnserved, 12, kUnset},
    };
    for (const Row& r : table) {
        const Outcome o = run(r.build, r.scenario);
        // For kLimit in the 2DH hydrodynamic build ipar(7) ends at 7, so the expected pair is ierr
        // 9 and istat 7.
        const int32_t istat = r.istat == P ? o.products : r.istat;
        EXPECT_EQ(o.ierr, r.ierr) << "build " << static_cast<int>(r.build) << " scenario "
                                  << static_cast<int>(r.scenario);
        EXPECT_EQ(o.istat, istat) << "build " << static_cast<int>(r.build) << " scenario "
                                  << static_cast<int>(r.scenario);
        if (r.scenario == S::kLimit) {
            EXPECT_EQ(o.products, 7);
        }
    }
}

// The right-hand side is the matrix times the guess, so the first residual already meets the
// tolerance. The single product counted is the one that forms this residual, and sol, zero before
// the call, must come back as an exact copy of the guess.
TEST(Runrc, GuessThatSolvesConvergesAtOnce)
{
    const Csr m = corvane::sparse::testing::convection_diffusion(9, 0.0, 3.0);
    IlutGmres f;
    ASSERT_EQ(f.factor(m, 5, 1e-3), 0);
    const std::vector<double> guess = corvane::sparse::testing::sample_rhs(m.n);
    const std::vector<double> rhs = corvane::sparse::testing::multiply(m, guess);
    std::vector<double> sol(m.n, 0.0), w(gmres_work_size(m.n, 10));
    int32_t ipar[16] = {0, 2, 2, static_cast<int32_t>(w.size()), 10, 300};
    double fpar[16] = {1e-8};
    int32_t ierr = kUnset, istat = kUnset;
    RUNRC(m.n, rhs.data(), sol.data(), ipar, fpar, w.data(), guess.data(), m.a.data(), m.ja.data(), m.ia.data(),
          f.alu.data(), f.jlu.data(), f.ju.data(), GMRES, &ierr, &istat, RunrcBuild::kOneDimensional);
    EXPECT_EQ(sol, guess);
    EXPECT_EQ(ierr, kUnset);
    EXPECT_EQ(istat, kUnset);
    EXPECT_EQ(ipar[6], 1);
}

// Asks for each of the six operations once, x = e_2 at w(1..n) and y at
// w(n+1..2n), and keeps every result.
std::vector<std::vector<double>> gResults;
// On re-entry ipar[0] still holds the request just served, so its result is saved before the next
// is posted. The seventh call saves the sixth result and sets ipar[0] to 0, which ends the run.
void asking_solver(int32_t n, const double*, double*, int32_t* ipar, double*, double* w)
{
    if (ipar[0] != 0)
        gResults.emplace_back(w + n, w + 2 * n);
    const int32_t next = ipar[0] + 1;
    if (next > 6) {
        ipar[0] = 0;
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        w[i] = i == 1 ? 1.0 : 0.0;
    ipar[0] = next;
    ipar[7] = 1;
    ipar[8] = n + 1;
}

TEST(Runrc, ServesEveryRequestWithTheRightOperation)
{
    const Csr m = corvane::sparse::testing::convection_diffusion(3, 40.0, -20.0);
    IlutGmres f;
    ASSERT_EQ(f.factor(m, 2, 0.05), 0);
    const int32_t n = m.n;
    std::vector<double> e(n, 0.0), w(2 * n), sol(n), guess(n, 0.0), rhs(n, 0.0);
    e[1] = 1.0;
    std::vector<double> expect[6];
    for (auto& v : expect)
        v.assign(n, 0.0);
    // The expected vectors come from the same kernels called directly, so exact comparison is
    // fair. Requests 3 and 4 are the left preconditioner solve and its transpose, 5 and 6 the
    // right ones; one factor serves both sides, hence the copies.
    AMUX(n, e.data(), expect[0].data(), m.a.data(), m.ja.data(), m.ia.data());
    ATMUX(n, e.data(), expect[1].data(), m.a.data(), m.ja.data(), m.ia.data());
    LUSOL(n, e.data(), expect[2].data(), f.alu.data(), f.jlu.data(), f.ju.data());
    LUTSOL(n, e.data(), expect[3].data(), f.alu.data(), f.jlu.data(), f.ju.data());
    expect[4] = expect[2];
    expect[5] = expect[3];
    EXPECT_NE(expect[0], expect[1]); // the matrix is nonsymmetric
    // If a product or solve equalled its transpose, serving the wrong one of the two would go
    // unnoticed.
    EXPECT_NE(expect[2], expect[3]);
    gResults.clear();
    int32_t ipar[16] = {};
    double fpar[16] = {};
    int32_t ierr = kUnset, istat = kUnset;
    RUNRC(n, rhs.data(), sol.data(), ipar, fpar, w.data(), guess.data(), m.a.data(), m.ja.data(), m.ia.data(),
          f.alu.data(), f.jlu.data(), f.ju.data(), asking_solver, &ierr, &istat, RunrcBuild::kOneDimensional);
    ASSERT_EQ(gResults.size(), 6u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(gResults[k], expect[k]) << "request " << k + 1;
    EXPECT_EQ(ierr, kUnset);
    EXPECT_EQ(istat, kUnset);
}

} // namespace
