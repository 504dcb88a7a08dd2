// The rebuild window's models and stations read from the project database,
// and the program's services of the rebuild (mesh loader, position weights,
// station layouts).
#pragma once

#include <functional>

#include "CarregadorMalha.h"
#include "TfrmResconstroiResultTemporais.h"

// The mesh loader of the mesh subsystem, handed in by the program body:
// (mesh id, var cached id, var elements, var x, var y, var depth, var roughness).
using TCarregaMalhaSimples =
    std::function<void(int malid, int& cacheId, std::vector<int32_t>& elementos, std::vector<double>& x,
                       std::vector<double>& y, std::vector<double>& h, std::vector<double>& rh)>;
void DefineCarregaMalhaSimples(TCarregaMalhaSimples carrega);
const TCarregaMalhaSimples& CarregaMalhaSimplesDoPrograma();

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
