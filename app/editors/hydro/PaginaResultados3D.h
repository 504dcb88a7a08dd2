// Groups of the 3D results tab (`tab3d`): the choice of plane or depth of the
// maps and tables (`grpFiltroMapa`), the level, depth or time of the station
// graphs (`grpGrafico3d`), and the two vector time-series map buttons (the
// nodal one in `grpSerieNodal3d`, `btnMapaVetores3d` in the graph group).
#pragma once

#include "PaginaModelo.h"
#include "VerificaResultados3D.h"

#include <functional>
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
    TEditNum* txtProfundidade = nullptr;
    TBitBtnZv *BitBtnZv10 = nullptr, *btnMapaVetores3d = nullptr;

    // The vector time-series dialog (true when accepted) and the map routine;
    // the window binds them, tests replace them.
    std::function<bool()> mostraMapaVetores;
    std::function<void(int no, int estacaoVento, int vento)> GeraSerieVetores;
    std::function<int()> totalNos; // nodes of the model's mesh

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
