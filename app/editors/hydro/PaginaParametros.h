// The parameters page of the hydrodynamic model window: simulation times and
// start date, results folder, vertical points of the velocity profile, and
// the page control `bokDados` whose tabs the other parameter pages fill
// (terms and couplings, dissipative interfaces, wetting and drying, waves).
#pragma once

#include "PaginaModelo.h"

class QBoxLayout;
class QMenu;
class QTabWidget;
class QWidget;
class TDBEditZv;
class TDBDateEditZv;

class TPaginaParametros : public TPaginaModelo {
public:
    explicit TPaginaParametros(TJanelaModelo& janela);

    void abre() override;

    QWidget* tabParametros = nullptr;
    TDBEditZv* txtsubDiretorio = nullptr;
    TDBEditZv* txtInstanteInicial = nullptr;
    TDBEditZv* txtInstanteFinal = nullptr;
    TDBEditZv* txtPassoTempo = nullptr;
    TDBDateEditZv* txtDataInicialModelo = nullptr;
    TDBEditZv* txtNumPontosVertical = nullptr;
    QTabWidget* bokDados = nullptr;
    // The column beside the times and the results group.
    QBoxLayout* colunaLateral = nullptr;
    QWidget *tabTermos = nullptr, *tabFiltragem = nullptr, *tabAlagaSeca = nullptr, *tabOndas = nullptr;

    // The start date is locked each time the focus leaves it; the popup item
    // "Acerto de Data Inicial" opens it again.
    void txtDataInicialModeloExit();
    void mnuAcertoDataClick();
    QMenu* popDataInicial = nullptr;
};

// Where a page built after the parameters page `parametros` (null when the
// window has none) puts its groups of the first page: the column beside the
// times, else the page's own layout (null when it has none).
QBoxLayout* ColunaLateralParametros(const TPaginaParametros* parametros, QWidget* tabParametros);
