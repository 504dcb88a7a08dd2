// Element geometry of the sediment engine: the per-element derivatives of the
// shape functions, the nodal gradient, and the dissipative-interface filter
// with its step schedule, on channel meshes of both element kinds.
#include "continuity.h"
#include "filter.h"
#include "sediment_case.h"
#include "shape_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace corvane::tolvik;
using sediment_test::SedimentCase;
using sediment_test::Shape;

namespace {

// The view points into the vectors of c: edited coordinates or counts show through it, but it must
// be taken again once a vector has grown.
MeshView meshOf(SedimentCase& c)
{
    return MeshView{c.NE(), c.NN(), c.mesh.Elementos.data(), c.NODREP.data(), c.mesh.X.data(), c.mesh.Y.data()};
}

// The sine changes sharply between neighbouring node numbers, which gives the filter something to
// smooth, and the term in X adds a gentle slope.
std::vector<double> wavyField(const SedimentCase& c)
{
    std::vector<double> f(c.NN());
    for (int i = 0; i < c.NN(); ++i)
        f[i] = std::sin(0.37 * i) + 0.01 * c.mesh.X[i];
    return f;
}

// Filters field in place as a single column, with a scratch array of one value per node. A null
// reference runs the filter without protection of low nodes.
void filter(SedimentCase& c, int passes, double J, const double* reference, std::vector<double>& field,
            const std::vector<double>& mask)
{
    std::vector<double> trab(c.NN());
    FILTRODISS(meshOf(c), passes, J, reference, DoubleColumn{field.data(), 1}, FilterMask{{mask.data(), 1}, {}},
               trab.data());
}

class BothShapes : public ::testing::TestWithParam<Shape> {};

} // namespace

// A code of zero or more is the number of passes in every step. A negative code -k gives one pass
// every k steps counted from the first, so -3 filters at steps 1, 4 and 7.
TEST(FilterSchedule, PassesOfEachCodeOverSevenSteps)
{
    struct Case {
        int32_t code;
        std::vector<int> passes;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}},  {2, {2, 2, 2, 2, 2, 2, 2}},  {-1, {1, 1, 1, 1, 1, 1, 1}},
        {-2, {1, 0, 1, 0, 1, 0, 1}}, {-3, {1, 0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Declared outside the step loop because the schedule carries over from one step to the
        // next.
        int32_t counter = 5; // left over from an earlier run: a first step restarts the schedule
        for (int step = 1; step <= 7; ++step)
            EXPECT_EQ(filterPasses(c.code, counter, step == 1), c.passes[step - 1])
                << "code " << c.code << " step " << step;
    }
}

// Weight 0 must return the field itself even after three passes. A constant must survive any
// weight, since averages of 2.5 are 2.5; the 1e-13 allows for rounding.
TEST_P(BothShapes, ZeroWeightLeavesTheFieldAndConstantsStayConstant)
{
    SedimentCase c(GetParam(), 4, 3, 400, 150);
    const std::vector<double> mask(c.NN(), 1.0);
    std::vector<double> f = wavyField(c);
    const std::vector<double> original = f;
    filter(c, 3, 0.0, nullptr, f, mask);
    for (int i = 0; i < c.NN(); ++i)
        EXPECT_DOUBLE_EQ(f[i], original[i]) << "node " << i + 1;
    for (double J : {0.3, 1.0}) {
        std::vector<double> k(c.NN(), 2.5);
        filter(c, 2, J, nullptr, k, mask);
        for (int i = 0; i < c.NN(); ++i)
            EXPECT_NEAR(k[i], 2.5, 1e-13) << "J " << J << " node " << i + 1;
    }
}

// The mask is a switch and not a factor: 1e-20 must already let the filter act at full strength,
// while exactly 0 holds the node.
TEST_P(BothShapes, FilterSmoothsOnlyWhereTheMaskIsNotZero)
{
    SedimentCase c(GetParam(), 2, 2, 200, 200);
    const std::vector<double> original = wavyField(c);
    std::vector<double> still = original, moving = original;
    filter(c, 1, 1.0, nullptr, still, std::vector<double>(c.NN(), 0.0));
    filter(c, 1, 1.0, nullptr, moving, std::vector<double>(c.NN(), 1e-20));
    double changed = 0;
    for (int i = 0; i < c.NN(); ++i) {
        EXPECT_DOUBLE_EQ(still[i], original[i]) << "node " << i + 1;
        changed += std::fabs(moving[i] - original[i]);
    }
    EXPECT_GT(changed, 0.1);
}

// On an affine element the shape functions reproduce a linear field exactly, so 2x + 3y must give
// the derivatives 2 and 3 at every node, up to rounding.
TEST_P(BothShapes, DerivativesOfALinearFieldOnAffineElements)
{
    SedimentCase c(GetParam(), 3, 2, 300, 200);
    // An affine image of the channel: parallelograms and straight triangles,
    // mid-side and centre nodes where the map puts them.
    for (int i = 0; i < c.NN(); ++i) {
        // Both old coordinates are read first, because the new Y still needs the old X.
        const double x = c.mesh.X[i], y = c.mesh.Y[i];
        c.mesh.X[i] = 1000 + 0.9 * x + 0.35 * y;
        c.mesh.Y[i] = -50 + 0.2 * x + 1.1 * y;
    }
    ShapeTables t;
    t.build();
    // Has to follow the move of the nodes, since the derivatives depend on their coordinates.
    fillDerivatives(meshOf(c), t, c.FIX.data(), c.FIY.data());
    const MeshView m = meshOf(c);
    for (int e = 1; e <= c.NE(); ++e) {
        const int count = m.nodeCount(e);
        for (int n = 1; n <= count; ++n) {
            double dx = 0, dy = 0;
            // Sums over the shape functions k, each weighted with the field at its own node, to
            // get the derivative at node n.
            for (int k = 1; k <= count; ++k) {
                const int node = m.node(e, k);
                const double f = 2 * m.x(node) + 3 * m.y(node);
                dx += f * c.FIX[derivativeIndex(c.NE(), e, k, n)];
                dy += f * c.FIY[derivativeIndex(c.NE(), e, k, n)];
            }
            EXPECT_NEAR(dx, 2.0, 1e-12) << "element " << e << " node " << n;
            EXPECT_NEAR(dy, 3.0, 1e-12) << "element " << e << " node " << n;
        }
    }
}

// Runs each BothShapes test once per element kind.
INSTANTIATE_TEST_SUITE_P(Meshes, BothShapes, ::testing::Values(Shape::Quadrilaterals, Shape::Triangles));

TEST(Filter, MarkedElementCountIsTheCountLessOneHundred)
{
    SedimentCase c(Shape::Quadrilaterals, 2, 2, 200, 200);
    const std::vector<double> mask(c.NN(), 1.0);
    std::vector<double> plain = wavyField(c), marked = plain;
    filter(c, 1, 0.6, nullptr, plain, mask);
    // Mesh lines lie half a cell apart, so in a 2 x 2 mesh index 2 is the line between the cells.
    const int centre = c.mesh.node(2, 2); // a corner shared by four elements
    EXPECT_EQ(c.NODREP[centre - 1], 4);
    // The added 100 is only a mark: 104 still means four elements and 103 means three.
    c.NODREP[centre - 1] = 104;
    EXPECT_EQ(meshOf(c).elementCount(centre), 4);
    c.NODREP[centre - 1] = 103;
    EXPECT_EQ(meshOf(c).elementCount(centre), 3);
    // Back to the true count of four before filtering; the nodal average would differ with three.
    c.NODREP[centre - 1] = 104;
    filter(c, 1, 0.6, nullptr, marked, mask);
    EXPECT_DOUBLE_EQ(marked[centre - 1], plain[centre - 1]);
}

TEST(Filter, ProtectionKeepsTheLowestNodeOfAnElement)
{
    // One quadrilateral: a bump at the centre node, whose bed is so deep
    // that field + depth is lowest there.
    SedimentCase c(Shape::Quadrilaterals, 1, 1, 100, 100);
    const std::vector<double> mask(c.NN(), 1.0);
    const int centre = c.mesh.node(1, 1);
    std::vector<double> depth(c.NN(), 0.0), bump(c.NN(), 0.0);
    depth[centre - 1] = 10.0;
    bump[centre - 1] = 1.0;
    std::vector<double> unprotected = bump, protectedField = bump;
    // At weight 1 the bump is replaced by what the surrounding nodes give, all of them 0, so the
    // centre drops from 1 to 0.
    filter(c, 1, 1.0, nullptr, unprotected, mask);
    for (double& z : depth)
        z = -z; // field + reference smallest at the centre
    // With the sign turned, the centre sums to 1 - 10 = -9 against 0 at the other nodes. It is the
    // lowest, so its value must stay exactly 1.
    filter(c, 1, 1.0, depth.data(), protectedField, mask);
    EXPECT_NEAR(unprotected[centre - 1], 0.0, 1e-15);
    EXPECT_EQ(protectedField[centre - 1], 1.0);
    // A lowering within 1e-4 is left to the filter.
    std::vector<double> small(c.NN(), 0.0);
    // The centre is still the lowest, but filtering would lower it by only 5e-5, under the 1e-4
    // limit, so the protection does not step in.
    small[centre - 1] = 5e-5;
    filter(c, 1, 1.0, depth.data(), small, mask);
    EXPECT_NEAR(small[centre - 1], 0.0, 1e-15);
}

// A node with an element count of 0 has nothing to average over, and the nodal averages must not
// divide by that count.
TEST(NodalAverages, NodeInNoElementGetsZeroGradientAndKeepsItsFilteredValue)
{
    SedimentCase c(Shape::Triangles, 2, 1, 200, 100);
    const int lone = c.NN() + 1;
    c.mesh.X.push_back(500);
    c.mesh.Y.push_back(500);
    // Raising NN brings the extra node into the node loops. NE stays as it was, so FIX and FIY
    // keep their size.
    c.mesh.NN = lone;
    c.NODREP.push_back(0);
    c.Z.push_back(2.0);
    c.RUG.push_back(0.05);
    c.EUV.resize(3 * lone, 0.0);
    // The bed varies with X alone, so the gradient in y must come out as 0.
    for (int i = 0; i < lone; ++i)
        c.Z[i] = 2.0 + 0.01 * c.mesh.X[i];
    ShapeTables t;
    t.build();
    fillDerivatives(meshOf(c), t, c.FIX.data(), c.FIY.data());
    // Filled after the last push_back and resize, because it stores raw pointers to these vectors.
    StepContext ctx;
    ctx.mesh = meshOf(c);
    ctx.nodes = NodeState{c.EUV.data()};
    ctx.Z = c.Z.data();
    ctx.RUG = c.RUG.data();
    ctx.FIX = c.FIX.data();
    ctx.FIY = c.FIY.data();
    const std::vector<double> zero(lone, 0.0);
    // Starting from 7 shows that the zeros at the lone node are written and not left over.
    std::vector<double> gx(lone, 7.0), gy(lone, 7.0);
    halfDepthGradient(ctx, ConstColumn{zero.data(), 1}, gx.data(), gy.data());
    EXPECT_EQ(gx[lone - 1], 0.0);
    EXPECT_EQ(gy[lone - 1], 0.0);
    EXPECT_NEAR(gx[0], 0.005, 1e-12); // half of d(Z)/dx = 0.01
    EXPECT_NEAR(gy[0], 0.0, 1e-12);
    // The lone node differs from the constant around it, so any mixing with other nodes would move
    // it away from 3.
    std::vector<double> f(lone, 1.0);
    f[lone - 1] = 3.0;
    filter(c, 1, 1.0, nullptr, f, std::vector<double>(lone, 1.0));
    EXPECT_EQ(f[lone - 1], 3.0);
}
