// Quadratic element library: shape functions, maps and quadrature rules.
#include "elements/elements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace el = corvane::elements;

namespace {

struct Kind {
    const char* name;
    int kind;
    int nodes;
    const double* xi;
    const double* eta;
};
const Kind kKinds[] = {
    {"triangle", 6, el::kTriangleNodes, el::kTriangleNodeXi, el::kTriangleNodeEta},
    {"quadrilateral", 9, el::kQuadNodes, el::kQuadNodeXi, el::kQuadNodeEta},
};

// Interior sample points of both reference elements.
const double kPoints[][2] = {{0.25, 0.25}, {0.1, 0.7}, {0.6, 0.15}, {0.3333, 0.3333}, {0.05, 0.02}};

TEST(ShapeFunctions, KroneckerDeltaAtTheNodes)
{
    for (const Kind& k : kKinds) {
        for (int j = 0; j < k.nodes; ++j) {
            el::ShapeSet s{};
            el::shape_functions(k.xi[j], k.eta[j], k.kind, s);
            for (int i = 0; i < k.nodes; ++i)
                EXPECT_NEAR(s.n[i], i == j ? 1.0 : 0.0, 1e-15) << k.name << " N" << i + 1 << " at node " << j + 1;
        }
    }
}

TEST(ShapeFunctions, PartitionOfUnityAndZeroDerivativeSums)
{
    for (const Kind& k : kKinds) {
        for (const auto& p : kPoints) {
            el::ShapeSet s{};
            el::shape_functions(p[0], p[1], k.kind, s);
            double sn = 0, sx = 0, se = 0, sxx = 0, sxe = 0, see = 0;
            for (int i = 0; i < k.nodes; ++i) {
                sn += s.n[i];
                sx += s.dxi[i];
                se += s.deta[i];
                sxx += s.dxixi[i];
                sxe += s.dxieta[i];
                see += s.detaeta[i];
            }
            EXPECT_NEAR(sn, 1.0, 1e-14) << k.name;
            for (double d : {sx, se, sxx, sxe, see})
                EXPECT_NEAR(d, 0.0, 1e-13) << k.name;
        }
    }
}

// The derivative tables agree with central differences of the values and of
// the first derivatives (the functions are quadratic per direction, so the
// central differences are exact up to rounding).
TEST(ShapeFunctions, DerivativesMatchDifferences)
{
    const double h = 1e-4;
    for (const Kind& k : kKinds) {
        for (const auto& p : kPoints) {
            el::ShapeSet s{}, xp{}, xm{}, ep{}, em{};
            el::shape_functions(p[0], p[1], k.kind, s);
            el::shape_functions(p[0] + h, p[1], k.kind, xp);
            el::shape_functions(p[0] - h, p[1], k.kind, xm);
            el::shape_functions(p[0], p[1] + h, k.kind, ep);
            el::shape_functions(p[0], p[1] - h, k.kind, em);
            for (int i = 0; i < k.nodes; ++i) {
                EXPECT_NEAR(s.dxi[i], (xp.n[i] - xm.n[i]) / (2 * h), 1e-9) << k.name << i;
                EXPECT_NEAR(s.deta[i], (ep.n[i] - em.n[i]) / (2 * h), 1e-9) << k.name << i;
                EXPECT_NEAR(s.dxixi[i], (xp.dxi[i] - xm.dxi[i]) / (2 * h), 1e-8) << k.name << i;
                EXPECT_NEAR(s.dxieta[i], (ep.dxi[i] - em.dxi[i]) / (2 * h), 1e-8) << k.name << i;
                EXPECT_NEAR(s.detaeta[i], (ep.deta[i] - em.deta[i]) / (2 * h), 1e-8) << k.name << i;
            }
        }
    }
}

TEST(ShapeFunctions, KnownValues)
{
    el::ShapeSet s{};
    el::shape_functions(0.25, 0.25, 6, s);
    const double tri[6] = {0.0, -0.125, -0.125, 0.5, 0.25, 0.5};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(s.n[i], tri[i], 1e-15) << i;
    el::shape_functions(0.3, -0.4, 9, s);
    EXPECT_NEAR(s.dxieta[8], 4 * 0.3 * -0.4, 1e-15);
    EXPECT_NEAR(s.dxixi[8], -2 * (1 - 0.16), 1e-15);
    // Values-only entry points agree with the full evaluation.
    double n[9];
    el::shape_values(0.3, -0.4, 9, n);
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(n[i], s.n[i]);
}

TEST(ShapeFunctions, AnyKindOtherThanSixIsTheQuadrilateral)
{
    for (int kind : {0, 4, 7, 9, -1, 1000}) {
        el::ShapeSet a{}, b{};
        el::shape_functions(0.2, 0.3, kind, a);
        el::quad_shape(0.2, 0.3, b);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(a.n[i], b.n[i]) << kind;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a.m[c], b.m[c]) << kind;
    }
}

TEST(ShapeFunctions, BilinearCornerFunctions)
{
    el::ShapeSet s{};
    for (int c = 0; c < 4; ++c) {
        el::quad_shape(el::kQuadNodeXi[c], el::kQuadNodeEta[c], s);
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(s.m[d], c == d ? 1.0 : 0.0);
    }
    el::quad_shape(0.2, -0.6, s);
    double sum = 0, sx = 0, se = 0;
    for (int c = 0; c < 4; ++c) {
        sum += s.m[c];
        sx += s.mxi[c];
        se += s.meta[c];
    }
    EXPECT_NEAR(sum, 1.0, 1e-15);
    EXPECT_NEAR(sx, 0.0, 1e-15);
    EXPECT_NEAR(se, 0.0, 1e-15);
    EXPECT_EQ(s.mxieta[0], 0.25);
    EXPECT_EQ(s.mxieta[1], -0.25);
}

TEST(ShapeFunctions, GridOrderVisitsNodesRowByRow)
{
    // Walking eta outer, xi inner must meet exactly the listed node numbers.
    int k = 0;
    for (double eta : {0.0, 0.5, 1.0})
        for (double xi : {0.0, 0.5, 1.0}) {
            if (xi + eta > 1.0)
                continue;
            const int node = el::kTriangleGridOrder[k++];
            EXPECT_EQ(el::kTriangleNodeXi[node - 1], xi);
            EXPECT_EQ(el::kTriangleNodeEta[node - 1], eta);
        }
    EXPECT_EQ(k, 6);
    k = 0;
    for (double eta : {-1.0, 0.0, 1.0})
        for (double xi : {-1.0, 0.0, 1.0}) {
            const int node = el::kQuadGridOrder[k++];
            EXPECT_EQ(el::kQuadNodeXi[node - 1], xi);
            EXPECT_EQ(el::kQuadNodeEta[node - 1], eta);
        }
}

TEST(Geometry, PhysicalDerivativesReproduceALinearField)
{
    // f = 2x - 3y + 1 is reproduced by both elements on a distorted geometry;
    // its x and y derivatives must come out exactly.
    const double qx[4] = {0.0, 4.0, 5.0, -0.5}, qy[4] = {0.0, 0.5, 3.0, 2.5};
    const double tx[3] = {1.0, 3.0, 0.5}, ty[3] = {0.0, 1.0, 2.0};
    auto f = [](double x, double y) { return 2 * x - 3 * y + 1; };
    el::ShapeSet s{};
    double dx[9], dy[9];
    for (const auto& p : kPoints) {
        // quadrilateral: node positions from the bilinear map
        el::quad_shape(p[0] - 0.3, p[1] - 0.2, s);
        const el::Jacobian j = el::quad_jacobian(qx, qy, s);
        const el::Jacobian j2 = el::quad_jacobian_at(p[0] - 0.3, p[1] - 0.2, qx, qy);
        EXPECT_NEAR(j.det, j2.det, 1e-14);
        el::physical_derivatives(j, 9, s.dxi, s.deta, dx, dy);
        double gx = 0, gy = 0;
        for (int i = 0; i < 9; ++i) {
            el::ShapeSet at{};
            el::bilinear_shape(el::kQuadNodeXi[i], el::kQuadNodeEta[i], at);
            double x = 0, y = 0;
            for (int c = 0; c < 4; ++c) {
                x += at.m[c] * qx[c];
                y += at.m[c] * qy[c];
            }
            gx += dx[i] * f(x, y);
            gy += dy[i] * f(x, y);
        }
        EXPECT_NEAR(gx, 2.0, 1e-12);
        EXPECT_NEAR(gy, -3.0, 1e-12);

        // triangle
        el::triangle_shape(p[0] * 0.5, p[1] * 0.5, s);
        const el::Jacobian jt = el::triangle_jacobian(tx, ty);
        EXPECT_DOUBLE_EQ(jt.det, el::triangle_det(tx[0], ty[0], tx[1], ty[1], tx[2], ty[2]));
        el::physical_derivatives(jt, 6, s.dxi, s.deta, dx, dy);
        gx = gy = 0;
        for (int i = 0; i < 6; ++i) {
            const double xi = el::kTriangleNodeXi[i], eta = el::kTriangleNodeEta[i];
            const double x = tx[0] + (tx[1] - tx[0]) * xi + (tx[2] - tx[0]) * eta;
            const double y = ty[0] + (ty[1] - ty[0]) * xi + (ty[2] - ty[0]) * eta;
            gx += dx[i] * f(x, y);
            gy += dy[i] * f(x, y);
        }
        EXPECT_NEAR(gx, 2.0, 1e-12);
        EXPECT_NEAR(gy, -3.0, 1e-12);
    }
}

TEST(Geometry, QuadDeterminantSign)
{
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(el::quad_jacobian_at(0.3, -0.7, x, y).det, 0.25);
    const double xr[4] = {0, 0, 1, 1}, yr[4] = {0, 1, 1, 0};
    EXPECT_DOUBLE_EQ(el::quad_jacobian_at(-1, -1, xr, yr).det, -0.25);
}

double factorial(int n)
{
    return n <= 1 ? 1.0 : n * factorial(n - 1);
}

struct RuleCase {
    const char* name;
    const el::QuadratureRule* rule;
    bool triangle;
    int degree;    // total degree integrated exactly
    double digits; // accuracy of the stored points and weights
    double weightSum;
};

TEST(Geometry, HeronAreaStaysAccurateOnThinTriangles)
{
    using corvane::elements::heron_area;
    using corvane::elements::triangle_det;
    struct Case {
        double x1, y1, x2, y2, x3, y3;
    } cases[] = {
        {0, 0, 1, 0, 0, 1},                               // plain right triangle
        {1e6, 2e6, 1e6 + 100, 2e6, 1e6 + 50, 2e6 + 1e-3}, // 100 m long, 1 mm high, far from the origin
        {0, 0, 1000, 0, 500, 1e-2},                       // needle
    };
    for (const auto& c : cases) {
        const double exact = 0.5 * std::fabs(triangle_det(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3));
        const double a = heron_area(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_NEAR(a, exact, 1e-6 * exact + 1e-12) << c.x2 << " " << c.y3;
        // Node order does not matter.
        EXPECT_DOUBLE_EQ(a, heron_area(c.x2, c.y2, c.x3, c.y3, c.x1, c.y1));
    }
    // Collinear points give exactly zero, never NaN.
    EXPECT_EQ(heron_area(0, 0, 1, 1, 2, 2), 0.0);
}

TEST(Quadrature, WeightSumsAndExactness)
{
    const RuleCase cases[] = {
        {"T7", &el::kT7, true, 5, 1e-13, 0.5},
        {"T13", &el::kT13, true, 7, 1e-11, 0.5},
        {"G3G3", &el::kG3G3, false, 5, 1e-13, 4.0},
        {"G4G4", &el::kG4G4, false, 7, 1e-13, 4.0},
    };
    for (const RuleCase& c : cases) {
        double w = 0;
        for (int k = 0; k < c.rule->points; ++k)
            w += c.rule->weight[k];
        EXPECT_NEAR(w, c.weightSum, c.digits) << c.name;
        for (int p = 0; p <= c.degree; ++p)
            for (int q = 0; p + q <= c.degree; ++q) {
                double sum = 0;
                for (int k = 0; k < c.rule->points; ++k)
                    sum += c.rule->weight[k] * std::pow(c.rule->xi[k], p) * std::pow(c.rule->eta[k], q);
                double exact;
                if (c.triangle) {
                    exact = factorial(p) * factorial(q) / factorial(p + q + 2);
                } else {
                    auto line = [](int m) { return m % 2 ? 0.0 : 2.0 / (m + 1); };
                    exact = line(p) * line(q);
                }
                EXPECT_NEAR(sum, exact, c.digits) << c.name << " x^" << p << " y^" << q;
            }
    }
}

TEST(Quadrature, GaussPointOrderIsXiOuter)
{
    EXPECT_LT(el::kG3G3.xi[0], 0.0);
    EXPECT_EQ(el::kG3G3.xi[1], el::kG3G3.xi[0]);
    EXPECT_EQ(el::kG3G3.eta[1], 0.0);
    EXPECT_EQ(el::kG3G3.weight[4], 0.790123456790124);
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(el::kG4G4.xi[a * 4 + b], el::kG4G4.xi[a * 4]);
            EXPECT_EQ(el::kG4G4.eta[a * 4 + b], el::kG4G4.eta[b]);
        }
    EXPECT_EQ(el::kG4G4.weight[0], 0.121002993285602);
    EXPECT_EQ(el::kG4G4.weight[5], 0.425293303010694);
    EXPECT_EQ(&el::select_triangle_rule(0), &el::kT7);
    EXPECT_EQ(&el::select_triangle_rule(2), &el::kT13);
    EXPECT_EQ(&el::select_quad_rule(0), &el::kG3G3);
    EXPECT_EQ(&el::select_quad_rule(-1), &el::kG4G4);
}

// Tables can be built at compile time.
constexpr double centre_value()
{
    el::ShapeSet s{};
    el::quad_shape(0.0, 0.0, s);
    return s.n[8];
}
static_assert(centre_value() == 1.0);

} // namespace
