// Zero-fill ILU and its modified form: exact on a pattern without fill,
// pattern kept and row sums preserved (MILU0) where fill is dropped, error
// codes.
#include "model_problems.h"
#include "sparse/ilu0.h"
#include "sparse/ilut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::convection_diffusion;
using corvane::sparse::testing::Csr;
using corvane::sparse::testing::multiply;

namespace {

using Factor = void (*)(int32_t, const double*, const int32_t*, const int32_t*, double*, int32_t*, int32_t*, int32_t,
                        int32_t*, int32_t*);

// The arrays a factorisation fills, all with 1-based positions. The first n values of alu are the
// inverted pivots and the first n + 1 of jlu are row starts; beyond them alu and jlu hold value
// and column of each off-diagonal entry. ju(i) cuts row i in two: positions jlu(i) to ju(i) - 1
// belong to L, ju(i) to jlu(i+1) - 1 to U.
struct Factors {
    std::vector<double> alu;
    std::vector<int32_t> jlu, ju, iw;
    int32_t ierr = 0;
};

// iwk both sizes alu and jlu and is passed on as their limit, so a test can provoke the overflow
// code with it.
Factors factor(Factor f, const Csr& m, int32_t iwk)
{
    Factors r;
    r.alu.assign(iwk, 0.0);
    r.jlu.assign(iwk, 0);
    r.ju.assign(m.n, 0);
    r.iw.assign(m.n, 0);
    f(m.n, m.a.data(), m.ja.data(), m.ia.data(), r.alu.data(), r.jlu.data(), r.ju.data(), iwk, r.iw.data(), &r.ierr);
    return r;
}

// y = L U x from the factors (unit lower L, U with pivots 1/alu(i)).
std::vector<double> apply_lu(int32_t n, const Factors& f, const std::vector<double>& x)
{
    std::vector<double> ux(n, 0.0), y(n, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
        // alu holds 1 / pivot, so the division multiplies by the pivot.
        double s = x[i - 1] / f.alu[i - 1];
        for (int32_t p = f.ju[i - 1]; p < f.jlu[i]; ++p)
            s += f.alu[p - 1] * x[f.jlu[p - 1] - 1];
        ux[i - 1] = s;
    }
    // L reads the finished U x and writes to a second vector, because later rows still need the
    // unchanged ux of earlier ones.
    for (int32_t i = 1; i <= n; ++i) {
        double s = ux[i - 1];
        for (int32_t p = f.jlu[i - 1]; p < f.ju[i - 1]; ++p)
            s += f.alu[p - 1] * ux[f.jlu[p - 1] - 1];
        y[i - 1] = s;
    }
    return y;
}

Csr tridiagonal(int32_t n)
{
    Csr m;
    m.n = n;
    m.ia.push_back(1);
    for (int32_t i = 1; i <= n; ++i) {
        if (i > 1) {
            // The diagonal 4 + i outweighs its neighbours in each row (row 2: 6 against 1.2 + 2),
            // so no pivot comes near zero.
            m.a.push_back(-1.0 - 0.1 * i);
            m.ja.push_back(i - 1);
        }
        m.a.push_back(4.0 + i);
        m.ja.push_back(i);
        if (i < n) {
            m.a.push_back(-2.0);
            m.ja.push_back(i + 1);
        }
        m.ia.push_back(static_cast<int32_t>(m.a.size()) + 1);
    }
    return m;
}

} // namespace

TEST(ZeroFillIlu, WithoutFillBothAreTheExactFactorisation)
{
    const Csr m = tridiagonal(12);
    std::vector<double> x(m.n);
    for (int32_t i = 0; i < m.n; ++i)
        x[i] = std::sin(1.0 + i);
    const std::vector<double> ax = multiply(m, x);
    // Eliminating entry (i, i-1) changes nothing but the diagonal of row i, so there is no fill to
    // drop or to add to the diagonal, and L U equals the matrix for both.
    for (Factor f : {&ILU0, &MILU0}) {
        const Factors lu = factor(f, m, 200);
        ASSERT_EQ(lu.ierr, 0);
        std::vector<double> sol(m.n);
        LUSOL(m.n, ax.data(), sol.data(), lu.alu.data(), lu.jlu.data(), lu.ju.data());
        for (int32_t i = 0; i < m.n; ++i)
            EXPECT_NEAR(sol[i], x[i], 1e-12) << "unknown " << i + 1;
    }
}

TEST(ZeroFillIlu, FillIsDroppedAndMilu0KeepsTheRowSums)
{
    const Csr m = convection_diffusion(5, 3.0, -2.0);
    const Factors ilu = factor(&ILU0, m, 400), milu = factor(&MILU0, m, 400);
    ASSERT_EQ(ilu.ierr, 0);
    ASSERT_EQ(milu.ierr, 0);
    // Same pattern as the matrix: n + 1 leading slots plus its off-diagonals.
    const int32_t offDiagonal = m.nnz() - m.n;
    EXPECT_EQ(ilu.jlu[m.n] - ilu.jlu[0], offDiagonal);
    const std::vector<double> ones(m.n, 1.0);
    const std::vector<double> rowSums = multiply(m, ones), lu1 = apply_lu(m.n, milu, ones),
                              ilu1 = apply_lu(m.n, ilu, ones);
    double iluDefect = 0.0;
    for (int32_t i = 0; i < m.n; ++i) {
        EXPECT_NEAR(lu1[i], rowSums[i], 1e-12) << "row " << i + 1;
        iluDefect = std::max(iluDefect, std::abs(ilu1[i] - rowSums[i]));
    }
    EXPECT_GT(iluDefect, 1e-3); // plain ILU0 does not keep them
}

TEST(ZeroFillIlu, ErrorCodes)
{
    const Csr m = tridiagonal(6);
    // Six rows have 16 entries: 7 leading slots plus 10 off-diagonals make 17, so 16 is one short.
    EXPECT_EQ(factor(&ILU0, m, m.nnz()).ierr, -2); // needs nnz + 1 slots
    EXPECT_EQ(factor(&ILU0, m, m.nnz() + 1).ierr, 0);
    // The second pivot is 4 - 2 * 2 = 0.
    Csr zero;
    zero.n = 2;
    zero.a = {1.0, 2.0, 2.0, 4.0};
    zero.ja = {1, 2, 1, 2};
    zero.ia = {1, 3, 5};
    EXPECT_EQ(factor(&ILU0, zero, 20).ierr, 2);
    EXPECT_EQ(factor(&MILU0, zero, 20).ierr, 2);
}
