// Element Jacobian checks.
#include "Marquel.h"
#include "mesh_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using marquel_test::Mesh;

namespace {

// Checks the routines that reject badly shaped elements, first over a whole mesh and then for
// single quadrilaterals and triangles, and the one that returns a quadrilateral's centre Jacobian.
// The mesh check reports a code plus the first failing element and node, while the single checks
// report 0 for a pass and 1 for a failure. Orientation is treated differently: a clockwise
// triangle passes the mesh check but fails the single one, while a clockwise quadrilateral fails
// both.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A passing mesh leaves elem and node at -1, since the routine writes them only on failure.
struct MeshCheck {
    int32_t ier = -1, elem = -1, node = -1;
};
MeshCheck check(const Mesh& m, double tol)
{
    MeshCheck r;
    const std::vector<int32_t> t = m.table();
    JACOBIANO(m.elements(), m.nodes(), &r.ier, &r.elem, &r.node, t.data(), m.x.data(), m.y.data(), tol);
    return r;
}

const double kSquareX[4] = {0, 1, 1, 0}, kSquareY[4] = {0, 0, 1, 1};
const double kClockX[4] = {0, 0, 1, 1}, kClockY[4] = {0, 1, 1, 0};
// The edge cross products at corners 1 and 2 are +1, but at corner 3 the edges (1, 0) to corner 4
// and (1, -1) to corner 2 give -1, so the third corner is the first to fail.
const double kBowX[4] = {0, 1, 0, 1}, kBowY[4] = {0, 0, 1, 1};

TEST(Jacobiano, MeshCases)
{
    // elem and localNode are 1-based; a localNode of 0 marks a mesh expected to pass.
    struct Case {
        const char* what;
        Mesh mesh;
        double tol;
        int32_t ier, elem, localNode; // localNode: column of the reported node
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, auto build, double tol, int32_t ier, int32_t elem, int32_t localNode) {
        Mesh m;
        build(m);
        cases.push_back({what, m, tol, ier, elem, localNode});
    };
    add(
        "counter-clockwise unit square", [](Mesh& m) { m.quad(kSquareX, kSquareY); }, 0.0, 0, -1, 0);
    add(
        "clockwise square fails at node 1", [](Mesh& m) { m.quad(kClockX, kClockY); }, 0.0, 2, 1, 1);
    add(
        "bow-tie fails at its third corner", [](Mesh& m) { m.quad(kBowX, kBowY); }, 0.0, 2, 1, 3);
    add(
        "thin triangle passes tol 0", [](Mesh& m) { m.triangle(0, 0, 1, 0, 0, 1e-9); }, 0.0, 0, -1, 0);
    // Twice the area is 1e-9: above a tolerance of 0, below one of 1e-8.
    add(
        "thin triangle fails tol 1e-8", [](Mesh& m) { m.triangle(0, 0, 1, 0, 0, 1e-9); }, 1e-8, 2, 1, 1);
    add(
        "clockwise triangle passes", [](Mesh& m) { m.triangle(0, 0, 0, 1, 1, 0); }, 0.0, 0, -1, 0);
    // Elements 2 and 3 are both bad; only the earlier one may be reported.
    add(
        "first failing element in row order",
        [](Mesh& m) {
            m.triangle(0, 0, 1, 0, 0, 1);
            m.quad(kClockX, kClockY);
            m.triangle(0, 0, 1, 1, 2, 2);
        },
        0.0, 2, 2, 1);
    // Every ordered comparison with NaN is false, so a check written as "fail if J <= tol" would
    // let this element through.
    add(
        "NaN coordinate fails",
        [](Mesh& m) {
            m.quad(kSquareX, kSquareY);
            const double x[4] = {0, kNaN, 1, 0};
            m.quad(x, kSquareY);
        },
        0.0, 2, 2, 1);
    add(
        "NaN triangle fails", [](Mesh& m) { m.triangle(0, 0, kNaN, 0, 0, 1); }, 0.0, 2, 1, 1);
    add(
        "infinite corner fails",
        [](Mesh& m) {
            // By its edges, corner 1 gives infinity x 1 - 0 x 0, which is above any tolerance, yet
            // the element must fail: being large enough does not suffice.
            const double x[4] = {0, std::numeric_limits<double>::infinity(), 1, 0};
            m.quad(x, kSquareY);
        },
        0.0, 2, 1, 1);
    for (const Case& c : cases) {
        const MeshCheck r = check(c.mesh, c.tol);
        EXPECT_EQ(r.ier, c.ier) << c.what;
        EXPECT_EQ(r.elem, c.elem) << c.what;
        // The routine reports a mesh node number, so the local column is looked up in the
        // element's row. In the row-order case the triangle uses nodes 1 to 6 and the quad's first
        // corner is node 7.
        const int32_t node = c.localNode ? c.mesh.rows[c.elem - 1][c.localNode - 1] : -1;
        EXPECT_EQ(r.node, node) << c.what;
    }
}

TEST(Jacobiano, NoElementsTouchesNothing)
{
    int32_t ier = 5, elem = 7, node = 9;
    JACOBIANO(0, 0, &ier, &elem, &node, nullptr, nullptr, nullptr, 0.0);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(elem, 7);
    EXPECT_EQ(node, 9);
}

TEST(Jacobiano, MidSideNodesDoNotMatter)
{
    Mesh m;
    m.quad(kSquareX, kSquareY);
    m.triangle(0, 0, 1, 0, 0, 1);
    // Columns 5 to 9 of the quad, then 4 to 6 of the triangle, are moved; the rows hold 1-based
    // numbers, hence the - 1.
    for (int k = 4; k < 9; ++k)
        m.x[m.rows[0][k] - 1] += 5.0 * k; // wild mid-side and centre nodes
    for (int k = 3; k < 6; ++k)
        m.y[m.rows[1][k] - 1] -= 3.0 * k;
    EXPECT_EQ(check(m, 0.0).ier, 0);
}

TEST(JacobQuadTri, SingleElementChecks)
{
    struct Quad {
        const double *x, *y;
        double tol;
        int32_t res;
    };
    // The unit square's Jacobian is 0.25 everywhere, a quarter of its area, so the tolerance 0.25
    // shows that a value equal to the limit fails.
    for (const Quad& q : {Quad{kSquareX, kSquareY, 1e-5, 0}, Quad{kSquareX, kSquareY, 0.25, 1},
                          Quad{kClockX, kClockY, 1e-5, 1}, Quad{kBowX, kBowY, 1e-5, 1}}) {
        int32_t res = -1;
        JACOBQUAD(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3], q.tol, &res);
        EXPECT_EQ(res, q.res);
    }
    int32_t res = -1;
    JACOBQUAD(0, 0, 1, 0, kNaN, 1, 0, 1, 0.0, &res);
    EXPECT_EQ(res, 1);

    struct Tri {
        // Corner coordinates as x, y pairs, in the order the routine takes them.
        double c[6], tol;
        int32_t res;
    };
    for (const Tri& t :
         {Tri{{0, 0, 1, 0, 0, 1}, 1e-5, 0}, Tri{{0, 0, 0, 1, 1, 0}, 1e-5, 1}, Tri{{0, 0, 1, 1, 2, 2}, 0.0, 1},
          Tri{{0, 0, 1, 0, 0, 1e-9}, 1e-8, 1}, Tri{{0, 0, kNaN, 0, 0, 1}, 0.0, 1}}) {
        // Resetting keeps the previous triangle's result from passing for this one.
        res = -1;
        JACOBTRI(t.c[0], t.c[1], t.c[2], t.c[3], t.c[4], t.c[5], t.tol, &res);
        EXPECT_EQ(res, t.res);
    }
}

TEST(JacobReg, CentreJacobianFromReversedCorners)
{
    // Corners 4, 3, 2, 1 of x, then of y.
    double j = 0.0;
    // Read backwards, the corners are (0, 0), (1, 0), (1, 1), (0, 1): a counter-clockwise unit
    // square, giving a quarter of its area.
    JACOBREG(0, 1, 1, 0, 1, 1, 0, 0, &j);
    EXPECT_DOUBLE_EQ(j, 0.25);
    // A 2 x 3 rectangle: J = (2/2)(3/2).
    JACOBREG(0, 2, 2, 0, 3, 3, 0, 0, &j);
    EXPECT_DOUBLE_EQ(j, 1.5);
}

} // namespace
