// Array fixtures of the mesh view's editing: nodes and elements placed by
// hand, with the Marquel element checks linked into the test.
#pragma once

#include "Marquel.h"
#include "MeshEngines.h"
#include "MeshViewData.h"

#include <initializer_list>
#include <utility>

namespace meshviewtest {

inline const corvane::MarquelBinding& marquelLigado()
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

// The view's arrays with the drawing hooks counted.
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

} // namespace meshviewtest
