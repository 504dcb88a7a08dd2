// The numerics of the hydrodynamic sheets: the turbulent-dispersion kind and
// the spatial and temporal filter terms, how often each filter of the
// dissipative interface runs, and the coupling to 1D transport models.
#pragma once

#include "AcoplamentoTransporte.h"
#include "PaginaTransporte.h"

#include <functional>

class QComboBox;
class QRadioButton;
class TDBRadioGroupZv;

class TPaginaFiltrosTransporte : public TPaginaTransporte {
public:
    explicit TPaginaFiltrosTransporte(TJanelaModelo& janela);
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    // The coupling's edit button while the inputs are open, the one that
    // only shows it while they are locked.
    void bloqueio(bool editavel) override;
    // The 1D coupling sheet usable only while the model has couplings.
    void mostraAcoplamentos();

    // One filter's buttons clicked: its mode stored (see GravaModoFiltro).
    void rgrInterfaceDissipativaClick();
    void rgrnvezesDHClick();
    void rgr1vezDHAcumClick();
    // The scale boxes follow whether the terms are included.
    void rgrISFIChange();
    void rgrITFIChange();
    // "Edita o acoplamento 1D": the 1D model of the current coupling row.
    void btnEditaAcoplamento1DClick();
    // The 1D transport editor on the current coupling row (the window opens it).
    void abreAcoplamento1D();
    // The 1D transport model chosen for the coupling of 1D hydrodynamic
    // model `mh1id` (0: none), nullopt when cancelled (a dialog unless set).
    std::function<std::optional<int>(int mh1id, int atual)> escolheModelo1D;

    // Each filter's buttons: once every N steps, N times each step, never.
    struct TBotoesFiltro {
        QRadioButton *umaVez = nullptr, *nVezes = nullptr, *nenhuma = nullptr;
    };
    TBotoesFiltro concentracao, deltaH, deltaHAcum;
    TDBRadioGroupZv* rgrISFI = nullptr;
    TDBRadioGroupZv* rgrITFI = nullptr;

private:
    QWidget* btnEditaAcoplamento1D_ = nullptr;
    QWidget* btnMostraAcoplamento1D_ = nullptr;
    void mostraModos();
    void grava(const TFiltroInterface& f, const TBotoesFiltro& b);
};
