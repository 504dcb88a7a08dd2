// The two vector time-series map buttons of the 2DH results tab (`tab2d`):
// `btnMapaVetores2D` in the station graph group `grpPerfil` (the station
// selected in its grid) and `btnVeMapaSerieNodal` in the nodal series group
// (the node typed in `cmbNoNodal`). Each shows the vector-series dialog and,
// when it is accepted, calls the map routine.
#pragma once

#include "PaginaModelo.h"

#include <functional>

class TBitBtnZv;

class TPaginaSerieVetores2D : public TPaginaModelo {
public:
    explicit TPaginaSerieVetores2D(TJanelaModelo& janela);

    TBitBtnZv *btnMapaVetores2D = nullptr, *btnVeMapaSerieNodal = nullptr;

    // The vector time-series dialog (true when accepted) and the map routine;
    // the window binds them, tests replace them.
    std::function<bool()> mostraMapaVetores;
    std::function<void(int no, int estacaoVento, int vento)> GeraSerieVetores;
    std::function<int()> totalNos; // nodes of the model's mesh

    void btnMapaVetores2DClick();
    // The node of `cmbNoNodal`: empty or above the mesh's node count refused
    // with the combo focused; then the dialog and the node's map.
    void btnVeMapaSerieNodalClick();
};
