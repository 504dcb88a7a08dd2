// The boundary values window: the model kind, the larger and the smaller
// model and the file to write with the smaller model's open-boundary series.
#pragma once

#include "ValoresFronteira.h"
#include "formCorvane.h"

class TBitBtnZv;
class TButtonZv;
class TComboBoxZv;
class TEditZv;
class TRadioGroupZv;

class TfrmExtraiValFrontDeResult : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmExtraiValFrontDeResult(QWidget* owner = nullptr);

    // Fills both model lists with the models of the chosen kind.
    void AbreArquivos();
    void btnSalvaArquivoClick();
    void btnGeraArquivoClick();

    TRadioGroupZv* rgrModelo;
    TComboBoxZv* cmbModeloMaior;
    TComboBoxZv* cmbModeloMenor;
    TEditZv* txtNomeArquivoFronteira;
    TBitBtnZv* btnSalvaArquivo;
    TButtonZv* btnGeraArquivo;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    corvane::convert::TipoModeloFronteira tipo() const;
    std::vector<corvane::convert::ModeloFronteira> modelos_;
};
