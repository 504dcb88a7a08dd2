// The regions page of the particle window: the model's initial regions, the
// region dialog, the copy of a region, its decay group, its elements (chosen
// on the mesh view, with the elements shared with other regions) or its
// explicit particle positions, and the imports.
#pragma once

#include "DadosDriftan.h"
#include "ItensDriftan.h"
#include "ServicosDriftan.h"

class QRadioButton;
class QStackedWidget;

class TPaginaRegioesML : public TPaginaItensML {
public:
    TPaginaRegioesML(TJanelaModelo& janela, TServicosDriftan& servicos);

    void abre() override;
    void registroAtual() override;

    void btnInsereRegiaoClick() { editaRegiao(ModoDialogo::Insere); }
    void btnEditaRegiaoClick() { editaRegiao(ModoDialogo::Edita); }
    void btnMostraRegiaoClick() { editaRegiao(ModoDialogo::Mostra); }
    void btnRemoveRegiaoClick();
    void btnCopiaRegiaoClick();
    void btnImportaRegiaoClick();
    void btnImportaDecaimentoRegiaoClick();
    void btnImportaParticulasClick();
    // "Seleciona a região": the elements chosen on the mesh view.
    void btnSelecionaRegiaoClick();
    void habilita();
    void mostraDistribuicao();

    TADOQueryZv& tblRegiao;
    TADOQueryZv& tblDecaimentoRegiao;
    TADOQueryZv& sqlComposicaoRegiao;
    TADOQueryZv& sqlCompCondInicial;
    TGridZv *grdRegiao = nullptr, *grdComposicao = nullptr, *grdPosicoes = nullptr;
    TBitBtnZv *btnInsereRegiao = nullptr, *btnEditaRegiao = nullptr, *btnMostraRegiao = nullptr,
              *btnRemoveRegiao = nullptr, *btnImportaRegiao = nullptr, *btnCopiaRegiao = nullptr,
              *btnSelecionaRegiao = nullptr, *btnInsereComposicaoRegiao = nullptr, *btnRemoveComposicaoRegiao = nullptr,
              *btnInsereParticulaNaRegiao = nullptr, *btnRemoveParticulaDaRegiao = nullptr,
              *btnImportaParticulasNaRegiao = nullptr;
    TGrupoDecaimento decaimento;
    TDBRadioGroupZv* rgrTipoDistribuicaoParticula = nullptr;
    QStackedWidget* bokDistribuicao = nullptr;
    QWidget *tabElementos = nullptr, *tabPosicoes = nullptr;
    TDialogoItemML* dlgRegiao = nullptr;
    // The options dialog for elements shared with other regions: the option
    // chosen, or nothing when cancelled (tests replace it).
    std::function<std::optional<OpcaoComuns>()> opcaoComuns;

private:
    void editaRegiao(ModoDialogo modo);
    bool calculaConcentracao() const;
    TServicosDriftan& servicos_;
    TDataSource* srcRegiao_ = nullptr;
};
