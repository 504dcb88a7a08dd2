// Reading the models of a kind and their stations from the project base for
// the station merge.
#pragma once

#include "CombinaEstacoes.h"

class TADOConnectionZV;
class TADOQueryZv;

namespace corvane::convert {

// The model of row `linha` of a query over SqlModelos.
ModeloCombinacao ModeloDaLinha(const TADOQueryZv& q, int linha);

// The models of `tipo` in the study `estudoId`, by title.
std::vector<ModeloCombinacao> LeModelos(TADOConnectionZV& db, TipoModeloCombinacao tipo, int estudoId);
// The stations of the model `id`, by name.
std::vector<EstacaoCombinacao> LeEstacoes(TADOConnectionZV& db, TipoModeloCombinacao tipo, int id);

} // namespace corvane::convert
