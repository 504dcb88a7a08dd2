// Coordinate-to-CSR conversion and CSR products.
#include "model_problems.h"
#include "sparse/csr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using namespace corvane::sparse;
using corvane::sparse::testing::Csr;

namespace {

// Entry k is the value a[k] at row r[k] and column c[k], both 1-based.
struct Triplets {
    std::vector<double> a;
    std::vector<int32_t> r, c;
};

// Distinct random (row, column) pairs with random values, shuffled.
Triplets random_triplets(int32_t n, int32_t nnz, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int32_t> idx(1, n);
    std::uniform_real_distribution<double> val(-1.0, 1.0);
    std::map<std::pair<int32_t, int32_t>, double> m;
    // A repeated position overwrites its value without growing the map, so the loop ends only if
    // nnz is at most n * n. The case of 12 entries for n = 5 has 25 positions to draw from.
    while (static_cast<int32_t>(m.size()) < nnz)
        m[{idx(gen), idx(gen)}] = val(gen);
    Triplets t;
    for (auto& [rc, v] : m) {
        t.r.push_back(rc.first);
        t.c.push_back(rc.second);
        t.a.push_back(v);
    }
    std::vector<size_t> perm(t.a.size());
    for (size_t k = 0; k < perm.size(); ++k)
        perm[k] = k;
    // The map delivers the entries sorted by row and column; without the shuffle the conversions
    // would only see input already in order.
    std::shuffle(perm.begin(), perm.end(), gen);
    Triplets s;
    for (size_t k : perm) {
        s.a.push_back(t.a[k]);
        s.r.push_back(t.r[k]);
        s.c.push_back(t.c[k]);
    }
    return s;
}

// Row i of a CSR matrix as a column -> value map.
std::map<int32_t, double> row_of(const double* a, const int32_t* ja, const int32_t* ia, int32_t i)
{
    // Values of a repeated column are summed, and the order within the row is lost, so comparing
    // two of these maps checks content alone.
    std::map<int32_t, double> row;
    for (int32_t k = ia[i - 1]; k < ia[i]; ++k)
        row[ja[k - 1]] += a[k - 1];
    return row;
}

TEST(CooToCsr, InPlaceMatchesCoordinateForm)
{
    struct Case {
        int32_t n, nnz;
        unsigned seed;
    };
    // The cases include a single entry, a matrix with no entries, and 150 entries in 200 rows,
    // which leaves at least 50 rows empty.
    for (const Case& cs :
         {Case{1, 1, 1}, Case{5, 12, 2}, Case{50, 400, 3}, Case{300, 3000, 4}, Case{40, 0, 5}, Case{200, 150, 6}}) {
        const Triplets t = random_triplets(cs.n, cs.nnz, cs.seed);
        std::vector<double> a = t.a;
        std::vector<int32_t> r = t.r, c = t.c;
        // The array r goes in with nnz row numbers and comes out with n + 1 row pointers, so it
        // needs the larger size: 201 for n = 200 with 150 entries, 3000 for n = 300 with 3000.
        r.resize(std::max(cs.nnz, cs.n + 1));
        a.resize(r.size());
        c.resize(r.size());
        std::vector<int32_t> work(cs.n + 1);
        ASSERT_EQ(coo_to_csr_in_place(cs.n, cs.nnz, a.data(), r.data(), c.data(), work.data()), 0);
        EXPECT_EQ(r[0], 1);
        // Pointers are 1-based, so the last one is nnz + 1; with no entries every pointer is 1.
        EXPECT_EQ(r[cs.n] - 1, cs.nnz);
        std::map<std::pair<int32_t, int32_t>, double> expected, got;
        for (int32_t k = 0; k < cs.nnz; ++k)
            expected[{t.r[k], t.c[k]}] = t.a[k];
        for (int32_t i = 1; i <= cs.n; ++i) {
            ASSERT_LE(r[i - 1], r[i]);
            for (auto& [col, v] : row_of(a.data(), c.data(), r.data(), i))
                got[{i, col}] = v;
        }
        EXPECT_EQ(got, expected) << "n = " << cs.n;

        // The out-of-place conversion agrees and keeps the triplet order in rows.
        std::vector<double> ao(cs.nnz + 1);
        // The extra element keeps ao and jao from being empty in the case without entries.
        std::vector<int32_t> jao(cs.nnz + 1), iao(cs.n + 1);
        ASSERT_EQ(coo_to_csr(cs.n, cs.nnz, t.a.data(), t.r.data(), t.c.data(), ao.data(), jao.data(), iao.data()), 0);
        for (int32_t i = 1; i <= cs.n; ++i) {
            EXPECT_EQ(row_of(ao.data(), jao.data(), iao.data(), i), row_of(a.data(), c.data(), r.data(), i));
            // Collects the columns of row i in the order of the triplets; the result must show the
            // same sequence from offset iao[i - 1] - 1, which is the row start made 0-based.
            std::vector<int32_t> order;
            for (int32_t k = 0; k < cs.nnz; ++k)
                if (t.r[k] == i)
                    order.push_back(t.c[k]);
            EXPECT_TRUE(std::equal(order.begin(), order.end(), jao.begin() + iao[i - 1] - 1));
        }
    }
}

TEST(CooToCsr, RefusesIndicesOutOfRange)
{
    // For n = 3 the values 0 and 4 lie just outside the valid range 1 to 3, and -2 tests a
    // negative index.
    for (auto [row, col] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 4}, {-2, 2}}) {
        std::vector<double> a = {1.0, 2.0, 3.0, 4.0};
        // The bad entry is third, after two valid ones, so a conversion that rewrote r before
        // checking all entries could be caught by the comparison with r0.
        std::vector<int32_t> r = {1, 2, row, 3}, c = {1, 2, col, 3}, work(4);
        const std::vector<int32_t> r0 = r;
        EXPECT_EQ(coo_to_csr_in_place(3, 4, a.data(), r.data(), c.data(), work.data()), -1);
        EXPECT_EQ(r, r0);
        std::vector<double> ao(4);
        std::vector<int32_t> jao(4), iao(4);
        EXPECT_EQ(coo_to_csr(3, 4, a.data(), r.data(), c.data(), ao.data(), jao.data(), iao.data()), -1);
    }
}

TEST(CsrProducts, AmuxAndAtmuxAgreeWithDenseProducts)
{
    // The opposite upwind directions make the matrix unsymmetric, so mixing up the product and its
    // transpose would show. With h = 1/8 the west coefficient is -1 - 30/8 = -4.75 against -1 for
    // the east, and the north is -2.5 against -1 for the south.
    const Csr m = corvane::sparse::testing::convection_diffusion(7, 30.0, -12.0);
    std::vector<double> x(m.n);
    for (int32_t i = 0; i < m.n; ++i)
        x[i] = std::cos(0.3 * i);
    std::vector<double> dense(static_cast<size_t>(m.n) * m.n, 0.0);
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.ia[i]; k < m.ia[i + 1]; ++k)
            dense[static_cast<size_t>(i) * m.n + m.ja[k - 1] - 1] += m.a[k - 1];
    std::vector<double> y(m.n), yt(m.n);
    AMUX(m.n, x.data(), y.data(), m.a.data(), m.ja.data(), m.ia.data());
    ATMUX(m.n, x.data(), yt.data(), m.a.data(), m.ja.data(), m.ia.data());
    for (int32_t i = 0; i < m.n; ++i) {
        double s = 0.0, st = 0.0;
        // Row i of the dense matrix gives the plain product, column i the transposed one.
        for (int32_t j = 0; j < m.n; ++j) {
            s += dense[static_cast<size_t>(i) * m.n + j] * x[j];
            st += dense[static_cast<size_t>(j) * m.n + i] * x[j];
        }
        EXPECT_NEAR(y[i], s, 1e-12);
        EXPECT_NEAR(yt[i], st, 1e-12);
    }
}

} // namespace
