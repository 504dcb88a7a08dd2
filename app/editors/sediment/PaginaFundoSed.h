// "&Fundo" of the sediment model window: the sediment classes with their
// critical shear stress, and for several classes the bed regions, their
// class percentages and their nodes (typed, imported or picked on the mesh).
#pragma once

#include "PaginaEntradas.h"
#include "SharedRoutines.h"

#include <functional>

class TBitBtnZv;

class TPaginaFundoSed : public TPaginaEntradas {
public:
    explicit TPaginaFundoSed(TJanelaModelo& janela);
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    TADOQueryZv& sqlClasseSedimento;
    TADOQueryZv& sqlListaClasseSedimento;
    TADOQueryZv& sqlFundo;
    TADOQueryZv& sqlCaracSedimento;
    TADOQueryZv& sqlNosdoFundo;
    TGridZv* grdClassificacaoSedimento = nullptr;
    TGridZv* grdRegiao = nullptr;
    TGridZv* grdCaracSedimento = nullptr;
    TGridZv* grdNosFundo = nullptr;
    TBitBtnZv *btnInsereItem = nullptr, *btnRemoveItemClasseSedimento = nullptr, *btnSugere = nullptr;
    TBitBtnZv *btnInsereRegiao = nullptr, *btnremoveRegiao = nullptr;
    TBitBtnZv *btnInsereNosFundo = nullptr, *btnremoveNoDaRegiao = nullptr, *btnSelecionaNosFundo = nullptr,
              *btnImportaNos = nullptr;

    // The critical stress shown for class row `linha` of the grid.
    double TensaoCritica(int linha) const;
    // The operations of the buttons (the tests call them too).
    void InsereClasse();
    void RemoveClasse();
    void SugereTolerancia();
    void InsereRegiao();
    void RemoveRegiao();
    void InsereNo();
    void RemoveNo();
    void SelecionaNos();
    void ImportaNos();
    // The import of a region-node file's lines.
    void ImportaNosDeLinhas(const QStringList& linhas);
    // Merges a node list into the current region, asking whether the nodes of
    // other regions move here.
    void InsereNosRegiao(const TIntArray& nos);

    // The mesh view: picks the region's nodes (the other regions' shown
    // apart) or only shows them when the model is read-only.
    std::function<void(int malid, const TIntArray& outros, TIntArray& selecao, bool& mudou)> selecionaNos;
    std::function<void(int malid, const TIntArray& outros, const TIntArray& selecao)> mostraNos;

private:
    void monta();
    void regras();
    void apresenta();
    int funid() const;
    void reabreCaracteristicas();
    bool depoisInsercao_ = false;
    // Mesh constants of the critical stress, read when a model becomes current.
    double massaAgua_ = 0, gravidade_ = 0, viscosidade_ = 0;
};
