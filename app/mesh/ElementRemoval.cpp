#include "ElementRemoval.h"

#include "DatabaseError.h"

#include <QCoreApplication>

#include <algorithm>

namespace meshview {

namespace {

// A node of the open element being built at the end of the list stays when
// another element is removed, even when no complete element uses it (the
// open element is in no node's list yet).
bool usadoPeloAberto(const TElementos& elementos, int elemento, int v)
{
    if (elementos.empty() || elementos.back().fechado || elemento == int(elementos.size()))
        return false;
    const TElemento& aberto = elementos.back();
    for (int k = 0; k < aberto.numvertices; ++k)
        if (aberto.vertice[k] == v)
            return true;
    return false;
}

} // namespace

bool RemoveElemento(TNos& nos, TElementos& elementos, int elemento, TQuadTree* quadtree, bool& otimiza)
{
    const int ie = elemento - 1;
    if (ie < 0 || ie >= int(elementos.size()))
        return false;
    TElemento& e = elementos[size_t(ie)];
    if (e.indRegiao < 0)
        return false;
    const int nSlots = !e.fechado ? e.numvertices : e.numvertices == 4 ? 9 : 6;
    // Checked before anything changes, so that a refused removal leaves the arrays whole.
    for (int k = 0; k < nSlots; ++k)
        if (e.vertice[k] >= int(nos.size()))
            throw corvane::ComponentError(QCoreApplication::translate("Corvane", "Não foi possível salvar a malha."));
    otimiza = true;
    if (e.fechado && quadtree)
        quadtree->Remove(elemento);
    for (int k = 0; k < nSlots; ++k) {
        const int v = e.vertice[k];
        if (v < 0)
            continue;
        // The list loses the element in every case, so that taking the
        // removal back does not enter it twice.
        std::vector<int>& lista = nos[size_t(v)].elemento;
        lista.erase(std::remove(lista.begin(), lista.end(), ie), lista.end());
        if (lista.empty() && !usadoPeloAberto(elementos, elemento, v))
            nos[size_t(v)].indRegiao = -1;
    }
    e.indRegiao = -1;
    e.Selecionado = false;
    if (ie + 1 == int(elementos.size()) && !e.fechado)
        elementos.pop_back();
    return true;
}

} // namespace meshview
