// Whole steps with vertical profiles through the export: in a uniform
// channel the layered step keeps each interior profile's depth mean on the
// depth-mean velocity of the same step, the profiles have the shape of a
// bed-driven flow and every layered value stays finite; the profile mode
// (Tipo3D = 1) gives profiles whose mean follows the flow.
#include "hydro_case.h"
#include "profile_field.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hydro_test;

namespace {

struct LayeredChannel {
    HydroCase c;
    int NPV;

    LayeredChannel(int tipo3d, int npv, Shape shape = Shape::Quadrilaterals)
        : c(shape, Ends::Channel, 8, 2, 800.0, 100.0), NPV(npv)
    {
        c.Tipo3D = tipo3d;
        c.DT = 10.0;
        c.setInflow(0.3);
        c.setVerticalPoints(npv);
    }
    double& at(std::vector<double>& f, int n, int k) { return profileAt(f, c.mesh.NN, n, k); }
    double mean(std::vector<double>& f, int n) { return profileMean(f, c.mesh.NN, NPV, n); }
};

TEST(LayeredStep, DepthMeanFollowsTheDepthAveragedStep)
{
    for (Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
        LayeredChannel ch(2, 11, shape);
        ASSERT_EQ(ch.c.preprocess(), 0);
        ch.c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
        for (int step = 0; step < 30; ++step) {
            ASSERT_EQ(ch.c.step(), 0) << step;
            for (int n : ch.c.Nim) {
                const double U = ch.c.u(n);
                ASSERT_NEAR(ch.mean(ch.c.U0, n), U, 3e-3 * std::fabs(U) + 1e-9) << "node " << n << " step " << step;
                ASSERT_NEAR(ch.mean(ch.c.V0, n), ch.c.v(n), 3e-3 * std::fabs(U) + 1e-9) << n;
            }
        }
        for (int n : ch.c.Nim) {
            EXPECT_EQ(ch.at(ch.c.U0, n, 1), 0.0);
            EXPECT_GT(ch.at(ch.c.U0, n, ch.NPV), ch.at(ch.c.U0, n, 2)) << n; // slower near the bed
            EXPECT_GT(ch.at(ch.c.U0, n, 2), 0.0);
        }
        for (std::size_t m = 0; m < ch.c.W0.size(); ++m) {
            ASSERT_TRUE(std::isfinite(ch.c.W0[m]));
            ASSERT_TRUE(std::isfinite(ch.c.U0[m]));
            ASSERT_TRUE(std::isfinite(ch.c.V0[m]));
        }
        LIBERAMEM();
    }
}

TEST(ProfileMode, ProfilesFollowTheFlow)
{
    LayeredChannel ch(1, 21);
    ASSERT_EQ(ch.c.preprocess(), 0);
    ch.c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
    for (int step = 0; step < 5; ++step)
        ASSERT_EQ(ch.c.step(), 0);
    for (int n : ch.c.Nim) {
        EXPECT_NEAR(ch.mean(ch.c.U0, n), ch.c.u(n), 0.03 * std::fabs(ch.c.u(n))) << n;
        EXPECT_EQ(ch.at(ch.c.U2, n, 5), ch.at(ch.c.U0, n, 5));
    }
    LIBERAMEM();
}

} // namespace
