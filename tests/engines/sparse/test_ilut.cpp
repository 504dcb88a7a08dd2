// ILUT: factor layout, thresholds, exactness without dropping, error codes;
// LUSOL and LUTSOL with its factors.
#include "ilut_gmres.h"
#include "model_problems.h"
#include "sparse/ilut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::IlutGmres;

namespace {

// Takes d row by row and leaves out exact zeros, so a matrix that must store a zero has to be
// written out by hand, as in ZeroPivotIsReplaced.
Csr from_dense(int32_t n, const std::vector<double>& d)
{
    Csr m;
    m.n = n;
    m.ia.push_back(1);
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j)
            if (d[i * n + j] != 0.0) {
                m.a.push_back(d[i * n + j]);
                m.ja.push_back(j + 1);
            }
        m.ia.push_back(static_cast<int32_t>(m.a.size()) + 1);
    }
    return m;
}

// A nonsymmetric, diagonally dominant matrix with a random sparse pattern.
Csr random_matrix(int32_t n, double density, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> d(static_cast<size_t>(n) * n, 0.0);
    for (int32_t i = 0; i < n; ++i) {
        // Off-diagonal values lie in [-0.5, 0.5) and the diagonal in [2, 3). The value is drawn
        // only after the position has passed the density test, so a change of density changes all
        // that follows for the same seed.
        for (int32_t j = 0; j < n; ++j)
            if (i != j && u(gen) < density)
                d[i * n + j] = u(gen) - 0.5;
        d[i * n + i] = 2.0 + u(gen);
    }
    return from_dense(n, d);
}

struct RowCounts {
    int32_t l, u;
};
// i is 1-based. The pivot sits in alu(i) and is counted in neither part.
RowCounts counts(const IlutGmres& f, int32_t i)
{
    return {f.ju[i - 1] - f.jlu[i - 1], f.jlu[i] - f.ju[i - 1]};
}

TEST(Ilut, WithoutDroppingItIsTheExactLu)
{
    // The larger matrix's rows reach far from the diagonal, so the fill of
    // each row spans many blocks of columns.
    for (const Csr& big : {random_matrix(120, 0.03, 3)}) {
        IlutGmres f;
        // A fill limit of n can cut no row short and a zero tolerance drops no nonzero value, so L
        // U is the matrix up to rounding and the solve must return x.
        ASSERT_EQ(f.factor(big, big.n, 0.0, big.n), 0);
        std::vector<double> x(big.n), back(big.n);
        for (int32_t i = 0; i < big.n; ++i)
            x[i] = std::cos(0.5 + i);
        const std::vector<double> y = corvane::sparse::testing::multiply(big, x);
        LUSOL(big.n, y.data(), back.data(), f.alu.data(), f.jlu.data(), f.ju.data());
        for (int32_t i = 0; i < big.n; ++i)
            EXPECT_NEAR(back[i], x[i], 1e-11) << "row " << i + 1;
    }
    const Csr m = random_matrix(30, 0.2, 7);
    IlutGmres f;
    ASSERT_EQ(f.factor(m, m.n, 0.0, m.n), 0);
    std::vector<double> x(m.n), y(m.n), back(m.n);
    for (int32_t i = 0; i < m.n; ++i)
        x[i] = std::sin(1.0 + i);
    y = corvane::sparse::testing::multiply(m, x);
    LUSOL(m.n, y.data(), back.data(), f.alu.data(), f.jlu.data(), f.ju.data());
    for (int32_t i = 0; i < m.n; ++i)
        EXPECT_NEAR(back[i], x[i], 1e-12);
    // In place as well.
    LUSOL(m.n, y.data(), y.data(), f.alu.data(), f.jlu.data(), f.ju.data());
    // y now holds the solution instead of the right-hand side, which is why the transposed check
    // below starts again from x.
    for (int32_t i = 0; i < m.n; ++i)
        EXPECT_NEAR(y[i], x[i], 1e-12);
    // Transposed: (LU)^-T A^T x = x.
    std::vector<double> yt(m.n);
    // ATMUX multiplies by the transpose from the same row arrays, and LUTSOL solves with the same
    // factor, so no transposed matrix is built.
    ATMUX(m.n, x.data(), yt.data(), m.a.data(), m.ja.data(), m.ia.data());
    LUTSOL(m.n, yt.data(), back.data(), f.alu.data(), f.jlu.data(), f.ju.data());
    for (int32_t i = 0; i < m.n; ++i)
        EXPECT_NEAR(back[i], x[i], 1e-12);
}

TEST(Ilut, FactorLayoutAndFillLimits)
{
    const Csr m = random_matrix(60, 0.15, 11);
    // The limit holds for L and U separately, so a row may keep up to 2 lfil off-diagonals. With
    // lfil 0 both counts must be 0 and only the pivots remain.
    for (int32_t lfil : {0, 1, 3, 8}) {
        IlutGmres f;
        ASSERT_EQ(f.factor(m, lfil, 1e-3), 0);
        // Slots 1 to n + 1 are taken by pivots and row starts, so the first off-diagonal goes to n
        // + 2, here 62.
        EXPECT_EQ(f.jlu[0], m.n + 2);
        for (int32_t i = 1; i <= m.n; ++i) {
            const RowCounts c = counts(f, i);
            // Both counts must be nonnegative before ju(i) can serve as a loop bound. The column
            // checks are strict because the diagonal is not among the listed entries.
            ASSERT_GE(c.l, 0);
            ASSERT_GE(c.u, 0);
            EXPECT_LE(c.l, lfil);
            EXPECT_LE(c.u, lfil);
            for (int32_t k = f.jlu[i - 1]; k < f.ju[i - 1]; ++k)
                EXPECT_LT(f.jlu[k - 1], i);
            for (int32_t k = f.ju[i - 1]; k < f.jlu[i]; ++k)
                EXPECT_GT(f.jlu[k - 1], i);
        }
    }
}

TEST(Ilut, DropToleranceIsRelativeToTheRowMean)
{
    // Row 2: entries 10 (diag), 0.5 and 1 at columns 3, 1; tnorm = 11.5 / 3.
    // droptol 0.2 drops |v| <= 0.767: the 0.5 goes, the multiplier 1 stays.
    const Csr m = from_dense(3, {1, 0, 0, 1, 10, 0.5, 0, 0, 4});
    IlutGmres f;
    // The numbers tell the row mean from other scales: 0.2 times the sum (2.3) or the largest
    // entry (2) would drop the multiplier 1 too, and a plain 0.2 would keep the 0.5. The fill
    // limit of 5 exceeds the row length, so only the tolerance removes entries.
    ASSERT_EQ(f.factor(m, 5, 0.2), 0);
    EXPECT_EQ(counts(f, 2).l, 1);
    EXPECT_EQ(counts(f, 2).u, 0);
    EXPECT_DOUBLE_EQ(f.alu[f.jlu[1] - 1], 1.0);
    ASSERT_EQ(f.factor(m, 5, 0.1), 0); // 0.5 > 0.383: kept
    EXPECT_EQ(counts(f, 2).u, 1);
}

TEST(Ilut, ZeroPivotIsReplaced)
{
    // [[0 1] [1 0]] with the zero diagonal of row 1 stored: row 1 has mean
    // absolute value 0.5.
    Csr m;
    m.n = 2;
    // The stored zero counts towards the mean, (0 + 1) / 2 = 0.5. The replacement pivot is (0.0001
    // + droptol) times that mean: 0.00005 without dropping, so alu(1) is 20000, and 0.00505 with
    // droptol 0.01.
    m.a = {0.0, 1.0, 1.0};
    m.ja = {1, 2, 1};
    m.ia = {1, 3, 4};
    IlutGmres f;
    ASSERT_EQ(f.factor(m, 2, 0.0), 0);
    EXPECT_DOUBLE_EQ(f.alu[0], 1.0 / (0.0001 * 0.5));
    ASSERT_EQ(f.factor(m, 2, 0.01), 0);
    EXPECT_DOUBLE_EQ(f.alu[0], 1.0 / ((0.0001 + 0.01) * 0.5));
}

TEST(Ilut, RepeatedColumnsAddUp)
{
    Csr dup;
    dup.n = 2;
    // Column 1 occurs twice in row 1 with column 2 between, so the repeats are not neighbours: 1.5
    // + 1.5 = 3. The tolerance must be 0 here, since three stored entries give another row mean
    // than two. The second pivot, 3 - 2 / 3, also depends on the sum.
    dup.a = {1.5, 2.0, 1.5, 1.0, 3.0};
    dup.ja = {1, 2, 1, 1, 2};
    dup.ia = {1, 4, 6};
    const Csr plain = from_dense(2, {3.0, 2.0, 1.0, 3.0});
    IlutGmres f, g;
    ASSERT_EQ(f.factor(dup, 2, 0.0), 0);
    ASSERT_EQ(g.factor(plain, 2, 0.0), 0);
    EXPECT_DOUBLE_EQ(f.alu[0], g.alu[0]);
    EXPECT_DOUBLE_EQ(f.alu[1], g.alu[1]);
}

// The work arrays are the caller's scratch (the hydrodynamic step hands over
// arrays its Krylov solves have used): whatever they hold, also after a
// factorisation that stopped in the middle of a row, the factor is the same.
TEST(Ilut, TheWorkArraysMayHoldAnything)
{
    const Csr m = random_matrix(90, 0.08, 5);
    IlutGmres clean;
    ASSERT_EQ(clean.factor(m, 6, 1e-3), 0);

    const int32_t n = m.n, iwk = static_cast<int32_t>(clean.alu.size());
    // A leftover of 1e300 taken into a row would swamp its values, and the fill of jw lies far
    // beyond any position in an array of 2n = 180.
    std::vector<double> alu(iwk), w(n + 1, 1.0e300);
    std::vector<int32_t> jlu(iwk), ju(n), jw(2 * n, 0x01010101);
    Csr bad = m;
    // ia(41) is 1-based, so this index is the fourth entry counted from the start of row 41, and
    // valid entries come before the bad one.
    bad.ja[bad.ia[40] + 2] = n + 1; // a column out of range in row 41
    int32_t ierr = 0;
    ILUT(n, bad.a.data(), bad.ja.data(), bad.ia.data(), 6, 1e-3, alu.data(), jlu.data(), ju.data(), iwk, w.data(),
         jw.data(), &ierr);
    ASSERT_EQ(ierr, kIlutBadInput);
    // The first round starts from what the failed call left in w and jw, the second from what a
    // completed factorisation leaves.
    for (int round = 0; round < 2; ++round) {
        ILUT(n, m.a.data(), m.ja.data(), m.ia.data(), 6, 1e-3, alu.data(), jlu.data(), ju.data(), iwk, w.data(),
             jw.data(), &ierr);
        ASSERT_EQ(ierr, kIlutOk);
        EXPECT_EQ(ju, clean.ju);
        // jlu(n+1) is the first free position, so only the slots before it belong to the factor.
        // They are compared exactly, without a tolerance, because scratch contents must not change
        // even the rounding.
        const auto used = static_cast<std::size_t>(jlu[n] - 1);
        EXPECT_TRUE(std::equal(jlu.begin(), jlu.begin() + used, clean.jlu.begin()));
        EXPECT_TRUE(std::equal(alu.begin(), alu.begin() + used, clean.alu.begin()));
    }
}

TEST(Ilut, ErrorCodes)
{
    struct Case {
        const char* what;
        Csr m;
        int32_t lfil;
        int32_t iwk; // 0: ample
        int32_t expected;
    };
    // Takes the arrays as they are, so a case can hold index arrays that from_dense would never
    // produce.
    auto csr = [](int32_t n, std::vector<double> a, std::vector<int32_t> ja, std::vector<int32_t> ia) {
        Csr m;
        m.n = n;
        m.a = std::move(a);
        m.ja = std::move(ja);
        m.ia = std::move(ia);
        return m;
    };
    // With n = 2 the leading part takes 3 slots, so iwk = 3 leaves no room for the single
    // off-diagonal, which is in L in one case and in U in the other. Row starts 1, 3, 2 give row 2
    // a negative length. A row of stored zeros and a row without entries share one code.
    const Case cases[] = {
        {"column 0", csr(2, {1, 1, 1}, {1, 0, 2}, {1, 2, 4}), 2, 0, kIlutBadInput},
        {"column n+1", csr(2, {1, 1, 1}, {1, 2, 3}, {1, 2, 4}), 2, 0, kIlutBadInput},
        {"decreasing row starts", csr(2, {1, 1}, {1, 2}, {1, 3, 2}), 2, 0, kIlutBadInput},
        {"L does not fit", from_dense(2, {1, 0, 1, 1}), 2, 3, kIlutLFull},
        {"U does not fit", from_dense(2, {1, 1, 0, 1}), 2, 3, kIlutUFull},
        {"negative fill", from_dense(2, {1, 0, 0, 1}), -1, 0, kIlutNegativeFill},
        {"zero row", csr(2, {1, 0, 0}, {1, 1, 2}, {1, 2, 4}), 2, 0, kIlutZeroRow},
        {"empty row", csr(2, {1}, {1}, {1, 2, 2}), 2, 0, kIlutZeroRow},
    };
    for (const Case& c : cases) {
        const int32_t n = c.m.n;
        const int32_t iwk = c.iwk ? c.iwk : 10 * n + 10;
        std::vector<double> alu(iwk), w(n + 1);
        std::vector<int32_t> jlu(iwk), ju(n), jw(2 * n);
        // A start value that is not a success code shows up a call that leaves ierr unwritten.
        int32_t ierr = 99;
        ILUT(n, c.m.a.data(), c.m.ja.data(), c.m.ia.data(), c.lfil, 0.0, alu.data(), jlu.data(), ju.data(), iwk,
             w.data(), jw.data(), &ierr);
        EXPECT_EQ(ierr, c.expected) << c.what;
    }
}

} // namespace
