// Element tables: the corners map the element (linearly for the triangle,
// bilinearly for the quadrilateral); mid-side and centre nodes never bend it.
#include "element_tables.h"

#include "elements/elements.h"

namespace corvane::transport {

namespace el = corvane::elements;

namespace {

template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    // assign also resets existing entries, so a repeated allocation does not keep old values.
    v.assign(n, T{});
}
template <class T>
void drop(std::vector<T>& v)
{
    // The swap releases the storage, so the unused formulation's tables take no memory.
    std::vector<T>().swap(v);
}

// Corner coordinates of one element, with its shape and local node count. For a triangle the
// fourth corner stays at zero and is not read.
struct Corners {
    double x[4], y[4];
    bool quad;
    int n;
};

Corners cornersOf(int NE, const int32_t* Elementos, const double* X, const double* Y, int e)
{
    Corners c{};
    c.n = nodesOf(Elementos, NE, e);
    c.quad = c.n == 9;
    // Mid-side and centre coordinates are left out on purpose: the map depends on the corners
    // alone, even if a mid-side node lies off the straight edge.
    for (int k = 0; k < (c.quad ? 4 : 3); ++k) {
        const int32_t node = nodeOf(Elementos, NE, e, k + 1);
        c.x[k] = X[node - 1];
        c.y[k] = Y[node - 1];
    }
    return c;
}

// Shape set and map Jacobian at the local point (xi, eta) of the element.
el::Jacobian evaluate(const Corners& c, double xi, double eta, el::ShapeSet& s)
{
    // The shape set must be filled first because the quadrilateral's Jacobian is computed from it.
    // A triangle's Jacobian needs just the corners and is the same at each point.
    el::shape_functions(xi, eta, c.quad ? 9 : 6, s);
    return c.quad ? el::quad_jacobian(c.x, c.y, s) : el::triangle_jacobian(c.x, c.y);
}

void localNode(const Corners& c, int a, double& xi, double& eta)
{
    // a counts from 1 as in the connectivity, while the reference coordinate arrays count from 0.
    xi = c.quad ? el::kQuadNodeXi[a - 1] : el::kTriangleNodeXi[a - 1];
    eta = c.quad ? el::kQuadNodeEta[a - 1] : el::kTriangleNodeEta[a - 1];
}

// Second x, y derivatives of the n functions from the reference ones, exact
// for the bilinear map (x_xixi = x_etaeta = 0); the triangle has x_xieta = 0.
void secondDerivatives(const Corners& c, const el::Jacobian& j, const el::ShapeSet& s, double* dxx, double* dxy,
                       double* dyy)
{
    // Mixed derivatives x_xieta and y_xieta of the map. They vanish for a parallelogram and
    // measure how far a quadrilateral departs from one.
    double xxe = 0.0, yxe = 0.0;
    if (c.quad)
        for (int k = 0; k < 4; ++k) {
            xxe += s.mxieta[k] * c.x[k];
            yxe += s.mxieta[k] * c.y[k];
        }
    const double J = j.det, J2 = J * J, J3 = J2 * J;
    // Derivatives of the determinant J along xi and eta. Both are zero when the mixed derivatives
    // are, and the terms over J3 then drop out.
    const double Jxi = j.xxi * yxe - xxe * j.yxi, Jeta = xxe * j.yeta - j.xeta * yxe;
    for (int b = 0; b < c.n; ++b) {
        const double Nx = s.dxi[b], Ne = s.deta[b];
        // F and G are J times the first x and y derivatives of function b. The formulas below
        // differentiate F / J and G / J once more by the chain rule: the part over J2 comes from F
        // or G, the part over J3 from the change of J. For a rectangle with x_xi = 2, y_eta = 1
        // and no cross terms, J is 2 and dxx reduces to the reference second derivative / 4.
        const double F = j.yeta * Nx - j.yxi * Ne, G = j.xxi * Ne - j.xeta * Nx;
        dxx[b] = (j.yeta * yxe * Nx + j.yxi * yxe * Ne + j.yeta * j.yeta * s.dxixi[b] -
                  2.0 * j.yxi * j.yeta * s.dxieta[b] + j.yxi * j.yxi * s.detaeta[b]) /
                     J2 -
                 F * (j.yeta * Jxi - j.yxi * Jeta) / J3;
        dyy[b] = (j.xeta * xxe * Nx + j.xxi * xxe * Ne + j.xeta * j.xeta * s.dxixi[b] -
                  2.0 * j.xxi * j.xeta * s.dxieta[b] + j.xxi * j.xxi * s.detaeta[b]) /
                     J2 -
                 G * (j.xxi * Jeta - j.xeta * Jxi) / J3;
        dxy[b] = (-j.xeta * yxe * Nx - j.xxi * yxe * Ne - j.xeta * j.yeta * s.dxixi[b] +
                  (j.xxi * j.yeta + j.xeta * j.yxi) * s.dxieta[b] - j.xxi * j.yxi * s.detaeta[b]) /
                     J2 -
                 F * (j.xxi * Jeta - j.xeta * Jxi) / J3;
    }
}

} // namespace

// The first derivatives at the nodes are created for both formulations because COEFELEM reads them
// in either case. The flag must match the geometry routine called next: GEOMNOS writes the tables
// kept for direct, GEOMELEM the others.
void ElementTables::allocate(int NE, bool direct)
{
    // 81 is 9 nodes times 9 functions. Triangles get the same block and leave the entries beyond
    // their 6 nodes at zero, so an element's offset is a plain multiple: no(2, 3, 4) is 81 + 18 +
    // 3 = 102.
    const std::size_t n81 = static_cast<std::size_t>(NE) * 81, npg = static_cast<std::size_t>(NE) * 9 * kMaxPoints;
    create(DNDXNO, n81);
    create(DNDYNO, n81);
    for (auto* v : {&NNO, &D2NDX2NO, &D2NDXYNO, &D2NDY2NO})
        direct ? create(*v, n81) : drop(*v);
    for (auto* v : {&NPG, &DNDXPG, &DNDYPG})
        direct ? drop(*v) : create(*v, npg);
    direct ? drop(DETJPG) : create(DETJPG, static_cast<std::size_t>(NE) * kMaxPoints);
}

void ElementTables::release()
{
    for (auto* v : {&NNO, &DNDXNO, &DNDYNO, &D2NDX2NO, &D2NDXYNO, &D2NDY2NO, &NPG, &DNDXPG, &DNDYPG, &DETJPG})
        drop(*v);
}

void GEOMELEM(ElementTables& t, int NE, const int32_t* Elementos, int ModoIntegracao, const double* X, const double* Y)
{
    el::ShapeSet s{};
    double dx[9], dy[9];
    for (int e = 1; e <= NE; ++e) {
        const Corners c = cornersOf(NE, Elementos, X, Y, e);
        // Chosen per element, since a mesh may mix triangles and quadrilaterals with different
        // point counts.
        const el::QuadratureRule& rule =
            c.quad ? el::select_quad_rule(ModoIntegracao) : el::select_triangle_rule(ModoIntegracao);
        // Slots past rule.points keep their zeros, determinant included, so a reader has to use
        // the same rule to know where to stop. A rule may not exceed kMaxPoints, or it would run
        // into the next element's block.
        for (int p = 1; p <= rule.points; ++p) {
            const el::Jacobian j = evaluate(c, rule.xi[p - 1], rule.eta[p - 1], s);
            el::physical_derivatives(j, c.n, s.dxi, s.deta, dx, dy);
            t.DETJPG[ElementTables::pt(e, p)] = j.det;
            for (int b = 1; b <= c.n; ++b) {
                t.NPG[ElementTables::pg(e, b, p)] = s.n[b - 1];
                t.DNDXPG[ElementTables::pg(e, b, p)] = dx[b - 1];
                t.DNDYPG[ElementTables::pg(e, b, p)] = dy[b - 1];
            }
        }
        // Second use of s, dx and dy, this time at the element's own nodes; the point values have
        // already been copied out.
        for (int a = 1; a <= c.n; ++a) {
            double xi, eta;
            localNode(c, a, xi, eta);
            const el::Jacobian j = evaluate(c, xi, eta, s);
            el::physical_derivatives(j, c.n, s.dxi, s.deta, dx, dy);
            for (int b = 1; b <= c.n; ++b) {
                t.DNDXNO[ElementTables::no(e, a, b)] = dx[b - 1];
                t.DNDYNO[ElementTables::no(e, a, b)] = dy[b - 1];
            }
        }
    }
}

// Needs tables allocated with direct set. Each element is evaluated at its own nodes, so the node
// index a takes the place of a quadrature point.
void GEOMNOS(ElementTables& t, int NE, const int32_t* Elementos, const double* X, const double* Y)
{
    el::ShapeSet s{};
    double dx[9], dy[9], dxx[9], dxy[9], dyy[9];
    for (int e = 1; e <= NE; ++e) {
        const Corners c = cornersOf(NE, Elementos, X, Y, e);
        for (int a = 1; a <= c.n; ++a) {
            double xi, eta;
            localNode(c, a, xi, eta);
            const el::Jacobian j = evaluate(c, xi, eta, s);
            el::physical_derivatives(j, c.n, s.dxi, s.deta, dx, dy);
            secondDerivatives(c, j, s, dxx, dxy, dyy);
            for (int b = 1; b <= c.n; ++b) {
                const std::size_t k = ElementTables::no(e, a, b);
                // A shape function is 1 at its own node and 0 at the others, so the exact values
                // are written instead of evaluated ones that could carry rounding.
                t.NNO[k] = a == b ? 1.0 : 0.0;
                t.DNDXNO[k] = dx[b - 1];
                t.DNDYNO[k] = dy[b - 1];
                t.D2NDX2NO[k] = dxx[b - 1];
                t.D2NDXYNO[k] = dxy[b - 1];
                t.D2NDY2NO[k] = dyy[b - 1];
            }
        }
    }
}

} // namespace corvane::transport
