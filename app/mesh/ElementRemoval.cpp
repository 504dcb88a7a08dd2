#include "ElementRemoval.h"

#include "DatabaseError.h"

#include <QCoreApplication>

#include <algorithm>

namespace meshview {

bool RemoveElemento(TNos& nos, TElementos& elementos, int elemento, TQuadTree* quadtree, bool& otimiza)
{
    const int ie = elemento - 1;
    TElemento& e = elementos[size_t(ie)];
    if (e.indRegiao < 0)
        return false;
    otimiza = true;
    const int nSlots = e.fechado ? 9 : e.numvertices;
    for (int k = 0; k < nSlots; ++k)
        if (e.vertice[k] >= int(nos.size()))
            throw corvane::ComponentError(QCoreApplication::translate("Corvane", "Não foi possível salvar a malha."));
    if (e.fechado && quadtree)
        quadtree->Remove(elemento);
    for (int k = 0; k < nSlots; ++k) {
        const int v = e.vertice[k];
        if (v < 0)
            continue;
        std::vector<int>& lista = nos[size_t(v)].elemento;
        lista.erase(std::remove(lista.begin(), lista.end(), ie), lista.end());
        if (lista.empty())
            nos[size_t(v)].indRegiao = -1;
    }
    e.indRegiao = -1;
    e.Selecionado = false;
    if (ie + 1 == int(elementos.size()) && !e.fechado)
        elementos.pop_back();
    return true;
}

} // namespace meshview
