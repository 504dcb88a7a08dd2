// The collocation assembly of solution method 1 on two 9-node elements:
// still-water entries, element contributions that add, the wind forcing per
// unit density on the node's own pair only, and Coriolis as a rotation at
// both time levels.
#include "assembly1.h"
#include "prepare.h"
#include "setup.h"
#include "state.h"
#include "step_args.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::kelvra;

namespace {

// Two 10 m squares side by side: nodes on a 5 x 3 grid, node = 3 i + j + 1.
struct TwoSquares {
    static constexpr int NN = 15, NE = 2;
    std::vector<double> X, Y;
    std::vector<int32_t> elem = std::vector<int32_t>(NE * 9, 0);
    std::vector<double> H = std::vector<double>(NN, 2.0), HANT = H, Rug = std::vector<double>(NN, 0.05);
    std::vector<double> zero = std::vector<double>(3 * NN, 0.0), RO = std::vector<double>(NN, 1000.0);
    std::vector<double> GRHS = zero, EUV1 = zero, EUV2 = zero, Tsx = std::vector<double>(NN, 0.0), Tsy = Tsx,
                        CORIF = std::vector<double>(NE, 0.0), EdVis = CORIF, DTELE = CORIF;
    std::vector<int32_t> DryNode = std::vector<int32_t>(NN, 0), none = {0, 0};
    double Sfwx = 0, Sfwy = 0, Sfwt = 0;
    int32_t code = 0, iterations = 0;
    StepArgs a{};
    HydroState& s = corvane::kelvra::state();

    static int node(int i, int j) { return 3 * i + j + 1; }

    TwoSquares()
    {
        releaseState();
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 2; ++j) {
                X.push_back(5.0 * i);
                Y.push_back(5.0 * j);
            }
        for (int e = 0; e < NE; ++e) {
            const int i = 2 * e;
            const int n[9] = {node(i, 0),     node(i + 2, 0), node(i + 2, 2), node(i, 2),    node(i + 1, 0),
                              node(i + 2, 1), node(i + 1, 2), node(i, 1),     node(i + 1, 1)};
            for (int k = 0; k < 9; ++k)
                elem[e + NE * k] = n[k];
        }
        a.X = X.data();
        a.Y = Y.data();
        a.Elementos = elem.data();
        a.H = H.data();
        a.HANT = HANT.data();
        a.Rugosidade = Rug.data();
        a.GRHS = GRHS.data();
        a.EUV1 = EUV1.data();
        a.EUV2 = EUV2.data();
        a.Dfe = a.Zfix = a.PEI = zero.data();
        a.SXX = a.SYY = a.SXY = zero.data();
        a.RO = RO.data();
        a.Tsx = a.Tsx1 = Tsx.data();
        a.Tsy = a.Tsy1 = Tsy.data();
        a.CORIF = CORIF.data();
        a.EdVis = EdVis.data();
        a.DTELE = DTELE.data();
        a.DryNode = DryNode.data();
        a.NBV1 = a.NBV2 = none.data();
        a.Sfwx = &Sfwx;
        a.Sfwy = &Sfwy;
        a.Sfwt = &Sfwt;
        a.codErro = &code;
        a.NumIteracoes = &iterations;
        a.NE = NE;
        a.NN = NN;
        a.NEQ = 3 * NN;
        a.NPV = 2;
        a.Solver = 1;
        a.MetodoSolucao = 1;
        a.DT = 20.0;
        a.Gravidade = 9.81;
        a.MassaEspecificaAgua = 1000.0;
        a.PermeabilidadeMeioPoroso = 1.0;
    }
    ~TwoSquares() { releaseState(); }

    void setFlow(double z, double u, double v)
    {
        for (auto* f : {&GRHS, &EUV1, &EUV2})
            for (int n = 0; n < NN; ++n) {
                (*f)[3 * n] = z;
                (*f)[3 * n + 1] = u;
                (*f)[3 * n + 2] = v;
            }
    }
    void assemble()
    {
        ASSERT_EQ(firstCallSetup(a, s), 0);
        ASSERT_EQ(prepareStep(a, s), 0);
        MONTASIS1(a, s);
    }
    // Coefficient of unknown c (1 level, 2 U, 3 V) of node j in equation r of node i.
    double entry(int i, int r, int j, int c)
    {
        const int k = sortedSearch(&s.nviz(i, 1), j, 1, s.NNVIZ[i - 1]);
        EXPECT_GT(k, 0);
        return s.block(i, k)[s.rowLength(i) * (r - 1) + (c - 1)];
    }
    double rhs(int i, int r) { return GRHS[3 * (i - 1) + r - 1]; }
};

TEST(MethodOneAssembly, StillWaterEntriesAddOverElements)
{
    TwoSquares t;
    t.setFlow(0.2, 0.0, 0.0);
    t.assemble();
    const double dt2 = 2.0 / t.a.DT;
    struct Case {
        int node, elements;
    };
    for (const Case c :
         {Case{TwoSquares::node(0, 0), 1}, Case{TwoSquares::node(2, 1), 2}, Case{TwoSquares::node(1, 1), 1}}) {
        EXPECT_NEAR(t.entry(c.node, 1, c.node, 1), c.elements * dt2, 1e-12) << c.node;
        EXPECT_NEAR(t.rhs(c.node, 1), c.elements * dt2 * 0.2, 1e-12);
        EXPECT_NEAR(t.rhs(c.node, 2), 0.0, 1e-12);
        EXPECT_NEAR(t.rhs(c.node, 3), 0.0, 1e-12);
    }
    // The U entry of a pair is the water column times the derivative of the
    // column node's function: at the left corner of a 10 m square -3/10.
    const int i = TwoSquares::node(0, 0);
    EXPECT_NEAR(t.entry(i, 1, i, 2), 2.2 * -0.3, 1e-12);
    EXPECT_NEAR(t.entry(i, 1, TwoSquares::node(1, 0), 2), 2.2 * 0.4, 1e-12);
}

// Tsx is a stress per unit density: the x-momentum row of a node receives
// 2 Tsx / (h + zeta) per element, on its own pair only.
TEST(MethodOneAssembly, WindForcingPerUnitDensity)
{
    TwoSquares t;
    t.a.TipoVento = 1;
    std::fill(t.Tsx.begin(), t.Tsx.end(), 1e-4);
    t.setFlow(0.0, 0.0, 0.0);
    t.assemble();
    EXPECT_NEAR(t.rhs(TwoSquares::node(2, 1), 2), 2 * 2e-4 / 2.0, 1e-15);
    EXPECT_NEAR(t.rhs(TwoSquares::node(0, 1), 2), 2e-4 / 2.0, 1e-15);
    EXPECT_NEAR(t.rhs(TwoSquares::node(0, 1), 3), 0.0, 1e-15);
}

// Coriolis enters as the rotation: x row -f V, y row +f U, with the same
// sign at the new and the old time level.
TEST(MethodOneAssembly, CoriolisIsARotation)
{
    TwoSquares t;
    const double f = 1e-4, U = 0.1, V = -0.05;
    std::fill(t.CORIF.begin(), t.CORIF.end(), f);
    t.setFlow(0.0, U, V);
    t.assemble();
    const double dt2 = 2.0 / t.a.DT;
    const int i = TwoSquares::node(2, 2); // in both elements
    EXPECT_NEAR(t.entry(i, 2, i, 3), -2 * f, 1e-15);
    EXPECT_NEAR(t.entry(i, 3, i, 2), 2 * f, 1e-15);
    // x: 2/dt (U' - U) - f (V' + V) = 0, y: 2/dt (V' - V) + f (U' + U) = 0.
    EXPECT_NEAR(t.rhs(i, 2), 2 * (dt2 * U + f * V), 1e-12);
    EXPECT_NEAR(t.rhs(i, 3), 2 * (dt2 * V - f * U), 1e-12);
}

} // namespace
