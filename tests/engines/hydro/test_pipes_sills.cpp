// Pipes and sills through the export: the sill and duct laws against hand
// values, flap gates, the reversal blend, the values written per pair and
// the guards (square sections, lossless or dry ducts, missing nodes).
#include "Kelvra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Six nodes: level nodes 1 (side A) and 2 (side B), a pair 3-4 and a pair
// 5-6 on the land boundary (node 6 listed twice). One sill on pair 3-4 and
// one duct on pair 5-6, each switched on by its count.
struct Structures {
    static constexpr int NN = 6;
    std::vector<double> GRHS = std::vector<double>(3 * NN, 0.0), EUV1 = GRHS, EUV2 = GRHS;
    std::vector<double> Z = std::vector<double>(NN, 3.0), Rugosidade = std::vector<double>(NN, 0.05);
    std::vector<int32_t> NBV2 = {3, 4, 5, 6, 6, 0, 0, 0, 0, 0}; // nodes, then kinds
    std::vector<double> BV2 = std::vector<double>(5, 99.0);
    // Sill.
    std::vector<double> TREVSOL = {0.0}, QREVSOL = {0.0}, CTCRISTA = {0.5}, QSOL = {0.4 * std::sqrt(2 * 9.81)},
                        AltBas = {0.3}, TempoTransicaoSol = {0.0};
    std::vector<int32_t> NOSOL = {3, 4}, IFNOSOL = {2}, NONIVELASOL = {1}, NONIVELBSOL = {2}, PortaSol = {0};
    // Duct.
    std::vector<double> TREVDUTO = {0.0}, QREVDUTO = {0.0}, CargaDuto = {1.5}, compDuto = {50.0}, RugDuto = {0.001},
                        RHDuto = {0.25}, ahDuto = {2 * 3.14159265358979323846 * 0.25}, fvduto = {1.0, 1.0},
                        TempoTransicao = {0.0};
    std::vector<int32_t> NODUTO = {5, 6}, IFNODUTO = {2}, TipoDuto = {1}, NONIVELADUTO = {1}, NONIVELBDUTO = {2},
                         PortaDuto = {0};
    int32_t MQBV2 = 1, nSoleira = 0, nDuto = 0;
    double Tempo = 100.0;

    // The same level at a node in all three solutions (and its last level
    // in EUV1 unless given).
    void level(int n, double z) { GRHS[3 * (n - 1)] = EUV1[3 * (n - 1)] = EUV2[3 * (n - 1)] = z; }
    void levels(double a, double b)
    {
        level(1, a);
        level(2, b);
        pairLevels(0.5 * (a + b));
    }
    // The same level z at every node of the two pairs.
    void pairLevels(double z)
    {
        for (int n = 3; n <= NN; ++n)
            level(n, z);
    }

    // A 0.1 m square duct in place of the circular barrel.
    void squareDuct()
    {
        nDuto = 1;
        TipoDuto = {0};
        ahDuto = {0.01};
        RHDuto = {0.025};
    }

    int32_t call()
    {
        KelvraDutosolArgs a{};
        a.Tempo = Tempo;
        a.Gravidade = 9.81;
        a.BV2 = BV2.data();
        a.Rugosidade = Rugosidade.data();
        a.TREVSOL = TREVSOL.data();
        a.QREVSOL = QREVSOL.data();
        a.TREVDUTO = TREVDUTO.data();
        a.QREVDUTO = QREVDUTO.data();
        a.CargaDuto = CargaDuto.data();
        a.compDuto = compDuto.data();
        a.RugDuto = RugDuto.data();
        a.RHDuto = RHDuto.data();
        a.ahDuto = ahDuto.data();
        a.fvduto = fvduto.data();
        a.GRHS = GRHS.data();
        a.EUV1 = EUV1.data();
        a.EUV2 = EUV2.data();
        a.Z = Z.data();
        a.CTCRISTA = CTCRISTA.data();
        a.QSOL = QSOL.data();
        a.AltBas = AltBas.data();
        a.TempoTransicao = TempoTransicao.data();
        a.TempoTransicaoSol = TempoTransicaoSol.data();
        a.NBV2 = NBV2.data();
        a.NODUTO = NODUTO.data();
        a.IFNODUTO = IFNODUTO.data();
        a.TipoDuto = TipoDuto.data();
        a.NOSOL = NOSOL.data();
        a.IFNOSOL = IFNOSOL.data();
        a.NONIVELASOL = NONIVELASOL.data();
        a.NONIVELBSOL = NONIVELBSOL.data();
        a.NONIVELADUTO = NONIVELADUTO.data();
        a.NONIVELBDUTO = NONIVELBDUTO.data();
        a.PortaBasculanteDuto = PortaDuto.data();
        a.PortaBasculanteSol = PortaSol.data();
        a.MQBV2 = MQBV2;
        a.NN2 = static_cast<int32_t>(BV2.size());
        a.NN = NN;
        a.nDuto = nDuto;
        a.ndimNo = static_cast<int32_t>(NODUTO.size());
        a.nSoleira = nSoleira;
        a.ndimnosol = static_cast<int32_t>(NOSOL.size());
        return a.callWith(DUTOSOL);
    }
};

// Sill law: free flow, submerged flow, still water.
TEST(Sill, DischargeAgainstHandValues)
{
    struct Case {
        double hA, hB, expected; // expected signed value at node 3 (side A)
    };
    const Case cases[] = {
        {1.0, 0.2, 0.6264183905346331},  // free: q (u - c) sqrt(u - c)
        {1.0, 0.8, 0.4693218513889454},  // submerged: F(0.6) = 0.91124032
        {0.8, 1.0, -0.4693218513889454}, // the same from B to A
        {0.7, 0.7005, 0.0},              // within 1 mm: no flow
        {0.4, 0.2, 0.0},                 // below the crest
    };
    for (const Case& c : cases) {
        Structures s;
        s.nSoleira = 1;
        s.levels(c.hA, c.hB);
        ASSERT_EQ(s.call(), 0);
        EXPECT_NEAR(s.BV2[0], c.expected, 1e-12) << c.hA << " " << c.hB;
        EXPECT_NEAR(s.BV2[1], -c.expected, 1e-12);
        EXPECT_EQ(s.BV2[2], 99.0); // duct entries untouched
    }
}

// Gate 1 lifts the crest for flow from A to B only.
TEST(Sill, FlapGateActsInItsDirection)
{
    Structures s;
    s.nSoleira = 1;
    s.PortaSol = {1};
    s.levels(1.0, 0.2); // A to B: crest 0.8, head 0.2
    ASSERT_EQ(s.call(), 0);
    const double q = 0.4 * std::sqrt(2 * 9.81);
    EXPECT_NEAR(s.BV2[0], q * 0.2 * std::sqrt(0.2), 1e-12);
    s.levels(0.2, 1.0); // B to A over the bare crest
    ASSERT_EQ(s.call(), 0);
    EXPECT_NEAR(s.BV2[1], 0.6264183905346331, 1e-12);
}

// After a reversal the stored discharge is returned, then blended away.
TEST(Sill, ReversalBlendsFromTheStoredDischarge)
{
    Structures s;
    s.nSoleira = 1;
    s.TempoTransicaoSol = {60.0};
    s.levels(1.0, 0.2);
    s.EUV1[0] = 0.2; // the head had the other sign one step before
    s.EUV1[3] = 1.0;
    ASSERT_EQ(s.call(), 0);
    EXPECT_EQ(s.TREVSOL[0], 100.0);
    EXPECT_GT(s.QREVSOL[0], 0.0);
    EXPECT_EQ(s.BV2[0], s.QREVSOL[0]); // at the reversal itself: the stored value
    const double S = 0.6264183905346331;
    s.QREVSOL[0] = 0.1; // a different stored value shows the blend
    s.EUV1[0] = 1.0;
    s.EUV1[3] = 0.2;
    s.Tempo = 130.0; // half-way: weight -0.5
    ASSERT_EQ(s.call(), 0);
    EXPECT_NEAR(s.BV2[0], 0.5 * 0.1 + 0.5 * S, 1e-12);
    s.Tempo = 200.0; // past the transition time: plain value, reset
    ASSERT_EQ(s.call(), 0);
    EXPECT_NEAR(s.BV2[0], S, 1e-12);
    EXPECT_EQ(s.TREVSOL[0], 0.0);
}

// Duct law: full and half-full circular barrels, part-full square section.
TEST(Duct, DischargeAgainstHandValues)
{
    Structures s;
    s.nDuto = 1;
    s.levels(0.15, -0.15);
    ASSERT_EQ(s.call(), 0); // total depth 3 m: full
    EXPECT_NEAR(s.BV2[2], 2.318995681983152, 1e-9);
    EXPECT_NEAR(s.BV2[3], -2.318995681983152, 1e-9);
    EXPECT_EQ(s.BV2[4], s.BV2[3]); // the second entry of node 6 carries its value
    EXPECT_EQ(s.BV2[0], 99.0);

    s.Z = std::vector<double>(Structures::NN, 0.5); // pair depth 0.5 = 2R: half full
    s.levels(0.15, -0.15);
    s.pairLevels(0.0);
    ASSERT_EQ(s.call(), 0);
    EXPECT_NEAR(s.BV2[2], 1.159497840991576, 1e-9);

    // A 0.1 m square culvert, 0.05 m of water: A (A - 16 R^2) is a rounding
    // error below zero here.
    Structures r;
    r.squareDuct();
    r.CargaDuto = {1.0};
    r.compDuto = {20.0};
    r.Z = std::vector<double>(Structures::NN, 0.05);
    r.Rugosidade = std::vector<double>(Structures::NN, 0.001);
    r.levels(0.1, -0.1);
    r.pairLevels(0.0);
    ASSERT_EQ(r.call(), 0);
    EXPECT_NEAR(r.BV2[2], 0.002955549153132115, 1e-12);
}

TEST(Duct, FlapGateAndDryPair)
{
    Structures s;
    s.nDuto = 1;
    s.PortaDuto = {1};
    s.levels(0.15, -0.15);
    ASSERT_EQ(s.call(), 0);
    EXPECT_EQ(s.BV2[2], 0.0);
    s.PortaDuto = {2};
    ASSERT_EQ(s.call(), 0);
    EXPECT_GT(s.BV2[2], 2.0);
    s.Rugosidade[5] = 10.0; // roughness above the water at node 6
    ASSERT_EQ(s.call(), 0);
    EXPECT_EQ(s.BV2[2], 0.0);
}

// Degenerate data gives finite values: no loss at all, zero length, a dry
// node divided by its depth, a zero section.
TEST(Duct, GuardsKeepValuesFinite)
{
    {
        Structures s; // smooth lossless duct: one velocity head
        s.squareDuct();
        s.CargaDuto = {0.0};
        s.RugDuto = {0.0};
        s.levels(0.1, -0.1);
        ASSERT_EQ(s.call(), 0);
        EXPECT_NEAR(s.BV2[2], 0.019809088823063016, 1e-12);
    }
    for (int variant = 0; variant < 3; ++variant) {
        Structures s;
        s.nDuto = 1;
        s.nSoleira = 1;
        s.MQBV2 = 0;
        if (variant == 0)
            s.compDuto = {0.0};
        if (variant == 1)
            s.RHDuto = {0.0};
        if (variant == 2) {
            s.Z = std::vector<double>(Structures::NN, 0.0); // bed at the datum
            s.Rugosidade = std::vector<double>(Structures::NN, 0.0);
        }
        s.levels(1.0, 0.2);
        if (variant == 2)
            s.pairLevels(0.0);
        ASSERT_EQ(s.call(), 0);
        for (double v : s.BV2)
            EXPECT_TRUE(std::isfinite(v)) << variant;
    }
}

// A structure node missing from the land boundary is reported and nothing
// is written for its pair; a level node beyond the mesh likewise.
TEST(Structures, MissingNodesAreReported)
{
    Structures s;
    s.nSoleira = 1;
    s.nDuto = 1;
    s.NODUTO = {5, 7};
    s.levels(1.0, 0.2);
    EXPECT_EQ(s.call(), 7);
    EXPECT_NE(s.BV2[0], 99.0); // the sill was written
    EXPECT_EQ(s.BV2[2], 99.0);
    EXPECT_EQ(s.BV2[3], 99.0);

    Structures t;
    t.nSoleira = 1;
    t.NONIVELBSOL = {40};
    t.levels(1.0, 0.2);
    EXPECT_EQ(t.call(), 40);
    EXPECT_EQ(t.BV2[0], 99.0);

    Structures u; // no land boundary at all
    u.nSoleira = 1;
    u.levels(1.0, 0.2);
    u.BV2.clear();
    EXPECT_EQ(u.call(), 3);

    // A node number 0 (a table row left empty) has a code of its own, since
    // the node number itself would read as success.
    struct Empty {
        const char* what;
        void (*blank)(Structures&);
    };
    const Empty blanks[] = {
        {"sill pair node",
         [](Structures& v) {
             v.nSoleira = 1, v.NOSOL = {3, 0};
         }},
        {"sill level node", [](Structures& v) { v.nSoleira = 1, v.NONIVELASOL = {0}; }},
        {"duct pair node",
         [](Structures& v) {
             v.nDuto = 1, v.NODUTO = {0, 6};
         }},
        {"duct level node", [](Structures& v) { v.nDuto = 1, v.NONIVELBDUTO = {0}; }},
    };
    for (const Empty& e : blanks) {
        Structures v;
        e.blank(v);
        v.levels(1.0, 0.2);
        EXPECT_EQ(v.call(), KELVRA_STRUCTURES_NODE_ZERO) << e.what;
        EXPECT_EQ(v.BV2[0], 99.0) << e.what;
        EXPECT_EQ(v.BV2[3], 99.0) << e.what;
    }
}

// MQBV2 = 0: values are velocities, the discharge per unit width over the
// total depth of each node.
TEST(Structures, VelocitiesOverTheTotalDepth)
{
    Structures s;
    s.nSoleira = 1;
    s.MQBV2 = 0;
    s.levels(1.0, 0.2);
    s.level(3, 0.9);
    s.level(4, 0.3);
    ASSERT_EQ(s.call(), 0);
    EXPECT_NEAR(s.BV2[0], 0.6264183905346331 / 3.9, 1e-12);
    EXPECT_NEAR(s.BV2[1], -0.6264183905346331 / 3.3, 1e-12);
}

} // namespace
