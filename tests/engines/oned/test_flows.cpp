// Whole runs through the library: a Y network at rest stays at rest, uniform
// flow in a sloping rectangular channel reaches its normal depth, and the
// discharges entering a Y network's branches meet at the junction.
#include "network_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace oned_test;

namespace {

// Filters as transient runs use them: one pass every third step, weight 0.5.
void transientFilters(Network& net)
{
    net.filtroElev = net.filtroVazao = -3;
    net.forcaElev = net.forcaVazao = 0.5;
}

// Inflows ramped in linearly over the first 30 minutes.
double ramp(const Network& net)
{
    return std::min(1.0, (net.steps + 1) * net.dt / 1800.0);
}

} // namespace

TEST(PradunFlows, StillWaterInAYNetworkStaysAtRest)
{
    for (bool reversed : {false, true}) {
        YNetwork y = makeY(reversed, 0.0, 1.0);
        Network& net = y.net;
        transientFilters(net);
        net.filtroElev = net.filtroVazao = 1;
        for (int i = 0; i < 100; ++i) {
            net.step();
            ASSERT_EQ(PRADUNSTATUS(), PRADUN_OK) << "step " << i + 1;
        }
        for (int32_t k = 1; k <= net.n; ++k) {
            EXPECT_NEAR(net.EF[k - 1], 1.0, 1e-10) << "section " << k << (reversed ? " (reversed)" : "");
            EXPECT_NEAR(net.UF[k - 1], 0.0, 1e-10) << "section " << k << (reversed ? " (reversed)" : "");
        }
    }
}

TEST(PradunFlows, UniformFlowReachesNormalDepth)
{
    const double depth = 3.3103, slope = 1e-4;
    // downstream = false: x grows upstream from the open boundary; true: x
    // grows downstream from the upstream end.
    for (bool downstream : {false, true}) {
        Network net;
        std::vector<double> xs;
        std::vector<std::vector<ProfilePoint>> profiles;
        for (int i = 0; i <= 20; ++i) {
            xs.push_back(100.0 * i);
            profiles.push_back(rectangle(10.0, slope * 100.0 * (downstream ? 20 - i : i), 0.05));
        }
        const int32_t first = net.addReach(xs, downstream ? 6 : 1, downstream ? 1 : 6, profiles), last = first + 20;
        const int32_t open = downstream ? last : first, upstream = downstream ? first : last;
        const double sign = downstream ? 1.0 : -1.0;
        net.openBoundary(open, depth);
        std::vector<double> h(net.n);
        for (int32_t k = 1; k <= net.n; ++k)
            h[k - 1] = net.deepestBed(k) + depth;
        net.setState(h, std::vector<double>(net.n, 0.0));
        transientFilters(net);
        for (int i = 0; i < 360; ++i) {
            net.qf[upstream - 1] = sign * 20.0 * ramp(net);
            net.step();
            ASSERT_EQ(PRADUNSTATUS(), PRADUN_OK) << "step " << i + 1;
        }
        for (int32_t k = 1; k <= net.n; ++k) {
            EXPECT_NEAR(net.EF[k - 1] - net.deepestBed(k), depth, 0.005) << "section " << k << ", " << downstream;
            EXPECT_NEAR(net.VAZFIL[k - 1], sign * 20.0, 0.02) << "section " << k << ", " << downstream;
        }
    }
}

TEST(PradunFlows, BranchDischargesMeetAtTheJunction)
{
    for (bool reversed : {false, true}) {
        YNetwork y = makeY(reversed, 0.0, 2.0);
        Network& net = y.net;
        transientFilters(net);
        // Water enters at the upstream ends and flows to the open boundary.
        const double towardsOpen = reversed ? 1.0 : -1.0;
        for (int i = 0; i < 720; ++i) {
            net.qf[y.upstreamA - 1] = towardsOpen * 3.0 * ramp(net);
            net.qf[y.upstreamB - 1] = towardsOpen * 2.0 * ramp(net);
            net.step();
            ASSERT_EQ(PRADUNSTATUS(), PRADUN_OK) << "step " << i + 1;
        }
        const char* layout = reversed ? "confluence layout" : "bifurcation layout";
        EXPECT_NEAR(net.VAZFIL[y.branchA - 1], towardsOpen * 3.0, 0.015) << layout;
        EXPECT_NEAR(net.VAZFIL[y.branchB - 1], towardsOpen * 2.0, 0.010) << layout;
        EXPECT_NEAR(net.VAZFIL[y.junction - 1], towardsOpen * 5.0, 0.025) << layout;
        EXPECT_NEAR(net.VAZFIL[y.open - 1], towardsOpen * 5.0, 0.025) << layout;
        const double levels[3] = {net.EF[y.junction - 1], net.EF[y.branchA - 1], net.EF[y.branchB - 1]};
        EXPECT_LT(*std::max_element(levels, levels + 3) - *std::min_element(levels, levels + 3), 1e-3) << layout;
    }
}
