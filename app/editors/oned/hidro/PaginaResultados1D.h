// The "&Resultados" page of the 1D hydrodynamic window: the stations of the
// model, the intervals of the spatial results and of the station series, and
// the list of the stored result times with the result output buttons.
#pragma once

#include "PaginaEntradas.h"

class QTableView;
class TGridZv;

class TPaginaResultados1D : public TPaginaEntradas {
public:
    explicit TPaginaResultados1D(TJanelaModelo& janela);

    void bloqueio(bool editavel) override;

    TADOQueryZv& sqlEstacao;
    TGridZv* grdEstacao = nullptr;
    QTableView* vieResultados = nullptr;
    TBitBtnZv* btnTabelaResultados = nullptr;
};
