// The rebuild window's models and stations read from the project database,
// and the program's services of the rebuild (mesh, position weights,
// station layouts).
#pragma once

#include <functional>

#include "TfrmResconstroiResultTemporais.h"

// The non-cohesive sediment model's data for a rebuild (model id, start, end), and
// the station layout it gives; handed in by the program body.
struct TModeloSedimentoReconstrucao {
    std::function<TSedimentoReconstrucao(int msdid, double t0, double tFim)> cria;
    std::function<void(corvane::ClientDataSet&, int msdid, const TSedimentoReconstrucao&)> layout;
};
void DefineModeloSedimentoReconstrucao(TModeloSedimentoReconstrucao m);

// The window's queries on the project database (text as the window keeps it).
QString SqlModelosReconstrucao(int tipo);
QString SqlEstacoesReconstrucao(int tipo);

TFonteReconstrucao FonteReconstrucaoBaseDeDados();
