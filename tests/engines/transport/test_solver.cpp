// The solve driver of the transport step: preconditioner choice by method
// code, solver ends and the codes they give; the level-of-fill, single-drop
// and column-pivoting factorisations on a convection-diffusion matrix and
// their error codes.
#include "Brisol.h"
#include "solve_driver.h"
#include "state.h"

#include "model_problems.h"
#include "sparse/ilu_variants.h"

#include <gtest/gtest.h>

using namespace corvane::brisol;
using corvane::sparse::testing::convection_diffusion;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::multiply;
using corvane::sparse::testing::relative_residual;
using corvane::sparse::testing::sample_rhs;

namespace {

// The order of the members matters: solve fills them by position, and swapping two of the integers
// would still compile.
struct Solve {
    std::vector<double> x;
    int32_t code = 0, lfil, products = 0;
    double droptol;
};

// Runs the driver once on its own copy of the matrix, so the caller can compute residuals with the
// values it passed in. The work space is sized from the order of the matrix alone, whatever the
// fill.
Solve solve(Csr m, const std::vector<double>& b, int32_t method, double tol = 1e-10, int32_t lfil = 10,
            double droptol = 1e-4)
{
    SolverWork w;
    w.allocate(m.n);
    // x goes in as the right-hand side and comes back as the solution. lfil and droptol are passed
    // by address because some methods replace them.
    Solve s{b, 0, lfil, 0, droptol};
    const CsrMatrix A{m.a.data(), m.ja.data(), m.ia.data()};
    s.products = SOLVEMETODO(w, A, s.x.data(), tol, &s.droptol, &s.lfil, m.n, method, &s.code);
    return s;
}

// Builds compressed rows with one-based indices from a full matrix given row by row, dropping
// zeros. {1, 0, 0, 1} gives a = {1, 1}, ja = {1, 2}, ia = {1, 2, 3}. The list must hold n * n
// values, and a row of zeros shows as two equal entries in ia.
Csr dense(int32_t n, std::initializer_list<double> rows)
{
    Csr m;
    m.n = n;
    m.ia.push_back(1);
    auto it = rows.begin();
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 1; j <= n; ++j, ++it)
            if (*it != 0.0) {
                m.a.push_back(*it);
                m.ja.push_back(j);
            }
        m.ia.push_back(static_cast<int32_t>(m.a.size()) + 1);
    }
    return m;
}

} // namespace

// The residual is recomputed from the matrix and b, so a method cannot pass on its return code
// alone.
TEST(SolveDriver, EveryPreconditionerSolvesConvectionDiffusion)
{
    const Csr m = convection_diffusion(20, 40.0, -25.0);
    const auto b = sample_rhs(m.n);
    for (int32_t method = 1; method <= 15; ++method) {
        const Solve s = solve(m, b, method);
        EXPECT_EQ(s.code, 0) << "method " << method;
        EXPECT_LE(relative_residual(m, s.x, b), 1e-10) << "method " << method;
    }
}

// The norm that a relative tolerance refers to is zero here. Exact comparison also rejects a NaN,
// which equals nothing.
TEST(SolveDriver, ZeroRightHandSideGivesZeros)
{
    const Csr m = convection_diffusion(5, 1.0, 0.0);
    const Solve s = solve(m, std::vector<double>(static_cast<std::size_t>(m.n), 0.0), 5);
    EXPECT_EQ(s.code, 0);
    for (double v : s.x)
        EXPECT_EQ(v, 0.0);
}

TEST(SolveDriver, CodesOutsideTheTableActAsZeroFill)
{
    const Csr m = convection_diffusion(8, 10.0, 3.0);
    const auto b = sample_rhs(m.n);
    const Solve ref = solve(m, b, 1);
    // 0 and 16 lie just outside the codes 1 to 15. Equal product counts and bitwise equal iterates
    // show that the same path ran, not merely that both converged.
    for (int32_t method : {0, 16, -1}) {
        const Solve s = solve(m, b, method);
        EXPECT_EQ(s.products, ref.products) << method;
        EXPECT_EQ(s.x, ref.x) << method;
    }
}

TEST(SolveDriver, FixedFillAndToleranceReachTheCaller)
{
    const Csr m = convection_diffusion(6, 0.0, 0.0);
    const auto b = sample_rhs(m.n);
    // Method 3 overwrites the caller's 17 and 0.3 with its fixed 5 and 1e-4, while method 5 below
    // leaves them as given.
    const Solve s3 = solve(m, b, 3, 1e-10, 17, 0.3);
    EXPECT_EQ(s3.lfil, 5);
    EXPECT_EQ(s3.droptol, 1e-4);
    const Solve s5 = solve(m, b, 5, 1e-10, 17, 0.3);
    EXPECT_EQ(s5.lfil, 17);
    EXPECT_EQ(s5.droptol, 0.3);
}

TEST(SolveDriver, KeptZeroPivotFailsWithTheInitialIterate)
{
    // The (1, 1) pivot is zero and stays zero in the zero-fill pattern.
    const Csr m = dense(3, {0, 1, 0, 1, 2, 0, 0, 1, 3});
    const std::vector<double> b = {1, 2, 3};
    // The driver starts from A b, here (2, 5, 11), and a failed factorisation must return just
    // that instead of b or a half-finished result.
    const auto ab = multiply(m, b);
    for (int32_t method : {1, 2}) {
        const Solve s = solve(m, b, method);
        EXPECT_EQ(s.code, BRISOL_FACTOR_FAILED) << method;
        EXPECT_EQ(s.x, ab) << method;
    }
}

TEST(SolveDriver, ProductLimitKeepsTheLastIterate)
{
    // A strongly indefinite shifted Laplacian stalls restarted GMRES: the
    // solver stops after 500 products and returns its last iterate, which is
    // better than the initial A b.
    Csr m = convection_diffusion(30, 0.0, 0.0);
    // Row pointers and columns count from 1, hence the p - 1. Only stored diagonal entries are
    // shifted, so the pattern stays the same.
    for (int32_t i = 1; i <= m.n; ++i)
        for (int32_t p = m.ia[i - 1]; p < m.ia[i]; ++p)
            if (m.ja[p - 1] == i)
                m.a[p - 1] -= 3.9;
    const auto b = sample_rhs(m.n);
    const Solve s = solve(m, b, 1, 1e-12);
    EXPECT_EQ(s.code, BRISOL_GMRES_NO_CONVERGENCE);
    EXPECT_GE(s.products, 500);
    // A b is rebuilt as the starting point: the returned iterate must have gained on it although
    // the solver gave up.
    EXPECT_LT(relative_residual(m, s.x, b), relative_residual(m, multiply(m, b), b));
}

// The default fill of 10 is larger than the order of the matrix, so a row can never use all the
// fill it is allowed.
TEST(SolveDriver, FiveUnknownsFitTheWorkSpace)
{
    const Csr five = dense(5, {4, -1, 0, 0, 0, -1, 4, -1, 0, 0, 0, -1, 4, -1, 0, 0, 0, -1, 4, -1, 0, 0, 0, -1, 4});
    const std::vector<double> b = {1, 2, 3, 4, 5};
    const Solve s = solve(five, b, 5);
    EXPECT_EQ(s.code, 0);
    EXPECT_LE(relative_residual(five, s.x, b), 1e-10);
}

TEST(SolveDriver, ColumnPivotingSolvesAZeroDiagonal)
{
    // Every diagonal entry is zero, so elimination in the given order has no first pivot. The
    // determinant is 13, which makes (1, 1, 1) the only solution: the row sums are 3, 4 and 3.
    const Csr m = dense(3, {0, 2, 1, 1, 0, 3, 2, 1, 0});
    const std::vector<double> b = {3, 4, 3};
    const Solve s = solve(m, b, 6);
    EXPECT_EQ(s.code, 0);
    EXPECT_LE(relative_residual(m, s.x, b), 1e-10);
    for (double v : s.x)
        EXPECT_NEAR(v, 1.0, 1e-10);
}

namespace {

// Factor arrays for the direct calls of the factorisations.
struct Factors {
    // One set of arrays serves all three factorisations; levs goes only to ILUK and iperm only to
    // ILUTP. iwk is the room for the factors, which the error tests make too small on purpose.
    std::vector<double> alu, w;
    std::vector<int32_t> jlu, ju, levs, jw, iperm;
    Factors(int32_t n, int32_t iwk)
        : alu(static_cast<std::size_t>(iwk)),
          w(static_cast<std::size_t>(n) + 1),
          jlu(static_cast<std::size_t>(iwk)),
          ju(static_cast<std::size_t>(n)),
          levs(static_cast<std::size_t>(iwk)),
          jw(3 * static_cast<std::size_t>(n)),
          iperm(2 * static_cast<std::size_t>(n))
    {
    }
};

int32_t iluk(Csr m, int32_t lfil, int32_t iwk)
{
    Factors f(m.n, iwk);
    // 99 is none of the expected codes, so a call that never sets ierr fails its case.
    int32_t ierr = 99;
    corvane::sparse::ILUK(m.n, m.a.data(), m.ja.data(), m.ia.data(), lfil, f.alu.data(), f.jlu.data(), f.ju.data(),
                          f.levs.data(), iwk, f.w.data(), f.jw.data(), &ierr);
    return ierr;
}

// Takes no fill limit, so the table has no bad-fill case for it.
int32_t ilud(Csr m, int32_t iwk)
{
    Factors f(m.n, iwk);
    int32_t ierr = 99;
    corvane::sparse::ILUD(m.n, m.a.data(), m.ja.data(), m.ia.data(), 0.0, 1e-3, f.alu.data(), f.jlu.data(), f.ju.data(),
                          iwk, f.w.data(), f.jw.data(), &ierr);
    return ierr;
}

// The matrix comes by value, so column changes made while pivoting could not reach the matrices
// shared by the table.
int32_t ilutp(Csr m, int32_t lfil, int32_t iwk)
{
    Factors f(m.n, iwk);
    int32_t ierr = 99;
    corvane::sparse::ILUTP(m.n, m.a.data(), m.ja.data(), m.ia.data(), lfil, 1e-4, 1.0, m.n, f.alu.data(), f.jlu.data(),
                           f.ju.data(), iwk, f.w.data(), f.jw.data(), f.iperm.data(), &ierr);
    return ierr;
}

// Column 3 does not exist in a matrix of order 2. dense cannot produce such an entry, so it is
// written in afterwards.
Csr badColumn()
{
    Csr m = dense(2, {1, 0, 0, 1});
    m.ja[1] = 3;
    return m;
}

} // namespace

TEST(IluVariants, ErrorCodes)
{
    using namespace corvane::sparse;
    // lower and upper each have three off-diagonal entries, all on one side, so a shortage of room
    // can only arise in that factor and must give its own code.
    const Csr full = dense(3, {4, 1, 1, 1, 4, 1, 1, 1, 4});
    const Csr lower = dense(3, {4, 0, 0, 1, 4, 0, 1, 1, 4}); // L needs room, U none
    const Csr upper = dense(3, {4, 1, 1, 0, 4, 1, 0, 0, 4}); // U needs room, L none
    const Csr zeroRow = dense(2, {1, 0, 0, 0});
    // Eliminating the first row leaves 1 - 1 * 1 = 0 in row 2. That row has stored entries, unlike
    // the one in zeroRow, and the expected code is its row number, 2. Column pivoting cannot help,
    // as nothing else is left in the row.
    const Csr singular = dense(2, {1, 1, 1, 1}); // second pivot exactly zero
    struct Case {
        const char* what;
        int32_t got, expected;
    };
    const Case cases[] = {
        {"ILUK negative level", iluk(full, -1, 100), kIluBadFill},
        {"ILUK bad column", iluk(badColumn(), 0, 100), kIluBadInput},
        {"ILUK L full", iluk(lower, 0, 6), kIluLFull},
        {"ILUK U full", iluk(upper, 0, 5), kIluUFull},
        {"ILUK zero row", iluk(zeroRow, 0, 100), kIluZeroRow},
        {"ILUK zero pivot", iluk(singular, 1, 100), 2},
        {"ILUK success", iluk(full, 2, 100), 0},
        {"ILUD bad column", ilud(badColumn(), 100), kIluBadInput},
        {"ILUD L full", ilud(lower, 6), kIluLFull},
        {"ILUD U full", ilud(upper, 5), kIluUFull},
        {"ILUD zero pivot", ilud(singular, 100), 2},
        {"ILUD success", ilud(full, 100), 0},
        {"ILUTP negative fill", ilutp(full, -1, 100), kIluBadFill},
        {"ILUTP bad column", ilutp(badColumn(), 5, 100), kIluBadInput},
        {"ILUTP L full", ilutp(lower, 5, 6), kIluLFull},
        {"ILUTP U full", ilutp(upper, 5, 5), kIluUFull},
        {"ILUTP zero row", ilutp(zeroRow, 5, 100), kIluZeroRow},
        {"ILUTP zero pivot", ilutp(singular, 5, 100), 2},
        {"ILUTP success", ilutp(full, 5, 100), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}
