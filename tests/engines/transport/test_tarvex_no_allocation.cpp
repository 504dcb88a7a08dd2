// After the first call of a run the water-quality step allocates nothing:
// every global allocation of this program is counted around later steps,
// with boundaries, sources, internal conditions, absorption and the filter on.
#include "allocation_counter.h"
#include "tarvex_case.h"

#include <gtest/gtest.h>

using namespace tarvex_test;
using transport_test::channel;

TEST(WaterQualityAllocation, StepsAfterTheFirstAllocateNothing)
{
    for (int method : {0, 1}) {
        WqCase c(channel(6, 2, 600.0, 200.0), {2, 3, 4, 10, 11, 12});
        c.openBoundaryAt(0.0, 180.0, 5.0, 1200.0);
        c.landBoundaryAlong(0.0, -90.0, 1, 1);
        c.landBoundaryAlong(200.0, 90.0, 13, 0);
        ASSERT_EQ(c.prepare(), 0);
        c.a.METODOSOLUCAO = method;
        c.a.CONFIL = -2.0;
        c.a.COMCINT = 1;
        c.NCI = {20, 21, 22};
        c.PNCI = {0.5, 0.5, 0.0};
        c.LISTA = {30};
        c.COEFABSOR = {0.5};
        c.CONCABS = {1.0};
        c.a.COMABSORCAO = 1;
        c.CNF = {25, 3.0, 2.0, 0, 0, 0, 0, 0};
        c.a.KMCOD = 0.1;
        c.flow(0.4, 0.05);
        const long start = hydro_test::allocationCount();
        ASSERT_EQ(c.stepAll(600.0, true), 0);
        EXPECT_GT(hydro_test::allocationCount() - start, 0); // the first call creates the arrays
        const long before = hydro_test::allocationCount();
        for (int k = 2; k <= 5; ++k)
            ASSERT_EQ(c.stepAll(600.0 * k, false), 0) << method;
        EXPECT_EQ(hydro_test::allocationCount() - before, 0) << "method " << method;
        LIBERAMQA();
    }
}
