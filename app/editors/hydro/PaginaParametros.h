// The parameters page of the hydrodynamic model window: simulation times and
// start date, results folder, result intervals and the vertical points of the
// velocity profile.
#pragma once

#include "PaginaHidro.h"

class QWidget;
class TDBEditZv;
class TDBDateEditZv;

class TPaginaParametros : public TPaginaHidro {
public:
    explicit TPaginaParametros(TJanelaHidro& janela);

    QWidget* tabParametros = nullptr;
    TDBEditZv* txtsubDiretorio = nullptr;
    TDBEditZv* txtTempoInicial = nullptr;
    TDBEditZv* txtTempoFinal = nullptr;
    TDBEditZv* txtPassoTempo = nullptr;
    TDBDateEditZv* txtDataInicialModelo = nullptr;
    TDBEditZv* txtIntTempoResultEsp = nullptr;
    TDBEditZv* txtIntTempoResultTemp = nullptr;
    TDBEditZv* txtNumPontosVertical = nullptr;
};
