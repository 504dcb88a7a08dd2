// The engine's internal routines on hand-made inputs: element tables, node
// adjacency, structure drag, the direct solver and the compressed-row
// conversion, the divergence check and the smoothing schedule.
#include "direct_lu.h"
#include "element_tables.h"
#include "friction.h"
#include "internal_conditions.h"
#include "iterative.h"
#include "setup.h"
#include "smoothing.h"
#include "state.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace corvane::kelvra;

namespace {

// One 9-node quadrilateral (any convex shape, mid-side and centre nodes where
// the pre-processing puts them) and one 6-node triangle.
struct TwoElements {
    std::vector<double> X, Y;
    std::vector<int32_t> elem; // 2 x 9
    TwoElements(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
    {
        const double cx[4] = {x1, x2, x3, x4}, cy[4] = {y1, y2, y3, y4};
        for (int c = 0; c < 4; ++c) {
            X.push_back(cx[c]);
            Y.push_back(cy[c]);
        }
        const int mids[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
        for (auto& m : mids) {
            X.push_back(0.5 * (cx[m[0]] + cx[m[1]]));
            Y.push_back(0.5 * (cy[m[0]] + cy[m[1]]));
        }
        X.push_back(0.25 * (X[4] + X[5] + X[6] + X[7]));
        Y.push_back(0.25 * (Y[4] + Y[5] + Y[6] + Y[7]));
        // Triangle on corners 1, 2 and 3 of the quadrilateral with its own mid-sides.
        const int t[3][2] = {{0, 1}, {1, 2}, {2, 0}};
        for (auto& m : t) {
            X.push_back(0.5 * (cx[m[0]] + cx[m[1]]));
            Y.push_back(0.5 * (cy[m[0]] + cy[m[1]]));
        }
        const int quad[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        const int tri[9] = {1, 2, 3, 10, 11, 12, 0, 0, 0};
        elem.assign(18, 0);
        for (int k = 0; k < 9; ++k) {
            elem[0 + 2 * k] = quad[k];
            elem[1 + 2 * k] = tri[k];
        }
    }
};

class ElementTables : public ::testing::Test {
protected:
    void TearDown() override { releaseState(); }
};

TEST_F(ElementTables, DifferentiateQuadraticsExactly)
{
    TwoElements m(0.0, 0.0, 3.0, 0.5, 2.5, 2.0, -0.5, 1.5); // not a parallelogram
    HydroState& s = state();
    for (int method : {0, 1}) {
        releaseState();
        allocateState({12, 2, 36, 0, 2, 1, 0, method});
        if (method == 0)
            ELTABQ(s, 2, m.elem.data(), 1, m.X.data(), m.Y.data());
        else
            ELTABN(s, 2, m.elem.data(), m.X.data(), m.Y.data());
        for (int e = 1; e <= 2; ++e) {
            const int nk = e == 1 ? 9 : 6;
            auto xi = [&](int i) { return m.X[m.elem[(e - 1) + 2 * (i - 1)] - 1]; };
            auto yi = [&](int i) { return m.Y[m.elem[(e - 1) + 2 * (i - 1)] - 1]; };
            for (int j = 1; j <= nk; ++j) {
                double su = 0, sv = 0, dx = 0, dxy = 0, dyq = 0;
                for (int i = 1; i <= nk; ++i) {
                    su += s.eku(e, i, j);
                    sv += s.ekv(e, i, j);
                    dx += s.eku(e, i, j) * xi(i);
                    dxy += s.eku(e, i, j) * xi(i) * yi(i); // d(xy)/dx = y
                    dyq += s.ekv(e, i, j) * yi(i) * yi(i); // d(y^2)/dy = 2y
                }
                EXPECT_NEAR(su, 0.0, 1e-12);
                EXPECT_NEAR(sv, 0.0, 1e-12);
                EXPECT_NEAR(dx, 1.0, 1e-12);
                EXPECT_NEAR(dxy, yi(j), 1e-11);
                EXPECT_NEAR(dyq, 2.0 * yi(j), 1e-11);
                if (method == 1) {
                    double xx = 0, xy = 0, yy = 0, xx0 = 0;
                    for (int i = 1; i <= nk; ++i) {
                        xx += s.em(s.EM2, e, i, j) * xi(i) * xi(i);
                        xy += s.em(s.EM3, e, i, j) * xi(i) * yi(i);
                        yy += s.em(s.EM4, e, i, j) * yi(i) * yi(i);
                        xx0 += s.em(s.EM3, e, i, j) * xi(i) * xi(i);
                    }
                    EXPECT_NEAR(xx, 2.0, 1e-10) << e << "," << j;
                    EXPECT_NEAR(xy, 1.0, 1e-10) << e << "," << j;
                    EXPECT_NEAR(yy, 2.0, 1e-10) << e << "," << j;
                    EXPECT_NEAR(xx0, 0.0, 1e-10) << e << "," << j;
                }
            }
            if (method == 0) {
                const int nq = e == 1 ? 16 : 13;
                double area = 0;
                for (int k = 1; k <= nq; ++k) {
                    double sum = 0;
                    for (int i = 1; i <= nk; ++i)
                        sum += s.ep(s.EP1, e, i, k);
                    EXPECT_NEAR(sum, 1.0, 1e-12);
                    area += s.ep4(e, k);
                }
                EXPECT_GT(area, 0.0);
            }
        }
    }
}

TEST_F(ElementTables, RectangleJacobianIsAQuarterOfTheArea)
{
    TwoElements m(0.0, 0.0, 4.0, 0.0, 4.0, 2.0, 0.0, 2.0);
    HydroState& s = state();
    allocateState({12, 2, 36, 0, 2, 1, 0, 0});
    ELTABQ(s, 2, m.elem.data(), 0, m.X.data(), m.Y.data());
    for (int k = 1; k <= 9; ++k)
        EXPECT_DOUBLE_EQ(s.ep4(1, k), 2.0);
    for (int k = 1; k <= 7; ++k)
        EXPECT_DOUBLE_EQ(s.ep4(2, k), 8.0); // twice the corner triangle's area
}

TEST(Adjacency, ListsAreSortedAndCountTheNodesAround)
{
    // 2 x 2 quadrilaterals: the centre corner node sees all 25 nodes.
    const int nx = 2, ny = 2, rows = 2 * ny + 1, NN = (2 * nx + 1) * rows, NE = 4;
    auto node = [&](int i, int j) { return i * rows + j + 1; };
    std::vector<int32_t> elem(NE * 9);
    int e = 0;
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = 0; cj < ny; ++cj, ++e) {
            const int i = 2 * ci, j = 2 * cj;
            const int n[9] = {node(i, j),         node(i + 2, j), node(i + 2, j + 2),
                              node(i, j + 2),     node(i + 1, j), node(i + 2, j + 1),
                              node(i + 1, j + 2), node(i, j + 1), node(i + 1, j + 1)};
            for (int k = 0; k < 9; ++k)
                elem[e + NE * k] = n[k];
        }
    HydroState& s = state();
    allocateState({NN, NE, 3 * NN, 0, 2, 1, 0, 0});
    ASSERT_EQ(buildAdjacency(s, NE, elem.data()), 0);
    EXPECT_EQ(s.NNVIZ[node(2, 2) - 1], 25);
    EXPECT_EQ(s.NNVIZ[node(0, 0) - 1], 9);
    EXPECT_EQ(s.NNVIZ[node(1, 2) - 1], 15);
    for (int n = 1; n <= NN; ++n)
        for (int k = 2; k <= s.NNVIZ[n - 1]; ++k)
            EXPECT_LT(s.nviz(n, k - 1), s.nviz(n, k));
    // Each element's coupling positions point at the right neighbour.
    for (int el = 1; el <= NE; ++el)
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b) {
                const int na = elem[(el - 1) + NE * a], nb = elem[(el - 1) + NE * b];
                const int p = s.epos(el)[a * 9 + b];
                ASSERT_GE(p, 1);
                EXPECT_EQ(s.nviz(na, p), nb) << "element " << el;
            }
    const int32_t v[5] = {2, 4, 6, 8, 10};
    EXPECT_EQ(sortedSearch(v, 6, 1, 5), 3);
    EXPECT_EQ(sortedSearch(v, 7, 1, 5), -3);
    EXPECT_EQ(sortedSearch(v, 1, 1, 5), 0);
    EXPECT_EQ(sortedSearch(v, 11, 1, 5), -5);
    releaseState();
}

// Structure drag: force per unit mass of the column, so the sink of a pile
// field of given frontal area falls with the water column.
TEST(Friction, StructureDragIsDividedByTheWaterColumn)
{
    HydroState& s = state();
    allocateState({1, 1, 3, 0, 2, 1, 0, 0});
    std::vector<double> area{100.0}, rough{0.05}, H{0.0}, ubm{0.0}, dpo{0.0}, euv1{0.0, 1.0, 0.0};
    std::vector<double> cd{1.2}, height{0.5}, width{0.3}, sec{0.01};
    std::vector<int32_t> qty{4}, at{1}, nbv2{1, 0};
    StepArgs a{};
    a.NN = 1;
    a.NN2 = 0;
    a.NBV2 = nbv2.data();
    a.Gravidade = 9.81;
    a.ZBST = 0.0;
    a.Rugosidade = rough.data();
    a.H = H.data();
    a.UBM = ubm.data();
    a.DPO = dpo.data();
    a.AREANO = area.data();
    a.EUV1 = euv1.data();
    a.CoefArrasto = cd.data();
    a.Altura = height.data();
    a.Largura = width.data();
    a.AreaSecao = sec.data();
    a.Quantidade = qty.data();
    a.NoEstrutura = at.data();
    a.NumeroTotal = 1;
    a.DT = 10;
    a.Tempo = 10;
    double previous = 0;
    for (double column : {1.0, 2.0, 4.0}) {
        s.VQ = {0.0, 1.0, 0.0}; // level 0, speed 1 m/s
        s.GUESS = {0.0, 1.0, 0.0};
        s.VN5 = {column};
        s.VN6 = {0.05};
        frictionCoefficients(a, s);
        // 0.25 (s1 + s0) Cd z w q / (A h) with z = min(h, height) = 0.5.
        const double expected = 0.25 * 2.0 * 1.2 * 0.5 * 0.3 * 4 / (100.0 * column);
        EXPECT_NEAR(s.VNB[0], expected, 1e-15) << column;
        EXPECT_EQ(s.VNA[0], 0.0); // no bottom friction with ZBST = 0
        if (previous > 0) {
            EXPECT_NEAR(s.VNB[0] * column, previous, 1e-15);
        }
        previous = s.VNB[0] * column;
    }
    // Units that cover more than the nodal area shrink to one unit, for good.
    qty[0] = 20000;
    frictionCoefficients(a, s);
    EXPECT_EQ(qty[0], 1);
    releaseState();
}

TEST(Friction, ChezyCoefficientHasItsFloor)
{
    EXPECT_NEAR(chezy(0.1, 0.05), 18.0 * std::log10(12.0), 1e-12);
    EXPECT_NEAR(chezy(0.01, 0.5), 10.0, 1e-6);
}

// A small system in coordinate form: solution of the direct solver against
// a known x, and its refusals.
struct Triplets {
    std::vector<double> a;
    std::vector<int32_t> r, c;
    void add(int i, int j, double v)
    {
        r.push_back(i);
        c.push_back(j);
        a.push_back(v);
    }
};

// Solves t x = b in place; work, when given, keeps the solver's integer work.
int solve(Triplets t, int n, std::vector<double>& b, int capacityPerUnknown = 150, std::vector<int32_t>* work = nullptr)
{
    const std::size_t cap = static_cast<std::size_t>(capacityPerUnknown) * n;
    const int nnz = static_cast<int>(t.r.size());
    t.a.resize(cap);
    t.r.resize(cap);
    t.c.resize(cap);
    std::vector<int32_t> own;
    std::vector<int32_t>& luw = work ? *work : own;
    luw.assign(20 * n, 0);
    std::vector<double> sol(n);
    long used = 0;
    return SOLVELU(b.data(), n, nnz, static_cast<int>(cap), static_cast<int>(cap),
                   LuWork{t.a.data(), t.c.data(), t.r.data(), luw.data(), sol.data()}, used);
}

TEST(DirectSolver, SolvesAGeneralSparseSystem)
{
    // A 30 x 30 non-symmetric, diagonally dominant matrix with a few far
    // couplings (fill-in), and x = 1, 2, 3, ...
    const int n = 30;
    Triplets t;
    std::vector<std::vector<double>> dense(n, std::vector<double>(n, 0.0));
    for (int i = 1; i <= n; ++i) {
        auto put = [&](int j, double v) {
            t.add(i, j, v);
            dense[i - 1][j - 1] = v;
        };
        put(i, 10.0 + i);
        if (i > 1)
            put(i - 1, -1.5);
        if (i < n)
            put(i + 1, 2.0);
        if (i + 7 <= n)
            put(i + 7, 0.5 * i);
        if (i % 5 == 0)
            put(1, -0.3);
    }
    std::vector<double> b(n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            b[i] += dense[i][j] * (j + 1);
    ASSERT_EQ(solve(t, n, b), 0);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(b[i], i + 1.0, 1e-10);
}

// Rows of equal count are taken in list order, and a row whose count changes
// trades places with the row at the far end of its group. Rows 1, 2, 3 and 5
// start with three entries, row 4 with four. Stage 1 pivots on row 1: row 2
// grows to four entries (row 5, the last of the threes, takes its place) and
// row 4 shrinks to three (joining the threes at the back), so stage 2 pivots
// on row 5, not on row 3.
TEST(DirectSolver, TiesFollowTheExchangesOfTheCountOrderedList)
{
    const int n = 5;
    const std::vector<std::vector<int>> pattern{{1, 4, 5}, {2, 1, 3}, {3, 2, 4}, {4, 1, 3, 5}, {5, 4, 3}};
    Triplets t;
    std::vector<double> b(n, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j : pattern[i - 1]) {
            const double v = i == j ? 10.0 : 1.0;
            t.add(i, j, v);
            b[i - 1] += v * j;
        }
    std::vector<int32_t> luw;
    ASSERT_EQ(solve(t, n, b, 150, &luw), 0);
    const int32_t* pivotRows = luw.data() + kLuPivotRowColumn * n;
    EXPECT_EQ(pivotRows[0], 1);
    EXPECT_EQ(pivotRows[1], 5);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(b[i], i + 1.0, 1e-12);
}

TEST(DirectSolver, ReportsItsFailures)
{
    Triplets diag;
    for (int i = 1; i <= 4; ++i)
        diag.add(i, i, 2.0 * i);
    std::vector<double> b{2, 4, 6, 8};
    ASSERT_EQ(solve(diag, 4, b), 0);
    for (double v : b)
        EXPECT_DOUBLE_EQ(v, 1.0);

    // The base system plus unit entries at the given (row, column) places, in order.
    auto withOnes = [](Triplets t, std::initializer_list<std::pair<int, int>> places) {
        for (const auto& [i, j] : places)
            t.add(i, j, 1.0);
        return t;
    };
    Triplets full;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            full.add(i, j, i == j ? 4.0 : 1.0);
    struct Case {
        const char* what;
        Triplets t;
        int capacity;
        int code;
    };
    const Case cases[] = {
        {"duplicate", withOnes(diag, {{2, 2}}), 150, kLuDuplicate},
        // row 2 holds no diagonal and is among the sparsest rows
        {"no diagonal", withOnes({}, {{1, 1}, {1, 2}, {2, 1}, {3, 3}, {4, 4}, {2, 3}}), 150, kLuNoDiagonal},
        {"empty row", withOnes({}, {{1, 1}, {2, 2}, {3, 3}, {3, 4}}), 150, kLuRowWithoutEntries},
        {"bad column", withOnes(diag, {{1, 9}}), 150, kLuBadColumn},
        {"singular: a row cancels", withOnes({}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 3}, {4, 4}}), 150, kLuEmptyRow},
        {"storage", full, 7, kLuRowStorage}, // 2 nnz > 7 n
    };
    for (const Case& c : cases) {
        std::vector<double> rhs(4, 1.0);
        EXPECT_EQ(solve(c.t, 4, rhs, c.capacity), c.code) << c.what;
    }
}

TEST(CompressedRows, InPlaceConversionKeepsEveryEntry)
{
    HydroState s;
    const int n = 5;
    const int rows[] = {3, 1, 5, 3, 2, 1, 4, 5, 3, 2};
    const int cols[] = {1, 2, 5, 3, 2, 1, 4, 1, 5, 3};
    const int nnz = 10;
    s.AVAL.assign(150 * n, 0.0);
    s.AROW.assign(150 * n, 0);
    s.ACOL.assign(150 * n, 0);
    for (int k = 0; k < nnz; ++k) {
        s.AVAL[k] = 10.0 * rows[k] + cols[k];
        s.AROW[k] = rows[k];
        s.ACOL[k] = cols[k];
    }
    CONVCSR(s, n, nnz);
    EXPECT_EQ(s.AROW[0], 1);
    EXPECT_EQ(s.AROW[n] - 1, nnz);
    int seen = 0;
    for (int i = 1; i <= n; ++i)
        for (int k = s.AROW[i - 1]; k < s.AROW[i]; ++k) {
            EXPECT_DOUBLE_EQ(s.AVAL[k - 1], 10.0 * i + s.ACOL[k - 1]);
            ++seen;
        }
    EXPECT_EQ(seen, nnz);
}

TEST(Divergence, EveryNodeIsExaminedAndNaNIsCaught)
{
    std::vector<double> g(3 * 25, 0.5);
    StepArgs a{};
    a.NN = 25;
    a.GRHS = g.data();
    EXPECT_EQ(divergedNode(a), 0);
    g[3 * 1 + 2] = std::numeric_limits<double>::quiet_NaN(); // V of node 2
    EXPECT_EQ(divergedNode(a), 2);
    g[3 * 1 + 2] = 0.0;
    g[3 * 24] = 1e4;
    EXPECT_EQ(divergedNode(a), 0);
    g[3 * 24] = std::nextafter(1e4, 1e5);
    EXPECT_EQ(divergedNode(a), 25);
    g[3 * 24] = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(divergedNode(a), 25);
}

TEST(Smoothing, PassSchedules)
{
    int k = 0;
    // Negative counts: one pass on the first call, then every |N|-th call.
    std::vector<int> passes;
    for (int call = 1; call <= 7; ++call)
        passes.push_back(scheduledPasses(-3, k, call == 1));
    EXPECT_EQ(passes, (std::vector<int>{1, 0, 0, 1, 0, 0, 1}));
    k = 0;
    EXPECT_EQ(scheduledPasses(2, k, false), 2);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(scheduledPasses(0, k, false), 0);
    EXPECT_EQ(scheduledPasses(INT_MIN, k, false), 0);
    EXPECT_EQ(k, 2);
}

} // namespace
