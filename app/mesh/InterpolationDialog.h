// "Interpola": the depth or roughness of the mesh's nodes from a point cloud
// gridded by the map program, or from the user's grid, with the shift of a
// cloud that lies in another frame.
#pragma once

#include "DepthInterpolation.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>

class TfrmMalha;

class TdlgInterpolar : public QObject {
    Q_OBJECT
public:
    TdlgInterpolar(TfrmMalha* janela, QWidget* botoes);

    void btnInterpolarClick();
    void btnAbreArquivoNuvemClick();
    // The cloud's columns and the grid it suggests (the dialog's handlers).
    void PreencheColunasNuvem();
    void AjustaGeometriaNuvem();
    void chkComTitulosClick();
    void rgrGerarGridClick();
    void redimensiona(QObject* caixa);
    void btnAceitaInterpolacaoClick();
    bool btnAceitaTransladarNuvemClick();
    // Reads the cloud file named (what the file dialog hands over).
    void abreNuvem(const QString& arquivo);

    TBitBtnZv* btnInterpolar;
    TDialogZv* dlgInterpolar;
    TRadioButtonZv *rgrGerarGrid, *rgrUtilizarGrid;
    QGroupBox *grpGerarGrid, *grpColunas, *grpGeometria, *grpUtilizarGrid;
    TEditZv *txtArquivoNuvem, *txtArquivoGrid;
    TBitBtnZv *btnAbreArquivoNuvem, *btnAbreArquivoGrid, *btnAceitaInterpolacao, *btnCancelaInterpolacao;
    QComboBox *cmbMetodo, *cmbCoordenadaX, *cmbCoordenadaY, *cmbPropriedade;
    TCheckBoxZv* chkComTitulos;
    TEditNumKqz *txtMinimoX, *txtMaximoX, *txtEspacamentoX, *txtSubDivisoesX;
    TEditNumKqz *txtMinimoY, *txtMaximoY, *txtEspacamentoY, *txtSubDivisoesY;
    TRadioGroupZv* rgrPropriedade;
    QLabel* lblEstado;
    TDialogZv* dlgTransladaNuvem;
    TEditNumKqz *txtorigemx, *txtOrigemY;
    TBitBtnZv *btnAceitaTransladarNuvem, *btnCancelaTransladarNuvem;
    TNuvemPontos nuvem;

private:
    void buildDialog();
    void buildGeometry();
    void buildShiftDialog();
    // The steps of the interpolation once the dialog is accepted.
    bool preparaNuvem(TParamInterpolacao& p, const struct TLimitesMalha& malha);
    void grava(TParamInterpolacao& p);
    TfrmMalha* janela_;
    bool notNow = false;
};
