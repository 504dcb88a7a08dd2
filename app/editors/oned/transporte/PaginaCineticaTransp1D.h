// The "Reações Cinéticas" sub-page of the 1D transport window's parameters:
// the kinetic constants of the water-quality kinds (columns of the model
// record), on one sub-page per process, the sub-pages shown by the kind.
#pragma once

#include "PaginaEntradas.h"

class TPaginaCineticaTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaCineticaTransp1D(TJanelaModelo& janela);

    void registroAtual() override { mostraSubPaginas(); }
    // The page is hidden for kinds 0 and 4; each process sub-page shown
    // for the kinds that carry its constituents.
    void mostraSubPaginas();
};
