// Element Jacobian checks.
#include "Marquel.h"
#include "mesh_access.h"

#include "elements/geometry.h"
#include "elements/shape_functions.h"

#include <cmath>

namespace el = corvane::elements;
using corvane::marquel::Connectivity;

namespace {

// Bilinear corner-function derivatives at the nine local node positions of
// the quadrilateral; they do not depend on the element.
struct NodeDerivatives {
    // The first index is the local node and the second the corner, so row k holds the weights that
    // failing_node sums at node k.
    double mxi[9][4], meta[9][4];
    NodeDerivatives()
    {
        for (int k = 0; k < 9; ++k) {
            el::ShapeSet s{};
            el::bilinear_shape(el::kQuadNodeXi[k], el::kQuadNodeEta[k], s);
            for (int c = 0; c < 4; ++c) {
                mxi[k][c] = s.mxi[c];
                meta[k][c] = s.meta[c];
            }
        }
    }
};

const NodeDerivatives& node_derivatives()
{
    // Built on the first call and then shared; the language guarantees a single construction even
    // when several threads arrive at once.
    static const NodeDerivatives d;
    return d;
}

// A Jacobian passes when it is finite and above tol.
inline bool passes(double j, double tol)
{
    // The finite test is needed for +infinity, which would pass the comparison; a value equal to
    // tol fails.
    return std::isfinite(j) && j > tol;
}

// First local node (0-based) at which the corner Jacobian fails, or -1.
int failing_node(const double x[4], const double y[4], double tol)
{
    const NodeDerivatives& d = node_derivatives();
    for (int k = 0; k < 9; ++k) {
        double xxi = 0, yxi = 0, xeta = 0, yeta = 0;
        for (int c = 0; c < 4; ++c) {
            xxi += d.mxi[k][c] * x[c];
            yxi += d.mxi[k][c] * y[c];
            xeta += d.meta[k][c] * x[c];
            yeta += d.meta[k][c] * y[c];
        }
        // The determinant keeps its sign, so with tol >= 0 an element whose mapping is mirrored
        // fails as surely as a collapsed one.
        if (!passes(xxi * yeta - xeta * yxi, tol))
            return k;
    }
    return -1;
}

} // namespace

extern "C" {

// Stops at the first failing element. elem and node are written only together with ier = 2;
// otherwise they keep the caller's values.
void JACOBIANO(int32_t nElem, int32_t /*nNodes*/, int32_t* ier, int32_t* elem, int32_t* node, const int32_t* conn,
               const double* X, const double* Y, double tol)
{
    *ier = 0;
    if (nElem < 1)
        return;
    const Connectivity table{conn, nElem};
    double x[4], y[4];
    for (int32_t e = 1; e <= nElem; ++e) {
        if (table.is_quad(e)) {
            corvane::marquel::element_coordinates(table, e, 4, X, Y, x, y);
            const int k = failing_node(x, y, tol);
            // k counts from 0 and the table's columns from 1, so k = 4 reports the node number
            // held in column 5.
            if (k >= 0) {
                *ier = 2;
                *elem = e;
                *node = table(e, k + 1);
                return;
            }
        } else {
            corvane::marquel::element_coordinates(table, e, 3, X, Y, x, y);
            const double d = el::triangle_det(x[0], y[0], x[1], y[1], x[2], y[2]);
            // The magnitude is tested, so either corner order passes here, while JACOBTRI tests
            // the signed value.
            if (!passes(std::abs(d), tol)) {
                *ier = 2;
                *elem = e;
                *node = table(e, 1);
                return;
            }
        }
    }
}

// Sets res to 1 for a failing element and to 0 for a passing one.
void JACOBQUAD(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol,
               int32_t* res)
{
    const double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    *res = failing_node(x, y, tol) >= 0 ? 1 : 0;
}

void JACOBTRI(double x1, double y1, double x2, double y2, double x3, double y3, double tol, int32_t* res)
{
    *res = passes(el::triangle_det(x1, y1, x2, y2, x3, y3), tol) ? 0 : 1;
}

void JACOBREG(double x4, double x3, double x2, double x1, double y4, double y3, double y2, double y1, double* jac)
{
    // The arguments arrive from corner 4 down to corner 1; this restores ascending order.
    const double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    *jac = el::quad_jacobian_at(0.0, 0.0, x, y).det;
}

} // extern "C"
