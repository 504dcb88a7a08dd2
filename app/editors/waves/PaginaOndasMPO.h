// The waves page of the wave-propagation window: the frequencies of the
// model (period, tide level, density variation, spreading factor) and the
// components of the current frequency (amplitude, direction).
#pragma once

#include "PaginaEntradas.h"

class TPaginaOndasMPO : public TPaginaEntradas {
public:
    explicit TPaginaOndasMPO(TJanelaModelo& janela);

    // The buttons' operations: a frequency or a component appended (the
    // model posted first) or the current one removed after the question.
    void insereFrequencia();
    void removeFrequencia();
    void insereComponente();
    void removeComponente();

    TADOQueryZv& sqlFrequencias;
    TADOQueryZv& sqlComponentes;
    TGridZv* grdFrequencias = nullptr;
    TGridZv* grdComponentes = nullptr;
};
