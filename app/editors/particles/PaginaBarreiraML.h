// The barrier and containment pages of the particle window: named barriers
// drawn as polylines on the mesh view, and the containment booms with their
// capacities and their positions over time.
#pragma once

#include "ItensDriftan.h"
#include "ServicosDriftan.h"

class TPaginaBarreiraML : public TPaginaItensML {
public:
    TPaginaBarreiraML(TJanelaModelo& janela, TServicosDriftan& servicos);
    void abre() override;
    void registroAtual() override { habilita(); }

    void btnInsereBarreiraClick();
    void btnRemoveBarreiraClick();
    // "Seleciona nós que fazem parte da barreira": the barriers drawn on the
    // mesh view, the current one selected; the edited ones stored.
    void btnDesenhaBarreiraClick();
    void habilita();

    TADOQueryZv& sqlBarreira;
    TADOQueryZv& sqlPontosBarreira;
    TGridZv *grdBarreira = nullptr, *grdPontosBarreira = nullptr;
    TBitBtnZv *btnInsereBarreira = nullptr, *btnRemoveBarreira = nullptr, *btnDesenhaBarreira = nullptr;

private:
    TServicosDriftan& servicos_;
};

class TPaginaContencaoML : public TPaginaItensML {
public:
    TPaginaContencaoML(TJanelaModelo& janela, TServicosDriftan& servicos);
    void abre() override;
    void registroAtual() override { habilita(); }

    void btnInsereContencaoClick();
    void btnRemoveContencaoClick();
    void btnInserePosicaoClick();
    void btnRemovePosicaoClick();
    void btnImportaPosicaoClick();
    // The volumes the focused boom collected in the run (the result window).
    void btnVeResultContencaoClick();
    void habilita();

    TADOQueryZv& sqlContencao;
    TADOQueryZv& sqlPosicaoContencao;
    TGridZv *grdContencao = nullptr, *grdPosicaoContencao = nullptr;
    TBitBtnZv *btnInsereContencao = nullptr, *btnRemoveContencao = nullptr, *btnInserePosicao = nullptr,
              *btnRemovePosicao = nullptr, *btnImportaPosicao = nullptr, *btnVeResultContencao = nullptr;

private:
    TServicosDriftan& servicos_;
};
