// "&Reações Cinéticas" of the water-quality kinds: the sheets of each group
// of constituents and the kinetic constants, shown and made editable by the
// kind.
#pragma once

#include "PaginaTransporte.h"

class TPaginaCineticaTransporte : public TPaginaTransporte {
public:
    explicit TPaginaCineticaTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    // The radiation boxes follow the temperature calculation of the row.
    void registroAtual() override;

private:
    int tipo_ = 0;
};
