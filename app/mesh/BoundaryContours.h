// The boundary contours of a mesh from its connectivity: element sides that
// no other element shares, chained into closed contours and stored as
// CONTORNO rows with their FRONTEIRA rows (all land boundary, "TE").
#pragma once

#include "SharedRoutines.h"

#include <functional>

// Contour list: position 0 unused, position 1 the number of contours C, then
// per contour its point count n followed by n node numbers (the first
// repeated at the end).
//
// Finds the boundary sides of the nElem elements of `nod` (11-column layout
// of the mesh loader) in element and side order and chains them; each
// contour runs in the direction of its first side, so along contours of
// counter-clockwise elements the domain lies on the left. False when the
// sides do not close into contours ("Erro na conectividade da malha."); the
// list then holds what was chained.
bool MontaContornos(int nElem, const TIntArray& nod, TIntArray& contornos);

// Progress of a long write: (position, maximum).
using TProgressoContornos = std::function<void(int, int)>;

// Writes the contours of the list (`ultimo` = its last position) of mesh
// `malid` in one transaction: the contour holding the smallest x of its
// points is "EX" "Margens", the others "IM" "Ilha-001", "Ilha-002", ... in
// list order; one FRONTEIRA row "TE" per point but the closing one, FROPOSICAO
// 1..n. `x` holds the x of every node (index number - 1). A node number below
// 1 or beyond `x` raises "Erro na malha" and writes nothing.
void GravaContornos(int malid, const TIntArray& contornos, int ultimo, const TRealArray& x,
                    const TProgressoContornos& progresso = {});
// As above with the node x read from the mesh's [NO] rows.
void GravaContornos(int malid, const TIntArray& contornos, int ultimo, const TProgressoContornos& progresso = {});
