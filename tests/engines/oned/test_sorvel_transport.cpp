// Whole transport steps through SORVELMC on channels built in memory:
// analytic decay and pulse, boundary ramps, junction mixing, filter passes,
// clipping and the refused and failed calls.
#include "channel_case.h"

#include <gtest/gtest.h>

#include <cmath>

using sorvel_test::ChannelCase;

namespace {

// The release after each test keeps one test's arrays from serving the next; some loops also
// release between their cases.
class SorvelTransport : public ::testing::Test {
protected:
    void TearDown() override { LIBMEMSORVEL(); }
};

// The run lasts 3600 s, exactly one T90, so true decay would leave 0.1. The test pins the scheme's
// own value instead: with k = 6.396e-4 per second each step multiplies by 0.96235, and 60 steps
// give 0.09997. The end sections are left out because boundary conditions act there.
TEST_F(SorvelTransport, TracerAtRestDecaysByTheCrankNicolsonFactor)
{
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
    c.args.fT90 = 3600.0;
    c.setUniform(13, 1.0);
    for (int s = 0; s < 60; ++s) {
        c.step();
        ASSERT_EQ(c.codErro, 0);
    }
    const double k = std::log(10.0) / 3600.0, dt = 60.0;
    const double expected = std::pow((2 / dt - k) / (2 / dt + k), 60);
    // Guards the expectation itself, so that a slip in the formula above cannot agree with the
    // same slip in the engine.
    EXPECT_NEAR(expected, 0.0999717, 1e-7);
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_NEAR(c.conc(13, i), expected, 1e-9) << "section " << i;
}

TEST_F(SorvelTransport, ReactionOfTheKineticsActsAtTheFullRate)
{
    // Zooplankton alone, without chlorophyll, at 20 deg C: a first-order loss
    // at the respiration rate, implicit in the equation.
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
    c.substances = {5};
    c.args.fEta4 = 0.5;   // per day
    c.args.fCont12 = 1.0; // grazing half-saturation
    c.setUniform(5, 1.0);
    c.setUniform(2, 20.0);
    for (int s = 0; s < 60; ++s) {
        c.step();
        ASSERT_EQ(c.codErro, 0);
    }
    const double k = 0.5 / 86400.0, dt = 60.0;
    // Each step divides by 1 + k dt = 1.000347, which leaves about 0.9794 after 60 steps. The
    // tracer above instead splits its decay between the old and the new level.
    const double expected = std::pow(1.0 / (1.0 + k * dt), 60);
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_NEAR(c.conc(5, i), expected, 1e-9) << "section " << i;
}

TEST_F(SorvelTransport, TemperatureFollowsTheSurfaceHeatFlux)
{
    // Still water at 20 deg C under the series air temperature and humidity:
    // each step adds dt * Phi(T_old) / (86400 rho cp H). Expectations iterated
    // by hand from the flux formula (rho 1000, cp 4186, H 1.875 m, dt 60 s).
    struct Case {
        double Ta, RH;
        int32_t radiationKind; // 1 prescribed maximum 500 at noon, 2 none
        double newDepth;
        int steps;
        double expected;
    };
    for (const Case& k :
         {Case{25.0, 70.0, 2, 1.875, 1, 19.999841206435335}, Case{25.0, 70.0, 2, 1.875, 5, 19.99920606536141},
          Case{10.0, 40.0, 2, 1.875, 5, 19.99747569366827}, Case{25.0, 70.0, 1, 1.875, 1, 20.00027032642967},
          Case{25.0, 70.0, 2, 2.0, 1, 19.999856093332024}}) {
        ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
        c.substances = {2};
        c.setUniform(2, 20.0);
        c.args.fTipoMet = 2, c.args.fTempAr = k.Ta, c.args.fUmidade = k.RH, c.args.fTEMP1 = 4186.0;
        c.args.fTipoRadiacaoSolar = k.radiationKind, c.args.fTEMP2 = 500.0, c.args.fhora = 12.0;
        // Only the new depth changes; the old one stays 1.875. At 2.0 the weight becomes 1.5 / 2.0
        // - 0.5 / 1.875 = 0.48333 instead of 1 / 1.875 = 0.53333, so the first step's cooling
        // shrinks from 1.588e-4 to 1.439e-4 degrees.
        c.rh.assign(5, k.newDepth);
        for (int s = 0; s < k.steps; ++s) {
            c.step();
            ASSERT_EQ(c.codErro, 0);
        }
        for (int32_t i = 2; i <= 4; ++i)
            EXPECT_NEAR(c.conc(2, i), k.expected, 1e-11) << "Ta " << k.Ta << " steps " << k.steps << " section " << i;
        LIBMEMSORVEL();
    }
}

TEST_F(SorvelTransport, ZeroKineticConstantsLeaveStillWaterUnchanged)
{
    // Every rate and half-saturation constant is 0 unless a case sets it, so
    // each substance has no kinetics and must keep its start value; the
    // quotients with zero denominators (no nutrient, no oxygen, no carbon
    // ratio, no heat capacity) must not turn into NaN.
    struct Case {
        const char* name;
        int32_t code;
        std::vector<std::pair<int32_t, double>> start; // code, uniform value
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*constants)(SorvelSorvelmcArgs&);
        double expected;
    };
    auto none = [](SorvelSorvelmcArgs&) {};
    const Case cases[] = {
        {"ammonia without oxygen or ammonia", 3, {}, none, 0.0},
        {"ammonia with zooplankton and no carbon ratio", 3, {{5, 1.0}}, none, 0.0},
        {"nitrate without ammonia", 4, {{4, 1.0}}, none, 1.0},
        {"organic nitrogen with zooplankton and no carbon ratio", 6, {{6, 1.0}, {5, 1.0}}, none, 1.0},
        {"inorganic phosphorus without zooplankton", 7, {{7, 1.0}}, none, 1.0},
        {"organic phosphorus without zooplankton", 8, {{8, 1.0}}, none, 1.0},
        {"BOD without oxygen", 9, {{9, 1.0}}, none, 1.0},
        {"oxygen at zero with BOD and ammonia", 10, {{9, 1.0}, {3, 1.0}}, none, 0.0},
        {"chlorophyll without nutrients", 11, {{11, 1.0}}, none, 1.0},
        {"temperature without heat capacity", 2, {}, [](SorvelSorvelmcArgs& a) { a.fTEMP1 = 0.0; }, 20.0},
    };
    for (const Case& k : cases) {
        ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
        c.substances = {k.code};
        // The temperature is set before the case's own values, so a case that lists code 2 would
        // override it.
        c.setUniform(2, 20.0);
        for (const auto& [code, value] : k.start)
            c.setUniform(code, value);
        k.constants(c.args);
        for (int s = 0; s < 3; ++s) {
            c.step();
            ASSERT_EQ(c.codErro, 0) << k.name;
            EXPECT_EQ(c.status, 0) << k.name << ", step " << s;
        }
        for (int32_t i = 2; i <= 4; ++i)
            EXPECT_EQ(c.conc(k.code, i), k.expected) << k.name << ", section " << i;
        LIBMEMSORVEL();
    }
}

// Over 360 steps of 60 s the centre moves 0.5 * 21600 = 10800 m, from 5000 to 15800. The variance
// grows from 200^2 by 2 * 10 * 21600 to 472000, a width of 687 m, so the peak falls to 200 / 687 =
// 0.2911. The channel ends at 20000 m, about six widths beyond the final centre, so hardly any
// mass reaches the boundary.
TEST_F(SorvelTransport, GaussianPulseMovesAndSpreadsAsTheAnalyticSolution)
{
    const int32_t n = 801;
    const double dx = 25.0;
    ChannelCase c = ChannelCase::straight(n, dx, 0.5);
    std::vector<double> c0(n);
    for (int32_t i = 0; i < n; ++i) {
        const double d = (c.x[i] - 5000.0) / 200.0;
        c0[i] = std::exp(-0.5 * d * d);
    }
    c.setColumn(13, c0);
    c.K.assign(n, 10.0);
    c.args.fCmin = -1e30;
    // Sums over the equal cells of the current field. The centroid is divided by the mass only
    // after the loop, so the field must not sum to zero.
    auto moments = [&](double& mass, double& centroid, double& peak) {
        mass = centroid = peak = 0.0;
        for (int32_t i = 1; i <= n; ++i) {
            const double v = c.conc(13, i);
            mass += v * dx;
            centroid += v * dx * c.x[i - 1];
            peak = std::max(peak, v);
        }
        centroid /= mass;
    };
    double mass0, centroid0, peak0;
    moments(mass0, centroid0, peak0);
    for (int s = 0; s < 360; ++s) {
        c.step();
        ASSERT_EQ(c.codErro, 0);
        ASSERT_EQ(c.status, 0);
    }
    double mass, centroid, peak;
    moments(mass, centroid, peak);
    EXPECT_NEAR(peak, 0.2911, 0.005 * 0.2911);
    EXPECT_NEAR(centroid, 15800.0, 5.0);
    EXPECT_NEAR(mass / mass0, 1.0, 1e-6);
}

TEST_F(SorvelTransport, InflowingEndRampsToItsBoundaryValue)
{
    struct Case {
        double transition;
        int steps;
        double expected;
    };
    // First step at t = 60 s records T0 = 60 s; the ramp over Tt reaches its
    // midpoint at T0 + Tt / 2.
    for (const Case& k : {Case{600.0, 1, 0.0}, Case{600.0, 6, 0.5}, Case{600.0, 11, 1.0}, Case{0.0, 1, 1.0}}) {
        ChannelCase c = ChannelCase::straight(6, 100.0, 0.0);
        c.transition.assign(6, k.transition);
        c.upstream.assign(6, 1.0);
        for (int s = 0; s < k.steps; ++s)
            c.step();
        ASSERT_EQ(c.codErro, 0);
        EXPECT_NEAR(c.conc(13, 1), k.expected, 1e-12) << "Tt " << k.transition << ", steps " << k.steps;
    }
}

// Both ends record their start, although the water is at rest and the two have different start
// values. The values are stored as they are, hence the exact comparisons.
TEST_F(SorvelTransport, FirstStepRecordsTimeAndConcentrationAtEveryEnd)
{
    ChannelCase c = ChannelCase::straight(6, 100.0, 0.0);
    c.transition.assign(6, 600.0);
    c.setColumn(13, {0.25, 0.0, 0.0, 0.0, 0.0, 0.75});
    c.step();
    ASSERT_EQ(c.codErro, 0);
    EXPECT_EQ(c.T0Rio[0], 60.0);
    EXPECT_EQ(c.T0Mar[5], 60.0);
    EXPECT_EQ(c.C0Rio[0], 0.25);
    EXPECT_EQ(c.C0Mar[5], 0.75);
}

// Two branches of three sections (1-3, 4-6) meeting at section 7, the first
// of a reach 7-9 that ends at an open boundary.
ChannelCase confluence(double uA, double qA, double qB)
{
    ChannelCase c = ChannelCase::straight(9, 100.0, 0.5);
    // Sections 3, 6 and 7 share the position 200, so the junction has no length of its own.
    c.x = {0, 100, 200, 0, 100, 200, 200, 300, 400};
    // The three stencil sections, counted from 1, stay within a section's own reach; no derivative
    // is taken across the junction.
    c.J1 = {1, 1, 1, 4, 4, 4, 7, 7, 7};
    c.J2 = {2, 2, 2, 5, 5, 5, 8, 8, 8};
    c.J3 = {3, 3, 3, 6, 6, 6, 9, 9, 9};
    // The codes follow the layout: 6 at the two upstream ends, 2 inside a reach, 4 where a branch
    // meets the junction, 5 at section 7 and 1 at the open end.
    c.tipo = {6, 2, 4, 6, 2, 4, 5, 2, 1};
    // Sections 3, 6 and 7 each name the other two as neighbours; 0 means no connection.
    c.con1 = {0, 0, 7, 0, 0, 7, 3, 0, 0};
    c.con2 = {0, 0, 6, 0, 0, 3, 6, 0, 0};
    for (int32_t i = 0; i < 3; ++i)
        c.uOld[i] = c.u[i] = uA, c.qOld[i] = qA, c.qOld[i + 3] = qB;
    // The start values of the branches equal their upstream values, so 1 and 3 arrive unchanged at
    // the junction, which itself starts at 2.
    c.setColumn(13, {1, 1, 1, 3, 3, 3, 2, 2, 2});
    c.upstream = {1, 1, 1, 3, 3, 3, 0, 0, 0};
    return c;
}

TEST_F(SorvelTransport, ConfluenceMixesItsInflowingBranches)
{
    struct Case {
        const char* what;
        double uA, expected;
    };
    // With both branches flowing in, the discharge-weighted mean is (15 + 135) / 60 = 2.5. In the
    // other two cases the first branch still has a discharge of 15, so it is the velocity that
    // excludes it, and zero velocity does not count as inflow.
    for (const Case& k : {Case{"both branches flow in", 0.5, (15.0 * 1 + 45.0 * 3) / 60.0},
                          Case{"first branch flows away", -0.5, 3.0}, Case{"first branch at rest", 0.0, 3.0}}) {
        ChannelCase c = confluence(k.uA, 15.0, 45.0);
        c.step();
        ASSERT_EQ(c.codErro, 0) << k.what;
        EXPECT_NEAR(c.conc(13, 7), k.expected, 1e-9) << k.what;
    }
}

TEST_F(SorvelTransport, NetworkAtRestKeepsItsValues)
{
    ChannelCase c = confluence(0.0, 0.0, 0.0);
    // The open end gets the value its reach already has, so the boundary brings in no change.
    c.open[8] = 2.0;
    // confluence sets the velocity of the first branch only; the other six sections would keep
    // 0.5.
    for (auto* v : {&c.u, &c.uOld})
        v->assign(9, 0.0);
    for (int s = 0; s < 3; ++s) {
        c.step();
        ASSERT_EQ(c.codErro, 0) << "step " << s + 1;
    }
    // Without inflow there is no discharge to weigh by, and section 7 must keep its 2 rather than
    // take a quotient of zeros.
    const double expected[9] = {1, 1, 1, 3, 3, 3, 2, 2, 2};
    for (int32_t i = 1; i <= 9; ++i)
        EXPECT_NEAR(c.conc(13, i), expected[i - 1], 1e-12) << "section " << i;
}

TEST_F(SorvelTransport, FilterPassesFollowItsSetting)
{
    // A spike at rest with no dispersion: each pass of strength 0.5 lowers it
    // (one pass 1 - 0.75 f = 0.625, two passes 0.515625); steps without a pass
    // leave it.
    struct Case {
        int32_t nFiltro;
        std::vector<double> centre; // after steps 1..7
    };
    const double a = 0.625, b = 0.515625;
    // A positive setting is the number of passes in each step: setting 2 reaches 0.515625 in one
    // step, setting 1 needs two steps for the same value.
    for (const Case& k : {Case{0, {1, 1, 1, 1, 1, 1, 1}}, Case{2, {b}}, Case{1, {a, b}}}) {
        ChannelCase c = ChannelCase::straight(11, 100.0, 0.0);
        c.args.fnFiltro = k.nFiltro;
        c.conc(13, 6) = 1.0;
        c.setColumn(13, std::vector<double>(c.cc0.begin(), c.cc0.begin() + 11));
        for (std::size_t s = 0; s < k.centre.size(); ++s) {
            c.step();
            EXPECT_NEAR(c.conc(13, 6), k.centre[s], 1e-12) << "filter " << k.nFiltro << ", step " << s + 1;
        }
    }
    ChannelCase c = ChannelCase::straight(11, 100.0, 0.0);
    // A negative setting spaces the passes out: -3 filters at the first step and then at every
    // third one, 1, 4 and 7.
    c.args.fnFiltro = -3;
    c.conc(13, 6) = 1.0;
    c.setColumn(13, std::vector<double>(c.cc0.begin(), c.cc0.begin() + 11));
    double before = 1.0;
    for (int s = 1; s <= 7; ++s) {
        c.step();
        // Nothing but the filter can change the spike in still water without dispersion, so a
        // change in its centre reveals a pass.
        const bool filtered = std::fabs(c.conc(13, 6) - before) > 1e-9;
        EXPECT_EQ(filtered, s == 1 || s == 4 || s == 7) << "step " << s;
        before = c.conc(13, 6);
    }
}

TEST_F(SorvelTransport, ResultsAreClippedToTheBounds)
{
    struct Case {
        double boundary, cmin, cmax, expected;
    };
    // Besides the two bounds, values close to zero or below it become exactly 0: 5e-21 does so
    // although it lies above the minimum, and so does -0.5 although the minimum is -1. A minimum
    // above zero still lifts 0.3 to 0.5.
    for (const Case& k : {Case{-1.0, 0.0, 10.0, 0.0}, Case{5e-21, 0.0, 10.0, 0.0}, Case{20.0, 0.0, 10.0, 10.0},
                          Case{-0.5, -1.0, 10.0, 0.0}, Case{0.3, 0.5, 10.0, 0.5}}) {
        ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
        c.upstream.assign(5, k.boundary);
        c.args.fCmin = k.cmin, c.args.fCmax = k.cmax;
        c.step();
        ASSERT_EQ(c.codErro, 0);
        EXPECT_EQ(c.conc(13, 1), k.expected) << "boundary value " << k.boundary;
    }
}

TEST_F(SorvelTransport, InvalidCallsAreRefusedUntouched)
{
    struct Case {
        const char* what;
        int32_t code, n;
        std::vector<int32_t> active;
    };
    // Codes 1 to 13 are accepted, so 0 and 14 lie just outside. The last case calls with the valid
    // code 13, which shows that the whole list of active codes is checked and not just the one
    // being called.
    for (const Case& k : {Case{"code 0", 0, 5, {0}}, Case{"code 14", 14, 5, {14}}, Case{"no sections", 13, 0, {13}},
                          Case{"an active code outside", 13, 5, {13, 20}}}) {
        ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
        c.setUniform(13, 0.5);
        c.substances = k.active;
        c.args.fNSecoes = k.n;
        const auto before = c.cc0;
        c.call(k.code, true);
        EXPECT_EQ(c.codErro, SORVEL_REFUSED) << k.what;
        EXPECT_EQ(c.cc0, before) << k.what;
    }
    // A later step without its first step has no arrays to work in.
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.0);
    // This depends on no arrays being left over: the previous test released its own, and the
    // refused calls above must not have created any.
    c.call(13, false);
    EXPECT_EQ(c.codErro, SORVEL_REFUSED);
}

TEST_F(SorvelTransport, FactorisationFailureRestoresTheStartOfStep)
{
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.5);
    // Five different values in moving water: a finished step would alter them and a shifted copy
    // would not match, so exact equality proves the restoration.
    c.setColumn(13, {0.1, 0.2, 0.3, 0.4, 0.5});
    c.args.numTermosExec = -1; // the factorisation refuses a negative fill
    c.step();
    EXPECT_EQ(c.codErro, SORVEL_FACTOR_FAILED);
    const double start[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(c.conc(13, i), start[i - 1]);
}

} // namespace
