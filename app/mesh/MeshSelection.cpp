/*
 * Keeps a selection in two forms that must change together: the Selecionado flag on the node or
 * element and a list of numbers. The lists count from 1 and the arrays from 0, so index i stands
 * in a list as i + 1. Drawing is left to the caller.
 */
#include "MeshSelection.h"

#include "ElementGeometry.h"

namespace meshview {

namespace {

::TPoligono plano(const TPoligono& p)
{
    ::TPoligono q;
    // The leading :: names the global polygon type that PontoNoPoligono takes, apart from
    // meshview's own polygon of TPosicao points; only x and y carry over.
    q.reserve(p.size());
    for (const TPosicao& v : p)
        q.push_back({v.x, v.y});
    return q;
}

// Inserts the number at its place; false when it was already there.
bool insereOrdenado(TIntArray& lista, int numero)
{
    // On a miss `pos` is the place where the number belongs, so 5 goes into {2, 4, 9} at index 2
    // and the order holds.
    int pos = 0;
    if (BuscaBinaria(numero, lista, pos))
        return false;
    lista.insert(lista.begin() + pos, numero);
    return true;
}

} // namespace

bool CliqueAlternaNo(int tipoRegiao, bool selecaoPorClique, bool ferramentaSelNos, bool ferramentaFrontTerra,
                     int tipoNo)
{
    const bool regiaoNo = tipoRegiao == 0 || tipoRegiao == 5;
    const bool conta =
        (regiaoNo && (selecaoPorClique || ferramentaSelNos)) || (tipoRegiao == 0 && ferramentaFrontTerra);
    if (!conta)
        return false;
    // Asked before the land test, so with both tools on the node's kind does not matter.
    if (ferramentaSelNos)
        return true;
    return ferramentaFrontTerra && (tipoNo == 1 || tipoNo == 3);
}

bool AlternaNoSelecionado(TNos& nos, TIntArray& nosSelecionados, int no)
{
    // `pos` serves both branches: the entry to erase when found, the place to insert when not.
    int pos = 0;
    if (BuscaBinaria(no + 1, nosSelecionados, pos)) {
        nosSelecionados.erase(nosSelecionados.begin() + pos);
        nos[no].Selecionado = false;
        return false;
    }
    nosSelecionados.insert(nosSelecionados.begin() + pos, no + 1);
    nos[no].Selecionado = true;
    return true;
}

// Without Ctrl the old flags are cleared and their indices collected before the list is emptied:
// {3, 7} and a click on e = 4 return {2, 6} and leave {5}.
TIntArray SelecionaElementoClique(TElementos& elementos, TIntArray& ElemsSelecionados, int e, bool ctrl)
{
    TIntArray redesenhar;
    if (!ctrl || ElemsSelecionados.size() == 1) {
        for (int s : ElemsSelecionados) {
            elementos[s - 1].Selecionado = false;
            redesenhar.push_back(s - 1);
        }
        if (ctrl) // the one element stays selected
            elementos[ElemsSelecionados[0] - 1].Selecionado = true;
        else
            ElemsSelecionados.clear();
    }
    ElemsSelecionados.push_back(e + 1);
    elementos[e].Selecionado = true;
    return redesenhar;
}

TIntArray SelecionaNosPoligono(TNos& nos, const TPoligono& poligono, TIntArray& nosSelecionados, bool soFronteiraTerra)
{
    TIntArray novos;
    if (poligono.empty())
        return novos;
    const ::TPoligono p = plano(poligono);
    for (int i = 0; i < int(nos.size()); ++i) {
        TNo& no = nos[i];
        if (no.indRegiao < 0 || (soFronteiraTerra && no.tipo != 1 && no.tipo != 3))
            continue;
        // The point test must come first, because insereOrdenado changes the list. Its false for a
        // node already selected keeps that node out of the result.
        if (!PontoNoPoligono(p, no.x, no.y) || !insereOrdenado(nosSelecionados, i + 1))
            continue;
        no.Selecionado = true;
        novos.push_back(i);
    }
    return novos;
}

int SelecionaElementosPoligono(const TNos& nos, TElementos& elementos, const TPoligono& poligono,
                               TIntArray& ElemsSelecionados)
{
    if (poligono.empty())
        return 0;
    const ::TPoligono p = plano(poligono);
    int n = 0;
    for (int i = 0; i < int(elementos.size()); ++i) {
        TElemento& e = elementos[i];
        if (e.indRegiao < 0)
            continue;
        // The first corner outside ends the loop. Only corners are tested, so an edge may still
        // cross the border of a concave polygon.
        bool dentro = true;
        for (int j = 0; j < e.numvertices && dentro; ++j)
            dentro = PontoNoPoligono(p, nos[e.vertice[j]].x, nos[e.vertice[j]].y);
        if (dentro && insereOrdenado(ElemsSelecionados, i + 1)) {
            e.Selecionado = true;
            ++n;
        }
    }
    return n;
}

} // namespace meshview
