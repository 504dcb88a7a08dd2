// The wave-propagation window "MPO - Modelos de Propagação de Ondas": the
// REFDIF models of the active study with their identity, grids, options,
// outputs, interpolation grids, waves, bathymetry and current points and
// stations, their verification and their runs alone through the
// wave-propagation thread, and their result tables.
#pragma once

#include "JanelaOndas.h"

class TfrmPropagOndas : public TJanelaOndas {
    Q_OBJECT
public:
    explicit TfrmPropagOndas(QWidget* owner = nullptr);

    // The main menu: the window made or kept by the application control,
    // shown modally.
    static void Edita();
    // A model that a hydrodynamic model's wave script names stays.
    corvane::CascadeRules regrasRemocao() const override;

protected:
    void novoRegistro() override;
    void resultadosRemovidos() override;
    void aposExecucao() override;
    QString textoErroFechar() const override;

private:
    void registraMensagens();
    void inicioPropagacao(int passos);
    void passoPropagacao(const TStatusModelo* status);
};
