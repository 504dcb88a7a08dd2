// A vector time-series map for page tests: the dialog answers as told, the
// maps asked are recorded.
#pragma once

#include "MapaSerieVetores.h"

#include <array>
#include <vector>

namespace hydrotest {

class MapaVetoresFalso : public TMapaSerieVetores {
public:
    explicit MapaVetoresFalso(int nos = 15) : nos(nos) {}
    bool mostraDialogo() override { return aceita; }
    void gera(int no, int estacaoVento, int vento) override { chamadas.push_back({no, estacaoVento, vento}); }
    int totalNos() override { return nos; }

    int nos;
    bool aceita = true;
    std::vector<std::array<int, 3>> chamadas; // node, wind station, uniform wind
};

} // namespace hydrotest
