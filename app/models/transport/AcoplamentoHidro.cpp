#include "AcoplamentoHidro.h"

#include "TModelo.h"

#include <cmath>

bool PassoAcopladoDevido(const TModelo& acoplado, double tempoHidro)
{
    return std::abs(acoplado.Tempo() - tempoHidro) < 0.001 && tempoHidro > acoplado.TempoInicialSimulacao();
}

int CodigoErroAcoplado(const TModelo& acoplado)
{
    return 4000 + acoplado.codErro();
}
