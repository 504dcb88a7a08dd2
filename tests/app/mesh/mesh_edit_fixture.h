// Small helpers of the mesh-editing tests: Marquel's element checks linked
// into the test and the view's arrays built from corner lists.
#pragma once

#include "EngineBindings.h"
#include "Marquel.h"
#include "quadtree.h"

#include <initializer_list>
#include <vector>

namespace meshedittest {

inline const corvane::MarquelBinding& marquel()
{
    static const corvane::MarquelBinding b = [] {
        corvane::MarquelBinding m;
#define CORVANE_LINK_SLOT(name) m.name = &::name;
        MARQUEL_EXPORTS(CORVANE_LINK_SLOT)
#undef CORVANE_LINK_SLOT
        return m;
    }();
    return b;
}

struct Ponto {
    double x, y;
};

// Nodes at the points, every one live.
inline meshview::TNos nosEm(std::initializer_list<Ponto> pts)
{
    meshview::TNos nos;
    for (const Ponto& p : pts) {
        meshview::TNo no;
        no.x = p.x;
        no.y = p.y;
        no.indRegiao = 0;
        no.numero = int(nos.size());
        nos.push_back(no);
    }
    return nos;
}

// A closed live element of the given cantos (0-based nodes, -1 empty); the
// node lists of its nodes get it.
inline void acrescentaElemento(meshview::TNos& nos, meshview::TElementos& els, int numvertices,
                               std::initializer_list<int> cantos)
{
    meshview::TElemento e;
    e.numvertices = numvertices;
    int k = 0;
    for (int v : cantos)
        e.vertice[k++] = v;
    e.fechado = true;
    e.indRegiao = 0;
    const int ie = int(els.size());
    els.push_back(e);
    for (int v : cantos)
        if (v >= 0)
            nos[v].elemento.push_back(ie);
}

} // namespace meshedittest
