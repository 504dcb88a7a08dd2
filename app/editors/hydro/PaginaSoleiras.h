// The sill page of the hydrodynamic model window: the sills, the node pairs
// of the selected sill, the search of the sill that uses a node, and the
// specific-discharge calculator.
#pragma once

#include "PaginaEntradas.h"

class QLineEdit;
class TEditNum;

class TPaginaSoleiras : public TPaginaEntradas {
public:
    explicit TPaginaSoleiras(TJanelaModelo& janela);

    void btnInsereSoleiraClick();
    void btnRemoveSoleiraClick();
    void btnInsereNosSoleiraClick();
    void btnRemoveNosSoleiraClick();
    void btnBuscaNoSoleiraClick();
    void reCalculaVazaoSoleira();

    QWidget* tabSoleiras = nullptr;
    TGridZv* grdSoleira = nullptr;
    TGridZv* grdNosSoleira = nullptr;
    TBitBtnZv *btnInsereSoleira = nullptr, *btnRemoveSoleira = nullptr;
    TBitBtnZv *btnInsereNosSoleira = nullptr, *btnRemoveNosSoleira = nullptr, *btnBuscaNoSoleira = nullptr;
    TEditNum *txtBuscaNoSoleira = nullptr, *txtNivelASoleira = nullptr, *txtNivelBSoleira = nullptr;
    QLineEdit* txtVazaoSoleira = nullptr;
    TADOQueryZv& sqlSoleira;
    TADOQueryZv& sqlNosSoleira;
};
