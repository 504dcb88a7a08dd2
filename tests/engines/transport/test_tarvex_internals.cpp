// Stages of the water-quality step on small fixtures, through the engine's
// static core: dispersion, oxygen saturation, daily clock and radiation,
// algal factors, dry nodes, boundary rows, the filter's pass pattern.
#include "rows.h"
#include "stages.h"
#include "state.h"
#include "tarvex_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace corvane::tarvex;
using tarvex_test::WqCase;
using transport_test::channel;

namespace {

// A case, its arguments for constituent isub and a state sized for it.
struct Fixture {
    WqCase c;
    TarvexState s;

    // Builds a channel of 2 by 1 elements, 200 by 100, and sizes the state from it. The boundary
    // has to be in the case before prepare and ALOCAMQA; a test that adds land nodes later repeats
    // prepare.
    explicit Fixture(std::vector<int32_t> active, bool open = false) : c(channel(2, 1, 200.0, 100.0), active)
    {
        if (open)
            c.openBoundaryAt(0.0, 180.0, 7.0, 0.0);
        c.prepare();
        c.bind();
        ALOCAMQA(s, c.mesh.NN, c.mesh.NE, c.a.NSUBATIVAS, 0, c.mesh.elem.data());
        corvane::transport::GEOMELEM(s.tables, c.mesh.NE, c.mesh.elem.data(), 0, c.mesh.X.data(), c.mesh.Y.data());
    }
    // Binds again before making the StepArgs, because tests alter the case between calls. Change
    // f.c or f.c.a first and then call this, rather than reusing an earlier StepArgs.
    StepArgs args(int32_t isub, bool first = true)
    {
        c.bind();
        c.a.ISUB = isub;
        c.a.PRIMEIRO = first ? 1 : 0;
        return StepArgs(c.a);
    }
};

} // namespace

// The expected C for roughness 0.05 is 18 log10(240), where 240 is 6 times the depth 2 over 0.05.
// For roughness 1000 the same ratio is 0.012, whose logarithm is negative, and the expected C is
// 10 instead.
TEST(WaterQualityStages, FlowDependentDispersionOnAStillNode)
{
    struct Case {
        double roughness, C;
    } cases[] = {{0.05, 18.0 * std::log10(240.0)}, {1000.0, 10.0}};
    for (const Case& k : cases) {
        Fixture f({1});
        f.c.RUGOSIDADE.assign(f.c.RUGOSIDADE.size(), k.roughness);
        f.c.a.MDIFF = 1;
        const StepArgs a = f.args(1);
        depthsAndDiffusivities(f.s, a);
        // Each velocity component counts as 0.001 in the speed although the water is still, so us
        // is about 1.034e-4 for C = 42.84. The cross term keeps nothing but the added 1e-6, so
        // these small speeds give the dispersion no slant.
        const double us = std::sqrt(9.81) * std::hypot(0.001, 0.001) / k.C;
        EXPECT_NEAR(f.s.DIFXX0[0], 2.0 * 5.93 * us + 0.1 + 1e-6, 1e-12);
        EXPECT_NEAR(f.s.DIFYY0[0], 2.0 * 0.25 * us + 0.1 + 1e-6, 1e-12);
        EXPECT_NEAR(f.s.DIFXY0[0], 1e-6, 1e-15);
        // Figures worked out by hand guard against an error shared by the engine and the formula
        // above: 2 * 5.93 * 1.034e-4 = 0.001226, plus 0.1 and 1e-6, gives 0.1012272.
        if (k.roughness == 0.05) {
            EXPECT_NEAR(k.C, 42.8438, 1e-4);
            EXPECT_NEAR(f.s.DIFXX0[0], 0.1012272, 1e-7);
            EXPECT_NEAR(f.s.DIFYY0[0], 0.1000527, 1e-7);
        }
    }
}

// Raising the second argument from 0 to 35 at an unchanged first argument of 20 has to lower the
// result from 9.1686 to 7.4563.
TEST(WaterQualityStages, OxygenSaturation)
{
    EXPECT_NEAR(oxygenSaturation(20.0, 0.0), 9.1686, 5e-4);
    EXPECT_NEAR(oxygenSaturation(20.0, 35.0), 7.4563, 5e-4);
}

// 1 March is day 31 + 29 + 1 = 61 in the leap year 2024 and day 60 in 2023. The two start dates
// then cross the end of a common year and reach day 366 of a leap year before returning to 1.
TEST(WaterQualityStages, DailyClockDaysAndMidnight)
{
    EXPECT_EQ(dayOfYear(1, 3, 2024), 61);
    EXPECT_EQ(dayOfYear(1, 3, 2023), 60);
    struct Case {
        int dia, mes, ano;
        double days[3]; // day of year after steps 1, 2 and one day later
    } cases[] = {{31, 12, 2023, {365, 1, 2}}, {30, 12, 2024, {365, 366, 1}}};
    for (const Case& k : cases) {
        Fixture f({2});
        f.c.a.DIA = k.dia;
        f.c.a.MES = k.mes;
        f.c.a.ANO = k.ano;
        f.c.a.HORA = 23.9;
        f.c.a.DT = 600.0;
        DailyClock clock;
        // The first call sets the clock from DIA, MES, ANO and HORA without adding DT, so the hour
        // is still 23.9 afterwards.
        advanceClock(clock, f.args(2, true));
        EXPECT_EQ(clock.DIAJULIANO, k.days[0]);
        EXPECT_NEAR(clock.HORADIA, 23.9, 1e-12);
        advanceClock(clock, f.args(2, false));
        EXPECT_EQ(clock.DIAJULIANO, k.days[1]);
        // 23.9 h is 86040 s; one step of 600 s makes 86640 s, which is 240 s past midnight, so the
        // hour wraps to 0.0667 and the day moves on.
        EXPECT_NEAR(clock.HORADIA, 86640.0 / 3600.0 - 24.0, 1e-9);
        // 144 steps of 600 s are 86400 s, exactly one day, so the day number must move by one more
        // and no further.
        for (int s = 0; s < 144; ++s)
            advanceClock(clock, f.args(2, false));
        EXPECT_EQ(clock.DIAJULIANO, k.days[2]);
    }
}

// The table probes the class limits: 10 already belongs with 50 and not with 5, while 90 has a
// pair of its own, different from both 50 and 95.
TEST(WaterQualityStages, CloudCoverSelectsTheReflectivity)
{
    struct Case {
        int nct;
        double A, B;
    } cases[] = {{5, 1.18, -0.77}, {10, 2.2, -0.97}, {50, 2.2, -0.97}, {90, 0.95, -0.75}, {95, 0.33, -0.45}};
    for (const Case& k : cases) {
        // Zero is not an expected value in the table, so an output that reflectivity leaves unset
        // fails the test.
        double A = 0, B = 0;
        reflectivity(k.nct, &A, &B);
        EXPECT_EQ(A, k.A) << k.nct;
        EXPECT_EQ(B, k.B) << k.nct;
    }
}

// advanceClock has to run before meteorology whenever HORA or LATITUDE changes, and it is called
// as a first step so that the clock restarts from HORA instead of adding DT.
TEST(WaterQualityStages, RadiationByDayNightAndMeasuredAndAtThePoles)
{
    Fixture f({2});
    DailyClock clock;
    f.c.a.HORA = 12.5;
    advanceClock(clock, f.args(2, true));
    meteorology(clock, f.args(2));
    EXPECT_GT(clock.RADSOL, 0.0);
    f.c.a.HORA = 2.0;
    advanceClock(clock, f.args(2, true));
    meteorology(clock, f.args(2));
    EXPECT_EQ(clock.RADSOL, 0.0);
    // The clock still stands at 2 h, where the computed radiation was 0, yet type 2 must return
    // RADTA1 unchanged. A RADTA3 of 0 goes with a humidity of exactly 1.
    f.c.a.TIPORADTA = 2;
    f.c.a.RADTA1 = 123.0;
    f.c.a.RADTA3 = 0.0;
    meteorology(clock, f.args(2));
    EXPECT_EQ(clock.RADSOL, 123.0);
    EXPECT_EQ(clock.humidity, 1.0);
    // Polar night and polar day stay finite.
    f.c.a.TIPORADTA = 0;
    f.c.a.TEMP3 = 0.0;
    // Near the poles the sun may not rise or set during a day. The cosine of a sunset hour angle
    // then leaves the range -1 to 1, and an arccosine of it would be NaN, which is what isfinite
    // would catch.
    for (double lat : {-85.0, 85.0}) {
        f.c.a.LATITUDE = lat;
        f.c.a.HORA = 12.5;
        advanceClock(clock, f.args(2, true));
        meteorology(clock, f.args(2));
        EXPECT_TRUE(std::isfinite(clock.RADSOL)) << lat;
        EXPECT_GE(clock.RADSOL, 0.0);
    }
}

// RADSOL is written straight into the state, so no clock or meteorology call is needed. Zero light
// has to stop growth, and zero values of constituents 3 and 4 have to stop the uptake FUPN, but
// RNCHL stays at its floor of 0.001 times CONT15MIN instead of falling to zero.
TEST(WaterQualityStages, NoLightGivesNoGrowthAndNoNutrientsNoUptake)
{
    Fixture f({11});
    f.s.clock.RADSOL = 0.0;
    f.c.fill(3, 0.0);
    f.c.fill(4, 0.0);
    const StepArgs a = f.args(11);
    depthsAndDiffusivities(f.s, a);
    algalFactors(f.s, a);
    EXPECT_EQ(f.s.FCRESC[0], 0.0);
    EXPECT_EQ(f.s.FUPN[0], 0.0);
    EXPECT_NEAR(f.s.RNCHL[0], 0.001 * f.c.a.CONT15MIN, 1e-15);
}

// Both the source SCIN and the rate KCIN must be exactly zero at the dry node for each listed
// constituent. The second node keeps its normal depth and must react through at least one of them,
// since otherwise kinetics that do nothing would pass.
TEST(WaterQualityStages, ADryNodeGetsNoReactionOrHeat)
{
    for (int32_t isub : {2, 3, 9, 10, 11, 12}) {
        Fixture f({isub});
        f.c.a.KMCOD = 0.2;
        f.c.Z[0] = 0.01; // depth below the roughness of 0.05
        f.s.clock.RADSOL = 300.0;
        const StepArgs a = f.args(isub);
        // Depths come first: algalFactors and kinetics are run on the state that this call fills.
        depthsAndDiffusivities(f.s, a);
        algalFactors(f.s, a);
        kinetics(f.s, a);
        EXPECT_EQ(f.s.SCIN[0], 0.0) << isub;
        EXPECT_EQ(f.s.KCIN[0], 0.0) << isub;
        EXPECT_TRUE(f.s.SCIN[1] != 0.0 || f.s.KCIN[1] != 0.0) << isub; // a wet node reacts
    }
}

// kinetics runs twice with nothing changed but constituent 12, so every other oxygen term cancels
// in the difference. The extra demand is proportional to the rise of 2.0; the division by 86400
// turns a daily rate into one per second, and the exponential is the decay over one step, about
// 0.9986 for a DT of 600.
TEST(WaterQualityStages, OxygenDemandFollowsTheOrganicCarbon)
{
    Fixture f({10});
    f.c.a.KMCOD = 0.2;
    const StepArgs a = f.args(10);
    depthsAndDiffusivities(f.s, a);
    kinetics(f.s, a);
    const double before = f.s.SCIN[0];
    f.c.fill(12, 3.0); // from 1.0
    kinetics(f.s, f.args(10));
    const double demand = f.c.a.COMD * f.c.a.KMCOD * std::exp(-f.c.a.KMCOD * f.c.a.DT / 86400.0) * 2.0 / 86400.0;
    EXPECT_NEAR(f.s.SCIN[0], before - demand, 1e-15);
}

// A negative CONFIL of -3 gives one pass every third step, at steps 1, 4 and 7. A value of 2 gives
// two passes in each step, and 0.5 gives none.
TEST(WaterQualityStages, FilterPassPattern)
{
    struct Case {
        double confil;
        int passes[7];
    } cases[] = {{-3.0, {1, 0, 0, 1, 0, 0, 1}}, {2.0, {2, 2, 2, 2, 2, 2, 2}}, {0.5, {0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& k : cases) {
        Fixture f({1, 2});
        f.c.a.CONFIL = k.confil;
        for (int step = 1; step <= 7; ++step) {
            // The counter is set before the filter runs, and a counter at or below zero counts as
            // no pass. Both active constituents must then go through smoothingFilter, or the
            // pattern would not move on to the next step.
            filterCounter(f.s, f.args(1, step == 1));
            EXPECT_EQ(static_cast<int>(f.s.filterCounter) > 0 ? static_cast<int>(f.s.filterCounter) : 0,
                      k.passes[step - 1])
                << k.confil << " step " << step;
            // The last constituent closes the step.
            f.c.a.PESOPOND = 0.0;
            smoothingFilter(f.s, f.args(1, step == 1));
            smoothingFilter(f.s, f.args(2, step == 1));
        }
    }
}

// The sine makes neighbouring values differ, so any averaging would show. CONFIL = 1 asks for one
// pass, which with weight 0 may alter values by rounding at most.
TEST(WaterQualityStages, FilterWithoutWeightChangesNothingAndKeepsInflowNodes)
{
    Fixture f({1}, true);
    for (int i = 1; i <= f.c.mesh.NN; ++i)
        f.c.conc(i, 1) = 10.0 + std::sin(1.3 * i);
    const std::vector<double> start = f.c.CONC;
    f.c.a.CONFIL = 1.0;
    f.c.a.PESOPOND = 0.0;
    filterCounter(f.s, f.args(1));
    smoothingFilter(f.s, f.args(1));
    for (std::size_t i = 0; i < static_cast<std::size_t>(f.c.mesh.NN); ++i)
        EXPECT_NEAR(f.c.CONC[i], start[i], 1e-12);
    // With weight, the inflow nodes of the open boundary keep their values.
    for (int32_t n : f.c.NBV1)
        f.s.QN[n - 1] = -0.5;
    // The inflow nodes are compared exactly with the values from before both filter calls. At
    // least one other node has to move, since a filter that does nothing would also keep the
    // inflow nodes.
    f.c.a.PESOPOND = 1.0;
    smoothingFilter(f.s, f.args(1));
    bool moved = false;
    for (int i = 1; i <= f.c.mesh.NN; ++i) {
        const bool open = std::find(f.c.NBV1.begin(), f.c.NBV1.end(), i) != f.c.NBV1.end();
        if (open) {
            EXPECT_EQ(f.c.conc(i, 1), start[static_cast<std::size_t>(i - 1)]);
        } else {
            moved = moved || f.c.conc(i, 1) != start[static_cast<std::size_t>(i - 1)];
        }
    }
    EXPECT_TRUE(moved);
}

// The ramp runs from t0 = 100 over 50, so time 125 is half way from 2 to 6 and gives 4. Time 151
// is past the end at 150: the target is returned and t0 is reset to 0 to mark the ramp as
// finished. A length of 0 gives the target at once, where a division would be 0/0.
TEST(WaterQualityStages, InflowRampIsTheMeanHalfWayAndTheTargetAfter)
{
    double t0 = 100.0;
    EXPECT_NEAR(inflowRamp(2.0, 6.0, &t0, 50.0, 125.0), 4.0, 1e-12);
    EXPECT_EQ(t0, 100.0);
    EXPECT_EQ(inflowRamp(2.0, 6.0, &t0, 50.0, 151.0), 6.0);
    EXPECT_EQ(t0, 0.0);
    t0 = 100.0;
    EXPECT_EQ(inflowRamp(2.0, 6.0, &t0, 0.0, 100.0), 6.0);
}

// Land nodes with code 4 must end as identity rows with CV2 on the right side. The boundary is new
// to the fixture, so prepare, the allocation and the element tables are repeated before use.
TEST(WaterQualityStages, LandBoundaryRowsPrescribedAndBlended)
{
    Fixture f({1});
    WqCase& c = f.c;
    c.landBoundaryAlong(0.0, -90.0, 4, 0);
    c.prepare();
    ALOCAMQA(f.s, c.mesh.NN, c.mesh.NE, 1, 0, c.mesh.elem.data());
    corvane::transport::GEOMELEM(f.s.tables, c.mesh.NE, c.mesh.elem.data(), 0, c.mesh.X.data(), c.mesh.Y.data());
    // A different value at each position shows whether a row picks up the value of another node.
    for (std::size_t i = 0; i < c.CV2.size(); ++i)
        c.CV2[i] = 3.0 + static_cast<double>(i);
    StepArgs a = f.args(1);
    nodeKinds(f.s, a);
    // Every coupling gets a non-zero value, so an entry that CONTTERRA fails to clear is visible.
    // A column number of 0 marks an unused slot of the row, which the checks skip.
    for (int e = 1; e <= c.mesh.NE; ++e)
        for (int i = 1; i <= a.nodes(e); ++i)
            for (int j = 1; j <= a.nodes(e); ++j)
                f.s.rows.add(a.node(e, i), a.node(e, j), 1.0 + i + j);
    std::vector<double> b(static_cast<std::size_t>(c.mesh.NN), 5.0);
    CONTTERRA(f.s, a, b.data());
    for (int32_t n : c.landNodes) {
        const std::size_t r = f.s.rows.rowStart(n);
        for (std::size_t k = r; k < r + static_cast<std::size_t>(f.s.rows.width); ++k)
            if (f.s.rows.COLUNAS[k] != 0) {
                EXPECT_EQ(f.s.rows.VALORES[k], f.s.rows.COLUNAS[k] == n ? 1.0 : 0.0);
            }
        EXPECT_EQ(b[static_cast<std::size_t>(n - 1)], c.CV2[static_cast<std::size_t>(n - 1)]);
    }
    // Kind 0 with MVBV2 = 1 and weight 1: the diagonal and the distance-weighted
    // mean of the neighbours' predicted values.
    c.landCodes.assign(c.landCodes.size(), 0);
    c.prepare();
    c.CV2.assign(c.CV2.size(), 0.0);
    c.a.MVBV2 = 1;
    c.a.PESOPONDFT = 1.0;
    a = f.args(1);
    nodeKinds(f.s, a);
    for (int i = 1; i <= c.mesh.NN; ++i)
        f.s.CPRED[static_cast<std::size_t>(i - 1)] = 2.0 * i;
    // Position 2 is the vertex in the middle of the line y = 0, with its neighbours 50 away on
    // either side. The flag NN2T must be 1 there; mid-side nodes carry 0.
    const int32_t n = c.landNodes[2], prev = c.landNodes[1], next = c.landNodes[3];
    ASSERT_EQ(c.NN2T[2], 1);
    // The diagonal is read before the call, because the blended row keeps it and the right side is
    // multiplied by it.
    double diag = 0.0;
    const std::size_t r = f.s.rows.rowStart(n);
    for (std::size_t k = r; k < r + static_cast<std::size_t>(f.s.rows.width); ++k)
        if (f.s.rows.COLUNAS[k] == n)
            diag = f.s.rows.VALORES[k];
    CONTTERRA(f.s, a, b.data());
    for (std::size_t k = r; k < r + static_cast<std::size_t>(f.s.rows.width); ++k)
        if (f.s.rows.COLUNAS[k] != 0) {
            EXPECT_EQ(f.s.rows.VALORES[k], f.s.rows.COLUNAS[k] == n ? diag : 0.0);
        }
    const double dp = std::abs(c.mesh.X[n - 1] - c.mesh.X[prev - 1]),
                 dn = std::abs(c.mesh.X[next - 1] - c.mesh.X[n - 1]);
    // Each neighbour's value is weighted with the distance to the other one, so the nearer
    // neighbour counts more. Here nodes 2 and 4 hold 4 and 8 at equal distances, which gives a
    // mean of 6.
    EXPECT_NEAR(b[n - 1], diag * (2.0 * prev * dn + 2.0 * next * dp) / (dp + dn), 1e-12);
}

// Code 10 becomes kind 0 and 13 becomes 3, while 0, 4 and 9 stay as they are. Node 1 lies on the
// land line; the last node does not, and its kind must be 8 whatever the code.
TEST(WaterQualityStages, BoundaryCodesOfTenOrMoreLoseTen)
{
    struct Case {
        int32_t code, kind;
    } cases[] = {{0, 0}, {4, 4}, {9, 9}, {10, 0}, {13, 3}};
    for (const Case& k : cases) {
        Fixture f({1});
        f.c.landBoundaryAlong(0.0, -90.0, k.code, 0);
        f.c.prepare();
        const StepArgs a = f.args(1);
        nodeKinds(f.s, a);
        EXPECT_EQ(f.s.TIPONO[f.s.at(1, 1)], k.kind) << k.code;
        EXPECT_EQ(f.s.TIPONO[f.s.at(f.c.mesh.NN, 1)], 8) << k.code; // an interior or other-side node
    }
}

// The first step sets the clock to 10 h and the second adds 600 s, giving 10.1667 h. If each of
// the three constituents of the first case advanced it, the second step would add half an hour.
// Constituent 1 alone needs no clock, so the hour stays 0 and the sources stay zero.
TEST(WaterQualityStages, TheFirstConstituentAdvancesTheClockOncePerStep)
{
    struct Case {
        std::vector<int32_t> active;
        bool clockRuns;
    } cases[] = {{{2, 10, 11}, true}, {{1}, false}, {{1, 3}, true}};
    for (const Case& k : cases) {
        Fixture f(k.active);
        f.c.a.HORA = 10.0;
        f.c.a.DT = 600.0;
        for (int step = 1; step <= 2; ++step)
            for (int32_t isub : k.active) {
                f.c.a.TEMPO = 600.0 * step;
                runStep(f.s, f.args(isub, step == 1));
                ASSERT_EQ(f.c.CODERRO, 0);
                if (isub == 1 && k.active.size() == 1) {
                    EXPECT_TRUE(std::all_of(f.s.SCIN.begin(), f.s.SCIN.end(), [](double v) { return v == 0.0; }));
                }
            }
        EXPECT_NEAR(f.s.clock.HORADIA, k.clockRuns ? 10.0 + 600.0 / 3600.0 : 0.0, 1e-12) << k.active.size();
    }
}

namespace {

// A chain of n unknowns: diagonal d, neighbours -1 - c below and -1 + c
// above (diffusion with advection c), in the state's rows as compressed rows.
struct Chain {
    int n;
    TarvexState s;

    explicit Chain(int n) : n(n)
    {
        s.rows.allocate(n, corvane::transport::kMinRowWidth);
        s.solver.allocate(n);
        s.CPRED.assign(static_cast<std::size_t>(n), 0.0);
    }
    // For c between -1 and 1 the two neighbours add up to 2 in size, so the matrix is diagonally
    // dominant when d exceeds 2. With c = -0.95 they are -0.05 and -1.95.
    double entry(int i, int j, double d, double c) const
    {
        return i == j ? d : j == i - 1 ? -1.0 - c : j == i + 1 ? -1.0 + c : 0.0;
    }
    // The rows are cleared and refilled for every solve, since pack and CONVCSR turn them into
    // compressed form.
    void load(double d, double c)
    {
        s.rows.clear();
        for (int i = 1; i <= n; ++i)
            for (int j = std::max(1, i - 1); j <= std::min(n, i + 1); ++j)
                s.rows.add(i, j, entry(i, j, d, c));
        corvane::transport::CONVCSR(s.rows, n, s.rows.pack(n), 1);
    }
    // Solves A(d, c) x = b for b = A(d, c) (1, 2, ..., n); returns the largest
    // error of x, and the solver's code and products.
    double solve(double d, double c, int32_t& code, int32_t& products)
    {
        // x first holds the right side and is overwritten by the solution. The error is divided by
        // n, the largest unknown.
        load(d, c);
        std::vector<double> x(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i)
            for (int j = std::max(1, i - 1); j <= std::min(n, i + 1); ++j)
                x[static_cast<std::size_t>(i - 1)] += entry(i, j, d, c) * j;
        code = 0;
        products = 0;
        SOLVEMQA(s, x.data(), 1e-12, 1e-4, 10, n, &code, &products);
        double err = 0;
        for (int i = 1; i <= n; ++i)
            err = std::max(err, std::abs(x[static_cast<std::size_t>(i - 1)] - i) / n);
        return err;
    }
};

} // namespace

// The factor of one solve preconditions the next ones while it serves: a
// nearly equal matrix is solved with it, a very different one makes the
// solve start again with a new factor; every solve ends at the solution.
TEST(WaterQualitySolve, FactorKeptWhileItServesAndRenewedWhenItDoesNot)
{
    Chain ch(2000);
    int32_t code = 0, products = 0;
    EXPECT_LT(ch.solve(2.5, 0.5, code, products), 1e-9);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(ch.s.solver.factorKept);
    const int32_t fresh = products;
    // A copy is needed because a later solve may write a new factor into the same array.
    const std::vector<double> first = ch.s.solver.alu;

    EXPECT_LT(ch.solve(2.5001, 0.5, code, products), 1e-9);
    EXPECT_EQ(code, 0);
    EXPECT_LE(products, fresh + 2);
    EXPECT_TRUE(ch.s.solver.alu == first) << "a nearly equal matrix keeps the factor";

    // Reversed advection near the limit of dominance: the kept factor is of
    // no use, the solve is done again with a new one.
    EXPECT_LT(ch.solve(2.0001, -0.95, code, products), 1e-9);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ch.s.solver.alu != first);
    EXPECT_TRUE(ch.s.solver.factorKept);
    EXPECT_GT(products, fresh + 30) << "the products of both attempts are reported";
}
