// "&Parâmetros": the model's results folder, hydrodynamic model, times,
// velocity cycle and velocity kind, Péclet number and layer thickness, over
// the hydrodynamic and kinetic sub-pages.
#pragma once

#include "PaginaTransporte.h"

class QLineEdit;
class QWidget;

class TPaginaParametrosTransporte : public TPaginaTransporte {
public:
    explicit TPaginaParametrosTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;

    QWidget* txtsubDiretorio = nullptr;
    QWidget* cmbMDHID = nullptr;
    QWidget* chkCicloVelocidade = nullptr;
    QLineEdit* txtPassoTempoHidro = nullptr;
};
