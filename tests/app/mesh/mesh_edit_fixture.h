// Small helpers of the mesh-editing tests: Marquel's element checks linked
// into the test, the view's arrays built from corner lists, and the view's
// array object with its drawing hooks counted.
#pragma once

#include "EngineBindings.h"
#include "LinkedMarquel.h"
#include "Marquel.h"
#include "MeshViewData.h"
#include "quadtree.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace meshedittest {

inline const corvane::MarquelBinding& marquel()
{
    return meshtest::linkedMarquel();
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

// The view's arrays with the drawing hooks counted (the test links the
// window library).
struct Vista : meshview::TDadosVisualizaMalha {
    int bipes = 0;
    int redesenhos = 0;
    QStringList log;
    void Bipe() override { ++bipes; }
    void RedesenhaTudo() override { ++redesenhos; }
    void RegistraLog(const QString& t) override { log << t; }

    int no(double x, double y) { return InsereNo(0, 0, x, y) - 1; }
    // An open element with the given corners, last of the list; its 1-based number.
    int aberto(std::initializer_list<int> cantos)
    {
        meshview::TElemento e;
        e.numvertices = 0;
        for (int c : cantos)
            e.vertice[e.numvertices++] = c;
        Elementos.push_back(e);
        return static_cast<int>(Elementos.size());
    }
};

} // namespace meshedittest
