// After the first call of a run, steps of solution method 1 and steps with
// vertical profiles or the layered mode allocate nothing.
#include "allocation_counter.h"
#include "hydro_case.h"

#include <gtest/gtest.h>

using namespace hydro_test;

namespace {

TEST(Allocation, MethodOneAndLayeredStepsAllocateNothing)
{
    struct Mode {
        int method, tipo3d, npv;
    };
    for (const Mode mode : {Mode{1, 0, 2}, Mode{0, 1, 11}, Mode{0, 2, 11}, Mode{1, 2, 7}}) {
        HydroCase c(Shape::Quadrilaterals, Ends::Channel, 6, 2, 600.0, 100.0);
        c.MetodoSolucao = mode.method;
        c.Tipo3D = mode.tipo3d;
        c.setVerticalPoints(mode.npv);
        c.setInflow(0.3);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
        c.DT = 10.0;
        ASSERT_EQ(c.step(), 0);
        const long before = allocationCount();
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(c.step(), 0);
        EXPECT_EQ(allocationCount() - before, 0) << "method " << mode.method << " Tipo3D " << mode.tipo3d;
        LIBERAMEM();
    }
}

} // namespace
