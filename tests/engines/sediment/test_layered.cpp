// The layered bed: the layer view of a node, the working of its layers with
// shielding and armouring, the class update limits, the volume balance, the
// fractions and the total depth change; and whole steps on a channel.
#include "bookkeeping.h"
#include "layer_view.h"
#include "layered_step.h"
#include "sediment_case.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace corvane::tolvik;
using sediment_test::SedimentCase;
using sediment_test::Shape;

namespace {

// One node with NCLS classes and fixed capacities along the current.
struct OneNode {
    // Class numbers run from 1 to NCLS in ORDCLS and in the callback of work(), while the vectors
    // are indexed from 0, hence the k - 1 there.
    int NCLS;
    std::vector<double> DSEM, FRACAO, ESPINIC, DSEMANT, DIAMCLS, RHOSCLS, POROSCLS, capacity;
    std::vector<int32_t> ORDCLS, CONTSAT;
    std::vector<double> NIVCLS, QSCLS, QTCLS, QSMODC, QTRANSVC;
    double ESPLIM = 1.0;
    bool outflow = true, armouring = false;
    int evaluations = 0;

    // DSEM and DSEMANT start equal, so a node has lost no bed in the current step unless a test
    // overwrites DSEMANT. ESPLIM already holds its default of 1.0 when the body runs; changing it
    // later does not update ESPINIC.
    OneNode(std::vector<double> dsem, std::vector<double> fracao, std::vector<double> q)
        : NCLS(static_cast<int>(dsem.size())), DSEM(dsem), FRACAO(fracao), DSEMANT(dsem), capacity(q)
    {
        for (int k = 0; k < NCLS; ++k)
            ESPINIC.push_back(FRACAO[k] * ESPLIM);
        DIAMCLS.assign(NCLS, 0.2);
        RHOSCLS.assign(NCLS, 2650);
        POROSCLS.assign(NCLS, 0.4);
        ORDCLS.assign(NCLS, 0);
        CONTSAT.assign(NCLS, 0);
        NIVCLS.assign(NCLS, 0);
        // No capacity used in these tests is negative, so -1 marks a class whose capacity has not
        // been evaluated yet.
        QSCLS.assign(NCLS, -1);
        QTCLS.assign(NCLS, 0);
        QSMODC.assign(NCLS, 0);
        QTRANSVC.assign(NCLS, 0);
    }

    // The layer view is rebuilt from DSEM first, because workLayers reads the order and levels it
    // leaves in ORDCLS and NIVCLS. Returns the count that workLayers reports; evaluations is not
    // reset, so it adds up over repeated calls.
    int work()
    {
        buildLayerView(DSEM.data(), NCLS, NIVCLS.data(), ORDCLS.data());
        NodeLayers n;
        // NodeLayers receives raw pointers into this object's vectors, so results land directly in
        // QSMODC, and none of the vectors may be resized while the layers are worked.
        n.NCLS = NCLS;
        n.DSEM = DSEM.data();
        n.FRACAO = FRACAO.data();
        n.ESPINIC = ESPINIC.data();
        n.DSEMANT = DSEMANT.data();
        n.ESPLIM = ESPLIM;
        n.DIAMCLS = DIAMCLS.data();
        n.RHOSCLS = RHOSCLS.data();
        n.POROSCLS = POROSCLS.data();
        n.DT = 60;
        n.outflow = outflow;
        n.armouring = armouring;
        n.ORDCLS = ORDCLS.data();
        n.CONTSAT = CONTSAT.data();
        n.NIVCLS = NIVCLS.data();
        n.QSCLS = QSCLS.data();
        n.QTCLS = QTCLS.data();
        n.QSMODC = QSMODC.data();
        n.QTRANSVC = QTRANSVC.data();
        // Stands in for a transport formula: the capacity along the current is fixed for each
        // class and the transverse part is zero, so expected values can be worked by hand.
        return workLayers(n, [&](int k) {
            ++evaluations;
            QSCLS[k - 1] = capacity[k - 1];
            QTCLS[k - 1] = 0.0;
        });
    }
};

// A bed of nodes x classes with the given class changes and initial thicknesses.
struct Bed {
    int NN, NCLS;
    std::vector<double> DSEM, FRACAO, HCORR, ESPINIC, CONDINIC, ESPLIM;
    // Each class gets a fraction of 0.5 whatever the class count, which adds up to 1 only with two
    // classes. Tests that depend on the starting fractions set FRACAO themselves.
    Bed(int nn, int ncls, std::vector<double> dsem, std::vector<double> espinic)
        : NN(nn),
          NCLS(ncls),
          DSEM(dsem),
          FRACAO(dsem.size(), 0.5),
          HCORR(nn, 0.0),
          ESPINIC(espinic),
          CONDINIC(dsem.size(), 0.0),
          ESPLIM(nn, 1.0)
    {
    }
    // The view borrows the vectors: functions given it change this Bed in place. Take a fresh view
    // after assigning to a member, since assignment can move the storage.
    BedState view()
    {
        return BedState{NN,           NCLS,           DSEM.data(),     FRACAO.data(),
                        HCORR.data(), ESPINIC.data(), CONDINIC.data(), ESPLIM.data()};
    }
};

auto noFixedBed = [](int) { return false; };

} // namespace

TEST(LayerView, SortedLargestFirstWithEqualValuesInClassOrder)
{
    struct Case {
        std::vector<double> dsem;
        std::vector<int32_t> order;
        std::vector<int> layers; // run lengths from the top
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {3}},
        {{0.1, 0.3, 0.2}, {2, 3, 1}, {1, 1, 1}},
        {{-0.1, 0.2, -0.1, 0.2}, {2, 4, 1, 3}, {2, 2}},
        {{0.5}, {1}, {1}},
        {{0, 0.01, 0}, {2, 1, 3}, {1, 2}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.dsem.size());
        std::vector<double> niv(n);
        std::vector<int32_t> ord(n);
        buildLayerView(c.dsem.data(), n, niv.data(), ord.data());
        EXPECT_EQ(ord, c.order);
        for (int p = 0; p < n; ++p)
            EXPECT_EQ(niv[p], c.dsem[ord[p] - 1]);
        std::vector<int> runs;
        // Steps from the top position of one layer to that of the next, positions counted from 1.
        // Levels 0.01, 0, 0 give a run of 1 at s = 1, a run of 2 at s = 2, and s = 4 ends the
        // loop. The increment reads the run just pushed, so the body must push before it is
        // evaluated.
        for (int s = 1; s <= n; s += runs.back())
            runs.push_back(layerLength(niv.data(), n, s));
        EXPECT_EQ(runs, c.layers);
    }
}

TEST(NodeLayers, SharesShieldingAndArmouring)
{
    // Density 2650 times the solid part 1 - 0.4, divided by the 60 s step, times 0.002 m gives
    // 0.053. The numbers must follow RHOSCLS, POROSCLS and DT in OneNode.
    const double M = 2650 * 0.6 / 60 * 0.002; // mass that 2 mm of lost bed supplies in one step
    struct Case {
        const char* what;
        std::vector<double> dsem, fracao, dsemant;
        double espinicOfFirst; // < 0: fraction x ESPLIM
        bool outflow, armouring;
        std::vector<double> expected;
    };
    // Capacities are 1, 2 and 4, so a plain share is fraction x capacity: 0.2, 0.6 and 2.0 in the
    // first case. With armouring the top class takes its full capacity of 1.0 and the layer below
    // gives nothing. A thickness of 0.015 is half of 0.03 m, and 0.5 cubed is the 0.125. In the
    // last case M = 0.053 is below both the plain share 0.5 and the shielded 0.0625.
    const Case cases[] = {
        {"one bottom layer", {0, 0, 0}, {0.2, 0.3, 0.5}, {0, 0, 0}, -1, true, false, {0.2, 0.6, 2.0}},
        {"two layers, bottom layer last", {0.01, 0}, {0.4, 0.6}, {0.01, 0}, -1, true, false, {0.4, 1.2}},
        {"two layers, armoured top", {0.01, 0}, {0.4, 0.6}, {0.01, 0}, -1, true, true, {1.0, 0.0}},
        {"thin class shielded by r^3", {0, 0}, {0.5, 0.5}, {0, 0}, 0.015, true, false, {0.5 * 0.125, 1.0}},
        {"inflow node never shielded", {0, 0}, {0.5, 0.5}, {0, 0}, 0.015, false, false, {0.5, 1.0}},
        {"capped by the eroded thickness", {0, 0}, {0.5, 0.5}, {0.002, 0}, 0.015, true, false, {M, 1.0}},
    };
    for (const Case& c : cases) {
        std::vector<double> q = {1.0, 2.0, 4.0};
        q.resize(c.dsem.size());
        OneNode n(c.dsem, c.fracao, q);
        // The loss in the step is DSEMANT - DSEM, so 0.002 against 0 stands for 2 mm of eroded
        // bed.
        n.DSEMANT = c.dsemant;
        if (c.espinicOfFirst >= 0)
            n.ESPINIC[0] = c.espinicOfFirst;
        n.outflow = c.outflow;
        n.armouring = c.armouring;
        n.work();
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_NEAR(n.QSMODC[k], c.expected[k], 1e-15) << c.what << ", class " << k + 1;
        EXPECT_LE(n.evaluations, n.NCLS) << c.what;
    }
}

TEST(NodeLayers, ArmouringEndsAfterASecondSaturationAndIsBounded)
{
    OneNode twoLayers({0.01, 0}, {0.4, 0.6}, {1.0, 2.0});
    EXPECT_EQ(twoLayers.work(), 2); // each layer once
    // Random beds: a layer is never worked more than 2 NCLS + 2 times.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int trial = 0; trial < 200; ++trial) {
        const int ncls = 1 + trial % 5;
        std::vector<double> dsem(ncls), fr(ncls), q(ncls);
        for (int k = 0; k < ncls; ++k) {
            // Only the four values -0.002, -0.001, 0 and 0.001 come out, so classes often tie
            // exactly and share a layer; with five classes at least two must.
            dsem[k] = 0.001 * std::floor(4 * u(gen)) - 0.002;
            // The offset keeps every fraction above zero. The fractions are not scaled to add up
            // to 1, so the bound is tested without relying on that.
            fr[k] = u(gen) + 0.01;
            q[k] = u(gen);
        }
        OneNode n(dsem, fr, q);
        for (int k = 0; k < ncls; ++k)
            n.ESPINIC[k] = 0.02 * u(gen);
        n.armouring = true;
        // There are at most ncls layers, so the bound per layer gives 4 for one class and 60 for
        // five.
        EXPECT_LE(n.work(), ncls * (2 * ncls + 2));
        EXPECT_LE(n.evaluations, ncls);
    }
}

TEST(ClassUpdate, Limits)
{
    struct Case {
        const char* what;
        double dsem, espinic, dh, depth;
        bool moving, fixedBed, transport;
        double dsemAfter, dhAfter;
    };
    // Two limits act on a deposit. The change itself is cut to depth - 0.03, so 0.5 becomes 0.3 in
    // 0.33 m of water; then the accumulated change is cut to the same value, 0.28 + 0.1 giving 0.3
    // while dh stays 0.1. Erosion likewise stops the sum at -ESPINIC, -0.55 becoming -0.5, and
    // leaves dh alone.
    const Case cases[] = {
        {"deposit", 0.0, 0.5, 0.01, 2.0, true, false, true, 0.01, 0.01},
        {"erosion down to the stock", -0.45, 0.5, -0.1, 2.0, true, false, true, -0.5, -0.1},
        {"deposit cut to the water less 3 cm", 0.0, 0.5, 0.5, 0.33, true, false, true, 0.3, 0.3},
        {"cap on the accumulated change", 0.28, 0.5, 0.1, 0.33, true, false, true, 0.3, 0.1},
        {"no cap in less than 3 cm of water", 0.0, 0.5, 0.5, 0.02, true, false, true, 0.5, 0.5},
        {"still node", 0.1, 0.5, 0.2, 2.0, false, false, true, 0.1, 0.0},
        {"fixed bed", 0.1, 0.5, 0.2, 2.0, true, true, true, 0.1, 0.0},
        {"nothing moved", 0.1, 0.5, 0.2, 2.0, true, false, false, 0.1, 0.0},
    };
    for (const Case& c : cases) {
        Bed b(1, 1, {c.dsem}, {c.espinic});
        // No case starts from -9, so the check on before proves that the old change is stored even
        // when the node does not move.
        double dh = c.dh, before = -9;
        classUpdate(b.view(), 1, 1, ClassUpdateNode{c.depth, c.moving, c.fixedBed, c.transport}, dh, before);
        EXPECT_EQ(before, c.dsem) << c.what;
        EXPECT_NEAR(b.DSEM[0], c.dsemAfter, 1e-15) << c.what;
        EXPECT_NEAR(dh, c.dhAfter, 1e-15) << c.what;
    }
}

TEST(VolumeBalance, BranchesAndTheFloor)
{
    struct Case {
        double V, Vero, Vdep, fero, fdep;
    };
    // The factors aim at V = fero x Vero + fdep x Vdep, changing one side only. With V = 3, Vero =
    // 10 and Vdep = -8, fero is (3 + 8) / 10 = 1.1, so there is no ceiling at 1. In the last case
    // closing the balance would need fdep = 3 / 4, and the floor of 0.9 stands instead.
    const Case cases[] = {
        {0.0, 10.0, -8.0, 0.9, 1.0},                              // net erosion, nothing out: erosion scaled, floor 0.9
        {0.0, 10.0, -9.5, 0.95, 1.0},                             // ... by -Vdep / Vero
        {0.0, 8.0, -10.0, 1.0, 0.9},                              // net deposition: deposits scaled, floor 0.9
        {0.0, 9.5, -10.0, 1.0, 0.95}, {0.0, 5e-6, 0.0, 1.0, 1.0}, // totals below 1e-5 leave the factors
        {3.0, 10.0, -5.0, 0.9, 1.0},                              // (V - Vdep) / Vero = 0.8 is floored
        {3.0, 10.0, -8.0, 1.1, 1.0},                              // outflow larger than the net erosion: erosion raised
        {-2.0, 1.0, -4.0, 1.0, 0.9},
    };
    for (const Case& c : cases) {
        const BalanceFactors f = balanceFactors(c.V, c.Vero, c.Vdep);
        EXPECT_NEAR(f.fero, c.fero, 1e-15) << "V " << c.V << " Vero " << c.Vero << " Vdep " << c.Vdep;
        EXPECT_NEAR(f.fdep, c.fdep, 1e-15) << "V " << c.V << " Vero " << c.Vero << " Vdep " << c.Vdep;
    }
}

TEST(VolumeBalance, FactorAboveOneNeverTakesMoreThanTheStock)
{
    // Node 1: class 1 eroded to its stock, class 2 partly; a factor of 1.5
    // on the losses must leave class 1 at -ESPINIC and its fraction at 0.
    Bed b(1, 2, {-0.3, -0.1}, {0.3, 0.7});
    BalanceFactors f;
    f.fero = 1.5;
    applyBalance(b.view(), f);
    // Compared exactly: -0.45 is replaced by -ESPINIC, so the remaining thickness is exactly zero
    // and the fractions below come out as exactly 0 and 1.
    EXPECT_EQ(b.DSEM[0], -0.3);
    EXPECT_NEAR(b.DSEM[1], -0.15, 1e-15);
    newFractions(b.view());
    EXPECT_EQ(b.FRACAO[0], 0.0);
    EXPECT_EQ(b.FRACAO[1], 1.0);
}

TEST(BedState, FractionsAddUpToOneAndEmptyNodesKeepTheirs)
{
    Bed b(3, 3, {0.1, -0.2, 0.05, 0, 0, 0, -0.1, -0.2, -0.3}, {0.2, 0.3, 0.5, 0.1, 0.1, 0.1, 0.1, 0.2, 0.3});
    // Nodes 1 and 2 start with zero fractions, so a sum of 1 can only come from newFractions. Node
    // 1 keeps thicknesses 0.3, 0.1 and 0.55, together 0.95.
    b.FRACAO = {0, 0, 0, 0, 0, 0, 0.7, 0.2, 0.1};
    newFractions(b.view());
    for (int n = 0; n < 2; ++n)
        EXPECT_NEAR(b.FRACAO[3 * n] + b.FRACAO[3 * n + 1] + b.FRACAO[3 * n + 2], 1.0, 1e-15) << "node " << n + 1;
    EXPECT_NEAR(b.FRACAO[0], 0.3 / 0.95, 1e-15);
    EXPECT_EQ(b.FRACAO[6], 0.7); // no material left: fractions as they were
}

TEST(BedState, TotalDepthChange)
{
    struct Case {
        const char* what;
        double d1, d2, c1, c2, fam, esplim, hcorr;
    };
    // HCORR has the opposite sign to the class changes: erosion is positive. In the FAM = 10 case
    // the total is -0.3, of which -0.1 was carried in, giving 0.1 + 10 x 0.2 = 2.1, under the
    // ESPLIM of 5.
    const Case cases[] = {
        {"deposit", 0.01, 0.02, 0, 0, 1, 1.0, -0.03},
        {"FAM = 1 ignores the carried change", -0.1, -0.2, -0.05, 0.04, 1, 1.0, 0.3},
        {"FAM scales only the change beyond it", -0.1, -0.2, -0.05, -0.05, 10, 5.0, 0.1 + 10 * 0.2},
        {"limited by the erodible thickness", -0.3, -0.3, 0, 0, 1, 0.5, 0.5},
        {"ESPLIM = 0 never positive", -0.3, -0.3, 0, 0, 1, 0.0, 0.0},
        {"below 4e-6 counts as 0", -1e-6, -2e-6, 0, 0, 1, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        Bed b(1, 2, {c.d1, c.d2}, {0.5, 0.5});
        b.CONDINIC = {c.c1, c.c2};
        b.ESPLIM = {c.esplim};
        totalDepthChange(b.view(), c.fam, noFixedBed);
        EXPECT_NEAR(b.HCORR[0], c.hcorr, 1e-14) << c.what;
    }
    Bed fixed(1, 2, {0.1, 0.1}, {0.5, 0.5});
    totalDepthChange(fixed.view(), 1, [](int) { return true; });
    EXPECT_EQ(fixed.HCORR[0], 0.0);
}

TEST(LayeredStep, ChannelOfThreeClasses)
{
    SedimentCase c(Shape::Quadrilaterals, 8, 2, 800, 200, 1, 3);
    c.setClasses({0.15, 0.3, 0.6}, {0.3, 0.4, 0.3});
    // The speed rises from 0.6 to 1.4 along the channel, so more sediment leaves than arrives and
    // the bed erodes.
    for (int n = 1; n <= c.NN(); ++n)
        c.setNode(n, 0.0, 0.6 + 0.8 * c.mesh.X[n - 1] / 800.0, 0.0);
    c.COMENCOURACAMENTO = 1;
    const int fixedNode = c.mesh.node(16, 1), imposed = c.mesh.node(0, 1);
    c.setType(fixedNode, 2);
    c.setType(imposed, 1);
    // VAZSOL runs over classes first and then over boundary positions, which POSNO gives counted
    // from 1.
    for (int k = 1; k <= 3; ++k)
        c.VAZSOL[(k - 1) + (c.POSNO[imposed - 1] - 1) * 3] = 0.01 * k;
    for (int s = 0; s < 5; ++s)
        stepLayeredBed(c.layered(s == 0));
    double eroded = 0;
    for (int n = 1; n <= c.NN(); ++n) {
        double sum = 0, D = 0;
        for (int k = 1; k <= 3; ++k) {
            sum += c.fracao(k, n);
            D += c.dsem(k, n);
            EXPECT_GE(c.dsem(k, n), -c.ESPINIC[(k - 1) + (n - 1) * 3]);
        }
        EXPECT_NEAR(sum, 1.0, 1e-14) << "node " << n;
        // Exact comparison works only while D is summed over the classes in the same order as in
        // the step.
        const double expected = std::abs(D) < 4e-6 || n == fixedNode ? 0.0 : std::min(c.ESPLIM[n - 1], -D);
        EXPECT_EQ(c.HCORR[n - 1], expected) << "node " << n;
        eroded += c.HCORR[n - 1] > 0;
    }
    // Without any eroded node the checks above could pass on a bed that never changed.
    EXPECT_GT(eroded, 0);
    // QSMODC in the shared state runs over nodes first and then classes, the reverse of ESPINIC
    // and VAZSOL.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(state().layered.QSMODC[(imposed - 1) + (k - 1) * c.NN()], 0.01 * k);
}

TEST(LayeredStep, NegativeFilterCodesFilterEveryClassOnTheSameSteps)
{
    // Codes -2 filter every class on steps 1, 3, 5: the same bed as a run
    // whose codes are 1 on those steps and 0 on the others.
    auto bedOf = [](bool scheduled) {
        SedimentCase c(Shape::Quadrilaterals, 8, 2, 800, 200, 1, 2);
        c.setClasses({0.2, 0.5}, {0.5, 0.5});
        for (int n = 1; n <= c.NN(); ++n)
            c.setNode(n, 0.0, 0.5 + 0.7 * c.mesh.X[n - 1] / 800.0, 0.0);
        c.PESODFI = c.PESOVSFI = 1.0;
        c.DT = 600;
        std::vector<std::vector<double>> beds;
        for (int step = 1; step <= 5; ++step) {
            // The hand-set codes must be in place before layered() builds the step's input.
            c.NDFI = c.NVSFI = scheduled ? -2 : (step % 2 == 1 ? 1 : 0);
            stepLayeredBed(c.layered(step == 1));
            beds.push_back(c.DSEM);
        }
        return beds;
    };
    // The first run finishes before the second starts, because the steps keep data in the shared
    // state().
    const auto scheduled = bedOf(true);
    EXPECT_EQ(scheduled, bedOf(false));
    // Shows that the bed moves between steps, so the equality above does not compare idle beds.
    EXPECT_NE(scheduled[0], scheduled[1]);
}
