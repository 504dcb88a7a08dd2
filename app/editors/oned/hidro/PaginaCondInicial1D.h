// The "Condições Iniciais" page of the 1D hydrodynamic window: the level and
// the velocity or discharge of every section of the mesh at the initial
// instant, the choice between velocity and discharge, and the import of the
// values from a stored result.
#pragma once

#include "PaginaEntradas.h"

class TDBRadioGroupZv;
class TGridZv;

class TPaginaCondInicial1D : public TPaginaEntradas {
public:
    explicit TPaginaCondInicial1D(TJanelaModelo& janela);

    TADOQueryZv& sqlCondInicial;
    TGridZv* grdCondInicial = nullptr;
    TDBRadioGroupZv* rgrTipoValorCI = nullptr;
    TBitBtnZv* btnImportaResultado = nullptr;
};
