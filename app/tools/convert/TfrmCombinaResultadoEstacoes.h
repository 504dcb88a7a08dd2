// The station merge window: the model kind, the main model with its
// stations to merge, the secondary model and the interval to replace.
#pragma once

#include "CombinaEstacoes.h"
#include "FormZv.h"

class QListWidget;
class TBitBtnZv;
class TComboBoxcxZv;
class TComboBoxZv;
class TRadioGroupZv;

class TfrmCombinaResultadoEstacoes : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmCombinaResultadoEstacoes(QWidget* owner = nullptr);

    // Reloads both model lists for the chosen kind (and the stations).
    void rgrTipoDoModeloClick();
    // Lists the stations of the main model, each with a tick box.
    void srcModeloDataChange();
    // Lists the secondary model's output times.
    void cmbModeloSecundarioPropertiesChange();
    void btnRefazResultTemporalClick();

    // The merge as the window's choices give it.
    corvane::convert::PedidoCombinacao pedido() const;

    TRadioGroupZv* rgrTipoDoModelo;
    TComboBoxZv* cmbModeloPrincipal;
    QListWidget* cmbEstacoes;
    TComboBoxZv* cmbModeloSecundario;
    TComboBoxcxZv* cmbTempoInicial;
    TComboBoxcxZv* cmbTempoFinal;
    TBitBtnZv* btnRefazResultTemporal;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    corvane::convert::TipoModeloCombinacao tipo() const;

    std::vector<corvane::convert::ModeloCombinacao> modelos_;
    std::vector<corvane::convert::EstacaoCombinacao> estacoes_;
};
