// Working arrays of the transport step: no allocation after the first step,
// runs of other sizes, release.
#include "allocation_counter.h"
#include "channel_case.h"

#include <gtest/gtest.h>

using sorvel_test::ChannelCase;

namespace {

// The first step may allocate, so the count is taken after it. Several substances with kinetics
// and the filter are switched on to bring their working arrays into the measured steps as well.
TEST(SorvelMemory, LaterStepsAllocateNothing)
{
    ChannelCase c = ChannelCase::straight(50, 25.0, 0.5);
    c.substances = {1, 3, 10, 11};
    c.positions = {1, 2, 3, 4};
    c.setUniform(1, 30.0);
    c.setUniform(2, 22.0);
    c.setUniform(10, 7.0);
    c.args.fnFiltro = 1;
    c.step();
    ASSERT_EQ(c.codErro, 0);
    const long before = hydro_test::allocationCount();
    for (int s = 0; s < 5; ++s) {
        c.step();
        ASSERT_EQ(c.codErro, 0);
    }
    EXPECT_EQ(hydro_test::allocationCount(), before);
    LIBMEMSORVEL();
}

TEST(SorvelMemory, RunsOfOtherSizesGetArraysOfTheirOwn)
{
    // The sizes grow from 5 to 40 and shrink to 12, first with a release after each run, then on
    // top of the arrays left by the previous size. A uniform field with a matching upstream value
    // must stay at 1, so a stale entry shows.
    for (bool release : {true, false}) {
        for (int32_t n : {5, 40, 12}) {
            ChannelCase c = ChannelCase::straight(n, 25.0, 0.5);
            c.setUniform(13, 1.0);
            c.upstream.assign(static_cast<std::size_t>(n), 1.0);
            for (int s = 0; s < 3; ++s) {
                c.step();
                ASSERT_EQ(c.codErro, 0) << "n " << n;
            }
            EXPECT_NEAR(c.conc(13, n / 2), 1.0, 1e-9) << "n " << n;
            if (release)
                LIBMEMSORVEL();
        }
    }
    LIBMEMSORVEL();
    // Releasing a second time, with nothing left to free, must do no harm.
    LIBMEMSORVEL();
}

TEST(SorvelMemory, OutOfMemoryAtTheFirstStepRefusesTheCall)
{
    ChannelCase c = ChannelCase::straight(20, 25.0, 0.5);
    c.setUniform(13, 1.0);
    const auto before = c.cc0;
    {
        // The failure lasts only for this block; the copy and the checks stay outside because they
        // may allocate too. The same first call then succeeds, so the failed one left nothing half
        // built behind.
        hydro_test::FailingAllocations failing;
        c.call(13, true);
    }
    EXPECT_EQ(c.codErro, SORVEL_REFUSED);
    EXPECT_EQ(c.cc0, before);
    c.call(13, true);
    EXPECT_EQ(c.codErro, 0);
    LIBMEMSORVEL();
}

} // namespace
