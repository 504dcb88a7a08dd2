// An absorption group's nodes as chosen in the mesh view: the new selection
// applied against the old composition, and the nodes of other groups moved
// into this one on request. One transaction each, bound values.
#pragma once

#include "NosAbsorcao.h"

#include <vector>

// Inserts the nodes of `novos` missing from `antigos` (coefficient empty)
// and deletes those of `antigos` missing from `novos`; an empty selection
// empties the group. Returns the nodes not inserted because another group
// of the model holds them, ascending.
std::vector<int> AplicaSelecaoAbsorcao(TADOConnectionZV& conexao, const TGrupoAbsorcaoModelo& g,
                                       const std::vector<int>& antigos, const std::vector<int>& novos);

// Moves the model's nodes `nos` (held by other groups) into group g.
void MoveNosAbsorcao(TADOConnectionZV& conexao, const TGrupoAbsorcaoModelo& g, const std::vector<int>& nos);
