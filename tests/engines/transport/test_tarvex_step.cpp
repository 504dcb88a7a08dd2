// Whole water-quality steps through the exports of libTarvex.so on generated
// channels, under both solution methods and both integration rules.
#include "tarvex_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tarvex_test;
using transport_test::channel;

namespace {

struct Variant {
    int method, rule;
    bool triangles;
};

// Method 1 is paired with rule 0 alone, on both element shapes. Tests that need a single variant
// take the first entry, so its place in the table matters.
const Variant kVariants[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {0, 0, true}, {0, 1, true}, {1, 0, true}};

std::string name(const Variant& v)
{
    return "method " + std::to_string(v.method) + " rule " + std::to_string(v.rule) +
           (v.triangles ? " triangles" : " quadrilaterals");
}

// A channel without open or land boundaries, so nothing enters through its sides. The check is an
// EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
WqCase closedChannel(const Variant& v, std::vector<int32_t> active)
{
    WqCase c(channel(4, 2, 400.0, 100.0, v.triangles), std::move(active));
    c.a.METODOSOLUCAO = v.method;
    c.a.MODOINT = v.rule;
    EXPECT_EQ(c.prepare(), 0);
    return c;
}

} // namespace

// With no gradient, flow and dispersion must cancel out at every node. A drift from the starting
// value of 30 would point to an imbalance between the assembled terms.
TEST(WaterQualityStep, SalinityAloneKeepsAUniformFieldUniform)
{
    for (const Variant& v : kVariants) {
        WqCase c = closedChannel(v, {1});
        c.flow(0.3, 0.1);
        for (int s = 1; s <= 3; ++s)
            ASSERT_EQ(c.stepAll(600.0 * s, s == 1), 0) << name(v);
        for (int i = 1; i <= c.mesh.NN; ++i)
            ASSERT_NEAR(c.conc(i, 1), 30.0, 1e-9) << name(v) << " node " << i;
        // The library keeps its arrays between calls, so they are released before the next variant
        // is run.
        LIBERAMQA();
    }
}

// Constituent 9 alone is active, so oxygen stays at 8 and the rate k is the same in all three
// steps. Each implicit step divides the value by 1 + k DT, starting from 2.
TEST(WaterQualityStep, UniformFirstOrderDecayFollowsTheImplicitRate)
{
    // BOD without algae: K = -BETA2 DO/(DO + BETA3) - ALFA2 (1 - CONT11)/H per day.
    for (const Variant& v : kVariants) {
        WqCase c = closedChannel(v, {9});
        // Zero values of 11 and 5 and a temperature of 20 remove the other influences on the rate,
        // so the short formula for k is enough.
        c.fill(11, 0.0);
        c.fill(5, 0.0);
        c.a.TMAXAR = c.a.TMINAR = 20.0;
        c.fill(2, 20.0);
        const double k = (c.a.BETA2 * 8.0 / (8.0 + c.a.BETA3) + c.a.ALFA2 * (1.0 - c.a.CONT11) / 2.0) / 86400.0;
        double expected = 2.0;
        for (int s = 1; s <= 3; ++s) {
            ASSERT_EQ(c.stepAll(600.0 * s, s == 1), 0) << name(v);
            expected /= 1.0 + k * c.a.DT;
        }
        for (int i = 1; i <= c.mesh.NN; ++i)
            ASSERT_NEAR(c.conc(i, 9), expected, 1e-9 * expected) << name(v) << " node " << i;
        LIBERAMQA();
    }
}

// Every node gets a source with the value 10, so the field stays uniform and transport plays no
// part. Sixty steps of 600 must bring the starting 30 to within 1e-3 of 10.
TEST(WaterQualityStep, RelaxationSourceReachesItsValue)
{
    for (const Variant& v : kVariants) {
        WqCase c = closedChannel(v, {1});
        for (int i = 1; i <= c.mesh.NN; ++i) {
            const double row[8] = {double(i), 10.0, 2.0, 0, 0, 0, 0, 0};
            c.CNF.insert(c.CNF.end(), row, row + 8);
        }
        // Column-major NNFONTE x 8.
        std::vector<double> cm(c.CNF.size());
        const int n = c.mesh.NN;
        // The rows were appended one source after another, but the engine reads column by column:
        // entry (j, col) moves from j * 8 + col to col * n + j.
        for (int j = 0; j < n; ++j)
            for (int col = 0; col < 8; ++col)
                cm[static_cast<std::size_t>(col * n + j)] = c.CNF[static_cast<std::size_t>(j * 8 + col)];
        c.CNF = cm;
        for (int s = 1; s <= 60; ++s)
            ASSERT_EQ(c.stepAll(600.0 * s, s == 1), 0) << name(v);
        for (int i = 1; i <= c.mesh.NN; ++i)
            ASSERT_NEAR(c.conc(i, 1), 10.0, 1e-3) << name(v) << " node " << i;
        LIBERAMQA();
    }
}

// The active list is out of numerical order on purpose of the check: the shift of the history must
// not depend on a constituent's place in it. Constituent 3 starts with 4.0 now and 3.5 before, and
// its C1 must be exactly 4.0 after the step.
TEST(WaterQualityStep, EveryActiveConstituentGetsTheSameHistoryLevels)
{
    WqCase c = closedChannel(kVariants[0], {10, 3, 11});
    // Values that change in time: C2 and C1 differ from the current values.
    for (int k : {3, 10, 11, 4})
        for (int i = 1; i <= c.mesh.NN; ++i) {
            c.conc(i, k) = 1.0 + k;
            c.c1(i, k) = 0.5 + k;
        }
    const std::vector<double> before = c.CONC;
    ASSERT_EQ(c.stepAll(600.0, true), 0);
    const int n = c.mesh.NN;
    for (int k : {3, 10, 11})
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(c.c1(i, k), before[static_cast<std::size_t>((k - 1) * n + i - 1)]) << k;
    // Nitrate is not active: its history is left alone.
    EXPECT_EQ(c.c1(1, 4), 0.5 + 4);
    LIBERAMQA();
}

// The flow enters at x = 0, where the boundary faces 180 degrees. With a ramp length of 0 the full
// value 35 must hold after the first step, although the water inside starts at 30.
TEST(WaterQualityStep, OpenBoundaryInflowTakesTheBoundaryValue)
{
    for (const Variant& v : kVariants) {
        WqCase c(channel(4, 2, 400.0, 100.0, v.triangles), {1});
        c.a.METODOSOLUCAO = v.method;
        c.openBoundaryAt(0.0, 180.0, 35.0, 0.0);
        ASSERT_EQ(c.prepare(), 0);
        c.flow(0.5, 0.0);
        ASSERT_EQ(c.stepAll(600.0, true), 0) << name(v);
        for (int32_t n : c.NBV1)
            EXPECT_NEAR(c.conc(n, 1), 35.0, 1e-9) << name(v);
        LIBERAMQA();
    }
}

// The upper bound of 25 lies below the starting 30, so the whole field must end at exactly 25.
// Values of 1e-25 must end at exactly 0 and not merely near it.
TEST(WaterQualityStep, ValuesEndWithinTheBoundsAndTinyOnesAtZero)
{
    WqCase c = closedChannel(kVariants[0], {1});
    c.a.AMAXC = 25.0;
    ASSERT_EQ(c.stepAll(600.0, true), 0);
    for (int i = 1; i <= c.mesh.NN; ++i)
        EXPECT_EQ(c.conc(i, 1), 25.0);
    c.fill(1, 1e-25);
    ASSERT_EQ(c.stepAll(1200.0, false), 0);
    for (int i = 1; i <= c.mesh.NN; ++i)
        EXPECT_EQ(c.conc(i, 1), 0.0);
    LIBERAMQA();
}

// A tolerance of 1e-300 is far below the rounding error of doubles near 1e6, so the solver cannot
// meet it. The step must still report its iterations and leave finite values behind.
TEST(WaterQualityStep, AFailingSolveReturnsItsCodeWithTheSolversValues)
{
    WqCase c = closedChannel(kVariants[0], {1});
    for (int i = 1; i <= c.mesh.NN; ++i)
        c.conc(i, 1) = c.c1(i, 1) = 1e6 * (1.0 + std::sin(0.7 * i));
    c.C2 = c.C1;
    c.flow(0.8, 0.3);
    c.a.TOLCONV = 1e-300;
    c.a.NTERMOS = 0;
    c.a.TOLPERM = 1e300;
    const int32_t code = c.stepAll(600.0, true);
    EXPECT_EQ(code, TARVEX_GMRES_NO_CONVERGENCE);
    EXPECT_GT(c.NUMITER, 0);
    for (int i = 1; i <= c.mesh.NN; ++i)
        ASSERT_TRUE(std::isfinite(c.conc(i, 1)));
    LIBERAMQA();
}

// The library holds one set of arrays for the whole process. The first call of b resizes it, after
// which a continuing call of a no longer matches and must fail instead of writing past the arrays.
TEST(WaterQualityStep, RunsOnTwoMeshesAndALaterCallWithOtherSizesFails)
{
    WqCase a = closedChannel(kVariants[0], {1, 2});
    ASSERT_EQ(a.stepAll(600.0, true), 0);
    // A second run without the release: its first call takes arrays of its own size.
    WqCase b(channel(6, 3, 600.0, 150.0), {1, 2, 10});
    b.a.METODOSOLUCAO = 1;
    ASSERT_EQ(b.prepare(), 0);
    for (int s = 1; s <= 2; ++s)
        ASSERT_EQ(b.stepAll(600.0 * s, s == 1), 0);
    EXPECT_EQ(a.step(1, 1200.0, false), TARVEX_INTERNAL_FAILURE);
    LIBERAMQA();
    // Releasing twice must do no harm. After it, a call that is not marked as the first finds no
    // arrays and has to fail as well.
    LIBERAMQA();
    EXPECT_EQ(a.step(1, 1200.0, false), TARVEX_INTERNAL_FAILURE);
}

// The smallest system the generator can give, with one corner at 40 to make the field uneven, so
// that the solver has real work to do.
TEST(WaterQualityStep, OneElementMeshesSolve)
{
    for (bool triangles : {false, true}) {
        WqCase c(channel(1, 1, 100.0, 100.0, triangles), {1});
        ASSERT_EQ(c.prepare(), 0);
        c.flow(0.2, 0.0);
        c.conc(1, 1) = c.c1(1, 1) = 40.0;
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(c.stepAll(600.0 * s, s == 1), 0) << c.mesh.NN << " nodes";
        LIBERAMQA();
    }
}

// While the condition holds, node 3 takes 0.9 of the 20 at B and 0.1 of the surrounding 10, which
// is 19. With the level at A lowered to 0, which is not above 0.5, the node must come out more
// than 1 away from that.
TEST(WaterQualityStep, ALevelControlledConditionHoldsOnlyWhileItsTestDoes)
{
    WqCase c(channel(2, 1, 200.0, 100.0), {1});
    c.landBoundaryAlong(0.0, -90.0, 0, 0);
    ASSERT_EQ(c.prepare(), 0);
    const int32_t n = 3, A = 11, B = 15;
    c.fill(1, 10.0);
    // B gets its value at all three time levels, so the history agrees with the current field.
    // Constituent 1 fills the first column, so the node number alone is the index.
    for (auto* f : {&c.CONC, &c.C1, &c.C2})
        (*f)[B - 1] = 20.0;
    c.a.COMCINT = 1;
    c.NCI = {n, A, B};
    c.PNCI = {100.0, 0.0, 0.5}; // while the level at A is above 0.5 and above B
    c.ELE[A - 1] = c.ELEOLD[A - 1] = 1.0;
    ASSERT_EQ(c.stepAll(600.0, true), 0);
    EXPECT_NEAR(c.conc(n, 1), 0.1 * 10.0 + 0.9 * 20.0, 1e-9);
    c.ELE[A - 1] = c.ELEOLD[A - 1] = 0.0;
    ASSERT_EQ(c.stepAll(1200.0, false), 0);
    EXPECT_GT(std::abs(c.conc(n, 1) - 19.0), 1.0);
    LIBERAMQA();
}

TEST(WaterQualityStep, GuardedInputsStayFinite)
{
    struct Case {
        const char* what;
        double pec;
        bool zeroDilution, singleOpenJunction;
    } cases[] = {{"Peclet limit 0", 0.0, false, false},
                 {"negative Peclet limit", -1.0, false, false},
                 {"source of dilution 0", 2.0, true, false},
                 {"one open-boundary node at a junction", 2.0, false, true}};
    // Filled by the case with limit 0 and compared in the one with -1, so the first must stay
    // ahead of the second in the table.
    std::vector<double> reference;
    for (const Case& k : cases) {
        WqCase c(channel(4, 2, 400.0, 100.0), {1});
        if (k.singleOpenJunction) {
            // A single open node has no second node from which a distance or direction along the
            // boundary could be taken.
            c.NBV1 = {1};
            c.anx1 = {180.0};
            c.CONCP = {5.0};
            c.PERID = {0.0};
        }
        ASSERT_EQ(c.prepare(), 0);
        if (k.singleOpenJunction)
            c.NODREP[0] += 100;
        c.a.PEC = k.pec;
        c.a.ISFI = 1;
        // One source row reads the same by rows and by columns, so no reordering is needed here.
        // The field starts between 9 and 11, and the check below 20 shows that the source value of
        // 50 does not take over when its dilution is 0.
        if (k.zeroDilution)
            c.CNF = {3, 50.0, 0.0, 0, 0, 0, 0, 0};
        for (int i = 1; i <= c.mesh.NN; ++i)
            c.conc(i, 1) = c.c1(i, 1) = 10.0 + std::sin(0.9 * i);
        c.C2 = c.C1;
        c.flow(0.3, 0.1);
        ASSERT_EQ(c.stepAll(600.0, true), 0) << k.what;
        for (int i = 1; i <= c.mesh.NN; ++i)
            ASSERT_TRUE(std::isfinite(c.conc(i, 1))) << k.what << " node " << i;
        // Without a positive Peclet limit only the time-step scale remains,
        // so 0 and -1 give the same step.
        if (k.pec == 0.0)
            reference = c.CONC;
        if (k.pec < 0.0) {
            EXPECT_EQ(c.CONC, reference);
        }
        if (k.zeroDilution) {
            EXPECT_LT(c.conc(3, 1), 20.0);
        }
        LIBERAMQA();
    }
}

// The equation is the centred time step multiplied by 2, which is where tau = 2/DT and the factor
// 2 on the rain oxygen come from. For constituent 1 and a DT of 600, the ratio (tau - r)/(tau + r)
// is 0.997004, so 30 falls to 29.9101.
TEST(WaterQualityStep, RainDilutesAndBringsOxygenOnlyToOxygen)
{
    // Gauss points, uniform still water: (tau + r) c1 = (tau - r) c0 + rain
    // oxygen, r = P/H, tau = 2/DT; infiltration out of the water (INFILT < 0)
    // adds nothing.
    for (int32_t isub : {1, 10}) {
        WqCase c(channel(2, 1, 200.0, 100.0), {isub});
        ASSERT_EQ(c.prepare(), 0);
        // The reaction rates are set to zero or next to it, so that rain alone changes the oxygen.
        c.a.BETA1 = 1e-20;
        c.a.BETA2 = c.a.BETA4 = c.a.CONT10 = 0.0;
        c.fill(11, 0.0);
        c.fill(5, 0.0);
        const double P = 1e-5, H = 2.0, tau = 2.0 / c.a.DT, c0 = isub == 1 ? 30.0 : 8.0, r = P / H;
        c.PRECIP.assign(c.PRECIP.size(), P);
        c.INFILT.assign(c.INFILT.size(), -1e-4);
        c.INFILTC.assign(c.INFILTC.size(), 50.0);
        ASSERT_EQ(c.stepAll(600.0, true), 0);
        const double rain = isub == 10 ? 2.0 * c.a.ODPRECIP * r : 0.0;
        const double expected = ((tau - r) * c0 + rain) / (tau + r);
        for (int i = 1; i <= c.mesh.NN; ++i)
            ASSERT_NEAR(c.conc(i, isub), expected, 1e-8 * c0) << isub << " node " << i;
        LIBERAMQA();
    }
}
