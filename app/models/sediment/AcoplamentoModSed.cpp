/*
 * Compares the two clocks and, when a step is due, absorbs the flow field before stepping, so that
 * the step sees the current one. Clocks at 60 and 60.0005 s agree; at 60 and 60.002 s nothing is
 * touched.
 */
#include "AcoplamentoModSed.h"

#include "TModSed.h"

#include <cmath>

bool PassoSedimentoDevido(const TModSed& ms, double tempoHidro)
{
    return std::fabs(ms.Tempo() - tempoHidro) < 0.001 && tempoHidro >= ms.TempoInicialModelo();
}

bool PassoSedimentoAcoplado(TModSed& ms, const THidroVista& kelvra, double tempoHidro, int comOndas, double indArreb,
                            const std::vector<double>& UBM, const std::vector<double>& DPO,
                            const std::vector<double>& tp, const std::vector<int16_t>& arrebentou)
{
    if (!PassoSedimentoDevido(ms, tempoHidro))
        return false;
    ms.AbsorveCampoVelocidade(kelvra);
    ms.ExecutaUmPassoTempo(comOndas, indArreb, UBM, DPO, tp, arrebentou);
    return true;
}
