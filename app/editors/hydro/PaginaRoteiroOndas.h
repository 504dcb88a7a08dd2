// The wave propagation page of the waves page (`tabSwelkin`): the script of
// propagation models (`tabRoteiro`: table with its time unit, import with
// the association of the titles read, the wave parameter graph) and the
// value-transfer and filter settings of the coupled nodes
// (`tabNosAcoplados`); and the switch of wave effects, on `tabOndas` above
// the wave model pages it opens.
#pragma once

#include "PaginaEntradas.h"
#include "RoteiroOndas.h"

#include <functional>
#include <memory>

class QRadioButton;
class TCheckBoxZv;
class TDBEditZv;
class TGroupBoxZv;

class TPaginaRoteiroOndas;

// The two dialogs of the wave-script page: the page's own by default; tests
// override what they answer themselves.
class TDialogosRoteiroOndas {
public:
    virtual ~TDialogosRoteiroOndas() = default;
    // dlgImportaRoteiro: the user picks a model per title; false when
    // cancelled. The accept button refuses a title without a model.
    virtual bool associaModelos(TPaginaRoteiroOndas& pagina, TRoteiroLido& roteiro);
    // dlgDesenhaSerieTemporalOnda: false when cancelled or a check failed.
    virtual bool pedeParametros(TPaginaRoteiroOndas& pagina, TDialogoParametrosOnda& d);
};

class TPaginaRoteiroOndas : public TPaginaEntradas {
public:
    explicit TPaginaRoteiroOndas(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;

    void btnInsereModeloPropagOndaClick();
    void btnRemoveSwelkinClick();
    void btnImportaRoteiroClick();
    void btnSerieTemporalParamOndaClick();
    // The time column follows the checked unit: 0 seconds, 1 days, 2 date,
    // 3 hours (the buttons' order); editable only in seconds.
    void rgrTempoRoteiroMPOClick(int unidade);
    int unidadeTempo() const { return unidade_; }
    void chkComFiltroMPOClick();

    // The two dialogs (tests replace them).
    std::shared_ptr<TDialogosRoteiroOndas> dialogos = std::make_shared<TDialogosRoteiroOndas>();
    // The program's dialogs behind them.
    bool dialogoAssociacao(TRoteiroLido& r);
    bool dialogoParametros(TDialogoParametrosOnda& d);
    // The program's dialogs behind them.

    TADOQueryZv& sqlSwelkinAcoplados;
    TADOQueryZv& sqlModeloPropagacaoOndas;

    TCheckBoxZv *chkInluiEfeitoOndas = nullptr, *chkComFiltroMPO = nullptr;
    TGridZv* grdModeloPropagOndas = nullptr;
    TBitBtnZv *btnInsereModeloPropagOnda = nullptr, *btnRemoveSwelkin = nullptr, *btnImportaRoteiro = nullptr,
              *btnSerieTemporalParamOnda = nullptr;
    QRadioButton* rgrTempo[4] = {};
    TGroupBoxZv *grpFiltroMPO = nullptr, *grpTipoTempoRoteiroMPO = nullptr;
    class TDBRadioGroupZv* rgrTipoTransferenciaValores = nullptr;

private:
    void criaRoteiro(QWidget* tab);
    void criaTransferencia(QWidget* tab);
    void niveis();
    int unidade_ = 0;
};
