// Reading what the boundary values need from the project base: the model
// lists of a kind, the larger mesh and the smaller model's open-boundary nodes.
#pragma once

#include "ValoresFronteira.h"

class TADOConnectionZV;
class TADOQueryZv;

namespace corvane::convert {

// Opens `q` on the models of `tipo` in the study `estudoId`, by title.
void AbreModelosFronteira(TADOQueryZv& q, TADOConnectionZV& db, TipoModeloFronteira tipo, int estudoId);
std::vector<ModeloFronteira> LeModelosFronteira(TADOConnectionZV& db, TipoModeloFronteira tipo, int estudoId);
// The larger mesh `malId` of the project, its stored coordinates.
MalhaFronteira LeMalhaFronteira(int malId);
// The open-boundary nodes (land boundaries left out) by their position along the boundary.
std::vector<NoFronteira> LeNosFronteira(TADOConnectionZV& db, int mdhId, int malId);

} // namespace corvane::convert
