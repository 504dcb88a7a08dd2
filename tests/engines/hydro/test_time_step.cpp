// Whole time steps through the exports: still water, mass conservation,
// uniform channel flow against the Chezy relation, the geostrophic tilt, the
// two solvers, run-away and non-finite solutions.
#include "hydro_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace hydro_test;

namespace {

struct ShapeName {
    Shape shape;
    const char* name;
};

// The largest difference between two solutions stays below rel times the
// largest value of the first.
::testing::AssertionResult solutionsAgree(const std::vector<double>& a, const std::vector<double>& b, double rel)
{
    double diff = 0, scale = 0;
    for (std::size_t m = 0; m < a.size(); ++m) {
        diff = std::max(diff, std::fabs(a[m] - b[m]));
        scale = std::max(scale, std::fabs(a[m]));
    }
    if (diff < rel * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "largest difference " << diff << ", largest value " << scale;
}

class EachShape : public ::testing::TestWithParam<ShapeName> {
protected:
    void TearDown() override { LIBERAMEM(); }
};

// Still water over an uneven bed, with advection, friction, sub-grid filter
// and the direct or the iterative solver: nothing moves.
TEST_P(EachShape, StillWaterStaysStill)
{
    for (int solver : {1, 2}) {
        HydroCase c(GetParam().shape, Ends::ClosedBasin, 4, 3, 400.0, 300.0);
        for (int n = 0; n < c.mesh.NN; ++n)
            c.H[n] = 3.0 + 0.002 * c.mesh.X[n] - 0.001 * c.mesh.Y[n];
        c.Sfwx = c.Sfwy = 0.5;
        c.Solver = solver;
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.3, u = v = 0.0; });
        for (int k = 0; k < 5; ++k)
            ASSERT_EQ(c.step(), 0) << "solver " << solver;
        for (int n = 1; n <= c.mesh.NN; ++n) {
            EXPECT_NEAR(c.level(n), 0.3, 1e-12) << n;
            EXPECT_NEAR(c.u(n), 0.0, 1e-12) << n;
            EXPECT_NEAR(c.v(n), 0.0, 1e-12) << n;
        }
        LIBERAMEM();
    }
}

// A tilted surface in a closed basin sloshes; the volume of water stays.
TEST_P(EachShape, ClosedBasinConservesVolume)
{
    for (int solver : {1, 2}) {
        HydroCase c(GetParam().shape, Ends::ClosedBasin, 6, 3, 600.0, 300.0);
        std::fill(c.H.begin(), c.H.end(), 5.0);
        c.Solver = solver;
        c.DT = 20.0;
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double x, double, double& z, double& u, double& v) {
            z = 0.1 * (x / 600.0 - 0.5);
            u = v = 0.0;
        });
        const std::vector<double> w = c.mesh.shapeIntegrals();
        auto volume = [&] {
            double s = 0;
            for (int n = 1; n <= c.mesh.NN; ++n)
                s += w[n - 1] * (c.level(n) + c.H[n - 1]);
            return s;
        };
        const double v0 = volume();
        double moved = 0.0;
        for (int k = 0; k < 20; ++k) {
            ASSERT_EQ(c.step(), 0);
            for (int n = 1; n <= c.mesh.NN; ++n)
                moved = std::max(moved, std::fabs(c.u(n)));
        }
        EXPECT_GT(moved, 1e-3); // the water did move
        EXPECT_NEAR(volume(), v0, 1e-9 * v0) << "solver " << solver;
        LIBERAMEM();
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, EachShape,
                         ::testing::Values(ShapeName{Shape::Quadrilaterals, "Quadrilaterals"},
                                           ShapeName{Shape::Triangles, "Triangles"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Depth h of uniform flow at speed u on slope S with roughness ks:
// u = C sqrt(h S), C = 18 log10(6 h / ks).
double uniformDepth(double u, double S, double ks)
{
    double lo = 0.1, hi = 50.0;
    for (int k = 0; k < 200; ++k) {
        const double h = 0.5 * (lo + hi);
        const double C = 18.0 * std::log10(6.0 * h / ks);
        (C * std::sqrt(h * S) < u ? lo : hi) = h;
    }
    return 0.5 * (lo + hi);
}

// A sloping channel with a prescribed inflow velocity upstream and the level
// of uniform flow downstream. The step is kept near a Courant number of one
// per node spacing and a modest eddy viscosity damps the wiggles of the
// equal-order elements; neither changes uniform flow.
struct SlopingChannel {
    static constexpr double kLength = 2000.0, kWidth = 200.0, kSlope = 1e-4, kSpeed = 0.6, kRough = 0.05;
    HydroCase c;
    double depth;

    explicit SlopingChannel(Shape shape, int solver = 1)
        : c(shape, Ends::Channel, 10, 3, kLength, kWidth), depth(uniformDepth(kSpeed, kSlope, kRough))
    {
        for (int n = 0; n < c.mesh.NN; ++n)
            c.H[n] = 2.0 + kSlope * c.mesh.X[n];
        c.HANT = c.H;
        c.Solver = solver;
        c.DT = 20.0;
        c.ModoViscosidade = 1;
        std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
        c.setInflow(kSpeed);
        c.setOutletLevel(depth - (2.0 + kSlope * kLength));
    }
    void start()
    {
        ASSERT_EQ(c.preprocess(), 0);
        const double z0 = c.BV1[0];
        c.setState([z0](int, double, double, double& z, double& u, double& v) { z = z0, u = kSpeed, v = 0.0; });
    }
    // Steps until the levels change by less than tol in a step.
    int runToSteadyState(int maxSteps, double tol)
    {
        std::vector<double> before;
        for (int k = 1; k <= maxSteps; ++k) {
            before = c.GRHS;
            if (const int code = c.step(); code != 0)
                return -code;
            double change = 0;
            for (std::size_t m = 0; m < before.size(); ++m)
                change = std::max(change, std::fabs(c.GRHS[m] - before[m]));
            if (change < tol)
                return k;
        }
        return maxSteps + 1;
    }
};

TEST(UniformFlow, ChannelReachesTheChezyDepth)
{
    for (Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
        SlopingChannel ch(shape);
        ch.start();
        const int steps = ch.runToSteadyState(1500, 1e-7);
        ASSERT_GT(steps, 0);
        ASSERT_LE(steps, 1500);
        const ChannelMesh& m = ch.c.mesh;
        for (int i = 4; i <= 2 * m.nx - 4; ++i)
            for (int j = 0; j <= 2 * m.ny; ++j) {
                const int n = m.node(i, j);
                EXPECT_NEAR(ch.c.level(n) + ch.c.H[n - 1], ch.depth, 2e-3 * ch.depth) << i << "," << j;
                EXPECT_NEAR(ch.c.u(n), SlopingChannel::kSpeed, 2e-3) << i << "," << j;
                EXPECT_NEAR(ch.c.v(n), 0.0, 1e-4) << i << "," << j;
            }
        LIBERAMEM();
    }
}

// With rotation a steady along-channel flow leans the surface across the
// channel: g dz/dy = -f U.
TEST(UniformFlow, CoriolisGivesTheGeostrophicTilt)
{
    SlopingChannel ch(Shape::Quadrilaterals);
    const double f = 1e-4;
    std::fill(ch.c.CORIF.begin(), ch.c.CORIF.end(), 0.0);
    ch.start();
    std::fill(ch.c.CORIF.begin(), ch.c.CORIF.end(), f);
    const int steps = ch.runToSteadyState(1500, 1e-9);
    ASSERT_GT(steps, 0);
    ASSERT_LE(steps, 1500);
    const ChannelMesh& m = ch.c.mesh;
    for (int i = 6; i <= 2 * m.nx - 6; i += 2) {
        const int bottom = m.node(i, 0), top = m.node(i, 2 * m.ny);
        const double slope = (ch.c.level(top) - ch.c.level(bottom)) / m.width;
        const double u = ch.c.u(m.node(i, m.ny));
        EXPECT_NEAR(slope, -f * u / ch.c.Gravidade, 0.05 * f * u / ch.c.Gravidade) << "column " << i;
    }
    LIBERAMEM();
}

TEST(Solvers, DirectAndIterativeGiveTheSameSolution)
{
    for (Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
        std::vector<double> result[2];
        for (int solver : {1, 2}) {
            SlopingChannel ch(shape, solver);
            ch.start();
            for (int k = 0; k < 10; ++k)
                ASSERT_EQ(ch.c.step(), 0) << "solver " << solver;
            if (solver == 2) {
                EXPECT_GT(ch.c.NumIteracoes, 0);
            }
            result[solver - 1] = ch.c.GRHS;
            LIBERAMEM();
        }
        EXPECT_TRUE(solutionsAgree(result[0], result[1], 1e-8));
    }
}

// A long channel six cells wide with eddy viscosity and a long time step: the
// direct solver must keep its fill within its storage step after step and
// agree with the iterative solver. The tie order among rows of equal count
// decides the fill here; a poor one exhausted the storage at the fifth step.
TEST(Solvers, DirectSolverKeepsItsFillOnAWideViscousChannel)
{
    std::vector<double> result[2];
    for (int solver : {1, 2}) {
        HydroCase c(Shape::Quadrilaterals, Ends::Channel, 100, 6, 20000.0, 1200.0);
        c.Solver = solver;
        c.DT = 120.0;
        c.ModoViscosidade = 1;
        std::fill(c.EdVis.begin(), c.EdVis.end(), 1.0);
        c.setInflow(0.5);
        c.setOutletLevel(0.0);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.5, v = 0.0; });
        for (int k = 1; k <= 6; ++k)
            ASSERT_EQ(c.step(), 0) << "solver " << solver << " step " << k;
        result[solver - 1] = c.GRHS;
        LIBERAMEM();
    }
    EXPECT_TRUE(solutionsAgree(result[0], result[1], 1e-8));
}

// A non-finite or run-away value anywhere stops the step with code 4; every
// node is examined, not only some of them.
TEST(Divergence, NonFiniteWindAtAnyNodeStopsTheStep)
{
    for (int node : {1, 2, 7, 30}) {
        for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e12}) {
            HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 4, 2, 400.0, 200.0);
            ASSERT_EQ(c.preprocess(), 0);
            c.TipoVento = 1;
            c.Tsx[node - 1] = bad;
            c.Tsx1[node - 1] = bad;
            EXPECT_EQ(c.step(), KELVRA_DIVERGED) << "node " << node << " value " << bad;
            LIBERAMEM();
        }
    }
}

} // namespace
