// The kinetics routines of the transport step: oxygen saturation,
// reaeration, the meteorological clock, radiation and surface heat flux.
#include "channel_case.h"
#include "sorvel_kinetics.h"
#include "sorvel_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace corvane::sorvel;

namespace {

// The arguments of reaerationRate are the calibration factor, the depth and the velocity, in that
// order. Salt lowers the saturation, which is checked only as an inequality.
TEST(SorvelKinetics, OxygenSaturationAndReaeration)
{
    EXPECT_NEAR(oxygenSaturation(20.0, 0.0), 9.1686, 5e-5);
    EXPECT_LT(oxygenSaturation(20.0, 35.0), oxygenSaturation(20.0, 0.0));
    EXPECT_NEAR(reaerationRate(1.0, 3.0, 0.5), 0.539721, 5e-7);
}

// Fixes which class owns each limit: 10 and 50 both belong to the second class and 90 to the
// third. At cover 50 the second class gives 0.0614 and the third would give 0.0597, so a changed
// comparison shows up.
TEST(SorvelKinetics, CloudClassesMeetAtTheirLimits)
{
    const double alpha = 40.0;
    struct Case {
        double cover, expected;
    };
    for (const Case& k : {Case{5.0, 1.18 * std::pow(alpha, -0.77)}, Case{10.0, 2.2 * std::pow(alpha, -0.97)},
                          Case{50.0, 2.2 * std::pow(alpha, -0.97)}, Case{90.0, 0.95 * std::pow(alpha, -0.75)},
                          Case{95.0, 0.33 * std::pow(alpha, -0.45)}})
        EXPECT_DOUBLE_EQ(reflectivity(k.cover, alpha), k.expected) << "cover " << k.cover;
    // At an angle of 0.5 the first class would give 1.18 * 0.5^-0.77 = 2.01; a reflected share
    // cannot exceed 1, so the result is capped.
    EXPECT_EQ(reflectivity(5.0, 0.5), 1.0);
}

// Common site for the clock and radiation tests: 600 s steps on 21 March at 23 degrees south.
// Fields not named here are zero, including the hour and the kind of solar radiation, so a test
// that depends on them sets them itself.
SorvelSorvelmcArgs siteArgs()
{
    SorvelSorvelmcArgs a{};
    a.fpassoTempoExec = 600.0;
    a.fdia = 21, a.fmes = 3, a.fano = 2021;
    a.fLatitude = -23.0, a.fLongitude = -45.0, a.fNCT = 30;
    a.fTipoMet = 1, a.fTMINAR = 18.0, a.fTMAXAR = 28.0;
    a.fFDN = 0.5, a.fTEMP2 = 500.0, a.fTEMP3 = 80.0;
    return a;
}

TEST(SorvelKinetics, RadiationIsZeroAtNightAndPositiveAtNoon)
{
    SorvelSorvelmcArgs a = siteArgs();
    // One hour on each side of midnight, so both the time before sunrise and the time after sunset
    // are covered. Each start gets a fresh MetState, and the clock must be advanced before the
    // radiation is asked for, since the radiation takes its time from that state.
    for (double start : {1.0, 23.0}) {
        MetState m;
        a.fhora = start;
        advanceClock(m, a, true);
        EXPECT_EQ(solarRadiation(m, a, 80.0), 0.0) << "hour " << start;
    }
    MetState m;
    a.fhora = 12.0;
    advanceClock(m, a, true);
    EXPECT_GT(solarRadiation(m, a, 80.0), 0.0);
    EXPECT_LT(m.sunrise, 12.0);
    EXPECT_GT(m.sunset, 12.0);
}

TEST(SorvelKinetics, DryAirTakesTheLimitOfTheDewPoint)
{
    // Humidity 0 sends the dew point to its limit instead of 0/0: the noon
    // radiation is the limit of ever drier air, not 0.
    SorvelSorvelmcArgs a = siteArgs();
    a.fhora = 12.0;
    MetState m;
    advanceClock(m, a, true);
    // A humidity of 1e-300 is tiny but positive and so represents the limit from above. Both calls
    // use the same clock state, which leaves humidity as the only difference; the tolerance is
    // relative to the result.
    const double dry = solarRadiation(m, a, 0.0), nearlyDry = solarRadiation(m, a, 1e-300);
    EXPECT_GT(dry, 0.0);
    EXPECT_NEAR(dry, nearlyDry, 1e-6 * nearlyDry);
}

// Kind 1 and kind 2 differ only in the short-wave term, so their difference isolates it and the
// other heat terms cancel. The sine peaks at noon with the prescribed 500; hour 9 gives 353.55,
// while hours 3 and 20 fall where the sine is negative and give 0.
TEST(SorvelKinetics, ShortWaveTermWithHalfDaylight)
{
    SorvelSorvelmcArgs a = siteArgs();
    for (double hour : {3.0, 9.0, 12.0, 20.0}) {
        a.fTipoRadiacaoSolar = 1;
        const double withSun = heatFlux(a, 20.0, 22.0, 80.0, hour);
        a.fTipoRadiacaoSolar = 2;
        const double without = heatFlux(a, 20.0, 22.0, 80.0, hour);
        const double expected = 500.0 * std::max(0.0, std::sin((hour - 6.0) * M_PI / 12.0));
        EXPECT_NEAR((withSun - without) / (10000.0 * 0.97), expected, 1e-9) << "hour " << hour;
    }
}

TEST(SorvelKinetics, MidnightResetsTheSecondsOfTheDay)
{
    SorvelSorvelmcArgs a = siteArgs();
    a.fhora = 23.95;
    a.fdia = 31, a.fmes = 12; // day 365 of a common year
    MetState m;
    // The call with true only sets the clock: the hour stays 23.95. Later calls add the 600 s
    // step.
    advanceClock(m, a, true);
    EXPECT_EQ(m.day, 365);
    EXPECT_NEAR(m.hour, 23.95, 1e-12);
    advanceClock(m, a, false); // 24.1167 h
    // 23.95 + 0.1667 = 24.1167 h wraps to 0.1167 h, and the day goes from 365 to 1. The seconds
    // restart at zero, so the next step gives 600 / 3600 = 0.1667 h and not 0.2833 h.
    EXPECT_EQ(m.seconds, 0.0);
    EXPECT_NEAR(m.hour, 0.1166667, 1e-6);
    EXPECT_EQ(m.day, 1);
    advanceClock(m, a, false);
    EXPECT_NEAR(m.hour, 600.0 / 3600.0, 1e-12);
}

// 1 March is day 31 + 28 + 1 = 60 in 2021 and 31 + 29 + 1 = 61 in 2024.
TEST(SorvelKinetics, FirstStepCountsTheDaysOfALeapYear)
{
    SorvelSorvelmcArgs a = siteArgs();
    a.fdia = 1, a.fmes = 3;
    struct Case {
        int32_t year, day;
    };
    for (const Case& k : {Case{2021, 60}, Case{2024, 61}}) {
        a.fano = k.year;
        MetState m;
        advanceClock(m, a, true);
        EXPECT_EQ(m.day, k.day) << k.year;
    }
}

} // namespace

namespace {

// Checks the source fS and the coefficient fK of the term proportional to the concentration. Code
// 7, for example, settles at fCont18 / H = 0.1 / 2, hence fK = -0.05. Codes 1 and 12 must give
// zero for both.
TEST(SorvelKinetics, RatesOfEveryCodeForOneState)
{
    // At 20 deg C every temperature factor is 1; values worked out by hand
    // from the rate table with these constants.
    SorvelSorvelmcArgs a{};
    a.fAlfa2 = 0.5, a.fAlfa3 = 0.1, a.fBeta1 = 2.0, a.fCalibraBeta1 = 1.0, a.fBeta2 = 0.3, a.fBETA3 = 0.5;
    a.fBETA4 = 0.2, a.fBETA5 = 0.6, a.fBETA6 = 2.0, a.fGAMA1 = 0.05, a.fEta1 = 0.4, a.fEta2 = 0.2, a.fEta3 = 0.1;
    a.fEta4 = 0.15, a.fEta5 = 0.02, a.fEta6 = 0.6, a.fCont3 = 0.07, a.fCont5 = 0.3, a.fCont6 = 0.09;
    a.fCont7 = 0.03, a.fCont8 = 0.4, a.fCont10 = 1.5, a.fCont11 = 0.5, a.fCont12 = 2.0, a.fCont13 = 2.67;
    a.fCont14 = 50.0, a.fCont16 = 25.0, a.fCont18 = 0.1, a.fFON = 0.5, a.fFOP = 0.6;
    const KineticConstants k = kineticConstants(a);
    const PhytoFactors p{0.8, 0.3, 0.4, 0.01, 0.002};
    // NH3, NO3, ON, IP, OP, BOD, DO, CHL, ZOO, S, T, H, U
    const Constituents v{0.2, 0.5, 0.3, 0.05, 0.04, 3.0, 7.0, 10.0, 0.5, 0.0, 20.0, 2.0, 0.5};
    struct Case {
        int32_t code;
        double fS, fK;
    };
    for (const Case& c :
         {Case{3, 0.0375, -0.290877192982456}, Case{4, 0.0341754385964912, -0.1}, Case{5, 0, 99.8},
          Case{6, 0.0198333333333333, -0.245}, Case{7, -0.00016, -0.05}, Case{8, 0.00529333333333333, -0.24},
          Case{9, 0.1958, -0.405}, Case{10, 18.3215490043642, -2.14406}, Case{11, 0, 0.383333333333333}, Case{1, 0, 0},
          Case{12, 0, 0}}) {
        const Rates r = levelRates(c.code, v, p, k, 20.0);
        // The factor 1 + |expected| makes the tolerance absolute near zero and relative for large
        // values such as 99.8.
        EXPECT_NEAR(r.fS, c.fS, 1e-12 * (1 + std::fabs(c.fS))) << "code " << c.code;
        EXPECT_NEAR(r.fK, c.fK, 1e-12 * (1 + std::fabs(c.fK))) << "code " << c.code;
    }
    // Below 1e-20 the reaeration follows the velocity-depth formula.
    a.fBeta1 = 0.0;
    // k was built while fBeta1 was 2 and keeps that constant rate, so a second set of constants
    // has to be built after the change.
    const Rates computed = levelRates(10, v, p, kineticConstants(a), 20.0);
    const Rates constant = levelRates(10, v, p, k, 20.0);
    // Reaeration enters fK with a minus sign: -2 with the constant rate, minus the formula's value
    // otherwise. Subtracting the two cancels the remaining oxygen losses.
    EXPECT_NEAR(computed.fK - constant.fK, 2.0 - reaerationRate(1.0, 2.0, 0.5), 1e-12);
}

} // namespace

namespace {

using sorvel_test::ChannelCase;

// Runs the stages of one call up to the reaction terms in the engine's core.
StepContext reactionStage(ChannelCase& c, const SorvelSorvelmcArgs& a)
{
    // The arrays must exist before the context is built on the shared state, and the stages then
    // run in the order of a step. S and Kr are cleared so that values left by an earlier run
    // cannot pass for results. The caller reads the state afterwards and then releases the arrays
    // itself.
    ALOCASORVEL(c.n);
    StepContext ctx(a, state());
    prepareRun(ctx);
    dispersion(ctx);
    std::fill(state().S.begin(), state().S.end(), 0.0);
    std::fill(state().Kr.begin(), state().Kr.end(), 0.0);
    reactions(ctx);
    return ctx;
}

// The factor r turns rates per day into rates per second, 1 / 86400. It is 0 only when code 1 or
// 13 is the sole active substance; with {13, 10} the oxygen switches the kinetics on although the
// first code is 13.
TEST(SorvelReactionStage, LoneSalinityOrTracerRunsNoKinetics)
{
    struct Case {
        std::vector<int32_t> active;
        double r;
    };
    for (const Case& k : {Case{{1}, 0.0}, Case{{13}, 0.0}, Case{{13, 10}, 1.0 / 86400}, Case{{5}, 1.0 / 86400}}) {
        ChannelCase c = ChannelCase::straight(5, 100.0, 0.5);
        c.substances = k.active;
        const StepContext ctx = reactionStage(c, c.argsFor(k.active[0], true));
        EXPECT_NEAR(ctx.r, k.r, 1e-20) << "first code " << k.active[0];
    }
    corvane::sorvel::LIBMEMSORVEL();
}

TEST(SorvelReactionStage, TemperatureTakesTheHeatFluxOverTheDepth)
{
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.5);
    c.substances = {2};
    c.setUniform(2, 20.0);
    c.args.fTipoMet = 2, c.args.fTempAr = 25.0, c.args.fUmidade = 70.0, c.args.fTEMP1 = 4186.0;
    c.rh.assign(5, 2.0); // new depth; old 1.875
    const SorvelSorvelmcArgs a = c.argsFor(2, true);
    const StepContext ctx = reactionStage(c, a);
    // The flux is computed after the stage has run, because it needs the hour to which the stage
    // set the clock.
    const double flux = heatFlux(a, 20.0, 25.0, 70.0, state().met.hour);
    const double rhoCp = 1000.0 * 4186.0;
    // The two time levels combine as 1.5 / 2.0 - 0.5 / 1.875 = 0.48333 before the division by rho
    // cp; dividing that out leaves r. The heat is purely a source, so Kr stays 0.
    EXPECT_NEAR(state().S[2] / (flux * (1.5 / (rhoCp * 2.0) - 0.5 / (rhoCp * 1.875))), ctx.r, 1e-18);
    EXPECT_EQ(state().Kr[2], 0.0);
    corvane::sorvel::LIBMEMSORVEL();
}

TEST(SorvelReactionStage, TimeLevelsWeighOneAndAHalfAndMinusAHalf)
{
    // Inorganic phosphorus settles at vIP / H: the new depth 2 m, the old
    // 1.875 m.
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.5);
    c.substances = {7};
    c.setUniform(2, 20.0);
    c.args.fCont18 = 1.0;
    c.rh.assign(5, 2.0);
    const StepContext ctx = reactionStage(c, c.argsFor(7, true));
    // With a settling speed of 1 the sum is -0.75 + 0.26667 = -0.48333 per day, about -5.594e-6
    // per second.
    EXPECT_NEAR(state().Kr[2], ctx.r * (-1.5 / 2.0 + 0.5 / 1.875), 1e-18);
    corvane::sorvel::LIBMEMSORVEL();
}

TEST(SorvelReactionStage, DrySectionHasNoReactions)
{
    ChannelCase c = ChannelCase::straight(5, 100.0, 0.5);
    c.substances = {10};
    c.setUniform(10, 7.0);
    c.setUniform(2, 20.0);
    c.args.fCont10 = 2.0, c.args.fCalibraBeta1 = 1.0;
    // The depth is zero at both time levels, as a quotient by either one would otherwise not be
    // finite. The nonzero Kr of the neighbour shows that the reactions did run.
    c.e[2] = -3.5, c.a[2] = 0.0, c.rh[2] = 0.0, c.rhOld[2] = 0.0;
    reactionStage(c, c.argsFor(10, true));
    EXPECT_EQ(state().S[2], 0.0);
    EXPECT_EQ(state().Kr[2], 0.0);
    EXPECT_NE(state().Kr[1], 0.0);
    corvane::sorvel::LIBMEMSORVEL();
}

} // namespace
