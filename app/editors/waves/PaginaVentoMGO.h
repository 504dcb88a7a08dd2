// The wind page of the wave-generation window: the wind frame bound to the
// model's wind row (VENTO with its MGOID) and its five lists; the row is
// laid with its defaults at the model's first post.
#pragma once

#include "PaginaEntradas.h"
#include "TfraVento.h"

class TPaginaVentoMGO : public TPaginaEntradas {
public:
    explicit TPaginaVentoMGO(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;
    void depoisDeGravar(bool primeira) override;

    TfraVento* fraVento = nullptr;
    TADOQueryZv& sqlVento;
    TADOQueryZv& sqlModoVarMet;
    TADOQueryZv& tblVentoVariavelTempo;
    TADOQueryZv& sqlEstacaoVento;
    TADOQueryZv& sqlVentoVarTempoEstacao;
    TADOQueryZv& sqlEstacaoVentoEsp;
    TADOQueryZv& sqlVentoVarTempoNoEsp;

private:
    void parametrosTempo();
    void ligaOperacoes();
};

std::unique_ptr<TPaginaModelo> CriaPaginaVentoMGO(TJanelaModelo& janela);
