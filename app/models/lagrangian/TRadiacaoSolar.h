// The given solar radiation of a particle model's outfalls: one series,
// stored in W/m², read in cal/(cm²·h).
#pragma once

#include "TInfTemporal.h"

class ModeloParticulas;

class TRadiacaoSolar : public TInfTemporal {
public:
    TRadiacaoSolar(int mtlid, double intTempoRadSolar);
    // The stored value at `tempo` divided by 11.626.
    void getValor(double tempo, double& Valor, int indice) const;
    void Verifica(ModeloParticulas& ml) const;
};
