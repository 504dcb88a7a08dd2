// The stations of the 1D transport window (group "Estações" of the
// "Resultados" page): the sections whose time series the run writes, their
// names, numbers (the next after the largest) and distances along the
// model's mesh.
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QGroupBox;
class TGridZv;

class TPaginaEstacoesTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaEstacoesTransp1D(TJanelaModelo& janela);

    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    // A new row numbered after the largest number of the model's stations
    // and named by its letter ("A" for 1); the user picks its section.
    void btnInsereEstacaoClick();
    // The current station, after a confirmation; the others keep their
    // numbers.
    void btnRemoveEstacaoClick();

    // The station result buttons: usable when the model has results (its
    // inputs are locked, or it is in the debugging state) and a station row
    // exists; read-only otherwise.
    void srcEstacaoDataChange();
    void registroAtual() override { srcEstacaoDataChange(); }

    // The window's actions behind the station result buttons, and whether
    // the model holds results to show.
    std::function<void()> veEstacao, veGrafico;
    std::function<bool()> resultadosDisponiveis;

    TADOQueryZv& sqlEstacao;
    TADOQueryZv& sqlSecoes;
    QGroupBox* grpEstacoes = nullptr;
    TGridZv* grdEstacao = nullptr;
    TBitBtnZv* btnInsereEstacao = nullptr;
    TBitBtnZv* btnRemoveEstacao = nullptr;
    TBitBtnZv* btnVePerfil = nullptr;
    TBitBtnZv* btnGrapherPerfil = nullptr;
};
