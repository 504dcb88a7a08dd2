// The upstream boundary of a 1D hydrodynamic model: the discharge of each
// entry (negative enters the domain) and the bank slope normal to its section.
#pragma once

#include "TInfEmSecao.h"

class TFrontMontante : public TInfEmSecao {
public:
    TFrontMontante(const TSecoes& secoes, int mh1id, int tipo, double intervaloTempo, double tempoInicialModelo);
    const std::vector<double>& Vazao() const { return valor(); }
    const std::vector<double>& Talude() const { return fTalude; }

protected:
    void LeLinhaPermanente(const TADOQueryZv& q, int i) override;

private:
    std::vector<double> fTalude;
};
