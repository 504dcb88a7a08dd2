// Selection of the mesh view's nodes and elements as list operations: a
// click toggles a node, a click picks an element, a closed polygon adds the
// nodes inside it or the elements whose corners all lie inside. The lists
// hold 1-based numbers, ascending, without duplicates.
#pragma once

#include "Contornos.h"
#include "SharedRoutines.h"
#include "quadtree.h"

namespace meshview {

// Whether a click on a map region of `tipoRegiao` (0 node, 5 generated node)
// toggles node `tipoNo`: with click selection on (`selecionaNos` = 4) or the
// node tool any node; with the land-boundary tool only land nodes (1, 3) of
// kind 0.
bool CliqueAlternaNo(int tipoRegiao, bool selecaoPorClique, bool ferramentaSelNos, bool ferramentaFrontTerra,
                     int tipoNo);

// Toggles node `no` (0-based) in the list; true when it is selected now.
// The caller draws it red, or again in the colour of its boundary kind.
bool AlternaNoSelecionado(TNos& nos, TIntArray& nosSelecionados, int no);

// The click on element `e` (0-based) of the element tool: without Ctrl the
// selection is replaced; with Ctrl it is added to. Returns the elements the
// caller redraws unselected (the previous selection when it was dropped).
TIntArray SelecionaElementoClique(TElementos& elementos, TIntArray& ElemsSelecionados, int e, bool ctrl);

// Adds every live node inside the polygon not yet selected (only land
// nodes, types 1 and 3, when `soFronteiraTerra`); returns the nodes added
// (0-based), for the caller to draw red.
TIntArray SelecionaNosPoligono(TNos& nos, const TPoligono& poligono, TIntArray& nosSelecionados, bool soFronteiraTerra);

// Adds every live element whose corners all lie inside the polygon and is
// not yet selected; returns how many were added.
int SelecionaElementosPoligono(const TNos& nos, TElementos& elementos, const TPoligono& poligono,
                               TIntArray& ElemsSelecionados);

} // namespace meshview
