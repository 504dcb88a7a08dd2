// The structures page of the hydrodynamic model window: bottom structures
// on single nodes, surface structures with their vertices (the value column
// follows the type) and their movement, the bottom import, the movement
// import and the polygon editing in the mesh view.
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QGroupBox;
class QTabWidget;
class TEstruturasFlutuantes;

class TPaginaEstruturas : public TPaginaEntradas {
public:
    explicit TPaginaEstruturas(TJanelaModelo& janela);

    void btnInsereEstruturaClick();
    void btnRemoveEstruturaClick();
    void btnImportaEstruturaClick();
    void btnInsereEstruturaSuperficieClick();
    void btnRemoveEstruturaSuperficieClick();
    void btnIncluiMovimentoEstruturaClick();
    void btnRemoveMovimentoEstSupClick();
    void btnImportaMovimentoEstruturaClick();
    void btnSelecionaNosFundoClick();
    // srcEstruturaSuperficieDataChange: the movement group, the vertex layout.
    void apresenta();

    QTabWidget* bokEstrutura = nullptr;
    QWidget *tabEstruturaFundo = nullptr, *tabEstruturaSuperficie = nullptr;
    TGridZv *grdEstrutura = nullptr, *grdEstruturaSuperficie = nullptr, *grdGeomEstrutSup = nullptr,
            *grdMovimentoEstSup = nullptr;
    TBitBtnZv *btnInsereEstrutura = nullptr, *btnRemoveEstrutura = nullptr, *btnImportaEstrutura = nullptr;
    TBitBtnZv *btnInsereEstruturaSuperficie = nullptr, *btnRemoveEstruturaSuperficie = nullptr,
              *btnSelecionaNosFundo = nullptr;
    TBitBtnZv *btnIncluiMovimentoEstrutura = nullptr, *btnRemoveMovimentoEstSup = nullptr,
              *btnImportaMovimentoEstrutura = nullptr;
    QGroupBox* grpMovimento = nullptr;
    TADOQueryZv& sqlEstruturas;
    TADOQueryZv& sqlEstruturaSuperficie;
    TADOQueryZv& sqlGeomEstrutSup;
    TADOQueryZv& sqlMovimentoEstSup;

private:
    void montaFundo();
    void montaSuperficie();
    void reabreSuperficie();
};
