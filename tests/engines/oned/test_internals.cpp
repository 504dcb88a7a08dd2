// Stages of the step through the engine's static core: stencil weights,
// filter pass counts, the junction discharge balance and the friction law.
#include "network_case.h"
#include "pradun_state.h"
#include "pradun_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace oned_test;
using namespace corvane::pradun;

namespace {

// One step through the static core (its own working arrays).
void coreStep(Network& net)
{
    const PradunPradunmcArgs a = net.args(net.steps == 0);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(argumentsValid(a, state()));
    // Arrays are allocated on a run's first step only, and later steps reuse them. They stay in
    // the shared state, where the tests read weights, friction and right-hand side.
    if (a.primeiroPasso == 1)
        ALOCAPRADUN(a.NumSecoes);
    runStep(a, state());
    ++net.steps;
}

} // namespace

// Unequal spacings of 100 and 150 m tell the three weight formulas apart. At the middle section
// they give -0.006, 0.00333 and 0.00267: their sum is 0, and applied to x squared they yield 200,
// which is 2 times 100.
TEST(PradunStages, StencilWeightsDifferentiateQuadraticsOnAThreeSectionReach)
{
    Network net;
    const std::vector<double> xs{0.0, 100.0, 250.0};
    net.addReach(xs, 1, 6, {rectangle(10.0, 0.0)});
    net.openBoundary(1, 2.0);
    net.rest(2.0);
    coreStep(net);
    const PradunState& s = state();
    const double h1 = 100.0, h2 = 150.0;
    // Forward at the first, central at the second, backward at the third.
    const double expected[3][3] = {
        {-(2 * h1 + h2) / (h1 * (h1 + h2)), (h1 + h2) / (h1 * h2), -h1 / (h2 * (h1 + h2))},
        {-h2 / (h1 * (h1 + h2)), (h2 - h1) / (h1 * h2), h1 / (h2 * (h1 + h2))},
        {h2 / (h1 * (h1 + h2)), -(h1 + h2) / (h1 * h2), (h1 + 2 * h2) / (h2 * (h1 + h2))},
    };
    for (int k = 0; k < 3; ++k) {
        // All three sections share the stencil 1, 2, 3, so weight j belongs to position xs[j]
        // whichever section is being differentiated.
        const double d[3] = {s.d1[k], s.d2[k], s.d3[k]};
        double constant = 0.0, linear = 0.0, quadratic = 0.0;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(d[j], expected[k][j], 1e-15) << "section " << k + 1 << ", weight " << j + 1;
            constant += d[j];
            linear += d[j] * xs[j];
            quadratic += d[j] * xs[j] * xs[j];
        }
        EXPECT_NEAR(constant, 0.0, 1e-15);
        EXPECT_NEAR(linear, 1.0, 1e-12);
        EXPECT_NEAR(quadratic, 2 * xs[k], 1e-9) << "section " << k + 1;
    }
    // The state outlives the test, so its arrays are released for the next one.
    corvane::pradun::LIBMEMPRADUN();
}

// A positive switch is the number of passes in every step. A negative one gives a single pass at
// the first step and then at every so many steps: -3 filters at steps 1, 4 and 7.
TEST(PradunStages, FilterPassesBySwitch)
{
    struct Case {
        int32_t sw;
        std::vector<int32_t> passes; // steps 1, 2, ...
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {2, {2, 2, 2, 2}},
        {-1, {1, 1, 1, 1}},
        {-3, {1, 0, 0, 1, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // The first-step flag has to restart the count, otherwise this value would shift the
        // pattern of the negative switches.
        int32_t counter = 77; // whatever an earlier run left
        for (std::size_t i = 0; i < c.passes.size(); ++i)
            EXPECT_EQ(filterPasses(c.sw, i == 0, counter), c.passes[i]) << "switch " << c.sw << ", step " << i + 1;
    }
}

// Inflows are kept and outflows are adjusted to carry their sum. With 5 entering and branches
// leaving at 1 and 3, the outflow is scaled by 5/4 to 1.25 and 3.75. Without both an inflow and an
// outflow there is nothing to adjust, apart from the all-still case that is zeroed.
TEST(PradunStages, JunctionDischargesBalance)
{
    // Bifurcation layout: x grows upstream; the junction section 5 ends the
    // main reach, 6 and 11 begin the branches. Flow into the junction is
    // +x at section 5 and -x at sections 6 and 11.
    struct Case {
        std::string what;
        double q5, q6, q11; // discharges before
        double e5, e6, e11; // after
    };
    const Case cases[] = {
        {"branches bring 3 and 2, the main reach leaves", -4.0, -3.0, -2.0, -5.0, -3.0, -2.0},
        {"main and branch B bring 3 and 2, branch A leaves", 3.0, 4.0, -2.0, 3.0, 5.0, -2.0},
        {"main and branch A bring 3 and 2, branch B leaves", 3.0, -2.0, 4.7, 3.0, -2.0, 5.0},
        {"main reach brings 5, both branches leave", 5.0, 1.0, 3.0, 5.0, 1.25, 3.75},
        {"everything leaves: nothing to balance", -1.0, 2.0, 3.0, -1.0, 2.0, 3.0},
        {"main reach leaves, branches still", -1.0, 0.0, 0.0, -1.0, 0.0, 0.0},
        {"main reach still, both branches bring water", 0.0, -3.0, -2.0, 0.0, -3.0, -2.0},
        {"main reach leaves, one branch brings, one still", -4.0, -2.0, 0.0, -2.0, -2.0, 0.0},
        {"all still, flow left in the main reach's stencil", 3e-7, 1e-11, -5e-12, 3e-7, 1e-11, -5e-12},
        {"all still and nothing around: zeroed", 1e-11, 1e-11, -5e-12, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        YNetwork y = makeY(false, 0.0, 2.0);
        Network& net = y.net;
        // A real step first fills the areas and working arrays that the balance needs; its
        // discharges are then replaced.
        coreStep(net);
        // Neighbouring sections must be zero too, since the last two cases differ by whether flow
        // remains around the junction.
        std::fill(net.VAZFIL.begin(), net.VAZFIL.end(), 0.0);
        net.VAZFIL[4] = c.q5;
        net.VAZFIL[5] = c.q6;
        net.VAZFIL[10] = c.q11;
        const PradunPradunmcArgs a = net.args(false);
        StepContext ctx(a, state());
        balanceJunctions(ctx);
        EXPECT_NEAR(net.VAZFIL[4], c.e5, 1e-12) << c.what;
        EXPECT_NEAR(net.VAZFIL[5], c.e6, 1e-12) << c.what;
        EXPECT_NEAR(net.VAZFIL[10], c.e11, 1e-12) << c.what;
        // A changed discharge carries its velocity along.
        const double before[3] = {c.q5, c.q6, c.q11};
        const int32_t sections[3] = {5, 6, 11};
        for (int i = 0; i < 3; ++i) {
            const int32_t k = sections[i];
            // Unknowns alternate level and velocity, so the velocity of section 5 is rhs[9].
            // Sections whose discharge was left alone are not checked.
            if (net.VAZFIL[k - 1] != before[i]) {
                EXPECT_NEAR(state().rhs[2 * k - 1], net.VAZFIL[k - 1] / net.AHF[k - 1], 1e-12)
                    << c.what << ": velocity of section " << k;
            }
        }
    }
    corvane::pradun::LIBMEMPRADUN();
}

// With the coefficient held at 10, a velocity of 0.4 m/s and a radius of 0.833 m give a friction
// term of 9.81 * 0.4 / (100 * 0.833) = 0.0471.
TEST(PradunStages, ChezyCoefficientNeverBelowTenOnAVeryRoughBed)
{
    Network net;
    net.addReach({0.0, 100.0, 200.0}, 1, 6, {rectangle(10.0, 0.0, 5.0)});
    net.openBoundary(1, 1.0);
    // The velocity must not be zero, or the friction term would vanish whatever the coefficient.
    net.rest(1.0, 0.4);
    coreStep(net);
    const double radius = 10.0 / 12.0; // 10 m x 1 m with its two walls
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(state().friction[k], net.g * 0.4 / (10.0 * 10.0 * radius), 1e-10) << "section " << k + 1;
    corvane::pradun::LIBMEMPRADUN();
}
