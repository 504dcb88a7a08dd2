/*
 * Checks a mesh and fills the caller's arrays that depend on the mesh alone. preprocessMesh
 * validates the node numbers, builds the incidence lists, stores the boundary normals, sums nodal
 * areas while testing each element's shape, and measures the bandwidth last. The order matters
 * because the later stages use node numbers as array indices without checking them again. The
 * first failure ends the work with a code in fcodErro, which is not written on success.
 */
#include "preproc.h"

#include "element_tables.h"
#include "fort_units.h"
#include "mesh_incidence.h"

#include "elements/elements.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace corvane::brisol {

using transport::addNodeAreas;
using transport::bandWidth;
using transport::nodeOf;
using transport::nodesOf;

namespace {

constexpr double kPi = 3.141592653589793;

// Only logs to unit 31 and does not stop the run. AREA holds the sum over elements 1 to e at this
// point, not the final nodal area.
void reportAreas(int NE, const int32_t* Elementos, int e, const double* AREA)
{
    const int n = nodesOf(Elementos, NE, e);
    for (int c = 1; c <= n; ++c) {
        const int32_t node = nodeOf(Elementos, NE, e, c);
        if (AREA[node - 1] <= 0.0)
            transport::writeUnitLine(
                31, std::string(n == 9 ? " area<=0 >NO_#=" : " area<=0; NO_#=") + " " + std::to_string(node));
    }
}

// 0 when the element maps with a positive Jacobian, else the failure code;
// *local gets the quadrilateral's failing local node.
int jacobianCheck(int NE, const int32_t* Elementos, const double* X, const double* Y, int e, int* local)
{
    double x[4], y[4];
    const bool quad = nodesOf(Elementos, NE, e) == 9;
    for (int k = 0; k < (quad ? 4 : 3); ++k) {
        const int32_t node = nodeOf(Elementos, NE, e, k + 1);
        x[k] = X[node - 1];
        y[k] = Y[node - 1];
    }
    // Only the three corners enter, so one determinant settles a triangle, and *local keeps the
    // caller's value.
    if (!quad)
        return elements::triangle_det(x[0], y[0], x[1], y[1], x[2], y[2]) <= 0.0 ? BRISOL_PRE_TRIANGLE : 0;
    // The Jacobian of a quadrilateral varies inside the element, so it is tested at all nine local
    // nodes, though only the four corners shape the map.
    for (int k = 0; k < 9; ++k)
        if (elements::quad_jacobian_at(elements::kQuadNodeXi[k], elements::kQuadNodeEta[k], x, y).det <= 0.0) {
            *local = k + 1;
            return BRISOL_PRE_QUADRILATERAL;
        }
    return 0;
}

} // namespace

int32_t buildIncidence(int NN, int NE, int NN1, int NN2, const int32_t* Elementos, const int32_t* NBV1,
                       const int32_t* NBV2, int32_t* NODREP, int32_t* NODCON, int32_t* NN2T)
{
    return transport::buildIncidence(NN, NE, NN1, NN2, Elementos, NBV1, NBV2, NODREP, NODCON, NN2T);
}

// The first element with a node number outside 1..NN (0 only in a
// triangle's columns 7 to 9), -1 for a boundary list, 0 when all are valid.
int firstBadNode(const BrisolPreprocArgs& a)
{
    const int NN = a.numNos, NE = a.NumElementos;
    auto valid = [NN](int32_t n) { return n >= 1 && n <= NN; };
    for (int e = 1; e <= NE; ++e) {
        // A non-zero column 7 marks a nine-node element, whose nine columns must then all be
        // valid.
        const bool quad = nodeOf(a.Elementos, NE, e, 7) != 0;
        for (int c = 1; c <= 9; ++c)
            if (!valid(nodeOf(a.Elementos, NE, e, c)) && (quad || c <= 6 || nodeOf(a.Elementos, NE, e, c) != 0))
                return e;
    }
    for (int i = 0; i < a.NN1; ++i)
        if (!valid(a.NBV1[i]))
            return -1;
    for (int j = 0; j < a.NN2; ++j)
        if (!valid(a.NBV2[j]))
            return -1;
    return 0;
}

void preprocessMesh(const BrisolPreprocArgs& a)
{
    *a.ElementoErro = 0;
    *a.NoErro = 0;
    const int NN = a.numNos, NE = a.NumElementos;
    // A bad boundary list arrives as -1 and is reported as element 0, which tells it apart from a
    // bad element.
    if (const int bad = firstBadNode(a)) {
        *a.ElementoErro = bad > 0 ? bad : 0;
        *a.fcodErro = BRISOL_PRE_BAD_NODE;
        return;
    }
    // For this code ElementoErro carries a node number, not an element number.
    if (const int32_t node =
            buildIncidence(NN, NE, a.NN1, a.NN2, a.Elementos, a.NBV1, a.NBV2, a.NODREP, a.NODCON, a.NN2T)) {
        *a.ElementoErro = node;
        *a.fcodErro = BRISOL_PRE_TOO_MANY_ELEMENTS;
        return;
    }
    std::fill(a.TIND, a.TIND + std::max(NN, 0), 0.0);
    std::fill(a.AREA, a.AREA + std::max(NN, 0), 0.0);
    // The angles are in degrees: 90 gives SNX 1 and CNX 0 up to rounding. Only boundary nodes are
    // written.
    for (int i = 1; i <= a.NN1; ++i) {
        const double r = a.anx1[i - 1] / 180.0 * kPi;
        a.SNX[a.NBV1[i - 1] - 1] = std::sin(r);
        a.CNX[a.NBV1[i - 1] - 1] = std::cos(r);
    }
    // Runs after the open-boundary list, so a node in both lists keeps the land normal.
    for (int j = 1; j <= a.NN2; ++j) {
        const double r = a.anx2[j - 1] / 180.0 * kPi;
        a.SNX[a.NBV2[j - 1] - 1] = std::sin(r);
        a.CNX[a.NBV2[j - 1] - 1] = std::cos(r);
    }
    for (int e = 1; e <= NE; ++e) {
        addNodeAreas(NE, a.Elementos, a.X, a.Y, e, a.AREA);
        reportAreas(NE, a.Elementos, e, a.AREA);
        int local = 0;
        if (const int code = jacobianCheck(NE, a.Elementos, a.X, a.Y, e, &local)) {
            *a.ElementoErro = e;
            *a.NoErro = local;
            *a.fcodErro = code;
            return;
        }
    }
    // A bandWidth result of 10 needs 32. The need is stored before the limit test, so the caller
    // can read it even when the code is BRISOL_PRE_BANDWIDTH.
    const int32_t need = 3 * bandWidth(NE, a.Elementos) + 2;
    *a.LarguraBanda = need;
    if (need > BRISOL_NRM)
        *a.fcodErro = BRISOL_PRE_BANDWIDTH;
}

} // namespace corvane::brisol
