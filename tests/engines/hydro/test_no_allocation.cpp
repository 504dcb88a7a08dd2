// After the first call of a run a time step allocates nothing: every global
// allocation of this program is counted around later steps.
#include "allocation_counter.h"
#include "hydro_case.h"

#include <gtest/gtest.h>

using namespace hydro_test;

namespace {

TEST(Allocation, StepsAfterTheFirstAllocateNothing)
{
    for (int solver : {1, 2}) {
        for (Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
            HydroCase c(shape, Ends::Channel, 6, 2, 600.0, 100.0);
            c.Solver = solver;
            c.EQF = 1;
            c.EFI = -2;
            c.setInflow(0.3);
            ASSERT_EQ(c.preprocess(), 0);
            c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = 0.3, v = 0.0; });
            c.DT = 10.0;
            const long start = allocationCount();
            ASSERT_EQ(c.step(), 0);
            EXPECT_GT(allocationCount() - start, 0); // the first call creates the working arrays
            const long before = allocationCount();
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(c.step(), 0);
            EXPECT_EQ(allocationCount() - before, 0) << "solver " << solver;
            LIBERAMEM();
        }
    }
}

} // namespace
