// The boundary values window: the model kind, the larger and the smaller
// model and the file to write with the smaller model's open-boundary series.
#pragma once

#include "TADOQueryZv.h"
#include "ValoresFronteira.h"
#include "formCorvane.h"

#include <optional>

class TBitBtnZv;
class TButtonZv;
class TDataSource;
class TEditZv;
class TLookupComboBoxZv;
class TRadioGroupZv;

class TfrmExtraiValFrontDeResult : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmExtraiValFrontDeResult(QWidget* owner = nullptr);
    ~TfrmExtraiValFrontDeResult() override;

    // Fills both model lists with the models of the chosen kind.
    void AbreArquivos();
    void btnSalvaArquivoClick();
    void btnGeraArquivoClick();

    TRadioGroupZv* rgrModelo;
    TLookupComboBoxZv* cmbModeloMaior;
    TLookupComboBoxZv* cmbModeloMenor;
    TEditZv* txtNomeArquivoFronteira;
    TBitBtnZv* btnSalvaArquivo;
    TButtonZv* btnGeraArquivo;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    corvane::convert::TipoModeloFronteira tipo() const;
    // The model chosen in `combo` (none when nothing is chosen).
    std::optional<corvane::convert::ModeloFronteira> escolhido(const TLookupComboBoxZv* combo) const;

    // The models of the chosen kind: one list per combo, and their data.
    TADOQueryZv sqlModMaior_, sqlModMenor_;
    TDataSource* srcModMaior_ = nullptr;
    TDataSource* srcModMenor_ = nullptr;
    std::vector<corvane::convert::ModeloFronteira> modelos_;
};
