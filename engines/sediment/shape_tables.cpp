/*
 * Tabulates shape function derivatives at the element nodes and turns them into x and y
 * derivatives for each element of a mesh. build must run before fillDerivatives, which combines
 * the tables with corner coordinates into a Jacobian and passes it to storeNode, the one place
 * here that writes FIX and FIY.
 */
#include "shape_tables.h"

#include <elements/geometry.h>

namespace corvane::tolvik {

namespace el = corvane::elements;

void ShapeTables::build()
{
    // s is scratch space reused for each node, so its derivatives are copied out before the next
    // evaluation overwrites them.
    el::ShapeSet s{};
    for (int n = 0; n < el::kTriangleNodes; ++n) {
        el::triangle_shape(el::kTriangleNodeXi[n], el::kTriangleNodeEta[n], s);
        for (int m = 0; m < el::kTriangleNodes; ++m) {
            triXi[n][m] = s.dxi[m];
            triEta[n][m] = s.deta[m];
        }
    }
    for (int n = 0; n < el::kQuadNodes; ++n) {
        el::quad_shape(el::kQuadNodeXi[n], el::kQuadNodeEta[n], s);
        for (int m = 0; m < el::kQuadNodes; ++m) {
            quadXi[n][m] = s.dxi[m];
            quadEta[n][m] = s.deta[m];
        }
        for (int c = 0; c < el::kQuadCorners; ++c) {
            cornerXi[n][c] = s.mxi[c];
            cornerEta[n][c] = s.meta[c];
        }
    }
}

namespace {

void storeNode(const el::Jacobian& j, int count, const double* dxi, const double* deta, int NE, int e, int n,
               double* FIX, double* FIY)
{
    double dx[9], dy[9];
    el::physical_derivatives(j, count, dxi, deta, dx, dy);
    for (int m = 1; m <= count; ++m) {
        // m and n count from 1 here, while dx and dy count from 0. With NE = 100, e = 3, m = 2 and
        // n = 4 the index is 2 + 100 + 2700 = 2802.
        const std::size_t i = derivativeIndex(NE, e, m, n);
        FIX[i] = dx[m - 1];
        FIY[i] = dy[m - 1];
    }
}

} // namespace

void fillDerivatives(const MeshView& mesh, const ShapeTables& t, double* FIX, double* FIY)
{
    for (int e = 1; e <= mesh.NE; ++e) {
        if (mesh.isQuad(e)) {
            double x[4], y[4];
            for (int c = 0; c < 4; ++c) {
                x[c] = mesh.x(mesh.node(e, c + 1));
                y[c] = mesh.y(mesh.node(e, c + 1));
            }
            for (int n = 1; n <= 9; ++n) {
                el::Jacobian j{0, 0, 0, 0, 0};
                for (int c = 0; c < 4; ++c) {
                    j.xxi += t.cornerXi[n - 1][c] * x[c];
                    j.yxi += t.cornerXi[n - 1][c] * y[c];
                    j.xeta += t.cornerEta[n - 1][c] * x[c];
                    j.yeta += t.cornerEta[n - 1][c] * y[c];
                }
                j.det = j.xxi * j.yeta - j.xeta * j.yxi;
                storeNode(j, 9, t.quadXi[n - 1], t.quadEta[n - 1], mesh.NE, e, n, FIX, FIY);
            }
        } else {
            double x[3], y[3];
            for (int c = 0; c < 3; ++c) {
                x[c] = mesh.x(mesh.node(e, c + 1));
                y[c] = mesh.y(mesh.node(e, c + 1));
            }
            // One Jacobian serves all six nodes because it is constant over the triangle; the
            // quadrilateral branch has to rebuild it at each node.
            const el::Jacobian j = el::triangle_jacobian(x, y);
            for (int n = 1; n <= 6; ++n)
                storeNode(j, 6, t.triXi[n - 1], t.triEta[n - 1], mesh.NE, e, n, FIX, FIY);
        }
    }
}

} // namespace corvane::tolvik
