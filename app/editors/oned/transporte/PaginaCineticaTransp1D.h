// The "Reações Cinéticas" sub-page of the 1D transport window's parameters:
// the kinetic constants of the water-quality kinds (columns of the model
// record), on one sub-page per process, the sub-pages shown by the kind.
#pragma once

#include "PaginaEntradas.h"

#include <utility>
#include <vector>

// Whether kinetic constant `coluna` (a MODTRANSP1D column) may be edited in
// a model of kind `tipo` with the temperature calculation choice
// `calcTemperatura` (1: computed), besides the window's edit lock: each
// constant by the kinds whose processes use it, the chlorophyll and
// zooplankton groups only for kinds 1, 2, 3, 7, 8 and 9, the specific heat
// only while the temperature is computed.
bool ConstanteCineticaEditavel1D(const char* coluna, int tipo, int calcTemperatura);

class TPaginaCineticaTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaCineticaTransp1D(TJanelaModelo& janela);

    void registroAtual() override
    {
        mostraSubPaginas();
        aplicaEditaveis();
    }
    void bloqueio(bool) override { aplicaEditaveis(); }
    void campoAlterado(const QString& campo) override;
    // The page is hidden for kinds 0 and 4; each process sub-page shown
    // for the kinds that carry its constituents.
    void mostraSubPaginas();
    // Each constant's edit by ConstanteCineticaEditavel1D under the lock.
    void aplicaEditaveis();

private:
    std::vector<std::pair<const char*, QWidget*>> edits_;
};
