/*
 * Answers geometric questions about mesh elements from the column-stored connectivity and the node
 * coordinates. TipoElemento derives the kind from the empty positions, and that kind selects the
 * branch in CentroElementoMalha. LocalizaElemento runs PontoNoElemento over the elements, which
 * passes the corners to the convex test. Free polygons go through a separate crossing count that
 * also accepts concave outlines. FuncaoForma dispatches to one set of shape functions per kind.
 */
#include "ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Element 3 of 100, column 2, reads index 1 * 100 + 2 = 102. An index past the end reads as 0, the
// same as an empty position.
int node(std::span<const int> con, int numElementos, int elemento, int coluna)
{
    const std::size_t i = static_cast<std::size_t>(coluna - 1) * numElementos + (elemento - 1);
    return i < con.size() ? con[i] : 0;
}

int elementCount(std::span<const int> con)
{
    return static_cast<int>(con.size() / kColunasConectividade);
}

// Nine-node Lagrange functions on [-1, 1]^2 (corners, mid-sides, centre).
double lagrange9(int no, double xi, double eta)
{
    // One-dimensional factors: a is 2 at xi = -1 and 0 at 0 and 1, b mirrors it, c is 1 at 0 and 0
    // at both ends. Node 1 at (-1, -1) thus gives 0.25 * 2 * 2 = 1, and 0 at the other eight
    // nodes.
    const double a = xi * xi - xi, b = xi * xi + xi, c = 1 - xi * xi;
    const double p = eta * eta - eta, q = eta * eta + eta, r = 1 - eta * eta;
    switch (no) {
    case 1:
        return 0.25 * a * p;
    case 2:
        return 0.25 * b * p;
    case 3:
        return 0.25 * b * q;
    case 4:
        return 0.25 * a * q;
    case 5:
        return 0.5 * c * p;
    case 6:
        return 0.5 * b * r;
    case 7:
        return 0.5 * c * q;
    case 8:
        return 0.5 * a * r;
    case 9:
        return c * r;
    default:
        return 0;
    }
}

// Eight-node serendipity functions on the same local nodes. The nine-node
// set without its centre function would not sum to 1 inside the element.
double serendipity8(int no, double xi, double eta)
{
    static constexpr double kXi[8] = {-1, 1, 1, -1, 0, 1, 0, -1};
    static constexpr double kEta[8] = {-1, -1, 1, 1, -1, 0, 1, 0};
    if (no < 1 || no > 8)
        return 0;
    // At the centre each corner gives 0.25 * (0 + 0 - 1) = -0.25 and each mid-side 0.5, so the sum
    // is -1 + 2 = 1.
    const double xn = kXi[no - 1], en = kEta[no - 1];
    if (no <= 4)
        return 0.25 * (1 + xi * xn) * (1 + eta * en) * (xi * xn + eta * en - 1);
    if (xn == 0)
        return 0.5 * (1 - xi * xi) * (1 + eta * en);
    return 0.5 * (1 + xi * xn) * (1 - eta * eta);
}

// Node 4 lies between corners 1 and 2, node 5 between 2 and 3, node 6 between 3 and 1; l is the
// third area coordinate, 1 at corner 1.
double triangle6(int no, double xi, double eta)
{
    const double l = 1 - xi - eta;
    switch (no) {
    case 1:
        return l * (2 * l - 1);
    case 2:
        return xi * (2 * xi - 1);
    case 3:
        return eta * (2 * eta - 1);
    case 4:
        return 4 * xi * l;
    case 5:
        return 4 * xi * eta;
    case 6:
        return 4 * eta * l;
    default:
        return 0;
    }
}

// Node 1 is at (1, 1) and the numbering runs through (-1, 1), (-1, -1) and (1, -1), whereas the
// eight- and nine-node sets start at (-1, -1).
double quadrilateral4(int no, double xi, double eta)
{
    switch (no) {
    case 1:
        return 0.25 * (1 + xi) * (1 + eta);
    case 2:
        return 0.25 * (1 - xi) * (1 + eta);
    case 3:
        return 0.25 * (1 - xi) * (1 - eta);
    case 4:
        return 0.25 * (1 + xi) * (1 - eta);
    default:
        return 0;
    }
}

template <class Poly>
bool crossingNumber(const Poly& p, double X0, double Y0)
{
    const std::size_t n = p.size();
    bool inside = false;
    for (std::size_t j = 0; j < n; ++j) {
        // For j = 0 this is the last vertex, so the outline closes itself. A repeated first vertex
        // does no harm: its zero-length side is skipped as horizontal.
        const auto& a = p[(j + n - 1) % n];
        const auto& b = p[j];
        if (a.y == b.y)
            continue;
        // The lower end is excluded and the upper included, so a vertex where the outline passes
        // through the ray's height counts once, not twice.
        if (!(Y0 > std::min(a.y, b.y) && Y0 <= std::max(a.y, b.y) && X0 <= std::max(a.x, b.x)))
            continue;
        if (a.x == b.x || X0 <= (Y0 - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

// The order of the tests matters: a 4-node element also has column 7 empty, so column 5 must be
// looked at before it.
int TipoElemento(int Elemento, int NumElementos, std::span<const int> Conectividade)
{
    auto empty = [&](int col) { return node(Conectividade, NumElementos, Elemento, col) == 0; };
    if (empty(4))
        return 1;
    if (empty(5))
        return 5;
    if (empty(7))
        return 2;
    if (empty(9))
        return 3;
    return 4;
}

void CentroElementoMalha(int Elemento, int NumElementos, std::span<const int> Conectividade, std::span<const double> X,
                         std::span<const double> Y, double& Xc, double& Yc)
{
    auto at = [&](int col) { return node(Conectividade, NumElementos, Elemento, col) - 1; };
    const int tipo = TipoElemento(Elemento, NumElementos, Conectividade);
    if (tipo == 4) {
        Xc = X[at(9)];
        Yc = Y[at(9)];
        return;
    }
    // The mean of the side midpoints of a quadrilateral is the mean of its corners.
    const int corners = (tipo == 1 || tipo == 2) ? 3 : 4;
    Xc = Yc = 0;
    for (int k = 1; k <= corners; ++k) {
        Xc += X[at(k)];
        Yc += Y[at(k)];
    }
    Xc /= corners;
    Yc /= corners;
}

bool PontoNoElemento(int Elemento, double X0, double Y0, std::span<const int> Conectividade, std::span<const double> X,
                     std::span<const double> Y)
{
    const int ne = elementCount(Conectividade);
    const int corners = node(Conectividade, ne, Elemento, 7) != 0 ? 4 : 3;
    double xs[4] = {}, ys[4] = {};
    for (int k = 0; k < corners; ++k) {
        const int n = node(Conectividade, ne, Elemento, k + 1);
        // An empty position or a node number beyond either coordinate array makes the element
        // contain nothing, and LocalizaElemento goes on to the next.
        if (n < 1 || static_cast<std::size_t>(n) > X.size() || static_cast<std::size_t>(n) > Y.size())
            return false;
        xs[k] = X[n - 1];
        ys[k] = Y[n - 1];
    }
    return PontoNoPoligonoConvexo(X0, Y0, xs, ys, corners);
}

// A point on a side shared by two elements goes to the lower number. PontoNoElemento takes the
// column length from the array size, so the array must hold exactly 11 * NumElementos entries.
int LocalizaElemento(int NumElementos, double X0, double Y0, std::span<const double> X, std::span<const double> Y,
                     std::span<const int> Conectividade)
{
    for (int e = 1; e <= NumElementos; ++e)
        if (PontoNoElemento(e, X0, Y0, Conectividade, X, Y))
            return e;
    return 0;
}

bool PontoNoPoligonoConvexo(double X0, double Y0, const double Xs[4], const double Ys[4], int N)
{
    const double xmin = *std::min_element(Xs, Xs + N), xmax = *std::max_element(Xs, Xs + N);
    const double ymin = *std::min_element(Ys, Ys + N), ymax = *std::max_element(Ys, Ys + N);
    // The box test must come first: the tolerance below would otherwise accept points on the
    // extension of a side.
    if (X0 < xmin || X0 > xmax || Y0 < ymin || Y0 > ymax)
        return false;
    int signs = 0;
    for (int i = 0; i < N; ++i) {
        const int j = (i + 1) % N;
        // Twice the signed area of the triangle formed by the side and the point. In a square from
        // 0 to 10, the point (5, 5) gives 50 for each side, so signs reaches 4; with the corners
        // in reverse order it reaches -4. Mixed signs mean outside.
        const double c = (Xs[i] - X0) * (Ys[j] - Y0) - (Ys[i] - Y0) * (Xs[j] - X0);
        if (std::fabs(c) < 0.01)
            return true; // on the line of a side, within the box
        signs += c > 0 ? 1 : -1;
    }
    return signs == N || signs == -N;
}

bool PontoNoQuadrilatero(double X0, double Y0, double X1, double X2, double X3, double X4, double Y1, double Y2,
                         double Y3, double Y4)
{
    const double xs[4] = {X1, X2, X3, X4}, ys[4] = {Y1, Y2, Y3, Y4};
    return PontoNoPoligonoConvexo(X0, Y0, xs, ys, 4);
}

double FuncaoForma(int No, double Xi, double Eta, int Tipo)
{
    switch (Tipo) {
    case 1:
        return No == 1 ? 1 - Xi - Eta : No == 2 ? Xi : No == 3 ? Eta : 0;
    case 2:
        return triangle6(No, Xi, Eta);
    case 3:
        return serendipity8(No, Xi, Eta);
    case 4:
        return lagrange9(No, Xi, Eta);
    case 5:
        return quadrilateral4(No, Xi, Eta);
    default:
        return 0;
    }
}

bool PontoNoPoligono(const TPoligono& Poligono, double X0, double Y0)
{
    return crossingNumber(Poligono, X0, Y0);
}

bool PontoNoPoligonoEstrut(const TPoligEstrut& Poligono, double X0, double Y0)
{
    return crossingNumber(Poligono, X0, Y0);
}
