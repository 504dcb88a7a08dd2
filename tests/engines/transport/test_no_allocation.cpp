// After the first step of a run a transport step allocates nothing: every
// global allocation of this program is counted around later steps, with most
// processes of the step active.
#include "allocation_counter.h"
#include "brisol_case.h"

#include <gtest/gtest.h>

using namespace brisol_test;

TEST(Allocation, StepsAfterTheFirstAllocateNothing)
{
    for (int method : {0, 1})
        for (bool cohesive : {false, true}) {
            StepCase c(channel(6, 2, 600.0, 200.0));
            c.openBoundaryAt(0.0, 180.0, 5.0, 30.0);
            c.landBoundaryAlong(0.0, -90.0, 1, 1, 2.0);
            c.landBoundaryAlong(200.0, 90.0, 13, 0, 1.0);
            c.everyProcess(cohesive);
            ASSERT_EQ(c.preprocess(), 0);
            c.a.fMetodoSolucao = method;
            c.flow(0.4, 0.05);
            c.conc.assign(c.conc.size(), 1.0);
            c.C1 = c.C2 = c.conc;
            const long start = hydro_test::allocationCount();
            ASSERT_EQ(c.step(10.0, true), 0);
            EXPECT_GT(hydro_test::allocationCount() - start, 0); // the first step creates the arrays
            const long before = hydro_test::allocationCount();
            for (int k = 2; k <= 5; ++k)
                ASSERT_EQ(c.step(10.0 * k, false), 0) << method << cohesive;
            EXPECT_EQ(hydro_test::allocationCount() - before, 0) << "method " << method << " cohesive " << cohesive;
            LIBERAMEMME();
        }
}
