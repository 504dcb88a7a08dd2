/*
 * Checks a mesh of six-node triangles and nine-node quadrilaterals and fills the caller's
 * geometric tables. preprocessMesh validates the node numbers before anything uses them as
 * indices, then builds the incidence, nodal areas and nodal derivatives, and only then the
 * quadrature tables, band width and boundary normals. The first failure sets a code and returns,
 * leaving the later tables unwritten. Element, node and point numbers start at 1, and cell turns
 * them into offsets.
 */
#include "mesh_preproc.h"

#include "element_tables.h"
#include "fort_units.h"
#include "mesh_incidence.h"

#include "elements/elements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace corvane::tarvex {

using transport::nodeOf;
using transport::nodesOf;

namespace {

constexpr double kPi = 3.141592653589793;

// Entry (e, k, c) of an NE x K x C column-major table.
std::size_t cell(int NE, int K, int e, int k, int c)
{
    // The element number varies fastest. With NE = 10 and K = 6, entry (3, 2, 2) is at 2 + 10 * (1
    // + 6 * 1) = 72.
    return static_cast<std::size_t>(e - 1) +
           static_cast<std::size_t>(NE) * (static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(K) * (c - 1));
}

// Only corner coordinates describe an element's geometry, so its sides are straight and the
// positions of its other nodes have no influence.
struct Corners {
    double x[4], y[4];
};

Corners cornersOf(const TarvexPreprocArgs& a, int e)
{
    Corners c{};
    // A triangle fills three corners and leaves the fourth at zero.
    for (int k = 0; k < (nodesOf(a.ELEMENTOS, a.NE, e) == 9 ? 4 : 3); ++k) {
        const int32_t n = nodeOf(a.ELEMENTOS, a.NE, e, k + 1);
        c.x[k] = a.X[n - 1];
        c.y[k] = a.Y[n - 1];
    }
    return c;
}

// Writes the x, y derivatives of the n functions of s through J into
// entries (e, k, c) of two tables of first extent K.
void storeDerivatives(const TarvexPreprocArgs& a, const elements::Jacobian& J, const elements::ShapeSet& s, int n,
                      int e, int c, int K, double* dx, double* dy)
{
    // Nine is the larger of the two node counts, so the buffers serve both shapes.
    double gx[9], gy[9];
    elements::physical_derivatives(J, n, s.dxi, s.deta, gx, gy);
    for (int k = 1; k <= n; ++k) {
        dx[cell(a.NE, K, e, k, c)] = gx[k - 1];
        dy[cell(a.NE, K, e, k, c)] = gy[k - 1];
    }
}

// Nodal derivatives of element e; returns 0, or the failure code (with the
// failing node position of a quadrilateral in *position).
int nodalDerivatives(const TarvexPreprocArgs& a, int e, int* position)
{
    const Corners g = cornersOf(a, e);
    elements::ShapeSet s{};
    if (nodesOf(a.ELEMENTOS, a.NE, e) == 6) {
        // With straight sides the Jacobian of a triangle is constant, so one determinant test
        // covers all six nodes.
        const elements::Jacobian J = elements::triangle_jacobian(g.x, g.y);
        if (J.det <= 0.0)
            return TARVEX_PRE_TRIANGLE;
        for (int c = 1; c <= 6; ++c) {
            elements::triangle_shape(elements::kTriangleNodeXi[c - 1], elements::kTriangleNodeEta[c - 1], s);
            storeDerivatives(a, J, s, 6, e, c, 6, a.DFXNOT, a.DFYNOT);
        }
        return 0;
    }
    for (int c = 1; c <= 9; ++c) {
        elements::quad_shape(elements::kQuadNodeXi[c - 1], elements::kQuadNodeEta[c - 1], s);
        // The Jacobian of a quadrilateral varies inside it, so each of the nine nodes is tested.
        // Derivatives already stored for earlier nodes stay in the tables on failure.
        const elements::Jacobian J = elements::quad_jacobian(g.x, g.y, s);
        if (J.det <= 0.0) {
            *position = c;
            return TARVEX_PRE_QUADRILATERAL;
        }
        storeDerivatives(a, J, s, 9, e, c, 9, a.DFXNOQ, a.DFYNOQ);
    }
    return 0;
}

// Values, derivatives and Jacobians of element e at the quadrature points.
void pointTables(const TarvexPreprocArgs& a, int e)
{
    const Corners g = cornersOf(a, e);
    elements::ShapeSet s{};
    if (nodesOf(a.ELEMENTOS, a.NE, e) == 6) {
        const elements::QuadratureRule& r = elements::select_triangle_rule(a.IREGRA);
        const elements::Jacobian J = elements::triangle_jacobian(g.x, g.y);
        for (int p = 1; p <= r.points; ++p) {
            elements::triangle_shape(r.xi[p - 1], r.eta[p - 1], s);
            // With c = 1 the extent 16 drops out, and the entry is e - 1 + NE * (p - 1). The value
            // repeats at each point because the determinant is constant here.
            a.DETJPG[cell(a.NE, 16, e, p, 1)] = J.det;
            for (int k = 1; k <= 6; ++k)
                a.FIPGT[cell(a.NE, 6, e, k, p)] = s.n[k - 1];
            storeDerivatives(a, J, s, 6, e, p, 6, a.DFXPGT, a.DFYPGT);
        }
        return;
    }
    const elements::QuadratureRule& r = elements::select_quad_rule(a.IREGRA);
    for (int p = 1; p <= r.points; ++p) {
        elements::quad_shape(r.xi[p - 1], r.eta[p - 1], s);
        const elements::Jacobian J = elements::quad_jacobian(g.x, g.y, s);
        a.DETJPG[cell(a.NE, 16, e, p, 1)] = J.det;
        for (int k = 1; k <= 9; ++k)
            a.FIPGQ[cell(a.NE, 9, e, k, p)] = s.n[k - 1];
        storeDerivatives(a, J, s, 9, e, p, 9, a.DFXPGQ, a.DFYPGQ);
    }
}

bool nodeNumbersValid(const TarvexPreprocArgs& a)
{
    auto valid = [&](int32_t n) { return n >= 1 && n <= a.NN; };
    for (int e = 1; e <= a.NE; ++e) {
        // A non-zero seventh entry marks a quadrilateral; for a triangle entries 7 to 9 are not
        // checked.
        const bool quad = nodeOf(a.ELEMENTOS, a.NE, e, 7) != 0;
        for (int c = 1; c <= (quad ? 9 : 6); ++c)
            if (!valid(nodeOf(a.ELEMENTOS, a.NE, e, c)))
                return false;
    }
    // Negative boundary counts are treated as empty lists.
    return std::all_of(a.NBV1, a.NBV1 + std::max(a.NN1, 0), valid) &&
           std::all_of(a.NBV2, a.NBV2 + std::max(a.NN2, 0), valid);
}

void reportAreas(const TarvexPreprocArgs& a, int e)
{
    for (int c = 1; c <= nodesOf(a.ELEMENTOS, a.NE, e); ++c) {
        const int32_t n = nodeOf(a.ELEMENTOS, a.NE, e, c);
        // Only logs the node and does not stop the run. The area is the sum over the elements
        // added so far, so a shared node can be reported more than once.
        if (a.AREA[n - 1] <= 0.0)
            transport::writeUnitLine(31, "area=0 >NO_#= " + std::to_string(n));
    }
}

} // namespace

// *a.codErro is written only on failure, so the caller must initialise it.
void preprocessMesh(const TarvexPreprocArgs& a)
{
    *a.IELERRO = 0;
    *a.INOERRO = 0;
    // The short circuit matters: buildIncidence runs only once the node numbers are known to be in
    // range.
    if (!nodeNumbersValid(a) || transport::buildIncidence(a.NN, a.NE, a.NN1, a.NN2, a.ELEMENTOS, a.NBV1, a.NBV2,
                                                          a.NODREP, a.NODCON, a.NN2T) != 0) {
        *a.codErro = TARVEX_PRE_INTERNAL_FAILURE;
        return;
    }
    std::fill(a.TIND, a.TIND + std::max(a.NN, 0), 0.0);
    std::fill(a.AREA, a.AREA + std::max(a.NN, 0), 0.0);
    for (int e = 1; e <= a.NE; ++e) {
        transport::addNodeAreas(a.NE, a.ELEMENTOS, a.X, a.Y, e, a.AREA);
        reportAreas(a, e);
        int position = 0;
        // Zero means success. For a triangle position stays 0, since its failure belongs to no
        // single node.
        if (const int code = nodalDerivatives(a, e, &position)) {
            *a.IELERRO = e;
            *a.INOERRO = position;
            *a.codErro = code;
            return;
        }
    }
    // A separate loop, so point tables are filled only after every element has passed the Jacobian
    // test.
    for (int e = 1; e <= a.NE; ++e)
        pointTables(a, e);
    *a.NBANDA = 3 * transport::bandWidth(a.NE, a.ELEMENTOS) + 2;
    // NBANDA keeps its value on this failure, so the caller can see the width needed. A bandWidth
    // of 100 gives 302.
    if (*a.NBANDA > TARVEX_NRM) {
        *a.codErro = TARVEX_PRE_BANDWIDTH;
        return;
    }
    for (int i = 1; i <= a.NN1; ++i) {
        // Angles are given in degrees; 90 gives a normal of about (0, 1).
        const double t = a.anx1[i - 1] / 180.0 * kPi;
        a.CNX[a.NBV1[i - 1] - 1] = std::cos(t);
        a.SNX[a.NBV1[i - 1] - 1] = std::sin(t);
    }
    // Runs after the open boundary, so a node on both lists ends with its land-boundary normal.
    for (int k = 1; k <= a.NN2; ++k) {
        const double t = a.anx2[k - 1] / 180.0 * kPi;
        a.CNX[a.NBV2[k - 1] - 1] = std::cos(t);
        a.SNX[a.NBV2[k - 1] - 1] = std::sin(t);
    }
}

} // namespace corvane::tarvex
