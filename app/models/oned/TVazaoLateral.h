// Lateral inflows of a 1D hydrodynamic model (m³/s per entry).
#pragma once

#include "TInfEmSecao.h"

class TVazaoLateral : public TInfEmSecao {
public:
    TVazaoLateral(const TSecoes& secoes, int mh1id, int tipo, double intervaloTempo, double tempoInicialModelo);
    const std::vector<double>& Vazao() const { return valor(); }
};
