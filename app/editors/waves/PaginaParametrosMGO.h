// The parameters page of the wave-generation window: the mesh, the times,
// the wind duration, the result interval, the fetch step, the restricted
// fetch at the open boundary, the mean level, the viscosity, the filter
// passes, the margin and the results sub-folder of the model record.
#pragma once

#include "PaginaEntradas.h"

class QCheckBox;
class TDBEditZv;
class TDBLookupComboBoxZv;

class TPaginaParametrosMGO : public TPaginaEntradas {
public:
    explicit TPaginaParametrosMGO(TJanelaModelo& janela);

    void abre() override;
    void fecha() override;
    void registroAtual() override;
    void antesDeGravar() override;

    // The meshes of the active study.
    TADOQueryZv sqlMalhas;
    TDBLookupComboBoxZv* cmbMalha = nullptr;
    TDBEditZv *txtTempoInicial = nullptr, *txtTempoFinal = nullptr, *txtDuracaoVento = nullptr,
              *txtIntervaloResultado = nullptr, *txtDeltaPista = nullptr, *txtNivelMedio = nullptr,
              *txtViscosidade = nullptr, *txtFiltro = nullptr, *txtFolga = nullptr, *txtSubDiretorio = nullptr;
    QCheckBox* chkPistaRestrita = nullptr;
};

std::unique_ptr<TPaginaModelo> CriaPaginaParametrosMGO(TJanelaModelo& janela);
