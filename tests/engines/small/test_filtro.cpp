// The smoothing library through its exports: the kernel's invariants
// (constant and linear fields, weight 0), a hand-computed spike, the input
// checks that leave the field alone, and FILTRAVALOR's kept nodes, limits
// and straightened elements on the same kernel.
#include "filtro.h"
#include "wave_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace small_test;

namespace {

// Smooths field in place and returns the engine's code. The vectors are passed as bare pointers,
// so their lengths must fit NE and NN of the mesh.
int32_t filtravet(const RectMesh& m, int32_t passes, int32_t mode, const std::vector<int32_t>& nodrep,
                  std::vector<double>& field, double w)
{
    FiltroFiltravetArgs a{};
    a.NE = m.NE;
    a.NN = m.NN;
    a.NumPassos = passes;
    a.Modo = mode;
    a.Elementos = m.Elementos.data();
    a.NODREP = nodrep.data();
    a.X = m.X.data();
    a.Y = m.Y.data();
    a.Campo = field.data();
    a.Peso = w;
    return a.callWith(FILTRAVET);
}

// Node numbers count from 1, as in Elementos; a node in either list keeps its value.
struct KeptNodes {
    std::vector<int32_t> boundary, selected;
};

int32_t filtravalor(const RectMesh& m, int32_t passes, int32_t byDistance, std::vector<double>& field,
                    const KeptNodes& kept = {}, int32_t limits = 0, double lo = 0.0, double hi = 0.0,
                    int32_t coordinate = 0)
{
    // The counts come from the mesh itself, so this wrapper cannot be used to pass disagreeing
    // ones. The vector must live until the call returns, since the arguments hold only its
    // address.
    const std::vector<int32_t> counts = elementCounts(m);
    FiltroFiltravalorArgs a{};
    a.NE = m.NE;
    a.NN = m.NN;
    a.NumNosSel = static_cast<int32_t>(kept.selected.size());
    a.NumNosFront = static_cast<int32_t>(kept.boundary.size());
    a.NumPassos = passes;
    a.PonderaCoord = byDistance;
    a.ComLimites = limits;
    a.CampoCoord = coordinate;
    a.Elementos = m.Elementos.data();
    a.NumElemNo = counts.data();
    a.NosFront = kept.boundary.data();
    a.NosSel = kept.selected.data();
    a.X = m.X.data();
    a.Y = m.Y.data();
    a.Valores = field.data();
    a.ValorMax = hi;
    a.ValorMin = lo;
    return a.callWith(FILTRAVALOR);
}

bool onBoundary(const RectMesh& m, int32_t k)
{
    // Nodes are numbered from 1 along rows of 2 * nx + 1. With nx = 4, node 10 is i = 0, j = 1 and
    // on the boundary, while node 11 is i = 1, j = 1 and inside.
    const int i = (k - 1) % (2 * m.nx + 1), j = (k - 1) / (2 * m.nx + 1);
    return i == 0 || j == 0 || i == 2 * m.nx || j == 2 * m.ny;
}

// One mesh shape with one weighting, 0 for uniform and 1 for distance; the name becomes the suffix
// of the test.
struct KernelCase {
    const char* name;
    bool triangles;
    int32_t mode;
};

class KernelInvariants : public ::testing::TestWithParam<KernelCase> {};

TEST_P(KernelInvariants, ConstantFieldStaysConstant)
{
    const RectMesh m = rectMesh(4, 4, 1.0, 1.5, GetParam().triangles);
    std::vector<double> f(m.NN, 2.5);
    // A mean of equal values is that value whatever the weights, provided they are normalised; the
    // tolerance covers rounding over three passes.
    ASSERT_EQ(filtravet(m, 3, GetParam().mode, elementCounts(m), f, 0.7), FILTRO_OK);
    for (double v : f)
        EXPECT_NEAR(v, 2.5, 1e-13);
}

TEST_P(KernelInvariants, LinearFieldKeptAtInteriorNodesAfterOnePass)
{
    const RectMesh m = rectMesh(4, 4, 1.0, 1.5, GetParam().triangles);
    std::vector<double> f(m.NN);
    for (int32_t k = 0; k < m.NN; ++k)
        f[k] = 3.0 * m.X[k] - 2.0 * m.Y[k] + 1.0;
    const std::vector<double> before = f;
    // A single pass, because it shifts the boundary nodes, and a second would carry those shifts
    // to the interior nodes next to them. Inside, the neighbours lie symmetrically and their mean
    // equals the value of the node.
    ASSERT_EQ(filtravet(m, 1, GetParam().mode, elementCounts(m), f, 0.5), FILTRO_OK);
    int changedOnBoundary = 0;
    for (int32_t k = 1; k <= m.NN; ++k) {
        if (onBoundary(m, k))
            changedOnBoundary += std::abs(f[k - 1] - before[k - 1]) > 1e-9;
        else
            EXPECT_NEAR(f[k - 1], before[k - 1], 1e-12) << "node " << k;
    }
    EXPECT_GT(changedOnBoundary, 0) << "the boundary nodes see a one-sided mean";
}

TEST_P(KernelInvariants, WeightZeroLeavesTheField)
{
    const RectMesh m = rectMesh(4, 4, 1.0, 1.5, GetParam().triangles);
    std::vector<double> f(m.NN);
    // An uneven field, so that almost any smoothing would show; the comparison is exact.
    for (int32_t k = 0; k < m.NN; ++k)
        f[k] = std::sin(1.3 * k);
    const std::vector<double> before = f;
    ASSERT_EQ(filtravet(m, 4, GetParam().mode, elementCounts(m), f, 0.0), FILTRO_OK);
    EXPECT_EQ(f, before);
}

TEST_P(KernelInvariants, FiltravalorRunsTheSameKernelAtHalfWeight)
{
    const RectMesh m = rectMesh(4, 4, 1.0, 1.5, GetParam().triangles);
    std::vector<double> a(m.NN);
    for (int32_t k = 0; k < m.NN; ++k)
        a[k] = std::cos(0.7 * k) + m.X[k];
    // Copied before the first call, which overwrites a.
    std::vector<double> b = a;
    ASSERT_EQ(filtravet(m, 2, GetParam().mode, elementCounts(m), a, 0.5), FILTRO_OK);
    // FILTRAVALOR has no weight among its arguments, so the weight of 0.5 given to FILTRAVET above
    // is what this agreement rests on.
    ASSERT_EQ(filtravalor(m, 2, GetParam().mode, b), FILTRO_OK);
    for (int32_t k = 0; k < m.NN; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Meshes, KernelInvariants,
                         ::testing::Values(KernelCase{"QuadsUniform", false, 0}, KernelCase{"QuadsDistance", false, 1},
                                           KernelCase{"TrianglesUniform", true, 0},
                                           KernelCase{"TrianglesDistance", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two unit quadrilaterals side by side: a spike at the mid-side node they
// share. That node has no non-zero neighbour; every other node has eight
// entries per element, the spike once per element among them.
TEST(Filtravet, SpikeAtSharedMidSideNode)
{
    const RectMesh m = rectMesh(2, 1, 1.0, 1.0);
    ASSERT_EQ(m.NN, 15);
    // The middle of the shared edge: i = 2, j = 1 in rows of five, hence node 8.
    const int32_t spike = m.node(2, 1);
    std::vector<double> f(m.NN, 0.0);
    f[spike - 1] = 1.0;
    ASSERT_EQ(filtravet(m, 1, 0, elementCounts(m), f, 0.5), FILTRO_OK);
    // The spike keeps half of 1, its neighbours adding 0. Elsewhere the mean is 1/8, and half of
    // that is 0.0625; a node on the shared edge sees the spike twice among 16 entries, which is
    // again 1/8.
    for (int32_t k = 1; k <= m.NN; ++k)
        EXPECT_DOUBLE_EQ(f[k - 1], k == spike ? 0.5 : 0.0625) << "node " << k;
}

TEST(Filtravet, JunctionMarksInTheElementCountsAreAccepted)
{
    const RectMesh m = rectMesh(3, 2, 1.0, 1.0);
    std::vector<int32_t> plain = elementCounts(m), marked = plain;
    // A corner node with count 1 becomes 101 and the opposite one 201. The hundreds are marks, and
    // only the remainder has to match the number of elements.
    marked[m.node(0, 0) - 1] += 100;
    marked[m.node(6, 4) - 1] += 200; // a node listed twice on the land boundary
    std::vector<double> a(m.NN), b;
    for (int32_t k = 0; k < m.NN; ++k)
        a[k] = m.X[k] * m.X[k];
    // b must take the field before the first call smooths a.
    b = a;
    ASSERT_EQ(filtravet(m, 2, 1, plain, a, 0.4), FILTRO_OK);
    ASSERT_EQ(filtravet(m, 2, 1, marked, b, 0.4), FILTRO_OK);
    EXPECT_EQ(a, b);
}

TEST(Filtravet, NodeInNoElementKeepsItsValue)
{
    RectMesh m = rectMesh(2, 1, 1.0, 1.0);
    m.NN += 1; // a last node that no element holds
    m.X.push_back(5.0);
    m.Y.push_back(5.0);
    // Counted after NN has grown, so that the added node has an entry, and that entry is 0. With
    // no neighbours it has no mean to move towards.
    std::vector<int32_t> counts = elementCounts(m);
    ASSERT_EQ(counts.back(), 0);
    std::vector<double> f(m.NN);
    for (int32_t k = 0; k < m.NN; ++k)
        f[k] = k;
    ASSERT_EQ(filtravet(m, 3, 1, counts, f, 0.8), FILTRO_OK);
    EXPECT_EQ(f.back(), m.NN - 1);
    // Shows that the passes did run, so the unchanged last value means something.
    EXPECT_NE(f[0], 0.0);
}

// Each row spoils one input and leaves the others valid, so that the expected code has a single
// cause.
struct BadInput {
    const char* name;
    int32_t expected;
    int32_t passes;
    double w;
    int countShift;  // added to node 1's element count
    int32_t badNode; // written into element 1, column 9, when not 0
    int32_t NN;      // 0: the mesh's
};

class FiltravetRefuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(FiltravetRefuses, WithItsCodeAndTheFieldUnchanged)
{
    const BadInput& c = GetParam();
    RectMesh m = rectMesh(2, 2, 1.0, 1.0);
    std::vector<int32_t> counts = elementCounts(m);
    counts[0] += c.countShift;
    // Elementos is stored by columns of NE entries, so column 9 of element 1 is at 8 * NE, here
    // 32.
    if (c.badNode)
        m.Elementos[8 * m.NE] = c.badNode;
    // Only the count given to the engine changes; the coordinates and the field still hold 25
    // nodes.
    if (c.NN)
        m.NN = c.NN;
    std::vector<double> f(25);
    for (int k = 0; k < 25; ++k)
        f[k] = k;
    const std::vector<double> before = f;
    EXPECT_EQ(filtravet(m, c.passes, 1, counts, f, c.w), c.expected);
    EXPECT_EQ(f, before);
}

// Node 1 is a corner with count 1, so a shift of 101 gives 102: the hundred passes as a mark, but
// the remaining 2 disagrees with the mesh. Of the node numbers, 26 is just past the 25 nodes and
// -3 lies below 1.
INSTANTIATE_TEST_SUITE_P(Inputs, FiltravetRefuses,
                         ::testing::Values(BadInput{"WeightAboveOne", FILTRO_BAD_WEIGHT, 1, 1.01, 0, 0, 0},
                                           BadInput{"WeightNegative", FILTRO_BAD_WEIGHT, 1, -0.1, 0, 0, 0},
                                           BadInput{"WeightNaN", FILTRO_BAD_WEIGHT, 1, std::nan(""), 0, 0, 0},
                                           BadInput{"NegativePasses", FILTRO_BAD_PASSES, -1, 0.5, 0, 0, 0},
                                           BadInput{"CountDisagrees", FILTRO_COUNTS_DISAGREE, 1, 0.5, 1, 0, 0},
                                           BadInput{"CountOffByHundredAndOne", FILTRO_COUNTS_DISAGREE, 1, 0.5, 101, 0,
                                                    0},
                                           BadInput{"ElementNodeBeyondNN", FILTRO_NODE_OUT_OF_RANGE, 1, 0.5, 0, 26, 0},
                                           BadInput{"ElementNodeZero", FILTRO_NODE_OUT_OF_RANGE, 1, 0.5, 0, -3, 0},
                                           BadInput{"NegativeNodeCount", FILTRO_BAD_COUNT, 1, 0.5, 0, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Filtravalor, KeptNodesKeepTheirValuesAndStillFeedTheirNeighbours)
{
    const RectMesh m = rectMesh(2, 2, 1.0, 1.0);
    std::vector<double> f(m.NN, 0.0);
    const int32_t peak = m.node(2, 2);
    f[peak - 1] = 4.0;
    // Both lists are exercised, the corners as boundary nodes and the peak as a selected one.
    const KeptNodes kept{{m.node(0, 0), m.node(4, 4)}, {peak}};
    ASSERT_EQ(filtravalor(m, 3, 0, f, kept), FILTRO_OK);
    EXPECT_EQ(f[peak - 1], 4.0);
    // This corner shares an element with the peak and would rise if it were not kept, as the free
    // corner (4, 0) does below.
    EXPECT_EQ(f[m.node(0, 0) - 1], 0.0);
    EXPECT_EQ(f[m.node(4, 4) - 1], 0.0);
    EXPECT_GT(f[m.node(2, 1) - 1], 0.0);
    EXPECT_GT(f[m.node(4, 0) - 1], 0.0);
}

TEST(Filtravalor, LimitsClampTheResult)
{
    const RectMesh m = rectMesh(2, 2, 1.0, 1.0);
    std::vector<double> f(m.NN);
    for (int32_t k = 0; k < m.NN; ++k)
        f[k] = m.X[k]; // 0 .. 2
    // The limits do take effect here: after one pass the corner at x = 0 would reach 0.5 * 4.5 / 8
    // = 0.28, and the one at x = 2 would reach 1.72.
    ASSERT_EQ(filtravalor(m, 1, 0, f, {}, 1, 0.5, 1.2), FILTRO_OK);
    for (double v : f) {
        EXPECT_GE(v, 0.5);
        EXPECT_LE(v, 1.2);
    }
}

TEST(Filtravalor, NoPassBelowOne)
{
    const RectMesh m = rectMesh(2, 2, 1.0, 1.0);
    std::vector<double> f(m.NN);
    for (int32_t k = 0; k < m.NN; ++k)
        f[k] = std::sin(2.0 * k);
    const std::vector<double> before = f;
    // Zero passes count as valid input, and the return code is still FILTRO_OK.
    ASSERT_EQ(filtravalor(m, 0, 1, f), FILTRO_OK);
    EXPECT_EQ(f, before);
}

// Smoothing an x coordinate moves mid-side and centre nodes off their
// edges; the coordinate switch puts them back between their corners.
TEST(Filtravalor, CoordinateFieldEndsWithStraightElements)
{
    for (bool triangles : {false, true}) {
        RectMesh m = rectMesh(3, 3, 1.0, 1.0, triangles);
        for (int32_t k = 0; k < m.NN; ++k)
            m.X[k] += 0.2 * std::sin(3.0 * k);
        // As the mesh window calls it: the smoothed field is the X array itself.
        std::vector<double>& x = m.X;
        // X and Valores now point to the same memory, so whatever the engine writes to the field
        // also changes the coordinates it reads.
        ASSERT_EQ(filtravalor(m, 2, 1, x, {}, 0, 0.0, 0.0, 1), FILTRO_OK);
        for (int32_t e = 0; e < m.NE; ++e) {
            // Value at local node c of element e, with c counted from 1. Elementos holds node
            // numbers from 1, hence the second subtraction.
            auto at = [&](int c) { return x[m.Elementos[(c - 1) * m.NE + e] - 1]; };
            if (triangles) {
                // Triangles have corners 1 to 3, and nodes 4 to 6 halve the edges 1-2, 2-3 and
                // 3-1.
                EXPECT_NEAR(at(4), 0.5 * (at(1) + at(2)), 1e-14);
                EXPECT_NEAR(at(5), 0.5 * (at(2) + at(3)), 1e-14);
                EXPECT_NEAR(at(6), 0.5 * (at(3) + at(1)), 1e-14);
            } else {
                // Quadrilaterals have corners 1 to 4; node 6 halves edge 2-3 and node 9 is the
                // mean of the four corners.
                EXPECT_NEAR(at(6), 0.5 * (at(2) + at(3)), 1e-14);
                EXPECT_NEAR(at(9), 0.25 * (at(1) + at(2) + at(3) + at(4)), 1e-14);
            }
        }
    }
}

TEST(Filtravalor, RefusesAKeptNodeOutsideTheMesh)
{
    const RectMesh m = rectMesh(2, 2, 1.0, 1.0);
    std::vector<double> f(m.NN, 1.0);
    // One value stands out, so that smoothing before the refusal would change the field.
    f[3] = 9.0;
    const std::vector<double> before = f;
    // 0 is just below the first node and NN + 1 just past the last, one through each list. Both
    // calls use the same field, which is compared once at the end.
    EXPECT_EQ(filtravalor(m, 1, 0, f, {{0}, {}}), FILTRO_NODE_OUT_OF_RANGE);
    EXPECT_EQ(filtravalor(m, 1, 0, f, {{}, {m.NN + 1}}), FILTRO_NODE_OUT_OF_RANGE);
    EXPECT_EQ(f, before);
}

TEST(Iniflt, CountsTheElementsAroundEachNode)
{
    struct Case {
        bool triangles;
        int i, j;
        int32_t expected;
    };
    // Grid positions on a 2 x 2 mesh: domain corner, interior corner, edge
    // mid-side, interior mid-side, centre.
    for (const Case& c :
         {Case{false, 0, 0, 1}, Case{false, 2, 2, 4}, Case{false, 1, 0, 1}, Case{false, 2, 1, 2}, Case{false, 1, 1, 1},
          Case{true, 0, 0, 2}, Case{true, 4, 0, 1}, Case{true, 2, 2, 6}, Case{true, 1, 1, 2}}) {
        // The triangle counts follow from the diagonal through each cell: corner (0, 0) lies on
        // one and belongs to 2 triangles, corner (4, 0) does not and belongs to 1. The cell centre
        // (1, 1) halves a diagonal and so is shared by 2.
        const RectMesh m = rectMesh(2, 2, 1.0, 1.0, c.triangles);
        // Filled with -7, so that an entry the engine skipped cannot pass for a count.
        std::vector<int32_t> counts(m.NN, -7);
        ASSERT_EQ(INIFLT(m.NE, m.NN, m.Elementos.data(), counts.data()), FILTRO_OK);
        EXPECT_EQ(counts[m.node(c.i, c.j) - 1], c.expected) << c.triangles << " " << c.i << "," << c.j;
    }
}

TEST(Iniflt, RefusesAnElementNodeOutsideTheMesh)
{
    RectMesh m = rectMesh(1, 1, 1.0, 1.0);
    // One cell has 9 nodes, so 10 is the first number outside.
    m.Elementos[4] = 10;
    std::vector<int32_t> counts(m.NN, -7);
    EXPECT_EQ(INIFLT(m.NE, m.NN, m.Elementos.data(), counts.data()), FILTRO_NODE_OUT_OF_RANGE);
    // No count may be written before the bad node is found, not even a zero.
    EXPECT_EQ(counts, std::vector<int32_t>(m.NN, -7));
}

} // namespace
