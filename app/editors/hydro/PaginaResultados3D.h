// Groups of the 3D results tab (`tab3d`): the choice of plane or depth of the
// maps and tables (`grpFiltroMapa`), the level, depth or time of the station
// graphs (`grpGrafico3d`), and the two vector time-series map buttons (the
// nodal one in `grpSerieNodal3d`, `btnMapaVetores3d` in the graph group).
#pragma once

#include "MapaSerieVetores.h"
#include "PaginaModelo.h"
#include "VerificaResultados3D.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QRadioButton;
class TBitBtnZv;
class TEditNum;
class TGroupBoxZv;

class TPaginaResultados3D : public TPaginaModelo {
public:
    explicit TPaginaResultados3D(TJanelaModelo& janela);

    TGroupBoxZv *grpFiltroMapa = nullptr, *grpGrafico3d = nullptr;
    QRadioButton *rgrNivelZ = nullptr, *rgrProfundidade = nullptr;
    QComboBox *cmbNivelZMapa = nullptr, *cmbProfundidadeMapa3D = nullptr;
    QRadioButton *rgrNivelZGrafico = nullptr, *rgrProfundidadeGrafico = nullptr, *rgrTempo = nullptr;
    QComboBox *cmbNivelZGrafico = nullptr, *cmbTempo = nullptr;
    // The nodal series page's 3D node combo; linked by the window.
    QComboBox* noNodal3d = nullptr;
    TEditNum* txtProfundidade = nullptr;
    TBitBtnZv *BitBtnZv10 = nullptr, *btnMapaVetores3d = nullptr;

    // The vector time-series dialog and map routine; the window binds it,
    // tests replace it.
    std::shared_ptr<TMapaSerieVetores> vetores;

    void FiltroMapaClick();
    void FiltroGraficoClick();
    // Shows "Nível inválido." for a level text that is neither a plane name
    // nor a number; changes nothing either way.
    void cmbNivelZMapaExit();
    void BitBtnZv10Click();
    void btnMapaVetores3dClick();

    TEscolhaMapa3D escolhaMapa() const;
    TEscolhaGrafico3D escolhaGrafico() const;

private:
    void buildFiltroMapa(QWidget* tab);
    void buildGrafico(QWidget* tab);
    // Focuses the refused control (found by name) and raises the message.
    void recusa(const std::optional<TRecusa3D>& r);
};
