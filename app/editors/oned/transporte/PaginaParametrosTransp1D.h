// Page "&Parâmetros" of the 1D transport window: the simulation times, the
// result intervals, the result sub-folder and the mesh of the model.
#pragma once

#include "PaginaModelo.h"

#include <functional>

class TDBEditZv;
class TBitBtnZv;
class TDBCheckBoxZv;
class TDBLookupComboBoxZv;
class TADOQueryZv;

class TPaginaParametrosTransp1D : public TPaginaModelo {
public:
    explicit TPaginaParametrosTransp1D(TJanelaModelo& j);

    TDBEditZv* txtTempoInicial = nullptr;
    TDBEditZv* txtTempoFinal = nullptr;
    TDBEditZv* txtPassoTempo = nullptr;
    TDBEditZv* txtIntEspacial = nullptr;
    TDBEditZv* txtIntTemporal = nullptr;
    TDBEditZv* txtsubDiretorio = nullptr;
    TBitBtnZv* btnEditaMalha = nullptr;
    // The 1D hydrodynamic model among those of the record's mesh, and the
    // repetition of a cycle of its results.
    TDBLookupComboBoxZv* cmbMDHID = nullptr;
    TDBCheckBoxZv* chkCiclo = nullptr;
    TADOQueryZv& sqlKelvra;
    // "Altera a malha": the window's mesh dialog.
    std::function<void()> editaMalha;
};
