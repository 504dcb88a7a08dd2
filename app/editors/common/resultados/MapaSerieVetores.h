// The vector time-series map as a result page reaches it: a small interface
// the window binds over its one dialog and routine for each page, and tests
// replace.
#pragma once

class TMapaSerieVetores {
public:
    virtual ~TMapaSerieVetores() = default;
    // The vector time-series dialog; true when accepted.
    virtual bool mostraDialogo() = 0;
    // The map of the node `no` (0: the selected station), of the wind station
    // `estacaoVento` or of the uniform wind `vento`.
    virtual void gera(int no, int estacaoVento, int vento) = 0;
    // Nodes of the model's mesh.
    virtual int totalNos() = 0;
};
