// The 1D couplings page (`tabAcoplamento1D` of the parameter pages): the
// model's couplings of 1D open-boundary sections with element sides of the
// mesh, the coupling dialog with its checks, and the 1D model's editor.
#pragma once

#include "Acoplamento1D.h"
#include "PaginaEntradas.h"
#include "TMalha.h"

#include <functional>
#include <memory>

class TPaginaAcoplamento1D : public TPaginaEntradas {
public:
    explicit TPaginaAcoplamento1D(TJanelaModelo& janela);

    void abre() override;
    void fecha() override;
    void registroAtual() override;

    void btnInsereAcoplamento1DClick();
    void btnEditaAcoplamento1DClick();
    void btnMostraAcoplamento1DClick();
    void btnRemoveAcoplamento1DClick();
    // Both accept buttons of the dialog, for the choices `a` (`antiga`: the
    // coupling edited, null for a new one). The choices' refusals keep the
    // dialog open (false); the other refusals discard the coupling and close
    // it, as a stored coupling does (true). Every refusal is shown.
    bool btnAceitaAcoplamentoClick(const TLigacao1DMH& a, const TLigacao1DMH* antiga);
    // Opens the 1D model's editor on `mh1id`; its returned key.
    int editaModelo1D(int mh1id);

    // dlgAcoplamento1D: edits `a` (read-only when `mostra`); `aceita` is
    // its accept button, closing the dialog when it gives true.
    std::function<void(TLigacao1DMH& a, bool mostra, const std::function<bool(const TLigacao1DMH&)>& aceita)>
        dlgAcoplamento1D;

    // The coupling of the list's current row.
    TLigacao1DMH atual() const;
    // "Comprimento (m)" of a central node, on the mesh held by the page.
    double comprimento(int no);

    TADOQueryZv& sqlAcoplaHidro1D;
    TADOQueryZv& sqlKelvra1D;
    TADOQueryZv& sqlNoFronteiraTerra;
    std::unique_ptr<TADOQueryZv> sqlSecaoAberta;
    QWidget* tabAcoplamento1D = nullptr;
    TGridZv* grdAcoplamento = nullptr;
    TBitBtnZv *btnInsereAcoplamento1D = nullptr, *btnRemoveAcoplamento1D = nullptr, *btnEditaAcoplamento1D = nullptr,
              *btnMostraAcoplamento1D = nullptr;

private:
    void executa(TLigacao1DMH a, bool mostra, bool novo);
    void dialogo(TLigacao1DMH& a, bool mostra, const std::function<bool(const TLigacao1DMH&)>& aceita);
    void abreSecoes(int mh1id);
    void malha();
    void niveis();
    int malhaId_ = 0;
    int nElem_ = 0;
    TMalha malha_;
};
