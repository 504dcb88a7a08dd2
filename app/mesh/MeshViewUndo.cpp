// The undo list of the mesh view's editing.
#include "MeshViewUndo.h"

#include "MeshViewData.h"

namespace meshview {

// Keeps a plain pointer that undoing dereferences unchecked, so the view data must exist for as
// long as the list is used.
TUndo::TUndo(TDadosVisualizaMalha* frmVisualiza)
{
    Limpa();
    formulario = frmVisualiza;
}

void TUndo::Limpa()
{
    Op.clear();
    Obj.clear();
    posAntNo.clear();
    qtd = 0;
}

// The base of the other two overloads: Op, Obj and qtd grow together, and the newest operation is
// at index qtd - 1.
void TUndo::Insere(TOperacoes Operacao, int32_t objeto)
{
    Op.push_back(Operacao);
    Obj.push_back(objeto);
    ++qtd;
}

// x and y are the position to return to. The resize pads posAntNo for earlier entries that had
// none, so it shares its index with Op: a move recorded third is stored at index 2.
void TUndo::Insere(TOperacoes Operacao, int32_t objeto, double x, double y)
{
    Insere(Operacao, objeto);
    posAntNo.resize(qtd);
    posAntNo.back() = {x, y};
}

void TUndo::Insere(TOperacoes Operacao, int32_t objeto1, int32_t objeto2)
{
    Insere(Operacao, objeto1);
    obj2.resize(qtd);
    obj2.back() = objeto2;
}

// Drops the newest entry without undoing it. The min keeps the two optional lists from growing
// when they are shorter than qtd.
void TUndo::ApagaUltimo()
{
    if (qtd <= 0)
        return;
    --qtd;
    Op.resize(qtd);
    Obj.resize(qtd);
    obj2.resize(std::min<size_t>(obj2.size(), qtd));
    posAntNo.resize(std::min<size_t>(posAntNo.size(), qtd));
}

void TUndo::Desfaz()
{
    if (qtd <= 0)
        return;
    desfazUm();
    formulario->ElemsSelecionados.clear();
    // The lists are cut after the undo because desfazUm reads them and may lower qtd by more than
    // one.
    Op.resize(qtd);
    Obj.resize(qtd);
    posAntNo.resize(std::min<size_t>(posAntNo.size(), qtd));
}

void TUndo::desfazUm()
{
    if (qtd <= 0)
        return;
    // Lowered first, so qtd is the index of the entry being undone and a nested call continues
    // with the one before it. An entry that fails a range check below is still used up.
    --qtd;
    const TOperacoes op = Op[qtd];
    const int32_t a = Obj[qtd];
    // obj2 reaches only as far as the last operation that had a second object, so it can be
    // shorter than Op.
    const int32_t b = qtd < static_cast<int32_t>(obj2.size()) ? obj2[qtd] : 0;
    TDadosVisualizaMalha& f = *formulario;
    switch (op) {
    case TOperacoes::ApagaElemento: {
        if (a < 1 || a > static_cast<int32_t>(f.Elementos.size()))
            return;
        TElemento& el = f.Elementos[a - 1];
        el.indRegiao = 1;
        el.Selecionado = false;
        el.fechado = false;
        const int nSlots = el.numvertices == 4 ? 9 : 6;
        // The nodes are made live along with the element, since they may have been deleted too;
        // slots without a valid index are passed over.
        for (int k = 0; k < nSlots; ++k)
            if (el.vertice[k] >= 0 && el.vertice[k] < static_cast<int>(f.NosM.size()))
                f.NosM[el.vertice[k]].indRegiao = 1;
        f.FechaElemento(a, false);
        break;
    }
    case TOperacoes::CriaElemento:
        f.RemoveElemento(a, false);
        f.RedesenhaTudo();
        break;
    case TOperacoes::FezMalha:
        // The range includes both ends: 5 and 8 remove elements 5 to 8, followed by a single
        // redraw.
        for (int32_t k = a; k <= b; ++k)
            f.RemoveElemento(k, false);
        f.RedesenhaTudo();
        break;
    case TOperacoes::AlterouPosicaoNO: {
        const int no = a - 1;
        if (no < 0 || no >= static_cast<int>(f.NosM.size()) || qtd >= static_cast<int32_t>(posAntNo.size()))
            return;
        // The elements around the node leave the spatial index while it moves.
        const std::vector<int> ao = f.NosM[no].elemento;
        // Node lists hold zero-based elements while the index takes 1-based numbers, hence g + 1.
        if (f.quadtree)
            for (int g : ao)
                f.quadtree->Remove(g + 1);
        f.NosM[no].x = posAntNo[qtd].x;
        f.NosM[no].y = posAntNo[qtd].y;
        f.moveuObj = false;
        f.AjustaNosIntermediarios(no);
        // Insertion waits until the mid-side nodes have been adjusted, so that the elements are
        // indexed with their final geometry.
        if (f.quadtree)
            for (int g : ao)
                f.quadtree->Insere(g + 1);
        f.RedesenhaTudo();
        break;
    }
    case TOperacoes::JuntaNO:
    case TOperacoes::JuntaNOCont: {
        // The elements the join changed leave the spatial index with the
        // geometry they were indexed with and come back with their old one.
        const std::vector<int> ao =
            a >= 1 && a <= static_cast<int32_t>(f.NosM.size()) ? f.NosM[a - 1].elemento : std::vector<int>{};
        // Walks the copy taken before the split, so both passes go through the same elements even
        // if the node's own list changes in between. Open or deleted elements are passed over.
        auto reindexa = [&](bool insere) {
            if (f.quadtree)
                for (int g : ao)
                    if (g >= 0 && g < static_cast<int>(f.Elementos.size()) && f.Elementos[g].fechado &&
                        f.Elementos[g].indRegiao >= 0) {
                        if (insere)
                            f.quadtree->Insere(g + 1);
                        else
                            f.quadtree->Remove(g + 1);
                    }
        };
        reindexa(false);
        f.DesfazUniaoEntreElementos(a - 1, b - 1);
        reindexa(true);
        // A continued join also undoes the entry before it, and so on down the chain: JuntaNO
        // followed by two JuntaNOCont is undone in one step, lowering qtd by 3.
        if (op == TOperacoes::JuntaNOCont)
            desfazUm();
        f.RedesenhaTudo();
        break;
    }
    }
}

} // namespace meshview
