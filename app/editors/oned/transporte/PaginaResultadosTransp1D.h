// The output part of the "&Resultados" page of the 1D transport window:
// the list of the stored output times (group "Mapa ou Filme") with its unit
// ("Listagem"), the one-time table and the map, and the series of one
// section (group "Série em Seção"). The buttons run the window's actions;
// the page holds no results of its own.
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QTableView;

class TPaginaResultadosTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaResultadosTransp1D(TJanelaModelo& janela);

    // The section list follows the model's mesh: on every record and on a
    // change of its mesh.
    void campoAlterado(const QString& campo) override;
    void registroAtual() override { PreencheSecoes(); }

    // Fills `cmbSecao` with the names of the mesh's sections, sorted.
    void PreencheSecoes();
    // The unit the listed times are shown in: 0 seconds, 1 hours, 2 days,
    // 3 date and time.
    int unidadeTempo() const;

    // The window's actions behind the buttons.
    std::function<void()> veResultado, veMapa, veSerieSecao, veGraficoSecao;
    // A unit chosen in "Listagem" (the window shows its column).
    std::function<void(int unidade)> mudaUnidade;

    TADOQueryZv& sqlSecoes;
    QGroupBox* grpMapa = nullptr;
    QTableView* vieResult = nullptr;
    QGroupBox* rgrResult = nullptr;
    QButtonGroup* unidades = nullptr;
    TBitBtnZv* btnVeResult = nullptr;
    TBitBtnZv* btnsurferConcentracao = nullptr;
    QGroupBox* grpSerieSecao = nullptr;
    QComboBox* cmbSecao = nullptr;
    TBitBtnZv* btnVeSerieSecao = nullptr;
    TBitBtnZv* btnVeGraficoSerieSecao = nullptr;
};
