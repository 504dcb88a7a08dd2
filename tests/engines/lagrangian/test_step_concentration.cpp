// The concentration field through INILADT and LADT: nearest cells, the
// Gaussian footprint and its peak concentration, mass conservation in mass
// mode, shared columns and dry cells.
#include "state.h"
#include "step_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace driftan_test;

namespace {

constexpr double kDt = 60, kT0 = 3600, kT1 = kT0 + kDt, kTwoPi = 6.28318530717959;

// Particles at rest in a 1000 m x 200 m basin of Q9 or T6 elements, 10 m
// deep; group 1 releases `n` particles of mass 2 over a 100 m square at
// (500, 100), group 2 (when two) `n2` of mass 3 at (300, 100).
StepCase basin(Kind kind, int n, int n2 = 0)
{
    StepCase c(TestMesh(kind, 10, 2, 1000, 200), 2, {}, 2000, 20000);
    c.source(1, n, 2, 500, 100, kT1, kT1 + kDt);
    c.source(2, n2, 3, 300, 100, kT1, kT1 + kDt);
    c.xf = c.yf = {100, 100};
    c.isemconc = 0;
    c.alfal = c.alfat = 0; // variances as the test sets them
    return c;
}

struct Cells {
    const StepCase& c;
    int n() const { return c.setup.npconc; }
    double area(int i) const { return c.setup.RCONC[static_cast<std::size_t>(i)]; }
    double x(int i) const { return c.setup.RCONC[static_cast<std::size_t>(i + c.setup.NRCONC)]; }
    double y(int i) const { return c.setup.RCONC[static_cast<std::size_t>(i + 2 * c.setup.NRCONC)]; }
    double conc(int i, int col = 1) const { return c.CONC[static_cast<std::size_t>(i + (col - 1) * c.setup.NRCONC)]; }
    int nearest(double px, double py) const
    {
        int best = 0;
        for (int i = 1; i < n(); ++i)
            if (std::hypot(x(i) - px, y(i) - py) < std::hypot(x(best) - px, y(best) - py))
                best = i;
        return best;
    }
    // Mass held by a column at a water column of 10 m.
    double mass(int col = 1) const
    {
        double m = 0;
        for (int i = 0; i < n(); ++i)
            m += conc(i, col) * area(i) * 10;
        return m;
    }
};

// Runs the release step, then a concentration step with the variances set.
void twoSteps(StepCase& c, double variance)
{
    ASSERT_EQ(c.init(), 0);
    c.isemconc = 1;
    ASSERT_EQ(c.step(), 0);
    std::fill(c.VARX.begin(), c.VARX.end(), variance);
    std::fill(c.VARY.begin(), c.VARY.end(), variance);
    c.isemconc = 0;
    ASSERT_EQ(c.step(), 0);
    ASSERT_GT(c.setup.npconc, 1);
}

const Kind kKinds[] = {Kind::Quadrilaterals, Kind::Triangles};

} // namespace

TEST(DriftanConcentration, WithoutCutOffEachMassGoesToItsNearestCell)
{
    for (int32_t mode : {0, 1}) {
        StepCase c = basin(Kind::Quadrilaterals, 1);
        c.idistconc = mode;
        twoSteps(c, 100);
        const Cells k{c};
        const int i = k.nearest(c.setup.XP[0], c.setup.YP[0]);
        for (int j = 0; j < k.n(); ++j)
            if (j != i) {
                ASSERT_EQ(k.conc(j), 0) << j;
            }
        EXPECT_NEAR(k.conc(i), 2 / (k.area(i) * 10), 1e-12) << "mode " << mode;
    }
}

TEST(DriftanConcentration, FootprintReachesWhereThePeakFallsToTheCutOff)
{
    // With cd = c0 e^-8 the footprint is the rectangle of four standard
    // deviations around the particle (every weight above e^-16). c0 = m / (2 pi H max(H, sqrt(VARX VARY))),
    // at most ci / 2.
    struct Case {
        double variance, ci, c0;
        const char* what;
    } cases[] = {
        {400, 1e9, 2 / (kTwoPi * 10 * 400), "variance above the column"},
        {9, 1e9, 2 / (kTwoPi * 10 * 10), "column above the variance"},
        {400, 2e-6, 1e-6, "capped at half the source concentration"},
    };
    for (Kind kind : kKinds)
        for (const Case& k : cases) {
            StepCase c = basin(kind, 1, 300);
            c.setup.ci[0] = k.ci;
            c.source(1, 1, 2, 500, 100, kT1, kT1 + kDt); // the same mass at this concentration
            c.idistconc = 1;
            c.cd = k.c0 * std::exp(-8.0);
            twoSteps(c, k.variance);
            const Cells cells{c};
            const double x = c.setup.XP[0], y = c.setup.YP[0], R = 4 * std::sqrt(k.variance);
            std::set<int> inside, reached;
            for (int i = 0; i < cells.n(); ++i) {
                if (std::abs(cells.x(i) - x) <= R * (1 - 1e-9) && std::abs(cells.y(i) - y) <= R * (1 - 1e-9))
                    inside.insert(i);
                if (cells.conc(i) > 0)
                    reached.insert(i);
            }
            ASSERT_GT(inside.size(), 1u) << k.what;
            EXPECT_EQ(reached, inside) << k.what;
            EXPECT_NEAR(cells.mass(), 2, 1e-10 * 2) << k.what;
        }
}

TEST(DriftanConcentration, MassModeConservesTheCloudsMass)
{
    for (Kind kind : kKinds) {
        StepCase c = basin(kind, 400, 300);
        c.cd = 1e-12;
        twoSteps(c, 900);
        const Cells cells{c};
        EXPECT_NEAR(cells.mass(1), 400 * 2, 1e-10 * 800);
        EXPECT_NEAR(cells.mass(2), 300 * 3, 1e-10 * 900);
    }
}

TEST(DriftanConcentration, GroupsShareOneColumn)
{
    StepCase c = basin(Kind::Triangles, 5, 7);
    c.iconcfonte = 0;
    twoSteps(c, 100);
    const Cells cells{c};
    EXPECT_NEAR(cells.mass(1), 5 * 2 + 7 * 3, 1e-10 * 31);
    EXPECT_EQ(cells.mass(2), 0);
}

TEST(DriftanConcentration, DryCellsTakeNoMass)
{
    // The basin east of x = 500 dries out (bed 1 m above the level).
    StepCase c = basin(Kind::Quadrilaterals, 200);
    for (int n = 0; n < c.NN(); ++n)
        if (c.setup.mesh.X[static_cast<std::size_t>(n)] > 500)
            c.setup.HNO[static_cast<std::size_t>(n)] = -1;
    c.hmin = -1;
    c.cd = 1e-12;
    twoSteps(c, 900);
    const Cells cells{c};
    const auto& H = corvane::driftan::runState().HCONC;
    double wet = 0;
    int dry = 0;
    for (int i = 0; i < cells.n(); ++i) {
        const double h = H.v[static_cast<std::size_t>(i)];
        ASSERT_TRUE(std::isfinite(cells.conc(i))) << i;
        if (h <= 0) {
            ++dry;
            EXPECT_EQ(cells.conc(i), 0) << i;
        } else {
            wet += cells.conc(i) * cells.area(i) * h;
        }
    }
    EXPECT_GT(dry, 0);
    EXPECT_NEAR(wet, 400, 1e-10 * 400);
}

TEST(DriftanConcentration, WholeCloudIntoItsNearestCells)
{
    // Every cell holds the masses of the particles nearest to it (checked
    // against a scan of every cell).
    for (Kind kind : kKinds) {
        StepCase c = basin(kind, 60, 40);
        c.iconcfonte = 0;
        c.xf = c.yf = {300, 150};
        twoSteps(c, 100);
        const Cells cells{c};
        std::vector<double> expected(static_cast<std::size_t>(cells.n()), 0);
        for (int p = 0; p < c.total(); ++p)
            expected[static_cast<std::size_t>(cells.nearest(c.setup.XP[p], c.setup.YP[p]))] += c.setup.MASSAP[p];
        for (int i = 0; i < cells.n(); ++i)
            ASSERT_NEAR(cells.conc(i) * cells.area(i) * 10, expected[static_cast<std::size_t>(i)], 1e-9) << i;
    }
}

TEST(DriftanConcentration, FootprintsWithoutWeightFallBackToTheNearestCell)
{
    // A particle far narrower than the cells: with a variance v of a
    // sixtieth of the squared distance to the closest centre every weight
    // is below e^-30, and the cut-off makes the footprint's half-width R
    // fall between the k-th and (k+1)-th centre. One listed cell takes the
    // whole mass; two weightless cells send it to the nearest cell, in
    // both modes. Either way the field is the one without a cut-off.
    struct Case {
        int32_t mode;
        int listed;
    } cases[] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (const Case& k : cases) {
        auto run = [&](double cd, double variance) {
            StepCase c = basin(Kind::Quadrilaterals, 1);
            c.setup.ci[0] = 1e9;
            c.source(1, 1, 2, 512.3, 93.7, kT1, kT1 + kDt);
            c.xf[0] = c.yf[0] = 0;
            c.idistconc = k.mode;
            c.cd = cd;
            twoSteps(c, variance);
            return c;
        };
        const StepCase reference = run(0, 1e-6);
        const Cells cells{reference};
        const double x = reference.setup.XP[0], y = reference.setup.YP[0];
        std::vector<double> d; // distances along the wider axis, closest first
        for (int i = 0; i < cells.n(); ++i)
            d.push_back(std::max(std::abs(cells.x(i) - x), std::abs(cells.y(i) - y)));
        std::sort(d.begin(), d.end());
        ASSERT_LT(d[k.listed - 1], d[k.listed]);
        const double v = d[0] * d[0] / 60, R = (d[k.listed - 1] + d[k.listed]) / 2;
        const double c0 = 2 / (kTwoPi * 10 * 10);
        const StepCase c = run(c0 * std::exp(-R * R / (2 * v)), v);
        ASSERT_EQ(c.setup.npconc, reference.setup.npconc);
        const Cells field{c};
        for (int i = 0; i < cells.n(); ++i)
            ASSERT_EQ(field.conc(i), cells.conc(i))
                << "cell " << i << ", mode " << k.mode << ", " << k.listed << " listed";
        EXPECT_NEAR(field.mass(), 2, 2e-12);
    }
}
