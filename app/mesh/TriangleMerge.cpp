/*
 * Indexes the triangles by the nodes in their mid-side slots, then walks the elements once and
 * writes either the element or a merged quadrilateral to a new list. The index also records
 * progress: lists are emptied as triangles are passed or merged, so a list of two means both are
 * still free. Node and element numbers count from 1, and nodes out of range are skipped.
 */
#include "TriangleMerge.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace importacao {

namespace {

// For the mid-side slot s (4, 5, 6): the side's corners A, B and the opposite corner O.
struct Side {
    int a, b, o;
};
constexpr Side kSide[3] = {{2, 1, 3}, {3, 2, 1}, {1, 3, 2}};

// Where the triangle's six nodes go in the quadrilateral (by its shared slot),
// and where the neighbour's three other nodes go.
constexpr std::array<int, 6> kFromT[3] = {{1, 3, 4, 9, 7, 8}, {1, 2, 4, 5, 9, 8}, {1, 2, 3, 5, 6, 9}};
constexpr std::array<int, 3> kFromNTarget[3] = {{5, 2, 6}, {6, 3, 7}, {7, 4, 8}};
// The neighbour's three other nodes, by the slot of the shared node in it:
// the mid-side after the shared side, its opposite corner, the one before.
constexpr std::array<int, 3> kNOther[3] = {{5, 3, 6}, {6, 1, 4}, {4, 2, 5}};

// Elements of seven entries count as triangles too, but only the first six entries are used in a
// merge.
bool isTriangle(const TIntArray& e)
{
    return e.size() == 6 || e.size() == 7;
}

double angleAt(const Tno& p, const Tno& q, const Tno& r)
{
    const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
    const double len = std::hypot(ux, uy) * std::hypot(vx, vy);
    // A zero length gives pi/2, about 1.571, which is below the merge limit. The clamp keeps
    // rounding from pushing the cosine outside the domain of acos.
    const double c = len == 0 ? 0.0 : std::clamp((ux * vx + uy * vy) / len, -1.0, 1.0);
    return std::acos(c);
}

} // namespace

void JuntaTriangulos(Tnos& nos, Telem& elementos)
{
    QCoreApplication::processEvents();
    const int nNos = static_cast<int>(nos.size());
    auto valid = [nNos](int v) { return v >= 1 && v <= nNos; };
    std::vector<TIntArray> triangulosDoNo(nNos);
    std::vector<char> juntado(elementos.size(), 0);
    for (size_t e = 0; e < elementos.size(); ++e)
        if (isTriangle(elementos[e]))
            for (int s = 3; s < 6; ++s)
                if (valid(elementos[e][s]))
                    triangulosDoNo[elementos[e][s] - 1].push_back(static_cast<int>(e) + 1);

    Telem saida;
    saida.reserve(elementos.size());
    for (size_t t = 0; t < elementos.size(); ++t) {
        if (juntado[t])
            continue;
        const TIntArray& T = elementos[t];
        const int tNum = static_cast<int>(t) + 1;
        int lado = -1, vizinho = -1, ladoVizinho = -1;
        if (isTriangle(T))
            for (int s = 0; s < 3; ++s) {
                const int m = T[3 + s];
                if (!valid(m))
                    continue;
                TIntArray& lista = triangulosDoNo[m - 1];
                if (lista.size() == 2) {
                    const int n = lista[0] == tNum ? lista[1] : lista[0];
                    const TIntArray& N = elementos[n - 1];
                    // A node absent from slots 4 to 6 gives sn = 3 and is refused below; n equals
                    // tNum when one triangle names the node twice.
                    const int sn = int(std::find(N.begin() + 3, N.begin() + 6, m) - N.begin()) - 3;
                    if (n != tNum && sn >= 0 && sn < 3) {
                        const int on = N[kSide[sn].o - 1];
                        const int a = T[kSide[s].a - 1], b = T[kSide[s].b - 1], o = T[kSide[s].o - 1];
                        if (valid(on) && valid(a) && valid(b) && valid(o)) {
                            // This is the angle the quadrilateral would have at a shared corner:
                            // two equilateral triangles give 120 degrees, 2.094 rad, and pass,
                            // while 85 + 85 degrees gives 2.967 and fails.
                            const double angA = angleAt(nos[a - 1], nos[o - 1], nos[on - 1]);
                            const double angB = angleAt(nos[b - 1], nos[o - 1], nos[on - 1]);
                            if (angA < kAnguloMaximoJuncao && angB < kAnguloMaximoJuncao) {
                                lado = s;
                                vizinho = n;
                                ladoVizinho = sn;
                            }
                        }
                    }
                }
                // Emptied even when the pair is not chosen, so the neighbour does not come back to
                // this triangle on its own turn.
                lista.clear();
            }
        if (lado < 0) {
            saida.push_back(T);
            continue;
        }
        const TIntArray& N = elementos[vizinho - 1];
        juntado[vizinho - 1] = 1;
        // Triangles across the neighbour's other sides now find empty lists and cannot claim it
        // again.
        for (int s = 3; s < 6; ++s)
            if (valid(N[s]))
                triangulosDoNo[N[s] - 1].clear();
        triangulosDoNo[T[3 + lado] - 1].clear();
        TIntArray Q(9, 0);
        for (int k = 0; k < 6; ++k)
            Q[kFromT[lado][k] - 1] = T[k];
        // For lado = 0 the triangle's corners 1, 2, 3 land in slots 1, 3, 4 and the neighbour's
        // opposite corner in slot 2. The neighbour's mid-sides fall on the right sides only if
        // both triangles list their nodes in the same turning direction.
        for (int k = 0; k < 3; ++k)
            Q[kFromNTarget[lado][k] - 1] = N[kNOther[ladoVizinho][k] - 1];
        Tno& centro = nos[Q[8] - 1];
        // With node 6 at (4, 1) and node 8 at (0, 3) the centre moves to (2, 2); if either is
        // missing it stays put.
        if (valid(Q[5]) && valid(Q[7])) {
            centro.x = (nos[Q[5] - 1].x + nos[Q[7] - 1].x) / 2;
            centro.y = (nos[Q[5] - 1].y + nos[Q[7] - 1].y) / 2;
        }
        saida.push_back(std::move(Q));
    }
    // T and N refer into elementos, so it is replaced only after the walk.
    elementos = std::move(saida);
}

} // namespace importacao
