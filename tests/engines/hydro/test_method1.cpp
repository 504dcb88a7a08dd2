// Whole steps of solution method 1 (collocation at the element nodes):
// still water stays still, a wind set-up in a closed basin holds the slope
// tau / (rho g h) and is reached from rest in the downwind direction.
#include "hydro_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace hydro_test;

namespace {

class MethodOne : public ::testing::TestWithParam<Shape> {
protected:
    void TearDown() override { LIBERAMEM(); }
};

// A flat basin of depth H under a steady wind stress tau (per unit density)
// along x, pre-processed for method 1; returns the pre-processing code.
int prepareWindBasin(HydroCase& c, double H, double tau)
{
    std::fill(c.H.begin(), c.H.end(), H);
    c.MetodoSolucao = 1;
    c.TipoVento = 1;
    c.DT = 10.0;
    const int code = c.preprocess();
    std::fill(c.Tsx.begin(), c.Tsx.end(), tau);
    std::fill(c.Tsx1.begin(), c.Tsx1.end(), tau);
    return code;
}

TEST_P(MethodOne, StillWaterStaysStill)
{
    for (int solver : {1, 2}) {
        HydroCase c(GetParam(), Ends::ClosedBasin, 4, 3, 400.0, 300.0);
        for (int n = 0; n < c.mesh.NN; ++n)
            c.H[n] = 3.0 + 0.002 * c.mesh.X[n] - 0.001 * c.mesh.Y[n];
        std::fill(c.EdVis.begin(), c.EdVis.end(), 0.5);
        c.Sfwx = c.Sfwy = 0.5;
        c.Solver = solver;
        c.MetodoSolucao = 1;
        std::fill(c.CORIF.begin(), c.CORIF.end(), 1e-4);
        ASSERT_EQ(c.preprocess(), 0);
        std::fill(c.CORIF.begin(), c.CORIF.end(), 1e-4);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.3, u = v = 0.0; });
        for (int k = 0; k < 5; ++k)
            ASSERT_EQ(c.step(), 0) << "solver " << solver;
        // Round-off only: the collocated second derivatives of the viscous
        // terms make the system less well conditioned than method 0's.
        for (int n = 1; n <= c.mesh.NN; ++n) {
            EXPECT_NEAR(c.level(n), 0.3, 1e-10) << n << " solver " << solver;
            EXPECT_NEAR(c.u(n), 0.0, 1e-10) << n;
            EXPECT_NEAR(c.v(n), 0.0, 1e-10) << n;
        }
        LIBERAMEM();
    }
}

// Steady wind set-up over a flat bed: g d(zeta)/dx = Tsx / (H + zeta), so
// (H + zeta)^2 grows linearly along the wind. Started on that surface the
// water stays at rest; a wind a thousand times too weak would let the
// surface fall back.
TEST_P(MethodOne, WindSetUpHoldsItsSlope)
{
    const double H = 2.0, L = 1000.0, g = 9.81, tau = 1e-4; // tau: stress per unit density
    HydroCase c(GetParam(), Ends::ClosedBasin, 8, 2, L, 200.0);
    ASSERT_EQ(prepareWindBasin(c, H, tau), 0);
    const double base = (H - tau * L / (2 * g * H)) * (H - tau * L / (2 * g * H));
    auto steady = [&](double x) { return std::sqrt(base + 2.0 * tau * x / g) - H; };
    c.setState([&](int, double x, double, double& z, double& u, double& v) { z = steady(x), u = v = 0.0; });
    const double rise = steady(L) - steady(0.0);
    ASSERT_NEAR(rise, tau * L / (g * H), 0.01 * rise);
    for (int k = 0; k < 60; ++k)
        ASSERT_EQ(c.step(), 0) << k;
    double worstLevel = 0.0, worstSpeed = 0.0;
    for (int n = 1; n <= c.mesh.NN; ++n) {
        worstLevel = std::max(worstLevel, std::fabs(c.level(n) - steady(c.mesh.X[n - 1])));
        worstSpeed = std::max(worstSpeed, std::hypot(c.u(n), c.v(n)));
    }
    EXPECT_LT(worstLevel, 0.02 * rise);
    EXPECT_LT(worstSpeed, 1e-4);
}

// From rest the wind pushes the water downwind: the level rises at the
// downwind end and falls at the upwind end, by the set-up's order.
TEST_P(MethodOne, WindSetUpFromRestIsDownwind)
{
    const double H = 2.0, L = 1000.0, g = 9.81, tau = 1e-4;
    HydroCase c(GetParam(), Ends::ClosedBasin, 8, 2, L, 200.0);
    ASSERT_EQ(prepareWindBasin(c, H, tau), 0);
    // A quarter of the basin's seiche period 2 L / sqrt(g H).
    const int steps = static_cast<int>(0.25 * 2 * L / std::sqrt(g * H) / c.DT);
    double meanU = 0.0;
    for (int k = 0; k < steps; ++k) {
        ASSERT_EQ(c.step(), 0);
        meanU = c.u(c.mesh.node(c.mesh.nx, c.mesh.ny));
    }
    const ChannelMesh& m = c.mesh;
    const double down = c.level(m.node(2 * m.nx, m.ny)), up = c.level(m.node(0, m.ny));
    const double rise = tau * L / (g * H);
    EXPECT_GT(meanU, 0.0);
    EXPECT_GT(down, 0.3 * rise);
    EXPECT_LT(up, -0.3 * rise);
    EXPECT_LT(down - up, 4.0 * rise);
}

// Flow along a channel on a rotating earth (f > 0) is turned to its right:
// the level rises on the right bank (y = 0) towards the geostrophic slope
// d(zeta)/dy = -f U / g.
TEST_P(MethodOne, CoriolisTurnsTheFlowToTheRight)
{
    const double f = 1e-4, U = 0.3;
    HydroCase c(GetParam(), Ends::Channel, 8, 2, 800.0, 100.0);
    c.MetodoSolucao = 1;
    c.DT = 10.0;
    c.setInflow(U);
    ASSERT_EQ(c.preprocess(), 0);
    std::fill(c.CORIF.begin(), c.CORIF.end(), f);
    c.setState([&](int, double, double, double& z, double& u, double& v) { z = 0.0, u = U, v = 0.0; });
    for (int k = 0; k < 30; ++k)
        ASSERT_EQ(c.step(), 0) << k;
    const ChannelMesh& m = c.mesh;
    const double geostrophic = f * U / c.Gravidade;
    for (int i = 4; i <= 2 * m.nx - 4; i += 2) {
        const double slope = (c.level(m.node(i, 2 * m.ny)) - c.level(m.node(i, 0))) / m.width;
        EXPECT_LT(slope, -0.1 * geostrophic) << "column " << i;
        EXPECT_GT(slope, -3.0 * geostrophic) << "column " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MethodOne, ::testing::Values(Shape::Quadrilaterals, Shape::Triangles));

} // namespace
