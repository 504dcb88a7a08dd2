// Transport formulas at one node: the critical Shields table, the friction
// floors, the threshold band and its random onset of motion, the eight
// dimensionless transports against values worked out by hand, the settling
// velocity and the cross-shore transport of breaking waves.
#include "formulas.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corvane::tolvik;

namespace {

constexpr double kPi = 3.14159265358979323846;

FormulaSettings settings(int32_t code)
{
    return FormulaSettings{
        code,
        0,
        0,
        1000.0,
        9.81,
        1e-6,
        0.8,
        1.0,
        1.0,
        2.2e-6,
        FormulaCoefficients{8, 1.5, 12, 0.5, 0.05, 2.5, 0.053, 2.1, 0.015, 1.5, 0.012, 2.4, 0.635, 2.45, 8, 0.7, 0.4}};
}

// A wet node 2 m deep with a current of 1 m/s over 0.2 mm sand.
FormulaPoint point()
{
    FormulaPoint p{};
    p.p = -1;
    p.boundaryType = -1;
    p.D = p.Ds = 0.0002;
    p.RHOS = 2650;
    p.Z = 2.0;
    p.u = 0.8;
    p.v = 0.6;
    p.RUG = 0.05;
    p.TP = 8.0;
    return p;
}

FormulaResult run(const FormulaSettings& s, const FormulaPoint& p)
{
    FormulaResult r{-1.0, -1.0, 7};
    VAZAOSOLIDA(s, p, r);
    return r;
}

} // namespace

TEST(CriticalShields, RowsOfTheTableWithBoundariesTakingTheUpperRow)
{
    struct Row {
        double dstar, theta;
    };
    const Row rows[] = {{2.0, 0.11646730393215499},
                        {4.5, 0.05346530231676548},
                        {10.2, 0.03171027250215488},
                        {17.9, 0.03001032725287584},
                        {100, 0.04942462152167295},
                        {145, 0.055},
                        {1000, 0.055}};
    for (const Row& r : rows)
        EXPECT_NEAR(criticalShields(r.dstar), r.theta, 1e-15) << "D* " << r.dstar;
}

TEST(DimensionlessTransport, EachCodeAtFixedShieldsState)
{
    const FormulaCoefficients k = settings(0).k;
    ShieldsState q{};
    q.theta = 0.5;
    q.thetaCr = 0.05;
    q.dstar = 5.0;
    q.U = 1.0;
    q.ustar = 0.06;
    q.Hp = 2.0;
    q.D = 0.0002;
    q.s = 2.65;
    q.g = 9.81;
    q.Delta = 1.65;
    q.currentFriction = 0.004;
    q.fg = 0.003;
    q.UBM = 0.2;
    q.rhowB = 1000.0 / (1650.0 * 9.81 * 0.0002);
    struct Case {
        int32_t code;
        double phi;
    };
    const Case cases[] = {{kAckersWhite, 44.37125246739206},
                          {kEngelundHansen, 2.2097086912079615},
                          {kVanRijn2007, 54.91889396411298},
                          {kMadsen, 1.9820952819416244},
                          {kMeyerPeterMuller, 2.414953415699773},
                          {kNielsen, 3.818376618407357},
                          {kVanRijn1984, 3.299849539182331},
                          {kYalin, 2.2648182443701304},
                          {0, 0.0},
                          {9, 0.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(dimensionlessTransport(c.code, q, k), c.phi, 1e-12 * (1 + c.phi)) << "code " << c.code;
}

TEST(SolidDischarge, MeyerPeterMullerThroughTheWholeChain)
{
    // D* = 5.0592, theta_cr = 0.0496, C = 42.84, theta = 1.6509 by hand.
    EXPECT_NEAR(run(settings(kMeyerPeterMuller), point()).qs, 0.48881913757272744, 1e-13);
    EXPECT_EQ(run(settings(11), point()).qs, 0.0);
}

TEST(SolidDischarge, FrictionFloors)
{
    const FormulaSettings s = settings(kMeyerPeterMuller);
    // Depths below 1 cm count as 1 cm in the friction.
    FormulaPoint a = point(), b = point(), c = point();
    a.RUG = b.RUG = c.RUG = 0.001;
    a.Z = 0.004;
    b.Z = 0.009;
    c.Z = 0.02;
    EXPECT_EQ(run(s, a).qs, run(s, b).qs);
    EXPECT_NE(run(s, a).qs, run(s, c).qs);
    // A roughness beyond the depth gives C = 10, however large.
    FormulaPoint r1 = point(), r2 = point();
    r1.RUG = 10;
    r2.RUG = 1000;
    EXPECT_EQ(run(s, r1).qs, run(s, r2).qs);
    EXPECT_GT(run(s, r1).qs, 10 * run(s, point()).qs);
    // The wave factor on the roughness stops at 10: codes 1 and 3 raise the
    // friction, 2 keeps the same threshold terms without it.
    FormulaSettings waves1 = s, waves2 = s;
    waves1.COMONDAS = 1;
    waves2.COMONDAS = 2;
    FormulaPoint w1 = point(), w2 = point();
    w1.UBM = w2.UBM = 100;
    w1.RUG = 0.01;
    w2.RUG = 0.1;
    EXPECT_NEAR(run(waves1, w1).qs, run(waves2, w2).qs, 1e-6 * run(waves2, w2).qs); // exp(2.302585) = 10 - 1e-6
}

TEST(Threshold, BandEdgesAndNoDrawWithoutTolerance)
{
    // Exact binary values: ratios of exactly 1.25 and 0.75.
    double theta = 0.078125, thetaCr = 0.0625;
    EXPECT_TRUE(passesThreshold(theta, thetaCr, 0.25));
    EXPECT_EQ(theta, 0.078125);
    EXPECT_EQ(thetaCr, 0.0625);
    theta = 0.046875;
    EXPECT_FALSE(passesThreshold(theta, thetaCr, 0.25));

    seedRandom(42);
    const double first = drawUniform();
    seedRandom(42);
    theta = thetaCr = 0.05;
    EXPECT_TRUE(passesThreshold(theta, thetaCr, 0.0));
    theta = 0.049;
    EXPECT_FALSE(passesThreshold(theta, thetaCr, 0.0));
    EXPECT_EQ(drawUniform(), first);
}

TEST(Threshold, HalfTheDrawsMoveAtTheCriticalValue)
{
    seedRandom(20261219);
    int moving = 0;
    for (int i = 0; i < 10000; ++i) {
        double theta = 0.05, thetaCr = 0.05;
        if (passesThreshold(theta, thetaCr, 0.2)) {
            ++moving;
            EXPECT_GT(theta, thetaCr);
        }
    }
    EXPECT_NEAR(moving / 10000.0, 0.5, 0.02);
}

TEST(CrossShore, SettlingVelocityInItsThreeRanges)
{
    EXPECT_NEAR(settlingVelocity(0.00005, 1.65, 9.81, 1e-6), 0.002248125, 1e-15);
    EXPECT_NEAR(settlingVelocity(0.0002, 1.65, 9.81, 1e-6), 0.025744966829486435, 1e-15);
    EXPECT_NEAR(settlingVelocity(0.002, 1.65, 9.81, 1e-6), 0.19791748280533483, 1e-15);
}

TEST(CrossShore, WaveDirectionFoldedIntoTheFirstQuadrant)
{
    const double cases[][2] = {{0.3, 0.3},  {kPi / 2, kPi / 2},  {2.0, kPi - 2.0},
                               {-0.4, 0.4}, {-kPi / 2, kPi / 2}, {-2.5, kPi - 2.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(foldWaveDirection(c[0]), c[1], 1e-15) << "direction " << c[0];
}

TEST(CrossShore, BreakingNodesOnly)
{
    FormulaSettings s = settings(kMeyerPeterMuller);
    s.COMTRANSV = 1;
    FormulaPoint p = point();
    p.u = 0.01; // far below the threshold of motion
    p.v = 0.0;
    p.ARREB = 1;
    p.GRADHX = 0.01;
    const FormulaResult r = run(s, p);
    EXPECT_EQ(r.qs, 0.0);
    EXPECT_GT(r.qT, 0.0);
    EXPECT_TRUE(r.sign == 1 || r.sign == -1);
    for (auto change : {+[](FormulaPoint& q) { q.ARREB = 0; }, +[](FormulaPoint& q) { q.NOSNULOS = 1; }}) {
        FormulaPoint q = p;
        change(q);
        const FormulaResult off = run(s, q);
        EXPECT_EQ(off.qT, 0.0);
        EXPECT_EQ(off.sign, 7); // left as the caller had it
    }
}

TEST(CrossShore, SlopeWeightIsOneWhenTheDissipationReachesEquilibrium)
{
    FormulaSettings s = settings(kMeyerPeterMuller), steeper = s;
    s.COMTRANSV = steeper.COMTRANSV = 1;
    steeper.POTENCIA = 5;
    FormulaPoint p = point();
    p.ARREB = 1;
    // A steep slope: the actual dissipation exceeds the equilibrium one.
    p.GRADHX = 0.5;
    EXPECT_EQ(run(s, p).qT, run(steeper, p).qT);
    // A gentle one: the weight (Dact / Deq)^POTENCIA matters.
    p.GRADHX = 0.001;
    EXPECT_NE(run(s, p).qT, run(steeper, p).qT);
}

TEST(SolidDischarge, DryAndImposedNodes)
{
    const FormulaSettings s = settings(kMeyerPeterMuller);
    FormulaPoint dry = point();
    dry.Z = -0.5;
    FormulaResult r = run(s, dry);
    EXPECT_EQ(r.qs, 0.0);
    EXPECT_EQ(r.qT, -1.0);
    FormulaPoint imposed = point();
    imposed.p = 3;
    for (int32_t type : {1, 3}) {
        imposed.boundaryType = type;
        imposed.imposedDischarge = 0.125;
        EXPECT_EQ(run(s, imposed).qs, 0.125);
    }
    imposed.boundaryType = 2;
    EXPECT_NEAR(run(s, imposed).qs, 0.48881913757272744, 1e-13);
}
