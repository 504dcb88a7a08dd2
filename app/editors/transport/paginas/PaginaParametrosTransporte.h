// "&Parâmetros": the model's simulation times, its hydrodynamic run (chosen
// by its title among the runs of the model's mesh, with that run's times and
// start date beside it) and the velocity cycle, the results folder, the
// Péclet number and the layer thickness, over the hydrodynamic and kinetic
// sub-pages.
#pragma once

#include "ConstrutorForm.h"
#include "PaginaTransporte.h"

class QGroupBox;
class QLineEdit;
class QWidget;
class TDBLookupComboBoxZv;

class QBoxLayout;

class TPaginaParametrosTransporte : public TPaginaTransporte {
public:
    explicit TPaginaParametrosTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void antesDeGravar() override;

    // The cycle's instants editable only while "Ciclo" is checked.
    void chkCicloVelocidadeClick();

    QWidget* txtsubDiretorio = nullptr;
    TDBLookupComboBoxZv* cmbMDHID = nullptr;
    QWidget* chkCicloVelocidade = nullptr;
    QGroupBox* grpCicloVelocidade = nullptr;
    // The 3D depth, placed by the velocity group.
    QWidget* cmbProfundidade = nullptr;
    // Where the later pages put their groups of this page: the column beside
    // the simulation and the hydrodynamic model, and the row of the
    // parameter sheets.
    QBoxLayout* colunaMalha = nullptr;
    QBoxLayout* linhaInferior = nullptr;
    // The chosen run's initial and final instants, time step and start date.
    TCamposRodadaHidro rodadaHidro{};

private:
    void mostraHidro();
};
