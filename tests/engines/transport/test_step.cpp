// Whole transport steps through ADTM on a one-quadrilateral-one-triangle
// fixture and on generated channels, both formulations.
#include "brisol_case.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

using namespace brisol_test;

namespace {

// make builds a new mesh at each call, so changes made by one case never reach the next. A speed
// of 0.003 * size gives the Courant number 0.03 when the time step is 10.
struct Fixture {
    std::string name;
    Mesh (*make)();
    double size; // element size: flows are scaled to a Courant number of 0.03
};

Mesh small()
{
    return quadAndTriangle();
}
Mesh quads()
{
    return channel(6, 2, 600.0, 200.0);
}
Mesh triangles()
{
    return channel(4, 2, 400.0, 200.0, true);
}

const Fixture kFixtures[] = {
    {"quadAndTriangle", small, 1.0}, {"quadChannel", quads, 100.0}, {"triangleChannel", triangles, 100.0}};

// Gives all three arrays the same value, so that no difference between them can drive a change in
// the first step.
void fill(StepCase& c, double value)
{
    c.conc.assign(c.conc.size(), value);
    c.C1 = c.conc;
    c.C2 = c.conc;
}

// The parameter is the value of fMetodoSolucao, 0 or 1, so each TEST_P runs once for each
// formulation.
class EveryFormulation : public ::testing::TestWithParam<int> {
protected:
    // Runs even when an ASSERT has left the test early. Without it the engine's arrays would
    // outlive the case. Releasing a second time does no harm.
    void TearDown() override { LIBERAMEMME(); }
};

} // namespace

TEST_P(EveryFormulation, ConstantFieldWithFlowStaysConstant)
{
    for (const Fixture& f : kFixtures) {
        StepCase c(f.make());
        ASSERT_EQ(c.preprocess(), 0) << f.name;
        c.a.fMetodoSolucao = GetParam();
        c.flow(0.003 * f.size, 0.001 * f.size);
        fill(c, 3.0);
        // The solver stops at a relative residual of 1e-12, which leaves each
        // step's solution within 1e-9 of the exact one (the constant).
        for (int n = 1; n <= 100; ++n) {
            // Each step is compared with the one before. A hundred deviations of 1e-9 in the same
            // direction could reach 1e-7, so the final bound of 1e-8 also limits how they add up.
            const std::vector<double> before = c.conc;
            ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0) << f.name << " step " << n;
            for (std::size_t k = 0; k < before.size(); ++k)
                ASSERT_NEAR(c.conc[k] / before[k], 1.0, 1e-9) << f.name << " step " << n << " node " << k + 1;
        }
        for (double v : c.conc)
            EXPECT_NEAR(v / 3.0, 1.0, 1e-8) << f.name;
        LIBERAMEMME();
    }
}

TEST_P(EveryFormulation, ValuesAreZeroOrWithinTheBoundsAndWidthsAreConverted)
{
    for (const Fixture& f : kFixtures) {
        StepCase c(f.make());
        ASSERT_EQ(c.preprocess(), 0);
        c.a.fMetodoSolucao = GetParam();
        c.a.fAMINC = -1.0;
        c.a.fAMAXC = 5.0;
        c.flow(0.005 * f.size, -0.002 * f.size);
        // Mixes values above the maximum (9.0 at k = 0), below the smallest value kept (1e-25 at k
        // = 3), ordinary ones (0.01 at k = 1) and an exact zero (k = 7).
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            c.conc[k] = (k % 5 == 0) ? 9.0 : (k % 3 == 0 ? 1e-25 : 0.01 * static_cast<double>(k % 7));
        c.C1 = c.conc;
        c.C2 = c.conc;
        c.csfwx = 2.0;
        c.csfwy = 3.0;
        c.csfwt = 4.0;
        c.a.fISFI = 1;
        c.a.fITFI = 1;
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0) << f.name;
        // A width w becomes w * w / 12. Three steps have run by now, so this also shows that the
        // conversion happens once: a second pass would turn 4/12 into about 0.009.
        EXPECT_DOUBLE_EQ(c.csfwx, 4.0 / 12);
        EXPECT_DOUBLE_EQ(c.csfwy, 9.0 / 12);
        EXPECT_DOUBLE_EQ(c.csfwt, 16.0 / 12);
        for (double v : c.conc)
            EXPECT_TRUE(v == 0.0 || (v >= 1e-20 && v <= 5.0)) << f.name << ": " << v;
        LIBERAMEMME();
    }
}

TEST_P(EveryFormulation, OpenBoundaryRampAtHalfPeriodIsTheMean)
{
    StepCase c(quads());
    // The period is two time steps. The boundary lies at x = 0 and faces 180 degrees, so the
    // positive flow set below enters through it. The list has to be there before preprocess reads
    // it.
    c.openBoundaryAt(0.0, 180.0, 10.0, 2 * c.a.dt);
    ASSERT_EQ(c.preprocess(), 0);
    c.a.fMetodoSolucao = GetParam();
    c.flow(0.2, 0.0);
    fill(c, 2.0);
    ASSERT_EQ(c.step(c.a.dt, true), 0);
    // The inflow time is set at the end of the first step, dt. At 2 dt half the period has passed,
    // which gives (2 + 10) / 2 = 6, and at 4 dt the ramp is over and the value stays at 10.
    const double t0 = c.TIND[static_cast<std::size_t>(c.NBV1[0] - 1)];
    EXPECT_EQ(t0, c.a.dt);
    ASSERT_EQ(c.step(2 * c.a.dt, false), 0);
    for (int32_t n : c.NBV1)
        EXPECT_NEAR(c.conc[static_cast<std::size_t>(n - 1)], 6.0, 1e-9);
    ASSERT_EQ(c.step(3 * c.a.dt, false), 0);
    ASSERT_EQ(c.step(4 * c.a.dt, false), 0);
    for (int32_t n : c.NBV1)
        EXPECT_NEAR(c.conc[static_cast<std::size_t>(n - 1)], 10.0, 1e-9);
}

TEST_P(EveryFormulation, AbsorbingNodeWeightZeroKeepsTheStepWeightOneImposes)
{
    // The lambda returns a value, so it can use EXPECT but not ASSERT, which needs a void
    // function. It releases the arrays itself because three runs follow one another within this
    // test.
    auto run = [&](bool absorbing, double W) {
        StepCase c(quads());
        EXPECT_EQ(c.preprocess(), 0);
        c.a.fMetodoSolucao = GetParam();
        c.flow(0.2, 0.05);
        // An uneven field makes the plain step change something, so agreement at weight zero means
        // more than two untouched arrays.
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            c.conc[k] = 1.0 + 0.01 * static_cast<double>(k);
        c.C1 = c.conc;
        c.C2 = c.conc;
        if (absorbing) {
            // Node numbers start at 1: node 20 is the entry w1[19] checked at the end.
            c.LISTA = {20};
            c.COEFABSOR = {W};
            c.CONCABS = {7.5};
            c.a.NumNosAbsorcao = 1;
            c.a.fComAbsorcao = 1;
        }
        EXPECT_EQ(c.step(c.a.dt, true), 0);
        LIBERAMEMME();
        return c.conc;
    };
    const auto plain = run(false, 0.0), w0 = run(true, 0.0), w1 = run(true, 1.0);
    for (std::size_t k = 0; k < plain.size(); ++k)
        EXPECT_NEAR(w0[k], plain[k], 1e-12);
    EXPECT_NEAR(w1[19], 7.5, 1e-10);
}

TEST_P(EveryFormulation, RelaxationSourceReachesItsValue)
{
    StepCase c(small());
    ASSERT_EQ(c.preprocess(), 0);
    c.a.fMetodoSolucao = GetParam();
    c.a.TipoFonte = 0;
    c.a.NF = c.mesh.NN;
    // The table is stored by columns, NF entries each, with the node number held as a double.
    // Every node gets a source, and the columns not filled below stay zero.
    c.cnf.assign(static_cast<std::size_t>(c.a.NF) * 8, 0.0);
    for (int i = 0; i < c.a.NF; ++i) {
        c.cnf[static_cast<std::size_t>(i)] = i + 1;            // node
        c.cnf[static_cast<std::size_t>(i + c.a.NF)] = 5.0;     // concentration
        c.cnf[static_cast<std::size_t>(i + 2 * c.a.NF)] = 4.0; // dilution
    }
    fill(c, 1.0);
    // The gap to the source value must shrink from 4 to 1e-6, a factor of four million, or about
    // 3.8 percent in each of the 400 steps.
    for (int n = 1; n <= 400; ++n)
        ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0);
    for (double v : c.conc)
        EXPECT_NEAR(v, 5.0, 1e-6);
}

TEST_P(EveryFormulation, EveryProcessKeepsValuesFiniteAndBounded)
{
    for (bool cohesive : {false, true}) {
        StepCase c(quads());
        c.openBoundaryAt(0.0, 180.0, 5.0, 30.0);
        c.landBoundaryAlong(0.0, -90.0, 1, 1, 2.0);
        c.landBoundaryAlong(200.0, 90.0, 13, 0, 1.0);
        c.everyProcess(cohesive);
        // The boundary lists come before this call because PREPROC derives normals and corner
        // flags from them.
        ASSERT_EQ(c.preprocess(), 0);
        c.a.fMetodoSolucao = GetParam();
        c.a.fAMINC = 1e-3;
        c.a.fAMAXC = 50.0;
        c.flow(0.4, 0.05);
        c.conc.assign(c.conc.size(), 1.0);
        c.C1 = c.C2 = c.conc;
        for (int n = 1; n <= 20; ++n)
            ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0) << "cohesive " << cohesive << " step " << n;
        for (double v : c.conc)
            EXPECT_TRUE(v == 0.0 || (v >= 1e-3 && v <= 50.0)) << v;
        // Finite values are required at every node, the limit of 0.5 only in cohesive runs at
        // nodes with a region number above zero.
        for (std::size_t k = 0; k < c.HCORR.size(); ++k) {
            EXPECT_TRUE(std::isfinite(c.HCORR[k]) && std::isfinite(c.HLim[k]));
            if (cohesive && c.regionNo[k] > 0) {
                EXPECT_LE(c.HCORR[k], 0.5);
            }
        }
        LIBERAMEMME();
    }
}

namespace {

// c = 1 + 0.5 cos(pi x / L) in a closed channel of length L diffusing with D.
struct CosineMode {
    // This must equal the channel length in the next line. The cosine then has zero slope at both
    // closed ends, so the mode keeps its shape and only its amplitude decays.
    double L = 800.0, D = 10.0, pi = 3.141592653589793;
    StepCase c{channel(8, 1, 800.0, 100.0)};
    explicit CosineMode(int method)
    {
        c.preprocess();
        c.a.fMetodoSolucao = method;
        c.a.fDXX = c.a.fDYY = D;
        c.a.dt = 50.0;
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            c.conc[k] = 1.0 + 0.5 * shape(k);
        c.C1 = c.C2 = c.conc;
    }
    double shape(std::size_t k) const { return std::cos(pi * c.mesh.X[k] / L); }
    // Decay rate of the amplitude: 10 * pi^2 / 800^2, about 1.54e-4 per second.
    double rate() const { return D * pi * pi / (L * L); }
};

} // namespace

TEST_P(EveryFormulation, CosineModeLosesItsTrapezoidalDecrementInOneStep)
{
    CosineMode m(GetParam());
    ASSERT_EQ(m.c.step(m.c.a.dt, true), 0);
    // The trapezoidal rule multiplies the amplitude by (1 - h) / (1 + h). With a step of 50 s h is
    // about 0.00386, so one step removes about 0.77 percent.
    const double h = 0.5 * m.rate() * m.c.a.dt, decrement = 1.0 - (1.0 - h) / (1.0 + h);
    // The loss is divided by the shape, which is zero at mid-channel. Nodes close to it would only
    // magnify rounding and solver error.
    for (std::size_t k = 0; k < m.c.conc.size(); ++k)
        if (std::abs(m.shape(k)) > 0.1) {
            EXPECT_NEAR(1.0 - (m.c.conc[k] - 1.0) / (0.5 * m.shape(k)), decrement, 0.05 * decrement) << k + 1;
        }
}

TEST_P(EveryFormulation, PlumeCentroidMovesWithTheFlow)
{
    // Clean water enters at x = 0; the plume starts far from both ends.
    StepCase c(channel(40, 2, 4000.0, 200.0));
    // At the inflow the plume has fallen to 10 * exp(-25), about 1.4e-10, so the zero imposed
    // there removes practically nothing.
    c.openBoundaryAt(0.0, 180.0, 0.0, 0.0);
    ASSERT_EQ(c.preprocess(), 0);
    c.a.fMetodoSolucao = GetParam();
    c.a.dt = 20.0;
    const double u = 0.5, x0 = 1000.0;
    c.flow(u, 0.0);
    for (std::size_t k = 0; k < c.conc.size(); ++k)
        c.conc[k] = 10.0 * std::exp(-std::pow((c.mesh.X[k] - x0) / 200.0, 2));
    c.C1 = c.C2 = c.conc;
    auto centroid = [&] {
        double m = 0, mx = 0;
        for (std::size_t k = 0; k < c.conc.size(); ++k) {
            // Nodes stand for different areas (a quadrilateral's centre counts four times a
            // corner), so an unweighted mean would depend on the node layout.
            m += c.AREA[k] * c.conc[k];
            mx += c.AREA[k] * c.conc[k] * c.mesh.X[k];
        }
        return mx / m;
    };
    const int steps = 100;
    for (int n = 1; n <= steps; ++n)
        ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0);
    // 0.5 * 100 * 20 = 1000 m: the centre moves from 1000 to 2000 in a channel of 4000, and may be
    // off by 30 m.
    const double shift = u * steps * c.a.dt;
    EXPECT_NEAR(centroid() - x0, shift, 0.03 * shift);
}

TEST_P(EveryFormulation, InflowThroughTheLandBoundaryBringsItsConcentration)
{
    // Water enters across y = 0 (code 1: a concentration in a flux row;
    // code 3: a relaxation source) and leaves at y = 200.
    for (int32_t code : {1, 3}) {
        StepCase c(channel(3, 2, 300.0, 200.0));
        c.landBoundaryAlong(0.0, -90.0, code, 1, 5.0);
        ASSERT_EQ(c.preprocess(), 0);
        c.a.fMetodoSolucao = GetParam();
        c.flow(0.0, 0.05);
        c.conc.assign(c.conc.size(), 1.0);
        c.C1 = c.C2 = c.conc;
        // Water takes 200 / 0.05 = 4000 s to cross. The run has to be long enough to bring the
        // initial gap of 4 down to 0.01.
        for (int n = 1; n <= 5000; ++n)
            ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0);
        for (double v : c.conc)
            EXPECT_NEAR(v, 5.0, 0.01) << "code " << code;
        LIBERAMEMME();
    }
}

TEST_P(EveryFormulation, DepositedMassLeavesTheWaterColumn)
{
    const double depth = 2.0, rhoDry = 500.0;
    StepCase c(channel(3, 2, 300.0, 200.0), depth);
    ASSERT_EQ(c.preprocess(), 0);
    c.a.fMetodoSolucao = GetParam();
    c.a.ehCoesivo = 1;
    c.a.fVS = 1e-4;
    c.a.fDEPTC = 0.5;
    c.a.fMASSAESPSED = 2650.0;
    c.regionNo.assign(c.regionNo.size(), 1);
    // With a stress threshold of 100 for erosion, the exchange with the bed is meant to go one
    // way, which the mass balance below relies on.
    c.dryDensity = {rhoDry};
    c.erosionLimit = {1.0};
    c.erosionStress = {100.0};
    // 500 g/m3 settling at 0.1 mm/s lay about 1e-6 m a step, well above the
    // 1e-7 m below which a bed correction is flushed.
    c.conc.assign(c.conc.size(), 500.0);
    c.C1 = c.C2 = c.conc;
    // Mass in kg: nodal area times depth times g/m3, times 1e-3. The initial depth can stay in
    // use, since the bed rises by only about 200 * 1e-6 m in 2 m of water.
    auto suspended = [&] {
        double m = 0;
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            m += c.AREA[k] * depth * c.conc[k] * 1e-3;
        return m;
    };
    // Deposition makes HCORR negative, hence the subtraction: the result is the positive mass
    // gained by the bed.
    auto bed = [&] {
        double m = 0;
        for (std::size_t k = 0; k < c.conc.size(); ++k)
            m -= c.AREA[k] * rhoDry * c.HCORR[k];
        return m;
    };
    const double before = suspended();
    for (int n = 1; n <= 200; ++n)
        ASSERT_EQ(c.step(n * c.a.dt, n == 1), 0);
    const double lost = before - suspended();
    // Guards against an empty balance, where nothing settles and both sides are zero. Unhindered
    // settling over 200 steps of 10 s would take about 1e-4 * 2000 / 2, or 10 percent.
    EXPECT_GT(lost, 0.05 * before);
    EXPECT_NEAR(bed(), lost, 0.02 * lost);
}

TEST(WeightedResiduals, CosineModeDiffusesAtItsAnalyticRate)
{
    CosineMode m(0);
    const int steps = 100;
    for (int n = 1; n <= steps; ++n)
        ASSERT_EQ(m.c.step(n * m.c.a.dt, n == 1), 0);
    // After 5000 s the amplitude is 0.5 * exp(-0.771), about 0.231. The tolerance is one percent
    // of this, not of the concentration, so an error in the rate cannot hide behind the constant
    // 1.
    const double amplitude = 0.5 * std::exp(-m.rate() * steps * m.c.a.dt);
    for (std::size_t k = 0; k < m.c.conc.size(); ++k)
        EXPECT_NEAR(m.c.conc[k], 1.0 + amplitude * m.shape(k), 0.01 * amplitude) << "node " << k + 1;
    LIBERAMEMME();
}

INSTANTIATE_TEST_SUITE_P(Formulations, EveryFormulation, ::testing::Values(0, 1), [](const auto& i) {
    return i.param == 0 ? std::string("WeightedResiduals") : std::string("Direct");
});

TEST(BrisolRuns, TwoRunsOnOtherMeshesReleaseAndSizeChecks)
{
    {
        StepCase c(quads());
        ASSERT_EQ(c.preprocess(), 0);
        fill(c, 1.0);
        ASSERT_EQ(c.step(10.0, true), 0);
        ASSERT_EQ(c.step(20.0, false), 0);
    }
    // The first run ended without the release: the next first step reallocates.
    StepCase d(small());
    ASSERT_EQ(d.preprocess(), 0);
    fill(d, 2.0);
    ASSERT_EQ(d.step(10.0, true), 0);
    for (double v : d.conc)
        EXPECT_NEAR(v, 2.0, 1e-10);
    // A later step with other sizes is refused.
    StepCase e(quads());
    ASSERT_EQ(e.preprocess(), 0);
    fill(e, 1.0);
    EXPECT_EQ(e.step(20.0, false), BRISOL_INTERNAL_FAILURE);
    // Released twice in a row: the second call finds nothing left to free and must still return.
    LIBERAMEMME();
    LIBERAMEMME();
    EXPECT_EQ(d.step(30.0, false), BRISOL_INTERNAL_FAILURE) << "no run after the release";
}

TEST(BrisolRuns, NodeNumbersOutsideTheMeshAreRefused)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below may not capture anything.
        void (*spoil)(StepCase&);
    };
    // Each entry also sets the count or switch that makes the step read the spoiled list. The
    // damage is done after preprocess, which has its own check and would otherwise stop the case
    // first.
    const Case cases[] = {
        {"element table", [](StepCase& c) { c.mesh.node(1, 9) = c.mesh.NN + 1; }},
        {"open boundary", [](StepCase& c) { c.NBV1 = {0}, c.a.NN1 = 1, c.PERID = {0}, c.CONCP = {0}; }},
        {"source", [](StepCase& c) { c.a.TipoFonte = 0, c.a.NF = 1, c.cnf = {-3, 1, 1, 0, 0, 0, 0, 0}; }},
        {"absorption",
         [](StepCase& c) {
             c.LISTA = {99}, c.COEFABSOR = {1}, c.CONCABS = {1};
             c.a.NumNosAbsorcao = 1, c.a.fComAbsorcao = 1;
         }},
    };
    for (const Case& k : cases) {
        StepCase c(quadAndTriangle());
        ASSERT_EQ(c.preprocess(), 0);
        fill(c, 1.0);
        k.spoil(c);
        EXPECT_EQ(c.step(10.0, true), BRISOL_INTERNAL_FAILURE) << k.what;
        LIBERAMEMME();
    }
}

TEST(BrisolRuns, AMeshWithoutNodesDoesNothing)
{
    // Every array null (the counts are 0): a first step and a later one
    // succeed without touching the iteration count (no solve), and the run
    // they make is a run of its own: once released, a later step has none
    // to continue.
    BrisolAdtmArgs a{};
    double wx = 2.0, wy = 3.0, wt = 4.0;
    int32_t code = 0, iterations = -7;
    a.fCSFWX = &wx;
    a.fCSFWY = &wy;
    a.fCSFWT = &wt;
    a.fcodErro = &code;
    a.NumIteracoes = &iterations;
    a.dt = 1.0;
    // The order matters: the later step can only continue a run that the first step has made.
    for (int32_t first : {1, 0}) {
        a.primeiroPasso = first;
        a.callWith(ADTM);
        EXPECT_EQ(code, 0) << first;
        EXPECT_EQ(iterations, -7) << first;
    }
    LIBERAMEMME();
    a.primeiroPasso = 0;
    a.callWith(ADTM);
    EXPECT_EQ(code, BRISOL_INTERNAL_FAILURE);
    EXPECT_EQ(iterations, -7);
    LIBERAMEMME();
}

TEST(BrisolRuns, RandomBandsRepeatFromRunToRun)
{
    // Stresses inside the tolerance bands draw random numbers; every run
    // starts the generator afresh, so two runs agree to the last bit.
    auto run = [] {
        StepCase c(quads());
        c.everyProcess(true);
        // These settings follow everyProcess so that it cannot overwrite them. Both thresholds sit
        // at 0.3, near the bed stress, to bring the random draws into play; otherwise two equal
        // runs would say nothing about the generator.
        c.a.fTolera = 0.9;
        c.a.fDEPTC = 0.3; // the bed stress of this flow is about 0.3 Pa
        c.erosionStress = {0.3};
        c.a.fTipoLeito = 0;
        EXPECT_EQ(c.preprocess(), 0);
        c.flow(0.3, 0.0);
        fill(c, 100.0);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(c.step(n * c.a.dt, n == 1), 0);
        return std::make_pair(c.conc, c.HCORR);
    };
    // No release between the runs: the first step of the second run alone has to reset everything,
    // the generator included.
    const auto first = run(), second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    LIBERAMEMME();
}
