// The "Interface Dissipativa" page of the 1D transport window: the lower
// and upper concentration bounds of each constituent of the model's kind
// (columns of the model record), one sub-page per constituent, shown by the
// kind and the salinity and temperature calculation choices.
#pragma once

#include "PaginaEntradas.h"
#include "Substancias.h"

#include <vector>

class TPaginaLimitesTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaLimitesTransp1D(TJanelaModelo& janela);

    void registroAtual() override { mostraSubPaginas(); }
    void campoAlterado(const QString& campo) override;

    // Each constituent's sub-page shown exactly when the kind offers it.
    void mostraSubPaginas();
    // The sub-page of a constituent (null for one without bounds).
    QWidget* subPagina(TTipoSubstancia t) const;

    // The sub-tabs of the window's tab table, in their order.
    struct TSubPaginaLimite {
        TTipoSubstancia substancia;
        const char* aba;
    };
    static const std::vector<TSubPaginaLimite>& SubPaginas();
};
