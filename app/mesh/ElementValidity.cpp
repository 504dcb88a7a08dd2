/*
 * Tests the shape of mesh elements, either one whose corners are to be put in order or those
 * around a node that may move. Both paths collect corner coordinates with CoordenadasCantos,
 * converted when an origin is given, and leave the verdict to a Marquel routine called in
 * CantosValidos. Only OrientaElemento writes to the mesh, and only after the test passes.
 */
#include "ElementValidity.h"

#include <algorithm>

namespace meshview {

bool CantosValidos(const double x[4], const double y[4], int n, const corvane::MarquelBinding& marquel)
{
    int32_t erro = 0;
    if (n == 4)
        marquel.JACOBQUAD(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], kTolJacobiano, &erro);
    else
        marquel.JACOBTRI(x[0], y[0], x[1], y[1], x[2], y[2], kTolJacobiano, &erro);
    return erro == 0;
}

void CoordenadasCantos(const TNos& nos, const TElemento& e, const TOrigemGeografica* origem, double x[4], double y[4])
{
    for (int j = 0; j < e.numvertices; ++j) {
        const TNo& no = nos[e.vertice[j]];
        x[j] = no.x;
        y[j] = no.y;
        if (origem)
            GeoParaMetrico(*origem, x[j], y[j]);
    }
}

bool OrientaElemento(const TNos& nos, TElementos& elementos, int elemento, const TOrigemGeografica* origem,
                     const corvane::MarquelBinding& marquel)
{
    TElemento& e = elementos[elemento - 1];
    const int n = e.numvertices;
    if (n < 3 || n > 4)
        return false;
    for (int k = 0; k < n; ++k)
        if (e.vertice[k] < 0 || e.vertice[k] >= int(nos.size()))
            return false;
    double x[4] = {}, y[4] = {};
    CoordenadasCantos(nos, e, origem, x, y);
    // The shoelace sum is twice the signed area: corners (0,0), (0,1), (1,0) give -1, so they run
    // clockwise.
    double area2 = 0;
    for (int j = 0; j < n; ++j) {
        const int k = (j + 1) % n;
        area2 += x[j] * y[k] - x[k] * y[j];
    }
    std::array<int, 9> vertice = e.vertice;
    if (area2 < 0) {
        // The first corner stays in place, so 0,1,2,3 becomes 0,3,2,1; the coordinates are
        // reversed alike to keep matching the copied vertex list.
        std::reverse(vertice.begin() + 1, vertice.begin() + n);
        std::reverse(x + 1, x + n);
        std::reverse(y + 1, y + n);
    }
    if (!CantosValidos(x, y, n, marquel))
        return false;
    e.vertice = vertice;
    return true;
}

bool PosicaoValida(const TNos& nos, const TElementos& elementos, double x, double y, int no,
                   const TOrigemGeografica* origem, const corvane::MarquelBinding& marquel)
{
    double px = x, py = y;
    if (origem)
        GeoParaMetrico(*origem, px, py);
    for (int ie : nos[no].elemento) {
        const TElemento& e = elementos[ie];
        if (e.indRegiao < 0)
            continue;
        double cx[4] = {}, cy[4] = {};
        CoordenadasCantos(nos, e, origem, cx, cy);
        for (int j = 0; j < e.numvertices; ++j)
            if (e.vertice[j] == no) {
                // The trial position replaces only the local copy, so the node itself does not
                // move.
                cx[j] = px;
                cy[j] = py;
            }
        if (!CantosValidos(cx, cy, e.numvertices, marquel))
            return false;
    }
    return true;
}

} // namespace meshview
