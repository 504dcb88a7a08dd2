// The station merge window: the model kind, the main model with its
// stations to merge, the secondary model and the interval to replace.
#pragma once

#include "CombinaEstacoes.h"
#include "FormZv.h"
#include "TADOQueryZv.h"

#include <memory>
#include <optional>

class TBitBtnZv;
class TComboBoxcxZv;
class TcxCheckComboBox;
class TDataSource;
class TLookupComboBoxZv;
class TRadioGroupZv;

class TfrmCombinaResultadoEstacoes : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmCombinaResultadoEstacoes(QWidget* owner = nullptr);
    ~TfrmCombinaResultadoEstacoes() override;

    // Reloads both model lists for the chosen kind (and the stations).
    void rgrTipoDoModeloClick();
    // Lists the stations of the chosen main model, each with a tick box.
    void srcModeloDataChange();
    // Lists the secondary model's output times.
    void cmbModeloSecundarioPropertiesChange();
    void btnRefazResultTemporalClick();

    // The merge as the window's choices give it.
    corvane::convert::PedidoCombinacao pedido() const;

    TRadioGroupZv* rgrTipoDoModelo;
    TLookupComboBoxZv* cmbModeloPrincipal;
    TcxCheckComboBox* cmbEstacoes;
    TLookupComboBoxZv* cmbModeloSecundario;
    TComboBoxcxZv* cmbTempoInicial;
    TComboBoxcxZv* cmbTempoFinal;
    TBitBtnZv* btnRefazResultTemporal;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    corvane::convert::TipoModeloCombinacao tipo() const;
    // The model chosen in `combo`, from its list (none when nothing is chosen).
    static std::optional<corvane::convert::ModeloCombinacao> escolhido(const TLookupComboBoxZv* combo,
                                                                       const TADOQueryZv& lista);

    // The models of the chosen kind, one list per combo.
    TADOQueryZv sqlModelo_, sqlModeloSecundario_;
    TDataSource* srcModelo_ = nullptr;
    TDataSource* srcModeloSecundario_ = nullptr;
    std::vector<corvane::convert::EstacaoCombinacao> estacoes_;
};
