// "Interface dissipativa": the filter of the dissipative interface, the
// concentration limits of each substance of the kind on a sheet of its own,
// and the Delta h weights of the cohesive-sediment model.
#pragma once

#include "PaginaTransporte.h"

class TPaginaInterfaceTransporte : public TPaginaTransporte {
public:
    explicit TPaginaInterfaceTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;

private:
    void mostraFolhas();
    int tipo_ = 0;
};
