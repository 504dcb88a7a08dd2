// The mesh group of the parameters page (grpMalha): the mesh choice and
// change of the model, and the return path of the mesh view (boundary edits
// and stations defined while viewing).
#pragma once

#include "PaginaModelo.h"
#include "TrocaMalha.h"
#include "VistaMalhaHidro.h"

#include <functional>

class QLabel;
class TBitBtnZv;

class TPaginaMalha : public TPaginaModelo {
public:
    explicit TPaginaMalha(TJanelaModelo& janela);

    void registroAtual() override;

    // Applies the chosen mesh (btnAceitaMalhaClick); false when nothing
    // changed. Refusals are raised.
    bool aceitaMalha(int novaMalid);
    // btnVisualizarClick: the mesh view and its return values.
    TRetornoVista visualizaMalha();

    QLabel* lblNomeMalha = nullptr;
    TBitBtnZv *btnEditaMalha = nullptr, *btnVisualizar = nullptr;

private:
    TModeloMalha modelo() const;
    void escolheMalha();
};
