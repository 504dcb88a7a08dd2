// The pre-processing, the per-node exports and the engine's capacity and
// life-cycle rules, through libKelvra.so.
#include "hydro_case.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hydro_test;

namespace {

TEST(Preprocessing, ChannelNormalsAndIncidence)
{
    HydroCase c(Shape::Quadrilaterals, Ends::Channel, 4, 2, 400.0, 100.0);
    ASSERT_EQ(c.preprocess(), 0);
    const ChannelMesh& m = c.mesh;
    // Open boundary at x = length: outward normal +x; walls: -y and +y.
    for (int j = 1; j < 2 * m.ny; ++j) {
        EXPECT_NEAR(c.CNX[m.node(2 * m.nx, j) - 1], 1.0, 1e-12);
        EXPECT_NEAR(c.SNX[m.node(2 * m.nx, j) - 1], 0.0, 1e-12);
    }
    for (int i = 1; i < 2 * m.nx; ++i) {
        EXPECT_NEAR(c.SNX[m.node(i, 0) - 1], -1.0, 1e-12);
        EXPECT_NEAR(c.SNX[m.node(i, 2 * m.ny) - 1], 1.0, 1e-12);
    }
    // Element counts: interior corner 4, mid-side 2, centre 1; the two
    // downstream corners are junctions of the open and the land boundary.
    EXPECT_EQ(c.NODREP[m.node(2, 2) - 1], 4);
    EXPECT_EQ(c.NODREP[m.node(1, 2) - 1], 2);
    EXPECT_EQ(c.NODREP[m.node(1, 1) - 1], 1);
    EXPECT_EQ(c.NODREP[m.node(2 * m.nx, 0) - 1], 101);
    EXPECT_EQ(c.NODREP[m.node(2 * m.nx, 2 * m.ny) - 1], 101);
    const int n = m.node(2, 2);
    for (int k = 1; k < c.NODREP[n - 1]; ++k)
        EXPECT_LT(c.NODCON[(n - 1) + m.NN * (k - 1)], c.NODCON[(n - 1) + m.NN * k]);
}

TEST(Preprocessing, ElementAndNodeChecks)
{
    {
        // A clockwise triangle: error 2, coordinates untouched.
        HydroCase c(ChannelMesh::fan(4));
        std::swap(c.mesh.Elementos[1 + 4 * 1], c.mesh.Elementos[1 + 4 * 2]); // corners 2 and 3 of element 2
        const std::vector<double> X = c.mesh.X;
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_JACOBIAN);
        EXPECT_EQ(c.IELERR, 2);
        EXPECT_EQ(c.mesh.X, X);
    }
    {
        // A mid-side node a little off its edge is moved; far off, refused.
        HydroCase c(ChannelMesh::fan(4));
        const int mid = c.mesh.Elementos[0 + 4 * 4]; // outer mid-side of element 1
        c.mesh.X[mid - 1] *= 1.03;
        EXPECT_EQ(c.preprocess(), 0);
        EXPECT_NEAR(c.mesh.X[mid - 1], 0.5, 1e-15);
        c.mesh.Y[mid - 1] *= 1.2;
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_JACOBIAN);
        EXPECT_EQ(c.IMEIO, 253);
        EXPECT_EQ(c.IELERR, 1);
    }
    {
        // A node number outside the mesh is refused before it is used.
        HydroCase c(ChannelMesh::fan(4));
        c.mesh.Elementos[2 + 4 * 4] = c.mesh.NN + 1;
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_JACOBIAN);
        EXPECT_EQ(c.IELERR, 3);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = u = v = 0.0; });
        EXPECT_EQ(c.step(), KELVRA_INTERNAL_FAILURE);
        LIBERAMEM();
    }
    {
        HydroCase c(ChannelMesh::fan(4));
        c.Rugosidade[3] = 0.0;
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_ROUGHNESS);
        EXPECT_EQ(c.INOERR, 4);
    }
    {
        // A dry node is reported and everything else still computed.
        HydroCase c(ChannelMesh::fan(4));
        c.ZCor = 1.0;
        c.Latitude = -23.0;
        c.H[2] = 0.01;
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_DRY);
        EXPECT_EQ(c.NSECO[2], 100);
        EXPECT_EQ(c.DryNode[2], 3);
        EXPECT_LT(c.CORIF[0], 0.0); // southern hemisphere
    }
}

TEST(Preprocessing, CoriolisFollowsTheNorthwardDistance)
{
    HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 2, 4, 200.0, 40000.0);
    c.ZCor = 1.0;
    c.Latitude = 0.0;
    c.AnguloNorteX = 90.0; // north along +y
    ASSERT_EQ(c.preprocess(), 0);
    const double pi = 3.14159265358979323846;
    for (int e = 0; e < c.mesh.NE; ++e) {
        const int centre = c.mesh.Elementos[e + 8 * c.mesh.NE];
        const double yc = c.mesh.Y[centre - 1] - 20000.0;
        EXPECT_NEAR(c.CORIF[e], 1.454441043328608e-4 * std::sin((pi / 180.0) * yc / 110574.307), 1e-18);
    }
}

// Fixed capacities: nine elements around a node, 37 neighbours.
TEST(Capacities, TooManyElementsOrNeighboursAreRefusedWithTheNode)
{
    {
        HydroCase c(ChannelMesh::fan(10));
        EXPECT_EQ(c.preprocess(), KELVRA_PRE_TOO_MANY_ELEMENTS);
        EXPECT_EQ(c.INOERR, 1);
    }
    {
        // 13 triangles round node 1: 40 nodes in its neighbour list.
        HydroCase c(ChannelMesh::fan(13));
        c.setState([](int, double, double, double& z, double& u, double& v) { z = u = v = 0.0; });
        c.NumIteracoes = 0;
        EXPECT_EQ(c.step(), KELVRA_TOO_MANY_NEIGHBOURS);
        EXPECT_EQ(c.NumIteracoes, 1);
        LIBERAMEM();
    }
}

TEST(Lifecycle, ReleaseIsHarmlessAndRunsAreIndependent)
{
    LIBERAMEM();
    LIBERAMEM();
    // A run on one mesh, then on a larger one, in the same process.
    for (int nx : {2, 5}) {
        HydroCase c(Shape::Triangles, Ends::ClosedBasin, nx, 2, 100.0 * nx, 100.0);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.1, u = v = 0.0; });
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(c.step(), 0);
        EXPECT_NEAR(c.level(1), 0.1, 1e-12);
        LIBERAMEM();
    }
    // A step that is not the first of a run, with no working arrays, is refused.
    HydroCase c(Shape::Triangles, Ends::ClosedBasin, 2, 2, 200.0, 100.0);
    c.Tempo = 3 * c.DT;
    EXPECT_EQ(c.step(), KELVRA_INTERNAL_FAILURE);
}

TEST(PerNodeExports, DensityFromSalinityAndTemperature)
{
    const double S[] = {0, 0, 0, 35, 35, 35}, T[] = {4, 0, 20, 0, 20, 30};
    const double expected[] = {1000.141, 1000.134, 998.277, 1028.170, 1024.827, 1021.898};
    double ro[6] = {};
    CALCRO(6, ro, S, T);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(ro[i], expected[i], 2e-3) << i;
    double untouched = -1.0;
    CALCRO(0, &untouched, S, T);
    EXPECT_EQ(untouched, -1.0);
}

TEST(PerNodeExports, PorousLayerTotalDepth)
{
    struct Case {
        double elev, expected;
    };
    // p = 0.5, layer 1 m, transition zone 0.5 m half below the bed, H = 2.
    for (Case c : {Case{0.0, 2.625}, Case{-1.75, 0.875}, Case{-2.0, 0.65625}, Case{-2.25, 0.5}, Case{-3.0, 0.15}}) {
        double h = 0.0;
        EXPECT_NEAR(TOTALDEPTH(2.0, c.elev, 0.5, 1.0, 0.5, 0.5, 0.05, &h), c.expected, 1e-12) << c.elev;
        EXPECT_NEAR(h, c.expected, 1e-12);
    }
    double h = 0.0;
    EXPECT_DOUBLE_EQ(TOTALDEPTH(2.0, -3.0, 0.95, 1.0, 0.5, 0.5, 0.05, &h), -1.0);
}

} // namespace

namespace {

TEST(BoundaryRows, AbsorbingNodeWithFullWeightTakesItsPrescribedValues)
{
    HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
    ASSERT_EQ(c.preprocess(), 0);
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = v = 0.0; });
    const int n = c.mesh.node(3, 2); // an interior node
    c.ComAbsorcao = 1;
    c.LISTA = {n};
    c.ModoAbsorcao = {2};
    c.CABSOR = {1.0};
    c.EAB = {0.05};
    c.UAB = {0.2};
    c.VAB = {-0.1};
    ASSERT_EQ(c.step(), 0);
    EXPECT_NEAR(c.level(n), 0.05, 1e-12);
    EXPECT_NEAR(c.u(n), 0.2, 1e-12);
    EXPECT_NEAR(c.v(n), -0.1, 1e-12);
    LIBERAMEM();
}

// A node whose water column falls below 1.5 times the minimum depth is
// reported (code 8) by the iterative solver path; the direct solver's
// status replaces the code. At or below the minimum depth the node is dry.
TEST(BoundaryRows, ShallowAndDryNodes)
{
    for (int solver : {1, 2}) {
        HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
        const int shallow = c.mesh.node(2, 2), dry = c.mesh.node(4, 2);
        c.H[shallow - 1] = 0.04; // minimum depth min(0.05, 0.03) = 0.03
        c.H[dry - 1] = 0.03;
        c.Solver = solver;
        c.preprocess();
        c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.0, u = v = 0.0; });
        EXPECT_EQ(c.step(), solver == 1 ? 0 : KELVRA_SHALLOW_NODE);
        EXPECT_EQ(c.DryNode[dry - 1], 1);
        EXPECT_EQ(c.DryNode[shallow - 1], 0);
        if (solver == 1) {
            // The dry node's level leaves the minimum depth.
            EXPECT_NEAR(c.level(dry) + c.H[dry - 1], 0.03 + 1e-5, 1e-9); // plus the forced level smoothing's lift
        }
        LIBERAMEM();
    }
}

TEST(CourantNumbers, FromTheCentreNodeOfEachQuadrilateral)
{
    HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 2, 2, 200.0, 100.0);
    std::fill(c.H.begin(), c.H.end(), 4.0);
    ASSERT_EQ(c.preprocess(), 0);
    c.setState([](int, double, double, double& z, double& u, double& v) { z = 0.9, u = 0.3, v = 0.4; });
    ASSERT_EQ(c.step(), 0);
    // Cells of 100 x 50 m: dx = 50, dy = 25; depth 4.9, speed 0.5.
    const double dtele = c.DT * std::sqrt(1.0 / (50.0 * 50.0) + 1.0 / (25.0 * 25.0));
    const double expected = (std::sqrt(9.81 * 4.9) + 0.5) * dtele;
    for (int e = 0; e < c.mesh.NE; ++e) {
        EXPECT_NEAR(c.DTELE[e], dtele, 1e-12);
        EXPECT_NEAR(c.NCOURANT[e], expected, 1e-12);
    }
    EXPECT_NEAR(c.CourantMaximo, expected, 1e-12);
    EXPECT_NEAR(c.CourantMedio, expected, 1e-12);
    LIBERAMEM();
}

} // namespace

namespace {

// Internal conditions tie the new level or velocity of a node to two others
// at the previous time level.
TEST(InternalConditions, LevelAndVelocityRelations)
{
    HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
    ASSERT_EQ(c.preprocess(), 0);
    c.setState([](int n, double, double, double& z, double& u, double& v) {
        z = 0.01 * n;
        u = 0.001 * n;
        v = -0.002 * n;
    });
    const int n = 12, r1 = 3, r2 = 20;
    c.COMCINTE = 1;
    c.NCIE = {n, r1, r2};
    c.PNCIE = {0.5, 0.25, 0.1}; // a, b, constant
    c.COMCINTV = 1;
    c.NCIV = {n, r1, r2};
    c.PNCIV = {2.0, -1.0, 0.0};
    ASSERT_EQ(c.step(), 0);
    EXPECT_NEAR(c.level(n), 0.1 + 0.5 * 0.03 + 0.25 * 0.2, 1e-12);
    EXPECT_NEAR(c.u(n), 2.0 * 0.003 - 1.0 * 0.02, 1e-12);
    EXPECT_NEAR(c.v(n), 2.0 * -0.006 - 1.0 * -0.04, 1e-12);
    LIBERAMEM();
}

// A porous layer of negative thickness gives a negative water column: the
// step stops before the assembly with the code of the level's regime, the
// solution history already shifted.
TEST(PorousLayer, NegativeColumnStopsTheStepWithItsRegime)
{
    struct Case {
        double level;
        int code;
    };
    for (Case k : {Case{0.0, KELVRA_POROUS_ABOVE}, Case{-2.1, KELVRA_POROUS_INSIDE}}) {
        HydroCase c(Shape::Triangles, Ends::ClosedBasin, 2, 2, 200.0, 200.0);
        c.Permeabilidade = 0.5;
        c.EspessuraMeioPoroso = -10.0;
        c.EspessuraZonaTrans = 0.5;
        c.AssimetriaTransicao = 0.5; // zone from -2.25 to -1.75 below a bed at -2
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([&](int, double, double, double& z, double& u, double& v) { z = k.level, u = v = 0.0; });
        EXPECT_EQ(c.step(), k.code) << k.level;
        EXPECT_EQ(c.GRHS[0], 0.0);
        EXPECT_EQ(c.EUV1[0], k.level);
        LIBERAMEM();
    }
}

// The smoothings with a weight of 0 change nothing; with a weight they damp a
// level wiggle.
TEST(Smoothing, WeightZeroIsTheIdentityAndAWeightDampsWiggles)
{
    auto wiggle = [](int n, double, double, double& z, double& u, double& v) {
        z = (n % 2 ? 0.01 : -0.01);
        u = v = 0.0;
    };
    auto roughness = [](const HydroCase& c) {
        double s = 0;
        for (int n = 2; n <= c.mesh.NN; ++n)
            s += std::fabs(c.level(n) - c.level(n - 1));
        return s;
    };
    double plain = 0;
    {
        HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
        ASSERT_EQ(c.preprocess(), 0);
        c.setState(wiggle);
        ASSERT_EQ(c.step(), 0);
        plain = roughness(c);
        LIBERAMEM();
    }
    {
        HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
        c.EFI = 2;
        c.powerEFI = 0.0;
        ASSERT_EQ(c.preprocess(), 0);
        c.setState(wiggle);
        ASSERT_EQ(c.step(), 0);
        EXPECT_NEAR(roughness(c), plain, 1e-12);
        LIBERAMEM();
    }
    for (int which = 0; which < 2; ++which) {
        HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 3, 2, 300.0, 200.0);
        if (which == 0) {
            c.EQF = 1;
            c.powerEQF = 0.2;
        } else {
            c.EFI = 1;
            c.powerEFI = 0.2;
        }
        ASSERT_EQ(c.preprocess(), 0);
        c.setState(wiggle);
        ASSERT_EQ(c.step(), 0);
        EXPECT_LT(roughness(c), 0.9 * plain) << (which == 0 ? "EQF" : "EFI");
        LIBERAMEM();
    }
}

} // namespace

namespace {

// A tolerance the iterative solver rejects leaves no solution: the step says
// so instead of returning its initial guess as the new state.
TEST(IterativeSolver, RejectedToleranceIsAnError)
{
    for (double tol : {1.5, -1e-6}) {
        HydroCase c(Shape::Quadrilaterals, Ends::ClosedBasin, 2, 2, 200.0, 200.0);
        c.Solver = 2;
        c.TolConv = tol;
        ASSERT_EQ(c.preprocess(), 0);
        c.setState([](int, double x, double, double& z, double& u, double& v) { z = 1e-3 * x, u = v = 0.0; });
        EXPECT_EQ(c.step(), KELVRA_INTERNAL_FAILURE) << tol;
        EXPECT_EQ(c.NumIteracoes, 0);
        LIBERAMEM();
    }
}

} // namespace
