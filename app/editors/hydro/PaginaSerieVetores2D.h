// The two vector time-series map buttons of the 2DH results tab (`tab2d`):
// `btnMapaVetores2D` in the station graph group `grpPerfil` (the station
// selected in its grid) and `btnVeMapaSerieNodal` in the nodal series group
// (the node typed in `cmbNoNodal`). Each shows the vector-series dialog and,
// when it is accepted, calls the map routine.
#pragma once

#include "MapaSerieVetores.h"
#include "PaginaModelo.h"

#include <memory>

class QComboBox;
class TBitBtnZv;

class TPaginaSerieVetores2D : public TPaginaModelo {
public:
    explicit TPaginaSerieVetores2D(TJanelaModelo& janela);

    TBitBtnZv *btnMapaVetores2D = nullptr, *btnVeMapaSerieNodal = nullptr;

    // The vector time-series dialog and map routine; the window binds it,
    // tests replace it.
    std::shared_ptr<TMapaSerieVetores> vetores;
    // The nodal series page's 2DH node combo; linked by the window.
    QComboBox* noNodal = nullptr;

    void btnMapaVetores2DClick();
    // The node of `cmbNoNodal`: empty or above the mesh's node count refused
    // with the combo focused; then the dialog and the node's map.
    void btnVeMapaSerieNodalClick();
};
