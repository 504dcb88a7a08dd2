// The duct page of the hydrodynamic model window: the ducts as cards, the
// mouth node pairs of the selected duct, and the discharge calculator.
#pragma once

#include "PaginaEntradas.h"

class QLineEdit;
class QTableView;
class TDataSetModel;
class TEditNum;

class TPaginaDutos : public TPaginaEntradas {
public:
    explicit TPaginaDutos(TJanelaModelo& janela);

    void btnInsereDutoClick();
    void btnRemoveDutoClick();
    void btnInsereNosDutoClick();
    void btnRemoveNosDutoClick();
    // The calculator: the selected duct's discharge between the two levels.
    void reCalculaQ();

    QWidget* tabDutos = nullptr;
    QTableView* grdDuto = nullptr; // the cards: one column per duct
    TDataSetModel* vieDuto = nullptr;
    TGridZv* grdNosDuto = nullptr;
    TBitBtnZv *btnInsereDuto = nullptr, *btnRemoveDuto = nullptr;
    TBitBtnZv *btnInsereNosDuto = nullptr, *btnRemoveNosDuto = nullptr;
    TEditNum *txtNivelADuto = nullptr, *txtNivelBDuto = nullptr;
    QLineEdit* txtQDuto = nullptr;
    TADOQueryZv& sqlDuto;
    TADOQueryZv& sqlNosDuto;
};
