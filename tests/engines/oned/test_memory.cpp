// Working memory of the step: nothing allocated after a run's first step, a
// larger run after a smaller one, release twice, and running out of memory.
#include "allocation_counter.h"
#include "network_case.h"

#include <gtest/gtest.h>

using namespace oned_test;

namespace {

Network reach(int sections)
{
    Network net;
    std::vector<double> xs;
    for (int i = 0; i < sections; ++i)
        xs.push_back(50.0 * i);
    net.addReach(xs, 1, 6, {rectangle(8.0, 0.0)});
    net.openBoundary(1, 1.5);
    net.rest(1.5);
    net.qf[sections - 1] = -4.0;
    net.filtroElev = net.filtroVazao = -2;
    return net;
}

} // namespace

TEST(PradunMemory, LaterStepsAllocateNothing)
{
    YNetwork y = makeY(false, 0.0, 2.0);
    y.net.qf[y.upstreamA - 1] = -3.0;
    y.net.filtroElev = y.net.filtroVazao = 1;
    y.net.step();
    const long before = hydro_test::allocationCount();
    for (int i = 0; i < 20; ++i)
        y.net.step();
    EXPECT_EQ(hydro_test::allocationCount(), before);
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_OK);
}

TEST(PradunMemory, ALargerRunAfterASmallerOne)
{
    // The same larger run alone, and after a smaller run in the same process.
    Network alone = reach(40);
    LIBMEMPRADUN();
    for (int i = 0; i < 10; ++i)
        alone.step();
    Network small = reach(4), large = reach(40);
    for (int i = 0; i < 10; ++i)
        small.step();
    for (int i = 0; i < 10; ++i)
        large.step();
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_OK);
    EXPECT_EQ(large.EF, alone.EF);
    EXPECT_EQ(large.VAZFIL, alone.VAZFIL);
    // And back to the small one, after releasing twice.
    LIBMEMPRADUN();
    LIBMEMPRADUN();
    Network again = reach(4);
    for (int i = 0; i < 10; ++i)
        again.step();
    EXPECT_EQ(again.EF, small.EF);
}

TEST(PradunMemory, OutOfMemoryChangesNothing)
{
    LIBMEMPRADUN();
    Network net = reach(30);
    const Network before = net;
    {
        hydro_test::FailingAllocations failing;
        net.step();
    }
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_OUT_OF_MEMORY);
    EXPECT_EQ(net.EF, before.EF);
    EXPECT_EQ(net.E1, before.E1);
    EXPECT_EQ(net.UF, before.UF);
    EXPECT_EQ(net.VAZFIL, before.VAZFIL);
    // A later step without arrays is refused; the next first step runs.
    net.args(false).callWith(PRADUNMC);
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_REFUSED);
    net.steps = 0;
    net.step();
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_OK);
}
