// The mesh and the hydrodynamic velocity of a transport model on the
// "&Parâmetros" page: the mesh group (name, node and element counts, the
// mesh change), the velocity the model takes from its hydrodynamic run, and
// the dissolved-oxygen saturation calculator.
#pragma once

#include "MalhaModeloTransporte.h"
#include "PaginaTransporte.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TBitBtnZv;
class TDBEditZv;

class TPaginaMalhaTransporte : public TPaginaTransporte {
public:
    explicit TPaginaMalhaTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // "Seleciona Malha" on the model's mesh, then the change to the chosen one.
    void btnEditaMalhaClick();
    // The model moves to mesh `nova` (its rows kept or rebuilt on the
    // user's answers, one transaction); the row stays in edit.
    void btnAceitaMalhaClick(int nova);
    // The velocity choice stored as MT2TIPOVELOCIDADE 1, 2 or 3.
    void rgrTipoVelClick();
    // The saturation of the calculator's temperature, salinity and altitude.
    void AlteraODSat();

    // The mesh dialog positioned on mesh `atual`: the chosen mesh, 0 when
    // cancelled (a dialog unless set).
    std::function<int(int atual)> escolheMalha;
    // The mesh the window keeps in memory for station placing and smoothing.
    TMalhaTransporte malha;

    QLineEdit* txtMalha = nullptr;
    QLineEdit* txtTotalNos = nullptr;
    QLineEdit* txtTotalElementos = nullptr;
    TBitBtnZv* btnEditaMalha = nullptr;
    QRadioButton* rgrVel2DH = nullptr;
    QRadioButton* rgrVel3D = nullptr;
    QRadioButton* rgrNivelZ3d = nullptr;
    QRadioButton* rgrProfundidade3d = nullptr;
    QGroupBox* grpVel3D = nullptr;
    TDBEditZv* cmbNivelZ = nullptr;
    QWidget* cmbProfundidade = nullptr;
    QLineEdit* txtTemperaturaCalc = nullptr;
    QLineEdit* txtSalinidadeCalc = nullptr;
    QLineEdit* txtAltitudeCalc = nullptr;
    QLineEdit* txtODSat = nullptr;

private:
    void mostraMalha();
    void mostraVelocidade();
    void niveisVelocidade();
};

// The dissolved-oxygen saturation (mg/L) at `temperatura` (°C), salinity
// `salinidade` and `altitude` (m).
double ODSaturado(double temperatura, double salinidade, double altitude);
