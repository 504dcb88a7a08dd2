// The "Conectividade" page of the 1D mesh window: the sections selected in
// order and connected into the current reach, the reaches and their
// connections, the boundary type that orients the network, and the
// verification after every change of the connections.
#pragma once

#include "JanelaMalha1D.h"
#include "PaginaEntradas.h"

#include <QVariant>

#include <vector>

class TBitBtnZv;
class TGridZv;

// The order in which the user selected sections: each section selected comes
// after those selected before it that are still selected (a plain click thus
// restarts the order), a range after its anchor, a section deselected
// leaves it.
class TOrdemSelecao {
public:
    // One selection change: the ids it selected (a range from its anchor to
    // the row clicked) and the ids selected afterwards (in row order).
    void muda(const std::vector<int>& selecionadas, const std::vector<int>& agora);
    const std::vector<int>& ordem() const { return ordem_; }
    void limpa() { ordem_.clear(); }

private:
    std::vector<int> ordem_;
};

class TPaginaConectividade1D : public TPaginaEntradas {
public:
    TPaginaConectividade1D(TJanelaModelo& janela, TServicosMalha1D& malha);

    void bloqueio(bool editavel) override;

    // The buttons' actions.
    void conectaSecoes();
    void insereTrecho();
    void removeTrecho();
    void removeConexao();

    TGridZv* grdSecaoConec = nullptr;
    TGridZv* grdTrecho = nullptr;
    TGridZv* grdConec = nullptr;
    TBitBtnZv* btnConectaSecao = nullptr;
    TBitBtnZv* btnInsereTrecho = nullptr;
    TBitBtnZv* btnRemoveTrecho = nullptr;
    TBitBtnZv* btnRemoveConexao = nullptr;
    TADOQueryZv& sqlsetor;
    TADOQueryZv& sqlConec;
    TOrdemSelecao OrdemSelecao;

private:
    // Asks before a change of the connections of a verified mesh with models
    // (Yes removes them); false when the user declined.
    bool podeAlterar(const char* pergunta);
    void aposAlterarConexoes();
    void selecaoMudou(const class QItemSelection& selecionadas);
    void antesDeGravarSecao();
    void aposGravarSecao();
    void antesDeGravarConexao();
    void mostraBotoes();

    TServicosMalha1D& malha_;
    bool TrocaOrdem = false;
    QVariant deAntes_; // "De" of the connection being edited, as it was
    bool editavel_ = true;
};
