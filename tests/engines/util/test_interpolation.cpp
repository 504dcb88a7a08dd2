// Point location in an element and inverse-distance interpolation.
#include "Marquel.h"
#include "mesh_fixture.h"

#include "elements/shape_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using marquel_test::Mesh;

namespace {

// Checks how a point is located in a mesh element and how station values are spread to points,
// nodes and element centres by inverse distance. The location tests build a small mesh, flatten it
// to its connectivity table and compare the returned weights with hand-worked values or with the
// library's own shape functions. The station tests pass plain coordinate lists and compare with
// worked means. Outputs are mostly filled with markers such as -99 or -1 before a call, so a test
// can also tell which entries were left untouched.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// Nine slots fit the larger element; a triangle fills the first six, and the -99 marker, far from
// any weight expected here, shows the rest were not written.
struct Weights {
    int32_t nn = -1, status = -1;
    double n[9];
    Weights()
    {
        for (double& v : n)
            v = -99.0;
    }
};
// elem is 1-based and counts in the order the elements were added to the mesh. The table is
// rebuilt on each call, so a mesh may grow between calls.
Weights weights(const Mesh& m, int32_t elem, double x, double y)
{
    Weights w;
    const std::vector<int32_t> t = m.table();
    CALCEST(elem, m.elements(), m.nodes(), &w.nn, &w.status, x, y, m.x.data(), m.y.data(), w.n, t.data());
    return w;
}

TEST(CalcEst, WorkedPoints)
{
    Mesh m;
    m.triangle(0, 0, 1, 0, 0, 1);
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    m.quad(sx, sy);
    Weights w = weights(m, 1, 0.25, 0.25);
    EXPECT_EQ(w.nn, 6);
    EXPECT_EQ(w.status, 0);
    // Here L1 = 0.5 and L2 = L3 = 0.25. Corners give L(2L - 1): 0, -0.125, -0.125. Mid-sides give
    // 4 La Lb: 0.5, 0.25, 0.5. The six add up to 1.
    const double expect[6] = {0.0, -0.125, -0.125, 0.5, 0.25, 0.5};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(w.n[i], expect[i], 1e-15) << i;
    EXPECT_EQ(w.n[6], -99.0);

    // The centre of the square is the quad's ninth node, so that node takes the whole weight.
    w = weights(m, 2, 0.5, 0.5);
    EXPECT_EQ(w.nn, 9);
    EXPECT_EQ(w.status, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(w.n[i], i == 8 ? 1.0 : 0.0, 1e-15) << i;
}

// Maps (xi, eta) through the element's corners and locates the image again:
// the weights must be the shape functions at (xi, eta).
TEST(CalcEst, InverseMapRoundTrip)
{
    // distortion is a fraction of size. Values below 0.5 keep each corner in its own quadrant
    // around the centre: with 0.35, a corner lies 0.15 to 0.85 sizes away along each axis.
    struct Element {
        const char* what;
        double x0, y0, size, distortion;
    };
    const Element elements[] = {
        {"unit-size distorted quad", 0.0, 0.0, 1.0, 0.3},
        {"map coordinates, 50 m", 512345.678, 7456789.012, 50.0, 0.25},
        // |a| of the quadratic is far below 0.01 here though the element is
        // strongly distorted: only the exact root keeps the point in place.
        {"small distorted quad", 10.0, 20.0, 0.05, 0.35},
        {"tiny near-parallelogram", 100.0, -50.0, 0.001, 0.01},
    };
    // The fixed seed repeats the same elements and points on every run, so a reported trial number
    // can be reproduced.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Element& el : elements) {
        for (int trial = 0; trial < 20; ++trial) {
            double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
            for (int c = 0; c < 4; ++c) {
                // The right-hand side still reads the unit corner (-1 or 1); each entry is
                // overwritten only after its last use.
                cx[c] = el.x0 + el.size * (0.5 * cx[c] + el.distortion * u(gen));
                cy[c] = el.y0 + el.size * (0.5 * cy[c] + el.distortion * u(gen));
            }
            Mesh m;
            m.quad(cx, cy);
            // The factor 0.9 keeps the point off the element's edges.
            const double xi = 0.9 * u(gen), eta = 0.9 * u(gen);
            corvane::elements::ShapeSet s{};
            corvane::elements::quad_shape(xi, eta, s);
            double x = 0, y = 0;
            // Only the four corner functions place the point, matching the bilinear map by which
            // the fixture sets the other five nodes.
            for (int c = 0; c < 4; ++c) {
                x += s.m[c] * cx[c];
                y += s.m[c] * cy[c];
            }
            const Weights w = weights(m, 1, x, y);
            ASSERT_EQ(w.status, 0) << el.what;
            // Doubles near 7.5e6 are about 1e-9 apart, so the map-coordinate element cannot return
            // weights to full precision; hence 1e-7.
            for (int i = 0; i < 9; ++i)
                EXPECT_NEAR(w.n[i], s.n[i], 1e-7) << el.what << " trial " << trial << " N" << i + 1;
        }
    }
    // Triangles, including one with corners 1 and 3 almost above each other.
    for (double dx3 : {0.4, 1e-13}) {
        Mesh m;
        m.triangle(1000.0, 2000.0, 1003.0, 2000.5, 1000.0 + dx3, 2002.0);
        const double xi = 0.2, eta = 0.7;
        // Corner 1 plus xi times the edge to corner 2 plus eta times the edge to corner 3. With
        // dx3 = 0.4 this is the point (1000.88, 2001.5).
        const double x = 1000.0 + 3.0 * xi + dx3 * eta, y = 2000.0 + 0.5 * xi + 2.0 * eta;
        const Weights w = weights(m, 1, x, y);
        double n[9];
        corvane::elements::triangle_values(xi, eta, n);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(w.n[i], n[i], 1e-9) << dx3 << " N" << i + 1;
    }
}

TEST(CalcEst, FarPointsArePulledBackTheSameWayEveryTime)
{
    Mesh m;
    m.triangle(0, 0, 1, 0, 0, 1);
    // xi = 3, eta = 0.5: xi becomes 1 - q, eta stays.
    const double s = 0.73562391876;
    const double r1 = std::fmod(9821.0 * s + 0.211327, 1.0);
    const double q = 0.1 * std::fmod(9821.0 * r1 + 0.211327, 1.0);
    // Two identical calls must agree exactly, so the sequence has to restart on each call instead
    // of carrying on from the last one.
    const Weights a = weights(m, 1, 3.0, 0.5), b = weights(m, 1, 3.0, 0.5);
    double n[9];
    corvane::elements::triangle_values(1.0 - q, 0.5, n);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(a.n[i], n[i], 1e-12);
        EXPECT_EQ(a.n[i], b.n[i]);
    }
    EXPECT_GE(q, 0.0);
    EXPECT_LT(q, 0.1);
}

TEST(CalcEst, FailureStatuses)
{
    Mesh m;
    m.triangle(0, 0, 1, 1, 2, 2);                            // collinear corners
    const double ax[4] = {0, 4, 1, 0}, ay[4] = {0, 0, 1, 4}; // arrow-shaped quad
    m.quad(ax, ay);
    Weights w = weights(m, 1, 0.5, 0.2);
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.nn, 6);
    EXPECT_EQ(w.n[0], -99.0);
    // With u and v running from 0 to 1, this quad maps to x = 4u - 3uv, y = 4v - 3uv. For (3, 3) u
    // equals v and 3u^2 - 4u + 3 = 0, whose discriminant is 16 - 36 = -20.
    w = weights(m, 2, 3.0, 3.0); // no real local coordinates
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.nn, 9);
    EXPECT_EQ(w.n[0], -99.0);
    // A quadrilateral collapsed to a point has no local coordinates at all.
    const double px[4] = {1, 1, 1, 1}, py[4] = {2, 2, 2, 2};
    Mesh c;
    c.quad(px, py);
    w = weights(c, 1, 1.0, 2.0);
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.n[0], -99.0);
}

// The station count comes from sx, so sy and v must be at least as long.
double distmare(std::vector<double> sx, std::vector<double> sy, std::vector<double> v, double dMin, double p, double x,
                double y)
{
    double r = -1;
    DISTMARE(static_cast<int32_t>(sx.size()), dMin, p, x, y, sx.data(), sy.data(), v.data(), &r);
    return r;
}

TEST(DistMare, Cases)
{
    struct Case {
        const char* what;
        std::vector<double> sx, sy, v;
        double dMin, p, x, y, expected;
    };
    // For power 1 the distances 1 and 2 weigh 1 and 0.5; a minimum distance of 1 turns them into
    // 1/2 and 1/3. In the last case the far distance, about 2e6, raised to 60 is near 1e378,
    // beyond the range of a double, and the near station's value must still come out.
    const Case cases[] = {
        {"one station", {5}, {5}, {3.5}, 0.0, 2.0, 0, 0, 3.5},
        {"one station, other settings", {5}, {5}, {3.5}, 10.0, 0.5, 1, -1, 3.5},
        {"equal distances give the mean", {-1, 1}, {0, 0}, {2, 4}, 0.0, 2.0, 0, 0, 3.0},
        {"power 1 weights", {0, 3}, {0, 0}, {1, 4}, 0.0, 1.0, 1, 0, (1.0 * 1 + 4.0 * 0.5) / 1.5},
        {"minimum distance added", {0, 3}, {0, 0}, {1, 4}, 1.0, 1.0, 1, 0, (1.0 / 2 + 4.0 / 3) / (0.5 + 1.0 / 3)},
        {"point on a station", {0, 3, 7}, {0, 4, 1}, {1, 9, 5}, 0.0, 2.0, 3, 4, 9.0},
        {"point on two coincident stations", {3, 3, 0}, {4, 4, 0}, {8, 10, 1}, 0.0, 2.0, 3, 4, 9.0},
        {"far stations, high power", {1e6, -1e6}, {0, 0}, {2, 6}, 0.0, 60.0, 1e6 - 1, 0, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(distmare(c.sx, c.sy, c.v, c.dMin, c.p, c.x, c.y), c.expected, 1e-12) << c.what;
    EXPECT_TRUE(std::isnan(distmare({}, {}, {}, 0.0, 2.0, 0, 0)));
}

TEST(EstEmNos, ScalarAndVectorModes)
{
    const std::vector<double> X = {0, 10, 0, 5}, Y = {0, 0, 10, 5};
    const std::vector<double> sx = {0, 10}, sy = {5, 5};
    // Stations at (0, 5) and (10, 5); node 4 (5, 5) is equidistant, so
    // directions 0.1 and -0.1 average to 0.
    std::vector<double> v = {2, 4, 0.1, -0.1}, out(8, -1);
    ESTEMNOS(1, 4, 2, 0.0, 2.0, X.data(), Y.data(), sx.data(), sy.data(), v.data(), out.data());
    EXPECT_NEAR(out[3], 3.0, 1e-12);
    // Directions are averaged without regard to magnitude; weighting them by 2 and 4 would give
    // about -0.033.
    EXPECT_NEAR(out[4 + 3], 0.0, 1e-15);
    // These directions lie 0.1 either side of the wrap at pi, where averaging the plain numbers
    // would point the opposite way.
    v = {2, 4, kPi - 0.1, -(kPi - 0.1)};
    ESTEMNOS(1, 4, 2, 0.0, 2.0, X.data(), Y.data(), sx.data(), sy.data(), v.data(), out.data());
    EXPECT_NEAR(out[4 + 3], kPi, 1e-12); // not 0
    // A node on a station takes its magnitude and direction.
    const std::vector<double> on = {0, 5}, onY = {5, 5};
    std::vector<double> o2(4, -1);
    v = {2, 4, 0.3, -1.2};
    ESTEMNOS(1, 2, 2, 0.0, 2.0, on.data(), onY.data(), sx.data(), sy.data(), v.data(), o2.data());
    EXPECT_DOUBLE_EQ(o2[0], 2.0);
    EXPECT_DOUBLE_EQ(o2[2], 0.3);
    // Mode 2 (or any value but 1) is scalar: only the first column is used.
    std::vector<double> s = {1, 3}, o3(8, -1);
    ESTEMNOS(2, 4, 2, 0.0, 2.0, X.data(), Y.data(), sx.data(), sy.data(), s.data(), o3.data());
    EXPECT_NEAR(o3[3], 2.0, 1e-12);
    EXPECT_EQ(o3[4], -1.0);
    // Scalar mode must equal a separate point interpolation at each node with the same settings.
    for (int i = 0; i < 4; ++i) {
        double r;
        DISTMARE(2, 0.0, 2.0, X[i], Y[i], sx.data(), sy.data(), s.data(), &r);
        EXPECT_DOUBLE_EQ(o3[i], r);
    }
    // No stations: not a number everywhere.
    ESTEMNOS(1, 4, 0, 0.0, 2.0, X.data(), Y.data(), nullptr, nullptr, nullptr, out.data());
    for (double o : out)
        EXPECT_TRUE(std::isnan(o));
}

TEST(EstVentoElem, ElementCentres)
{
    Mesh m;
    m.triangle(0, 0, 3, 0, 0, 3);                            // centroid (1, 1)
    const double qx[4] = {4, 6, 6, 4}, qy[4] = {0, 0, 2, 2}; // centre (5, 1)
    m.quad(qx, qy);
    const std::vector<int32_t> t = m.table();
    const std::vector<double> sx = {1, 5}, sy = {1, 1}, mag = {2, 7}, dir = {0.5, -2.0};
    std::vector<double> out(4, -1);
    // Each station sits exactly on one element's centre, so each element must take that station's
    // pair: magnitudes in out[0] and out[1], directions in out[2] and out[3].
    ESTVENTOELEM(0, 2, 2, 0, t.data(), 0.0, 2.0, m.x.data(), m.y.data(), sx.data(), sy.data(), mag.data(), dir.data(),
                 out.data());
    EXPECT_NEAR(out[0], 2.0, 1e-12);
    EXPECT_NEAR(out[1], 7.0, 1e-12);
    EXPECT_NEAR(out[2], 0.5, 1e-12);
    EXPECT_NEAR(out[3], -2.0, 1e-12);
}

} // namespace
