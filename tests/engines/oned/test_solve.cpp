// The step's sparse solve: compaction into compressed rows, every option of
// the preconditioner menu against a dense LU, the values the options write
// back, and the status of each way the solve can end.
#include "Pradun.h"
#include "pradun_solve.h"
#include "pradun_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace corvane::pradun;

namespace {

// A dense system and its solution by Gaussian elimination with pivoting.
struct Dense {
    int32_t N;
    std::vector<double> a; // row-major
    double& at(int32_t i, int32_t j) { return a[static_cast<std::size_t>(i) * N + j]; }

    // Works on copies of the matrix and of b, so one system can be solved here and then loaded for
    // many options. The matrix must be regular: a zero pivot is not caught.
    std::vector<double> solve(std::vector<double> b) const
    {
        std::vector<double> m = a;
        auto el = [&](int32_t i, int32_t j) -> double& { return m[static_cast<std::size_t>(i) * N + j]; };
        for (int32_t c = 0; c < N; ++c) {
            // The largest remaining entry of the column becomes the pivot, which avoids dividing
            // by a zero or tiny diagonal. The right-hand side has to follow each row swap.
            int32_t p = c;
            for (int32_t r = c + 1; r < N; ++r)
                if (std::abs(el(r, c)) > std::abs(el(p, c)))
                    p = r;
            for (int32_t j = 0; j < N; ++j)
                std::swap(el(c, j), el(p, j));
            std::swap(b[c], b[p]);
            for (int32_t r = c + 1; r < N; ++r) {
                // Stored before the row update, which turns el(r, c) itself into zero while b
                // still needs the factor.
                const double f = el(r, c) / el(c, c);
                for (int32_t j = c; j < N; ++j)
                    el(r, j) -= f * el(c, j);
                b[r] -= f * b[c];
            }
        }
        // Runs upwards because row r needs the unknowns after it, which b already holds in solved
        // form.
        for (int32_t r = N - 1; r >= 0; --r) {
            for (int32_t j = r + 1; j < N; ++j)
                b[r] -= el(r, j) * b[j];
            b[r] /= el(r, r);
        }
        return b;
    }
};

// The pattern of an n-section reach: rows 2k-1 and 2k couple the level and
// velocity of k's three stencil sections; random values, a dominant diagonal
// as the step's 2/dt terms give it.
Dense reachSystem(int32_t sections, unsigned seed, double boost = 8.0)
{
    // The seed fixes the matrix, so a failing case can be repeated.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense d{2 * sections, std::vector<double>(static_cast<std::size_t>(4 * sections * sections), 0.0)};
    for (int32_t k = 1; k <= sections; ++k) {
        // End sections borrow the stencil of their inner neighbour: with 10 sections, section 1
        // couples to sections 1 to 3, that is columns 1 to 6. At least three sections are needed.
        const int32_t mid = std::clamp(k, 2, sections - 1);
        for (int32_t row : {2 * k - 1, 2 * k})
            for (int32_t j = mid - 1; j <= mid + 1; ++j)
                for (int32_t col : {2 * j - 1, 2 * j})
                    d.at(row - 1, col - 1) = u(gen);
        // A row has five other entries of at most 1 in size. With a boost of 8 the diagonal is at
        // least 7 and dominates their sum; with 0.5 it can't be relied on to do so.
        d.at(2 * k - 2, 2 * k - 2) += boost;
        d.at(2 * k - 1, 2 * k - 1) += boost;
    }
    return d;
}

// Loads every entry of the dense system's band (the reach pattern and some
// zeros) into the state's coordinate storage with its right-hand side and starting vector, and
// compacts it.
void load(PradunState& s, Dense& d, const std::vector<double>& b, const std::vector<double>& guess)
{
    // Allocation counts sections, each with two unknowns.
    ALOCAPRADUN(d.N / 2);
    std::size_t slot = 0;
    // Coupled unknowns lie at most five columns apart, as in row 1 and column 6 of an end stencil,
    // so a half-width of 6 loses no entry. The extra zeros give the compaction something to drop.
    for (int32_t i = 0; i < d.N; ++i)
        for (int32_t j = std::max(0, i - 6); j < std::min(d.N, i + 7); ++j) {
            s.aval[slot] = d.at(i, j);
            s.arow[slot] = i + 1;
            s.acol[slot] = j + 1;
            ++slot;
        }
    for (int32_t i = 0; i < d.N; ++i) {
        s.rhs[i] = b[i];
        s.guess[i] = guess[i];
    }
    // From here on arow holds the start of each row instead of a row number per entry.
    compactAndConvert(s, d.N, static_cast<int32_t>(slot));
}

// Result of one solve, with the fill and drop tolerance as the option left them.
struct Outcome {
    std::vector<double> x;
    int32_t status, fill;
    double dropTolerance;
};

Outcome solveWith(Dense& d, const std::vector<double>& b, int32_t option, double tolerance = 1e-14)
{
    PradunState& s = state();
    // Loaded afresh for every solve, because the solution replaces the right-hand side in rhs.
    load(s, d, b, std::vector<double>(d.N, 0.0));
    Outcome o{{}, 0, 6, 1e-8};
    int32_t spare = 0;
    SOLVEPRADUN(s, d.N, option, &spare, &o.status, tolerance, &o.dropTolerance, &o.fill);
    o.x.assign(s.rhs.begin(), s.rhs.begin() + d.N);
    return o;
}

std::vector<double> sampleRhs(int32_t N)
{
    std::vector<double> b(N);
    for (int32_t i = 0; i < N; ++i)
        b[i] = std::cos(0.7 * i) + 0.1 * i;
    return b;
}

} // namespace

// The reference solution is computed once per size, for 6 and 20 unknowns. The solver's default
// tolerance of 1e-14 lies far below the 1e-10 allowed here, so differences between preconditioners
// should not show.
TEST(PradunSolve, EveryMenuOptionMatchesADenseLu)
{
    for (int32_t sections : {3, 10}) {
        Dense d = reachSystem(sections, 17u + sections);
        const std::vector<double> b = sampleRhs(d.N), exact = d.solve(b);
        for (int32_t option = 0; option <= 16; ++option) {
            const Outcome o = solveWith(d, b, option);
            EXPECT_EQ(o.status, PRADUN_OK) << sections << " sections, option " << option;
            for (int32_t i = 0; i < d.N; ++i)
                EXPECT_NEAR(o.x[i], exact[i], 1e-10)
                    << sections << " sections, option " << option << ", unknown " << i + 1;
        }
    }
    corvane::pradun::LIBMEMPRADUN();
}

// Options 0, 1, 2, 5, 12 and 16 leave both start values alone, 9 to 11 set only the fill, 13 to 15
// only the drop tolerance, and the others both. Exact comparison works because these are plain
// constants, not computed results.
TEST(PradunSolve, OptionsWriteBackTheirFillAndDropTolerance)
{
    struct Case {
        int32_t option, fill;
        double dropTolerance;
    };
    // Start values: fill 6, drop tolerance 1e-8.
    const Case cases[] = {{0, 6, 1e-8},  {1, 6, 1e-8},   {2, 6, 1e-8},   {3, 5, 1e-4},  {4, 20, 1e-15}, {5, 6, 1e-8},
                          {6, 5, 1e-4},  {7, 10, 1e-4},  {8, 15, 1e-4},  {9, 0, 1e-8},  {10, 1, 1e-8},  {11, 3, 1e-8},
                          {12, 6, 1e-8}, {13, 6, 0.075}, {14, 6, 0.075}, {15, 6, 0.01}, {16, 6, 1e-8}};
    Dense d = reachSystem(10, 5u);
    const std::vector<double> b = sampleRhs(d.N);
    for (const Case& c : cases) {
        const Outcome o = solveWith(d, b, c.option);
        EXPECT_EQ(o.fill, c.fill) << "option " << c.option;
        EXPECT_EQ(o.dropTolerance, c.dropTolerance) << "option " << c.option;
    }
    corvane::pradun::LIBMEMPRADUN();
}

TEST(PradunSolve, AZeroRowHasNoEntriesAndFailsTheFactorisation)
{
    Dense d = reachSystem(3, 3u);
    for (int32_t j = 0; j < d.N; ++j)
        d.at(2, j) = 0.0; // row 3
    PradunState& s = state();
    // The start vector differs from the right-hand side, so the final check can tell which of the
    // two ended up in rhs.
    const std::vector<double> b = sampleRhs(d.N), guess{1, 2, 3, 4, 5, 6};
    load(s, d, b, guess);
    // Equal starts for rows 3 and 4 mean that row 3 is empty. The other five rows keep their 6
    // entries each, which makes 30.
    EXPECT_EQ(s.arow[2], s.arow[3]);
    EXPECT_EQ(s.arow[d.N] - s.arow[0], 30);
    int32_t spare = 0, status = 0, fill = 6;
    double dropTolerance = 1e-8;
    SOLVEPRADUN(s, d.N, 5, &spare, &status, 1e-12, &dropTolerance, &fill);
    EXPECT_EQ(status, PRADUN_FACTOR_FAILED);
    for (int32_t i = 0; i < d.N; ++i)
        EXPECT_EQ(s.rhs[i], guess[i]) << "the prediction is kept";
    corvane::pradun::LIBMEMPRADUN();
}

// Option 5 leaves the caller's fill and drop tolerance unchanged, so the loose values set below
// reach the preconditioner, and each case spoils one thing to force one ending.
TEST(PradunSolve, KrylovEndsGiveTheirStatus)
{
    struct Case {
        const char* what;
        double tolerance;
        bool shortWork, nanStart;
        int32_t status;
    };
    const Case cases[] = {
        {"converged", 1e-12, false, false, PRADUN_OK},
        // 1e-14 on 800 unknowns without a dominant diagonal: out of reach.
        {"product limit", 1e-14, false, false, PRADUN_GMRES_NO_CONVERGENCE},
        {"work space", 1e-12, true, false, PRADUN_GMRES_WORKSPACE},
        {"breakdown", 1e-12, false, true, PRADUN_GMRES_BREAKDOWN},
        {"bad tolerance", 2.0, false, false, PRADUN_GMRES_OTHER_END},
    };
    for (const Case& c : cases) {
        const bool hard = c.status == PRADUN_GMRES_NO_CONVERGENCE;
        Dense d = hard ? reachSystem(400, 9u, 0.5) : reachSystem(10, 9u);
        const std::vector<double> b = sampleRhs(d.N);
        PradunState& s = state();
        std::vector<double> guess(d.N, 0.0);
        // One NaN in the start vector spreads into the first residual, so the iteration can't
        // proceed.
        if (c.nanStart)
            guess[0] = std::numeric_limits<double>::quiet_NaN();
        load(s, d, b, guess);
        // A work space of N values, 20 here, can't hold the several basis vectors GMRES needs. It
        // is cut after the load, once the arrays exist.
        if (c.shortWork)
            s.workLength = d.N;
        int32_t spare = 0, status = 0, fill = 2;
        double dropTolerance = 1e-2;
        SOLVEPRADUN(s, d.N, 5, &spare, &status, c.tolerance, &dropTolerance, &fill);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(spare, 0) << c.what;
        // Released per case, so that neither the shortened work space nor the arrays for 800
        // unknowns carry over into the next one.
        corvane::pradun::LIBMEMPRADUN();
    }
    corvane::pradun::LIBMEMPRADUN();
}
