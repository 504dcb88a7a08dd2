/*
 * Tabulates, per element, shape functions and their x and y derivatives in the arrays of
 * HydroState. Both entry points copy the element's coordinates, evaluate the reference shape
 * functions at a point and map the derivatives through the Jacobian there. ELTABQ does this at
 * quadrature points and also sums the products of shape functions; ELTABN does it at the nodes and
 * adds second derivatives. Each of them also refills the nodal first derivatives, so the tables
 * follow the coordinates of the latest call.
 */
#include "element_tables.h"

#include "elements/elements.h"

#include <algorithm>

namespace corvane::kelvra {

namespace el = corvane::elements;

namespace {

// Local copy of one element's nodes, sized for nine; with six nodes the last three entries stay
// zero.
struct ElementGeometry {
    int nk = 6;
    double x[9] = {}, y[9] = {};
};

// Connectivity and node numbers are 1-based, while the coordinate arrays and the local copy are
// 0-based.
ElementGeometry gather(const Mat<const int32_t>& elem, int e, const double* X, const double* Y)
{
    ElementGeometry g;
    g.nk = elementNodeCount(elem, e);
    for (int i = 1; i <= g.nk; ++i) {
        const int n = elem(e, i);
        g.x[i - 1] = X[n - 1];
        g.y[i - 1] = Y[n - 1];
    }
    return g;
}

// Jacobian of element g at reference point (xi, eta): constant for the
// triangle, bilinear map of the corners for the quadrilateral.
el::Jacobian jacobianAt(const ElementGeometry& g, double xi, double eta)
{
    if (g.nk == 6)
        return el::triangle_jacobian(g.x, g.y);
    return el::quad_jacobian_at(xi, eta, g.x, g.y);
}

// Shape functions of element g at reference point (xi, eta), the Jacobian
// there and the x and y derivatives.
struct PointShape {
    el::ShapeSet sh{};
    el::Jacobian J{};
    double dx[9] = {}, dy[9] = {};
};

PointShape shapeAt(const ElementGeometry& g, double xi, double eta)
{
    PointShape p;
    el::shape_functions(xi, eta, g.nk, p.sh);
    p.J = jacobianAt(g, xi, eta);
    el::physical_derivatives(p.J, g.nk, p.sh.dxi, p.sh.deta, p.dx, p.dy);
    return p;
}

// Any count other than 6 takes the quadrilateral table, the same split as in jacobianAt.
void referencePoint(int nk, int node, double& xi, double& eta)
{
    if (nk == 6) {
        xi = el::kTriangleNodeXi[node - 1];
        eta = el::kTriangleNodeEta[node - 1];
    } else {
        xi = el::kQuadNodeXi[node - 1];
        eta = el::kQuadNodeEta[node - 1];
    }
}

// First derivatives at every node of the element into EKU, EKV.
void nodalFirstDerivatives(HydroState& s, int e, const ElementGeometry& g)
{
    for (int j = 1; j <= g.nk; ++j) {
        double xi, eta;
        referencePoint(g.nk, j, xi, eta);
        const PointShape p = shapeAt(g, xi, eta);
        for (int i = 1; i <= g.nk; ++i) {
            // First index after the element is the shape function, second the node where its
            // derivative is taken.
            s.eku(e, i, j) = p.dx[i - 1];
            s.ekv(e, i, j) = p.dy[i - 1];
        }
    }
}

} // namespace

void ELTABQ(HydroState& s, int NE, const int32_t* Elementos, int ModoIntegracao, const double* X, const double* Y)
{
    const Mat<const int32_t> elem{Elementos, NE};
    for (int e = 1; e <= NE; ++e) {
        const ElementGeometry g = gather(elem, e, X, Y);
        nodalFirstDerivatives(s, e, g);
        const el::QuadratureRule& rule =
            g.nk == 6 ? el::select_triangle_rule(ModoIntegracao) : el::select_quad_rule(ModoIntegracao);
        for (int k = 1; k <= rule.points; ++k) {
            const PointShape p = shapeAt(g, rule.xi[k - 1], rule.eta[k - 1]);
            for (int i = 1; i <= g.nk; ++i) {
                s.ep(s.EP1, e, i, k) = p.sh.n[i - 1];
                s.ep(s.EP2, e, i, k) = p.dx[i - 1];
                s.ep(s.EP3, e, i, k) = p.dy[i - 1];
            }
            // The bare determinant is stored; the quadrature weight is not in it and must be
            // multiplied in by whoever integrates.
            s.ep4(e, k) = p.J.det;
        }
        // The products' sums, in the order of the points.
        double* M = &s.EMASS[static_cast<std::size_t>(e - 1) * 81];
        // Rows are 9 apart for both shapes, so a triangle fills only the leading 6 x 6 part and
        // the rest stays zero. Clearing first also lets a repeated call start its sums afresh.
        std::fill(M, M + 81, 0.0);
        for (int k = 1; k <= rule.points; ++k) {
            // Reads back EP1 and EP4, so the loop above must have filled every point of this
            // element first.
            const double w = rule.weight[k - 1] * s.ep4(e, k);
            for (int a = 1; a <= g.nk; ++a)
                for (int b = 1; b <= g.nk; ++b)
                    M[(a - 1) * 9 + (b - 1)] += w * s.ep(s.EP1, e, a, k) * s.ep(s.EP1, e, b, k);
        }
    }
}

void ELTABN(HydroState& s, int NE, const int32_t* Elementos, const double* X, const double* Y)
{
    const Mat<const int32_t> elem{Elementos, NE};
    for (int e = 1; e <= NE; ++e) {
        const ElementGeometry g = gather(elem, e, X, Y);
        nodalFirstDerivatives(s, e, g);
        for (int j = 1; j <= g.nk; ++j) {
            double xi, eta;
            referencePoint(g.nk, j, xi, eta);
            el::ShapeSet sh{};
            el::shape_functions(xi, eta, g.nk, sh);
            const el::Jacobian J = jacobianAt(g, xi, eta);
            // Map entries and the only non-zero second derivatives of the map.
            const double xxi = J.xxi, xeta = J.xeta, yxi = J.yxi, yeta = J.yeta, det = J.det;
            // Mixed derivatives of the map, from the four corners; they stay zero for a triangle,
            // whose map is linear, and then F and G vanish too.
            double xxe = 0.0, yxe = 0.0;
            if (g.nk == 9)
                for (int c = 0; c < 4; ++c) {
                    xxe += g.x[c] * sh.mxieta[c];
                    yxe += g.y[c] * sh.mxieta[c];
                }
            const double F = xxi * yxe - yxi * xxe;   // dJ/dxi
            const double G = yeta * xxe - xeta * yxe; // dJ/deta
            const double J2 = det * det, J3 = J2 * det;
            for (int i = 1; i <= g.nk; ++i) {
                const double Nx = sh.dxi[i - 1], Ne = sh.deta[i - 1];
                const double Nxx = sh.dxixi[i - 1], Nxe = sh.dxieta[i - 1], Nee = sh.detaeta[i - 1];
                // First derivatives in x and y before division by det. Applying the chain rule
                // again to Dx/det and Dy/det gives the J2 terms, and the change of det itself
                // gives the J3 terms.
                const double Dx = yeta * Nx - yxi * Ne, Dy = xxi * Ne - xeta * Nx;
                // With xxi = 2, yeta = 3 and the other map entries zero, det is 6 and this reduces
                // to 9 Nxx / 36 = Nxx / 4.
                const double dxx =
                    (yeta * yeta * Nxx - 2.0 * yxi * yeta * Nxe + yxi * yxi * Nee + yxe * (yeta * Nx + yxi * Ne)) / J2 -
                    Dx * (yeta * F - yxi * G) / J3;
                const double dyy =
                    (xeta * xeta * Nxx - 2.0 * xxi * xeta * Nxe + xxi * xxi * Nee + xxe * (xeta * Nx + xxi * Ne)) / J2 -
                    Dy * (xxi * G - xeta * F) / J3;
                const double dxy = (-xeta * yeta * Nxx + (xxi * yeta + xeta * yxi) * Nxe - xxi * yxi * Nee -
                                    yxe * (xeta * Nx + xxi * Ne)) /
                                       J2 +
                                   Dx * (xeta * F - xxi * G) / J3;
                // Shape function i is 1 at its own node and 0 at the others, so the value is set
                // directly, free of rounding.
                s.em(s.EM1, e, i, j) = i == j ? 1.0 : 0.0;
                s.em(s.EM2, e, i, j) = dxx;
                s.em(s.EM3, e, i, j) = dxy;
                s.em(s.EM4, e, i, j) = dyy;
            }
        }
    }
}

} // namespace corvane::kelvra
